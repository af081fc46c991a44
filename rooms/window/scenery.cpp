/*
 * Builds the pictures that stand in the room and in the two close-ups, and leaves them in their
 * opening state. Creating a picture also adds it to its layer, so the order of the members in the
 * structs is the drawing order. House adds to the room itself, while each close-up first adds a
 * veil and a popup to the room and then fills the popup. Things that appear later are made hidden,
 * transparent or at scale 0, and the jobs reveal them through references.
 */
#include "rooms/window/scenery.h"

namespace rooms::window {
namespace {

// Shared by the dark and the full tiles, so that painting a tile changes its colour without
// shifting it.
const Places roofGaps{{266.4, 655.3}, {372, 510.2}, {520.8, 366}};

Sprite& addVeil(PropLayer& room) {
  return room.sprite("Saucers_repair_black_screenpck.png", screenCentre, {.z = 10, .hidden = true});
}

}  // namespace

// Members are initialised in the order the struct declares them, whatever the order of this list,
// so a picture is moved forward or back by moving its declaration.
House::House(PropLayer& room)
    : Room_Bg(room.sprite("bgpck.png", screenCentre)),
      River_Dirt(room.family("Dust_bg%dpck.png", {{90, 33.4}, {157.2, 70.3}, {67.2, 87.4}, {182.4, 112.7}})),
      Wall_Base(room.frames("Base_Without_Color%dpck.png", 2, {464.4, 512})),
      Wall_Paint(room, "pink_Wallpck.png", {530.4, 439.9}, {255, 108, 170}),
      Roof(room.frames("Roof_Damaged%dpck.png", 2, {494.4, 930.3})),
      Window_Front(room.sprite("Windowpck.png", {568.8, 499.4})),
      Wall_Dirt(room.family("Broom_Dust%dpck.png", {{477.6, 786.9}, {537.6, 520.1}, {546, 174}})),
      Grass(room.sprite("Grasspck.png", {634.8, 336.2})),
      Flower_Bed(
          room.copies("F_set1pck.png", {{598.8, 320}, {528, 339.8}, {723.6, 310.1}, {638.4, 342.5}}, transparent)),
      Vine_Cut(room.family("Vine_Cut_Ani%dpck.png", Places(3, {577.2, 540.8}))),
      Vine_Piece(room.copies("Vine_Cut_Ani3pck.png", {{331.2, 538.1}, {446.4, 536.3}, {583.2, 549.9}}, hidden)),
      Crack(room.sprite("Crackpck.png", {422.4, 123.5})),
      Pillar_Shadow(room.family("Pillar_Shadow%dpck.png", {{384, 320}, {271.2, 136.1}})),
      Tree(room.sprite("Treepck.png", {332.4, 619.3})),
      Tree_Piece(room.family("Cut%d_Treepck.png", Places(3, {69.6, 289.4}), {.rotation = -45, .hidden = true})) {}

CrackCloseUp::CrackCloseUp(PropLayer& room)
    : Crack_Backdrop(addVeil(room)),
      Crack_Popup(CloseUp::addTo(room, Crack_Backdrop)),
      Crack_Popup_Bg(Crack_Popup.sprite("bg_poppck.png", screenCentre)),
      Tiles_Layer(Crack_Popup.sprite("tiles_up_LAyerpck.png", {385.2, 421.9})),
      Old_Tiles(Crack_Popup.sprite("Tiles_thumbpck.png", {386.4, 415.5}, {.scale = {1.45, 1.22}})),
      Cement_Coat(Crack_Popup.family("cement_Ani_use%dpck.png", Places(3, {392.4, 421.9}), transparent)),
      Crack_Stage(Crack_Popup.frames("Crack%dpck.png", 4, {411.6, 401.1}, {.z = 10})) {}

// The cement starts at scale 0 because the cementing job grows it to 1.
RoofCloseUp::RoofCloseUp(PropLayer& room)
    : Roof_Backdrop(addVeil(room)),
      Roof_Popup(CloseUp::addTo(room, Roof_Backdrop)),
      Roof_Popup_Bg(Roof_Popup.sprite("pop_Roofpck.png", screenCentre)),
      Roof_Cement(Roof_Popup.copies("Cement_usepck.png", {{256.8, 647.2}, {367.2, 508.4}, {513.6, 359.7}},
                                    {.scale = 0, .rotation = 15})),
      Roof_Tile_Dark(Roof_Popup.family("Roof0%d_use_blackpck.png", roofGaps, hidden)),
      Roof_Tile_Full(Roof_Popup.family("Roof0%d_use_Fullpck.png", roofGaps, hidden)) {
  Roof_Cement[2].setRotation(0);
  // Done in the body because the paint takes its picture and place from the finished full tiles.
  // The loop keeps their order, so paint, tile and gap share one index.
  for (const Sprite& painted : Roof_Tile_Full) {
    Roof_Paint.emplace_back(Roof_Popup, painted.picture(), painted.position(), Colour{218, 117, 255});
  }
}

}  // namespace rooms::window
