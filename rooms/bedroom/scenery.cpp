/*
 * Builds what stands in the bedroom and in its close-ups, from tables of places to sprites. What a
 * job reveals later, such as laid logs, open doors or hung gowns, is made here but hidden, so the
 * job has only to show it. The order within a table matters: the jobs pair their own hit boxes,
 * markers and pictures with these sprites by index. Members are built in the order the header
 * declares them, whatever the order of the lists here.
 */
#include "rooms/bedroom/scenery.h"

namespace rooms::bedroom {
namespace {

constexpr const char* darkBackdrop = "popup_black_pagepck.png";

// clang-format off
const Places bedDressPlaces{
    {626.4, 313.7}, {718.8, 316.4}, {640.8, 316.4}, {602.4, 344.3}, {632.4, 319.1}, {672, 325.4}};
const Places floorSpotPlaces{
    {210, 292.1}, {391.2, 48.7}, {375.6, 245.2}, {145.2, 209.1}, {307.2, 125.3}, {601.2, 125.3}};
const Places wallStainPlaces{{362.4, 612.1}, {91.2, 605.7}, {277.2, 899.6}, {518.4, 850.9}, {117.6, 777}};
// Used for the logs, for their outlines and, through placesOf(), for the boxes they are dropped
// on, so a change here moves all three.
const Places logPlaces{{426, 527.3}, {358.8, 533.6}, {405.6, 533.6}, {438, 538.1}, {364.8, 512}};
const Places cobwebPlaces{{248.4, 750.9}, {535.2, 220.8}, {538.8, 435.4}, {234, 443.5}};
const Places cabinetSpotPlaces{
    {505.2, 173.1}, {256.8, 173.1}, {256.8, 378.6}, {505.2, 378.6}, {399.6, 267.7}, {388.8, 592.2}};
// Shared by the gowns and their silhouettes, so a gown that hops to its silhouette ends where the
// hung one shows.
const Places hungDressPlaces{{224.4, 627.4}, {241.2, 605.7}, {260.4, 608.5}, {500.4, 652.6}, {542.4, 593.1}};
// clang-format on

const Places trashPlaces{{430.8, 184.8}, {688.8, 53.2}, {218.4, 298.4}, {585.6, 135.2},
                         {303.6, 218.1}, {450, 97.4},   {339.6, 112.7}};

struct PotPlaces {
  Vec2 body;
  Vec2 top;
  Vec2 flower;
};

// The colour, the pattern and the flower start hidden whatever the look says, as they are yet to
// be chosen. A braced list is evaluated from left to right, so the parts are added to the layer as
// body, colour, pattern, top and flower.
Pot addPot(PropLayer& layer, const PotPlaces& at, const Look& look) {
  Look undecided = look;
  undecided.hidden = true;
  return {.body = layer.sprite("potpck.png", at.body, look),
          .colour = layer.sprite("pot_colour_youse_1pck.png", at.body, undecided),
          .pattern = layer.sprite("pot_colour_youse_1pck.png", at.body, undecided),
          .top = layer.sprite("pot_uppck.png", at.top, look),
          .flower = layer.sprite("flower_youse_11pck.png", at.flower, undecided)};
}

}  // namespace

// stones[0] is the one that takes the tap. Both stones give way to fire, picture and emitter
// together, when the torch lights the logs.
Fireplace::Fireplace(PropLayer& room)
    : stones{room.sprite("stone_downpck.png", {194.4, 365.1}, {.scale = 0.3}),
             room.sprite("stone_uppck.png", {193.2, 358.8}, {.scale = 0.3})},
      fire{room.sprite("bone_firepck.png", {190.8, 397.5}, hidden),
           room.hiddenEmitter("Fessa_fire.plist", {190.8, 394.8})} {}

// All six riders start on one point. MovingShelf spreads them out by starting each 1 s after the
// one before.
Shelf::Shelf(PropLayer& room)
    : panel(room.sprite("penal_pck.png", {378, -398.1}, {.scale = {1.5, 1.25}})),
      silhouettes(room.family("panel_dress_shadow_%dpck.png", Places(6, beltStart))),
      thumbs(room.family("panel_dress_thumb_%dpck.png", Places(6, beltStart), hidden)) {}

Dirt::Dirt(PropLayer& room)
    : floorSpots(room.family("floor_dust_%dpck.png", floorSpotPlaces)),
      wallStains(room.family("wall_dust_5%dpck.png", wallStainPlaces)) {
  // slice() takes a start and a count, so these are the spots at index 3, 4 and 5.
  for (Sprite& spot : floorSpots.slice(3, 3)) spot.setScale(0.5);
}

PotCloseUp::PotCloseUp(PropLayer& room)
    : closeUp(CloseUp::addTo(room)),
      frame(closeUp.sprite("flower__popuppck.png", {392.4, 592.2})),
      plate(closeUp.sprite("pot_popupplatepck.png", {392.4, 592.2})),
      pot(addPot(closeUp, {{393.6, 533.6}, {391.2, 654.4}, {406.8, 601.2}}, {.z = 10})),
      surround(closeUp.sprite("popup_bgpck.png", screenCentre, {.z = 10})) {}

CampfireCloseUp::CampfireCloseUp(PropLayer& room)
    : closeUp(CloseUp::addTo(room, darkBackdrop)),
      hearth(closeUp.sprite("popuppck12.png", {384, 612})),
      backStones(closeUp.sprite("stone_downpck.png", {388.8, 469.6})),
      logs(closeUp.family("wood_youse_%dpck.png", logPlaces, hidden)),
      flame(closeUp.hiddenEmitter("fire_123.plist", {400.8, 571.5})),
      outlines(closeUp.family("wood_shadow_%dpck.png", logPlaces, hidden)),
      frontStones(closeUp.sprite("stone_uppck.png", {387.6, 444.4})) {}

WardrobeCloseUp::WardrobeCloseUp(PropLayer& room)
    : closeUp(CloseUp::addTo(room, darkBackdrop)),
      cabinet(closeUp.sprite("cabatpck.png", {384, 536.3})),
      rail(closeUp.sprite("angle_without_cloth1pck.png", {380.4, 776.1})),
      cobwebs(closeUp.family("spayder_dust_%dpck.png", cobwebPlaces)),
      dust(closeUp.family("cabat_dust_%dpck.png", cabinetSpotPlaces)),
      hinges(closeUp.sprite("mijagrapck.png", {379.2, 492.2})),
      closedDoors(closeUp.family("laft_close_dor%dpck.png", {{260.4, 496.7}, {496.8, 496.7}})),
      openDoors(closeUp.family("laft_open_dor%dpck.png", {{72, 494}, {684, 494}}, hidden)),
      dresses(closeUp.family("cabat_dress_youse_%dpck.png", hungDressPlaces, hidden)),
      silhouettes(closeUp.family("cabat_dress_shadow_%dpck.png", hungDressPlaces, hidden)) {}

// The new pot is built near the old one at 0.3 of its size, with all five parts hidden.
// FlowerPot::close() hides the old pot and shows the new one's body and top in its place.
Scenery::Scenery(StepRoom& room)
    : room(room),
      background(room.sprite("princess_room_bgpck.png", screenCentre)),
      wallFrames(room.family("bg_frame_2%dpck.png", Places(2, {178.8, 754.5}))),
      bedDresses(room.family("bed_dress_%dpck.png", bedDressPlaces)),
      chandelier(room.sprite("Chandelier_youse_1pck.png", {435.6, 909.5})),
      oldPot(room.sprite("flower_pot_bg'pck.png", {392.4, 365.1})),
      newPot(addPot(room, {{398.4, 347}, {399.6, 384.9}, {403.2, 448}}, {.scale = 0.3, .hidden = true})),
      litter(room, "dustbin_Dust_%dpck.png", trashPlaces) {}

}  // namespace rooms::bedroom
