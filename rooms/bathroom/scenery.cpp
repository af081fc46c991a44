/*
 * Builds what the room's jobs work on: the room itself, its close-ups and its trays. The
 * constructors put each prop at its place in its starting state, which may be hidden, transparent,
 * shrunk to nothing or parked off the screen, and the jobs later bring it out. Members are
 * initialised in the order the header declares them, which is also the drawing order, and later
 * ones often hang on earlier ones, such as a panel's sprites on their close-up. Reordering members
 * can therefore change what covers what, or use a close-up before it exists.
 */
#include "rooms/bathroom/scenery.h"

#include "app/globals.h"
#include "engine/grid.h"

namespace rooms::bathroom {
namespace {

constexpr const char* darkBackdrop = "popup_balck_pagepck.png";
constexpr Vec2 panelAt{384, 612};
constexpr Vec2 paneAt{386.4, 585.9};
constexpr Vec2 waterAt{384, 215.4};

// clang-format off
const Places trashPlaces{
    {183.6, 334.4}, {357.6, 270.4}, {728.4, 302.9}, {368.4, 364.2}, {661.2, 121.7}, {559.2, 348.8}, {564, 219.9}};

const Places dropPlaces{
    {388.8, 766.2}, {349.2, 708.5}, {459.6, 722.9}, {297.6, 642.7}, {390, 650.8},
    {484.8, 589.5}, {402, 542.6},   {313.2, 560.7}, {321.6, 466},   {458.4, 445.3}};

const Places petalPlaces{
    {301.2, 656.2}, {511.2, 612.1}, {450, 658},   {369.6, 607.5},
    {376.8, 664.3}, {304.8, 621.1}, {438, 614.8}, {510, 652.6}};

const Places dotPlaces{
    {226.8, 330.8}, {213.6, 353.4}, {225.6, 374.1}, {243.6, 393},   {241.2, 416.5}, {253.2, 440.8}, {253.2, 469.6},
    {264, 503.9},   {294, 530.9},   {296.4, 558},   {274.8, 571.5}, {290.4, 594.9}, {285.6, 625.6}, {294, 664.3},
    {278.4, 704.9}, {273.6, 740.1}, {277.2, 776.1}, {297.6, 761.7}, {296.4, 799.5}, {313.2, 832},   {328.8, 799.5},
    {330, 764.4},   {346.8, 780.6}, {356.4, 748.2}, {355.2, 702.2}, {373.2, 717.5}, {372, 676.1},   {376.8, 623.8},
    {399.6, 641.8}, {408, 615.7},   {434.4, 623.8}, {422.4, 666.1}, {424.8, 717.5}, {441.6, 761.7}, {476.4, 787.8},
    {516, 819.4},   {524.4, 771.6}, {507.6, 727.4}, {556.8, 750},   {549.6, 703.1}, {525.6, 666.1}, {559.2, 673.4},
    {538.8, 625.6}, {496.8, 581.4}, {535.2, 558.9}, {536.4, 522.8}, {511.2, 494.9}, {520.8, 454.3}, {552, 408.3},
    {530.4, 393},   {528, 412.8},   {495.6, 384.9}, {458.4, 411},   {441.6, 375},   {457.2, 352.5}, {440.4, 305.6},
    {402, 313.7},   {404.4, 352.5}, {382.8, 376.8}, {388.8, 427.3}, {327.6, 493.1}, {296.4, 468.7}, {364.8, 426.4},
    {342, 375},     {297.6, 353.4}, {260.4, 368.7}, {237.6, 353.4},
};
// clang-format on

const Places dabPlaces{{421.2, 395.7}, {267.6, 490.4}, {512.4, 494}, {424.8, 590.4}, {267.6, 681.5}, {510, 683.3}};
/// Over the window's pattern.
constexpr int statueZ = 3;
// The window's close-up must cover the statue that stands in front of the window, and what the room lays over the
// close-up, for the child to watch or to touch, must show over it.
constexpr int overTheStatue = statueZ + 1;
const Places firePlaces{{162, 737.4}, {262.8, 741.9}, {518.4, 741.9}, {615.6, 737.4}};
/// The same candles on the chandelier in the room, which is the close-up's drawn at this size.
constexpr float roomChandelierSize = 0.47F;
// The gaps are those of firePlaces times 0.47: the first two candles are 100.8 apart there and
// 47.4 here. A candle moved in one list has to move in the other.
const Places roomFirePlaces{{284.5, 957.2}, {331.9, 959.4}, {452, 959.4}, {497.7, 957.2}};

// Adds the four glows first and the four flames after them at the same places, so lights n and n +
// 4 belong to one candle.
Sprites chandelierLights(PropLayer& room) {
  const Look unlit{.scale = roomChandelierSize, .hidden = true};
  Sprites lights = room.copies("fire_backpck.png", roomFirePlaces, unlit);
  for (Sprite& flame : room.copies("firepck.png", roomFirePlaces, unlit)) lights.add(flame);
  return lights;
}

/// The pedestal, and the worn statue on it, which stands in front of the window as the new one will, also once the
/// window's pattern lies over its glass.
Sprites statueStands(PropLayer& room) {
  Sprites stands = room.family("statue_stand%dpck.png", {{675.6, 400.2}, {678, 393}});
  // Only the statue is raised; the pedestal keeps its ordinary place in the drawing order.
  stands[1].setZ(statueZ);
  return stands;
}

// The water is a child of the grid, so the waves and the lens bend it and not the rest of the
// room. They run from the start, while the returned sprite is still hidden; showing that sprite is
// enough to make the water appear.
Sprite& ripplingWater(PropLayer& room) {
  auto& grid = room.add<Grid>();
  grid.run(forever(waves(10s, {10, 5}, 9, 7), lens(10s, {12, 4}, {50, 90}, 75)));
  return addSprite(grid, "drity_water_2pck.png", waterAt, hidden);
}

app::SpriteWithHue& huedPane(CloseUp& closeUp) {
  auto& pane = closeUp.add<app::SpriteWithHue>("window_popup_backpck.png");
  pane.setPosition(paneAt);
  // The hue comes from the global that valueChangedCallback() writes, so a hue chosen earlier
  // carries over to a pane built later.
  pane.setHue(static_cast<float>(app::hair_value));
  return pane;
}

// The panel goes in first, so that what the caller adds afterwards is drawn over it.
CloseUp& closeUpOn(PropLayer& room, const char* panel) {
  CloseUp& closeUp = CloseUp::addTo(room, darkBackdrop);
  closeUp.sprite(panel, panelAt);
  return closeUp;
}

// The caller passes the backdrop in because the statue's pages share one. The look sets how a page
// waits: the brushing page at scale 0, the stone and wheel pages hidden.
CloseUp& statuePage(PropLayer& room, Node& backdrop, const Look& look) {
  auto& page = room.add<CloseUp>(&backdrop);
  arrange(page, {0, 0}, look);
  page.sprite("statue_popuppck.png", panelAt);
  return page;
}

Drawing& drawingOverPages(PropLayer& room) {
  auto& drawing = room.add<Drawing>();
  drawing.setZ(10);
  return drawing;
}

// Runs parallel to guidePlaces. The first three pieces stay upright, and the handles turn 45
// degrees further each, from 0 at the top through 180 at the bottom to -45. A place added without
// a turn here would silently get 0.
constexpr std::array<float, guidePlaces.size()> guideTurns{0, 0, 0, 0, 45, 90, 135, 180, -135, -90, -45};

/// The rim, the spokes and the hub have a picture each; the eight handles share the fourth.
std::string pieceOf(std::string_view pattern, std::size_t piece) {
  // Pieces count from 0 and pictures from 1, so piece 2 takes picture 3, while pieces 3 to 10 are
  // all capped at picture 4.
  return numbered(pattern, std::min(static_cast<int>(piece) + 1, 4));
}

/// A dashed outline shows where the piece in hand goes.
Sprites wheelPlaces(PropLayer& page) {
  // Added in the order of guidePlaces, as in wheelGuides(), so one index names a piece's outline,
  // its fitted picture and its place.
  Sprites places;
  for (std::size_t piece = 0; piece < guidePlaces.size(); ++piece) {
    places.add(page.sprite(pieceOf("steering_place_0%dpck.png", piece), guidePlaces[piece],
                           {.rotation = guideTurns[piece], .hidden = true}));
  }
  return places;
}

/// Each piece as it stands once fitted, unseen until then.
Sprites wheelGuides(PropLayer& page) {
  Sprites guides;
  for (std::size_t piece = 0; piece < guidePlaces.size(); ++piece) {
    // Both hidden and at opacity 0, so a guide has to be shown and faded in before it can be seen.
    guides.add(page.sprite(pieceOf("steering_youse_0%dpck.png", piece), guidePlaces[piece],
                           {.rotation = guideTurns[piece], .opacity = 0, .hidden = true}));
  }
  return guides;
}

}  // namespace

// The dirty and the clean window share one position, so swapping them doesn't make the window
// jump. The five patterns lie on one spot too, since choosePattern() shows one at a time, and
// their order must match that of the close-up's patterns.
Wall::Wall(PropLayer& room)
    : background(room.sprite("bathroom_view_bgpck.png", screenCentre)),
      crack(room.sprite("wall_crake_bgpck.png", {310.8, 475})),
      window(room.sprite("window_bgpck.png", {566.4, 643.6})),
      cleanWindow(room.sprite("window_clean_bgpck.png", {566.4, 643.6}, hidden)),
      patterns(
          room.family("window_pattern_youse_%dpck.png", Places(5, {615.6, 640}), {.scale = 0.47, .hidden = true})) {}

// The rippling water and the rising bar use the same picture at waterAt, so one can stand in for
// the other without a jump. The helper chandelierLights() is called with its namespace because,
// inside the constructor, the bare name means the member.
Fittings::Fittings(PropLayer& room)
    : tub(room.sprite("tubpck.png", {382.8, 175.8})),
      dirtyWater(room.sprite("drity_water_1pck.png", {381.6, 205.5})),
      clearWater(ripplingWater(room)),
      risingWater(room.bar("drity_water_2pck.png", Bar::Fill::Upward, waterAt)),
      stands(statueStands(room)),
      statue(room.sprite("statuepck.png", {650.4, 615.7}, {.scale = 0.5, .z = statueZ, .hidden = true})),
      mount(room.sprite("steering_bgpck.png", {674.4, 475.9}, {.z = 3, .hidden = true})),
      waterfall(room.hiddenEmitter("WaterFall.plist", {567.6, 501.2}, 3)),
      chandelier(room.sprite("Chandelier1pck.png", {391.2, 902.3})),
      chandelierLights(bathroom::chandelierLights(room)) {}

// The bowl and the glass each come as a dirty picture and a hidden clean one. The candle's flame
// sits 43.2 above the middle of the clean glass and has to be shown together with it.
Table::Table(PropLayer& room)
    : top(room.sprite("table_bgpck.png", {384, 64})),
      dirtyBowl(room.sprite("bowl_dirty1pck.png", {454.8, 95.5})),
      cleanBowl(room.sprite("bowl_dirty2pck.png", {384, 111.8}, hidden)),
      dirtyGlass(room.sprite("glass_candle_drity1pck.png", {678, 48.7})),
      cleanGlass(room.sprite("glass_candle_drity2pck.png", {686.4, 99.2}, hidden)),
      flame(room.emitter("candleFire.plist", {686.4, 142.4}, {.scale = 0.8, .hidden = true})) {}

Litter addLitter(PropLayer& room) { return {room, "garbage_%dpck.png", trashPlaces}; }

// The canvas lies between the pane and the frame, so paint covers the glass and the frame covers
// the paint's edges. The painting frame, the drops, the tray and the thumbnails belong to the
// room, not to the close-up, so they don't close with it and have to be put away separately.
WindowCloseUp::WindowCloseUp(PropLayer& room)
    : closeUp(CloseUp::addTo(room, darkBackdrop, overTheStatue)),
      pane(huedPane(closeUp)),
      canvas(closeUp.add<Drawing>()),
      frame(closeUp.sprite("window_popup_uppck.png", panelAt)),
      patterns(closeUp.family("window_pattern_youse_%dpck.png", Places(5, paneAt), hidden)),
      dust(closeUp.sprite("windod_dust_popuppck.png", {385.2, 580.5})),
      paintingFrame(room.sprite("window_popup123pck.png", screenCentre, {.z = overTheStatue, .hidden = true})),
      drops(room.copies("spray_droppck.png", dropPlaces, {.z = overTheStatue, .opacity = 0})),
      thumbnailTray{room.sprite("thumb_penalpck.png", {392, -395.4}, {.z = overTheStatue}), toTheTop},
      thumbnails(room.family("window_pattern_thumb_%dpck.png",
                             {{184, -399.9}, {294, -399.9}, {399, -399.9}, {504, -399.9}, {609, -399.9}},
                             {.z = overTheStatue})) {
  for (Sprite& pattern : patterns) pattern.setGlobalZ(2);
}

void WindowCloseUp::valueChangedCallback(float value) const {
  // The value is cut to a whole number before it is stored, and the pane takes the stored one, so
  // 37.9 gives a hue of 37 both now and when a pane is next built. The method can be const because
  // the pane is held by reference.
  app::hair_value = static_cast<int>(value);
  pane.setHue(static_cast<float>(app::hair_value));
}

// The water waits at scale 0 and the petals are transparent, so they need growing and fading in;
// showing them would change nothing.
BowlCloseUp::BowlCloseUp(PropLayer& room)
    : closeUp(closeUpOn(room, "popup_bpck.png")),
      bowl(closeUp.sprite("popup_bowlpck.png", {388.8, 523.7})),
      water(closeUp.sprite("water_popup_bowlpck.png", {399.6, 634.6}, {.scale = 0})),
      petals(closeUp.family("rose_water_%dpck.png", petalPlaces, transparent)) {}

// The candle is hidden, to be shown once the new one is dropped in, while the flames are
// transparent, to be faded in when the wick is lit. Both flame pictures share one spot, 92.8 above
// the candle's middle.
GlassCloseUp::GlassCloseUp(PropLayer& room)
    : closeUp(closeUpOn(room, "popup_bpck.png")),
      glass(closeUp.sprite("popup_glass_candlepck.png", {394.8, 450.7})),
      candle(closeUp.sprite("candle_popuppck.png", {400.8, 677}, hidden)),
      flames(closeUp.family("candle_fire_back%dpck.png", Places(2, {400.8, 769.8}), transparent)) {}

// The water's anchor lies off its middle, 0.53 across and 0.35 up, so it shrinks or turns about
// that point, which is the one placed at {404.4, 501.2}.
TubCloseUp::TubCloseUp(PropLayer& room)
    : closeUp(closeUpOn(room, "popup_tubpck.png")),
      stains(closeUp.family("tub_drit_%dpck.png", {{391.2, 393}, {394.8, 696.8}})),
      vine(closeUp.sprite("vinepck.png", {404.4, 521})),
      plug(closeUp.sprite("buchpck.png", {410.4, 530.9})),
      water(closeUp.sprite("drity_water_popuppck.png", {404.4, 501.2}, {.anchor = {0.53, 0.35}})) {}

// The lines, the rubber band and the dots lie in the room at the pages' z of 10, not on the stone
// page, so hiding that page leaves them on the screen.
StatueCloseUp::StatueCloseUp(PropLayer& room)
    : backdrop(room.sprite(darkBackdrop, screenCentre, {.z = 10, .hidden = true})),
      brushingPage(statuePage(room, backdrop, {.scale = 0, .z = 10})),
      stand(brushingPage.sprite("statue_stand_popuppck.png", {386.4, 371.4})),
      wornStatue(brushingPage.family("statue_stand_shadow_popup%dpck.png", {{380.4, 572.4}, {387.6, 563.4}})),
      dust(brushingPage.family("statue_dust_%dpck.png", {{390, 531.8}, {343.2, 734.6}, {428.4, 735.5}})),
      stonePage(statuePage(room, backdrop, {.z = 10, .hidden = true})),
      stone(stonePage.sprite("stonepck.png", {388.8, 584.1})),
      outline(stonePage.sprite("statue_linepck.png", {386.4, 569.7}, transparent)),
      statue(stonePage.sprite("statuepck.png", {386.4, 573.3}, transparent)),
      traceLines(drawingOverPages(room)),
      rubberBand(drawingOverPages(room)),
      dots(room.copies("dotpck.png", dotPlaces, {.z = 10, .hidden = true})),
      wheelPage(statuePage(room, backdrop, {.z = 10, .hidden = true})),
      places(wheelPlaces(wheelPage)),
      guides(wheelGuides(wheelPage)) {}

// Loose bricks and dust emitters pair up by index, each emitter some 70 to 80 below its brick. The
// dabs belong to the room, so closing the close-up doesn't remove them.
CrackCloseUp::CrackCloseUp(PropLayer& room)
    : closeUp(CloseUp::addTo(room, darkBackdrop)),
      wall(closeUp.family("brick_popup-%dpck.png", {panelAt, {388.8, 585.9}})),
      looseBricks(closeUp.copies("crack_brickpck.png", {{418.8, 440.8}, {520.8, 536.3}, {420, 635.5}})),
      brickDust(closeUp.hiddenEmitters("Brick_Particle.plist", {{420.3, 371.9}, {531.2, 463.9}, {413.2, 558.3}})),
      newBricks(closeUp.copies("brickpck.png", {brickPlaces.begin(), brickPlaces.end()}, notYetHeld)),
      dabs(room.copies("camentpck.png", dabPlaces, {.z = 10, .opacity = 0})) {}

// The glows are added before the fires at the same places, so each fire burns in front of its
// glow.
ChandelierCloseUp::ChandelierCloseUp(PropLayer& room)
    : closeUp(closeUpOn(room, "popuppck.png")),
      glows(closeUp.copies("fire_backpck.png", firePlaces, transparent)),
      fires(closeUp.copies("firepck.png", firePlaces, transparent)) {}

// The pen and the axe are the room's sprites, parked below the screen beside their panel, so they
// have to be passed to the tray's comeIn() and goOut() to travel with it.
CarvingTray::CarvingTray(PropLayer& room)
    : tray{room.sprite("statue_penalpck.png", {397.2, -392.7}, onTray), toTheTop},
      pen(room.sprite("marker_thumbpck.png", {270, -394.5}, onTray)),
      axe(room.sprite("Axe_thumbpck.png", {526.8, -392.7}, onTray)) {}

}  // namespace rooms::bathroom
