/*
 * Puts the balcony's pictures in place, by adding them to the room or to a close-up in the order
 * they are drawn. What a job will reveal starts hidden, transparent or at scale 0, and the job
 * later shows, fades or scales it. In the close-ups, closeUp is initialised first because the
 * other members are made on it. Jobs pick from the families by index, so a family's places and
 * pictures must be reordered together with whatever shares that index.
 */
#include "rooms/balcony/scenery.h"

namespace rooms::balcony {
namespace {

// The chairs wear the close-up's diamond pictures at a quarter of their size.
constexpr Look smallDiamond{.scale = 0.25, .hidden = true};
// The anchor is the middle of the lower edge, so a flower grows up from the soil and not outwards
// from its own centre.
constexpr Look ungrown{.scale = 0, .anchor = {0.5, 0}};
// The broken balustrade and the five painted ones share this place, so that swapping them does not
// make the balustrade jump.
constexpr Vec2 balustradeAt{386.4, 507.5};
constexpr Vec2 boxAt{100.8, 440.8};
constexpr Vec2 pillarAt{384, 443.49};
constexpr const char* veil = "Saucers_repair_black_screenpck.png";
constexpr const char* diamondPictures = "chair_dimond_%dpck.png";

// clang-format off
const Places trashPlaces{
    {682.8, 310.1}, {502.8, 211.8}, {115.2, 301.1}, {304.8, 290.3}, {720, 196.5}, {421.2, 68.5}, {622.8, 119}};
// clang-format on

Makeover makeover(PropLayer& layer, std::string_view pattern, Vec2 before, Vec2 after) {
  // Number 1 is the picture on show and number 2 the one that waits hidden. The layer makes both,
  // and the Makeover just refers to them.
  return {layer.sprite(numbered(pattern, 1), before), layer.sprite(numbered(pattern, 2), after, hidden)};
}

}  // namespace

Terrace::Terrace(PropLayer& room)
    : view(room.sprite("balcony_bgpck.png", screenCentre)),
      brokenBalustrade(room.sprite("broken_pillurs1pck.png", balustradeAt)),
      paintedBalustrades(room.family("whait_piller%dpck.png", Places(5, balustradeAt), hidden)),
      arch(room.sprite("balcony_pillurspck.png", screenCentre)),
      garland(room.sprite("well_1pck.png", {392.4, 856.3}, hidden)),
      pot(room.sprite("flower_potpck.png", {711.6, 444.4})),
      flowers(room.family("flower_%dpck.png",
                          {{711.6, 524.6}, {723.6, 530.9}, {720, 535.4}, {716.4, 546.3}, {720, 543.5}}, hidden)),
      witheredFlower(room.sprite("broken_flowerpck.png", {709.2, 519.2})) {}

// The diamonds are placed to suit the mended chairs: the middle ones, at 290.4 and 513.6, lie
// close to the centres of the after pictures, at 288 and 510. They must stay hidden until both
// chairs have changed.
Furniture::Furniture(PropLayer& room)
    : foldingChair(makeover(room, "crose_chair%dpck.png", {249.6, 504.8}, {288, 546.3})),
      brokenChair(makeover(room, "broken_chair%dpck.png", {522, 531.8}, {510, 535.4})),
      diamonds{room.family(diamondPictures, {{261.6, 622}, {290.4, 622}, {316.8, 622}}, smallDiamond),
               room.family(diamondPictures, {{483.6, 609.4}, {513.6, 609.4}, {540, 609.4}}, smallDiamond)},
      table(room.sprite("bg_tabelpck.png", {375.6, 375})),
      dust(room.sprite("dustpck.png", {381.6, 447.1})),
      teaSet(makeover(room, "ketlea_obj_%dpck.png", {376.8, 495.8}, {375.6, 494.9})),
      closedBox(room.sprite("close_boxpck.png", boxAt)),
      openBox(room.sprite("close_box_2pck.png", boxAt, hidden)),
      cardPanel(room.sprite("panelpck.png", {98.4, 571.5}, transparent)),
      cards(room.family("panel_obj_%dpck.png", Places(5, {99.6, 547.2}), transparent)),
      toys(
          room.family("obj_%dpck.png", {{259.2, 599.4}, {730.8, 357}, {640.8, 449.8}, {370.8, 348.8}, {405.6, 610.3}})),
      carpet(room.sprite("carpet_1pck.png", {393.6, 173.1}, hidden)) {}

// The returned Litter is built straight into the caller's object, with no copy or move.
Litter addLitter(PropLayer& room) { return {room, "dustbin_Dust_0%dpck.png", trashPlaces}; }

// The right saucer is written out because both its sprites use the same picture and differ in
// place alone, while makeover would ask for pictures 1 and 2. This is also the one close-up made
// without the veil.
TableCloseUp::TableCloseUp(PropLayer& room)
    : closeUp(CloseUp::addTo(room)),
      top(closeUp.sprite("tabel_zoom_view_bgpck.png", screenCentre)),
      dust(closeUp.family("tabel_dust_%dpck.png", {{265.2, 243.4}, {381.6, 217.3}, {534, 256.1}}, {.scale = 2})),
      leftSaucer(makeover(closeUp, "broken_plet%dpck.png", {216, 265.1}, {228, 237.1})),
      leftCup(makeover(closeUp, "rotet_cup%dpck.png", {158.4, 269.6}, {237.6, 259.6})),
      rightSaucer{closeUp.sprite("broken_plet2pck.png", {613.2, 223.5}),
                  closeUp.sprite("broken_plet2pck.png", {529.2, 237.1}, hidden)},
      rightCup(makeover(closeUp, "rotet_cup_%dpck.png", {452.4, 274}, {538.8, 256})),
      stains(closeUp.family("spray_use_%dpck.png", {{538.8, 278.6}, {201.6, 248.8}})) {}

SaucerCloseUp::SaucerCloseUp(PropLayer& room)
    : closeUp(CloseUp::addTo(room, veil)),
      panel(closeUp.sprite("Saucers_repair_popappck.png", screenCentre)),
      whole(closeUp.sprite("Saucerspck.png", screenCentre, hidden)),
      pieces(closeUp.family("Saucers_p_%dpck.png", {{266.4, 519.2}, {501.6, 498.5}})),
      glueTrace(closeUp.sprite("glue_usepck.png", {345.6, 515.6}, transparent)) {}

// The three pictures of a nut lie at one place, so a nut is tightened by showing the next picture
// and hiding the last. The two nuts are 40 apart.
ChairCloseUp::ChairCloseUp(PropLayer& room)
    : closeUp(CloseUp::addTo(room, veil)),
      panel(closeUp.sprite("chair_lag_popappck.png", screenCentre)),
      leg(closeUp.sprite("chair_lagpck.png", {438, 459.7}, hidden)),
      nuts{closeUp.family("nut_%dpck.png", Places(3, {390.4, 650.8}), hidden),
           closeUp.family("nut_%dpck.png", Places(3, {430.4, 653.5}), hidden)} {}

// Gold comes after the coats and so is drawn over them, which keeps the bands visible when the
// pillar is painted later. Its order from top to bottom is the one that the Gold job's bursts and
// hand markers follow.
PillarCloseUp::PillarCloseUp(PropLayer& room)
    : closeUp(CloseUp::addTo(room, veil)),
      panel(closeUp.sprite("Popup100pck.png", screenCentre)),
      cemented(closeUp.sprite("cement_pillerpck.png", pillarAt, hidden)),
      coats(closeUp, "yallow_piller%dpck.png", 5, pillarAt, {255, 108, 170}),
      paintPots(closeUp.sprite("New_Bgpck.png", screenCentre, hidden)),
      gold(closeUp.family("Gold_Part_%dpck.png", {{382.8, 616.56}, {384, 452.51}, {382.8, 272.23}}, transparent)) {}

// The withered flower is anchored on its lower edge, so the shaking in the Seeds job turns it
// about its foot. The new flowers come last and grow in front of the seeds.
PotCloseUp::PotCloseUp(PropLayer& room)
    : closeUp(CloseUp::addTo(room, veil)),
      panel(closeUp.sprite("flower_pot_popappck.png", screenCentre)),
      witheredFlower(closeUp.sprite("broken_flowerpck.png", {411.6, 326.3}, {.scale = 3, .anchor = {0.75, 0}})),
      seeds(closeUp.sprite("seedpck.png", {393.6, 338}, transparent)),
      flowers(closeUp.family("flower_p_%dpck.png",
                             {{392.4, 326.3}, {400.8, 323.6}, {396, 317.3}, {382.8, 324.5}, {390, 313.7}}, ungrown)) {
  // The first flower grows from a point a quarter of the way along its lower edge, not from the
  // middle like the others.
  flowers[0].setAnchor({0.25, 0});
}

// The Diamonds job reads these positions for its rings and for where the loose diamonds land, so
// moving a diamond here moves its target as well.
DiamondCloseUp::DiamondCloseUp(PropLayer& room)
    : closeUp(CloseUp::addTo(room, veil)),
      panel(closeUp.sprite("chair_dimond_popappck.png", screenCentre)),
      diamonds(closeUp.family(diamondPictures, {{280.8, 537.2}, {384, 537.2}, {487.2, 537.2}}, hidden)) {}

}  // namespace rooms::balcony
