/*
 * Makes the props of the hall and puts them at their starting places. Many begin out of sight or
 * out of use: hidden, at scale 0, shifted by an offset such as `sunk`, or in a state such as
 * Locked. The jobs later slide, show and free them, so numbers here and in the jobs depend on each
 * other. It is all built before HallView::init() makes the jobs.
 */
#include "rooms/hall/scenery.h"

#include "rooms/framework/tray_room/props.h"

namespace rooms::hall {
namespace {

constexpr Look hidden{.hidden = true};
constexpr Look halved{.scale = 0.5};
// The side panel is used unturned in the statue's close-up, and with a quarter turn for the
// clock's tray and the decoration panel.
constexpr Look sideways{.rotation = 90};

// clang-format off
const Places markPlaces{
    {285.6, 791.4}, {196.8, 712.1}, {220.8, 607.5}, {205.2, 516.5}, {225.6, 429.1}, {214.8, 333.5},
    {170.4, 305.6}, {157.2, 258.7}, {267.6, 247.9}, {387.6, 260.5}, {368.4, 323.6}, {360, 429.1},
    {364.8, 521},   {343.2, 604.8}, {373.2, 707.6}, {285.6, 791.4}};
// clang-format on

const Places dotPlaces{{295.2, 812.2}, {216, 552.6}, {283.2, 232.6}, {356.4, 580.5}};

// A thumbnail starts at its x and parkedY, shifted by `sunk`, and flies to the same x at slotY:
// stool 1 starts from {255.6, 115.4} + sunk and lands at {255.6, 86.5}.
struct ThumbnailRow {
  const char* pictures;
  std::array<float, 5> x;
  float slotY;
  std::array<float, 5> parkedY;
};

// Keeps the order of Choice. Sofas 3 and 4 repeat the x of sofas 0 and 1, because they take over
// those slots on the second page.
constexpr std::array<ThumbnailRow, ChoiceCount> thumbnailRows{{
    {"QZ_H_Sofa_Thumb_%d.png", {177.6, 397, 606, 177.6, 397}, 93.7, {93.7, 93.7, 93.7, 93.7, 93.7}},
    {"QZ_H_Stool_Thumb_%d.png", {120, 255.6, 396, 529.2, 652.8}, 86.5, {118.1, 115.4, 118.1, 117.2, 116.3}},
    {"QZ_H_Clock_Thumb_%d.png", {126, 253.2, 379.2, 496.8, 615.6}, 82, {119, 127.1, 125.3, 116.3, 124.4}},
    {"QZ_H_Carpet_Thumb_%d.png", {110.4, 243.6, 379.2, 519.6, 651.6}, 87.4, {107.3, 105.5, 105.5, 105.5, 107.3}},
    {"QZ_H_Flag_Thumb_%d.png", {110.4, 243.6, 379.2, 519.6, 651.6}, 77.5, {107.3, 105.5, 105.5, 105.5, 107.3}},
}};

TrayCloseUp& closeUpOf(PropLayer& room, const char* picture) {
  auto& closeUp = room.add<TrayCloseUp>();
  closeUp.setBackdrop(closeUp.sprite("QZ_PK_Popup_Black.png", screenCentre));
  closeUp.sprite(picture, screenCentre);
  return closeUp;
}

// `grip` becomes the anchor of the held picture. The two brooms share their pictures but not the
// grip, and cleaning.cpp gives each its own offsets.
ToolPictures broomAt(PropLayer& room, Vec2 iconAt, Vec2 heldAt, Vec2 grip) {
  return {parked(room, "QZ_H_Broom_thumb.png", iconAt, {.anchor = {0.37, 0.8}}),
          parked(room, "QZ_H_Broom_Use.png", heldAt, {.anchor = grip, .rotation = 45, .hidden = true})};
}

// Room, speaker and clock each get a pair of their own at the same places. The hints in
// cleaning.cpp and clock.cpp start at the icon's {565.2, 142.4}, so a move here has to be made
// there too.
ToolPictures webRemoverIn(PropLayer& room) {
  return {parked(room, "QZ_PSpider_Remove_Thumb.png", {565.2, 142.4}),
          parked(room, "QZ_PSpider_Remove_Use.png", {634.8, 69.4}, {.anchor = {0.8, 0.1}, .hidden = true})};
}

}  // namespace

// The stool, the music system and the clock wait Locked or Finished until their turn comes:
// offerStool() frees the first, and invitingTap() the other two.
Furniture::Furniture(PropLayer& room)
    : background(room.sprite("QZ_H_Mail_Hall_VIew_BG.png", screenCentre)),
      window(room.sprite("QZ_H_Mail_Hall_VIew_BG_2.png", {498, 715.7})),
      sofa(room.sprite("QZ_H_Sofa_BG.png", {522, 443.5})),
      statue(room.sprite("QZ_H_statue_Crack.png", {210, 483.2}, in(State::Locked))),
      flag(room.sprite("QZ_H_Flag_02.png", {514.8, 883.4}, in(State::Locked))),
      musicSystem(room.sprite("QZ_H_Music_S.png", {63.6, 465.1}, in(State::Locked))),
      carpet(room.sprite("QZ_H_Carpet_Use_4.png", {380.4, 126.2})),
      stool(room.sprite("QZ_H_Stool_Use_2.png", {426, 147.4}, in(State::Locked, {.rotation = -90}))),
      clock(room.sprite("QZ_H_Dust_Clock.png", {229.2, 888.8}, in(State::Finished))) {}

Spills::Spills(PropLayer& room) {
  constexpr std::array<Vec2, 3> stainPlaces{{{61.2, 795.9}, {280.8, 748.2}, {636, 786.9}}};
  constexpr std::array<Vec2, 3> puddlePlaces{{{478.8, 253.3}, {277.2, 82.9}, {58.8, 49.6}}};
  for (int index = 0; index < 3; ++index) {
    stains.add(room.sprite(numbered("QZ_H_Dirt_%d.png", index + 1), stainPlaces.at(index)));
    puddles.add(room.sprite(numbered("QZ_H_Water_%d.png", index + 1), puddlePlaces.at(index)));
  }
  puddles[2].setFlipped(true);
}

Mess::Mess(PropLayer& room)
    : Spills(room),
      floorDirt(room.family("QZ_H_Broom_Dirt_%d.png", {{537.6, 447.1}, {186, 192.9}})),
      cobwebs(
          room.family("Spider_Web_0%d.png",
                      {{75.6, 850.9}, {37.2, 468.7}, {380.4, 991.5}, {368.4, 457}, {607.2, 559.8}, {524.4, 485.9}})),
      binBack(parked(room, "QZ_H_dustbin_Back.png", {631.2, 144.2}, halved)),
      litter(room.family("QZ_H_Hall_Dust_%d.png", litterPlaces)),
      binFront(parked(room, "QZ_H_dustbin_top.png", {631.2, 146}, halved)) {}

// The held brush starts hidden right on its icon, at the {594, 155} from which the brush's hints
// start.
Brush::Brush(PropLayer& room)
    : icon(parked(room, "QZ_H_Brush_thumb.png", {594, 155})),
      dust(endlessEmitter(room, "DustParticle2.plist", dustAt)),
      held(parked(room, "QZ_H_Brush_Use.png", {594, 155}, hidden)) {}

// The first broom's icon stands at the broomHome of cleaning.cpp, and the two values have to stay
// equal.
FloorTools::FloorTools(PropLayer& room)
    : brush(room),
      broomDust(endlessEmitter(room, "DustParticle2.plist", dustAt)),
      broom(broomAt(room, {598.8, 298.4}, {691.2, 247}, {0.5, 0.75})),
      webRemover(webRemoverIn(room)),
      secondBroom(broomAt(room, {585.6, 274.9}, {604.8, 339.8}, {0, 0.75})) {}

// The display waits at opacity 0 and the new motor at scale 0, so both exist from the start
// without being seen. The brush and the web remover are made on the room, not on the close-up.
SpeakerCloseUp::SpeakerCloseUp(PropLayer& room)
    : closeUp(closeUpOf(room, "QZ_H_Music_S_BG.png")),
      fumes(endlessEmitter(room, "hairDryer.plist", {390, 457})),
      motor(closeUp.sprite("QZ_H_Motter_Use.png", {384, 531.8}, in(State::Locked))),
      display(closeUp.sprite("QZ_H_Text.png", {380.4, 740.1}, {.opacity = 0})),
      newMotor(parked(closeUp, "QZ_H_Motter_Use.png", {432, 44.2}, {.scale = 0, .anchor = {0.8, 0.1}})),
      dust(closeUp.sprite("QZ_H_SoundDust.png", {400.8, 556.2})),
      cobwebs(closeUp.family("Speaker_Spider_%d.png",
                             {{633.6, 677}, {459.6, 858.1}, {296.4, 761.7}, {127.2, 603}, {379.2, 325.4}})),
      brush(room),
      webRemover(webRemoverIn(room)) {}

// markPlaces holds 16 marks, the last on the spot of the first, so they run full circle. Axe and
// hammer have separate dots on the same four places, since each Striker marks its own as done.
StatueCloseUp::StatueCloseUp(PropLayer& room)
    : closeUp(closeUpOf(room, "QZ_H_Statue_Popup.png")),
      smoke(endlessEmitter(room, "smokParticle.plist", {271.2, 340.7})),
      tray(parked(closeUp, "QZ_H_Side_Panel.png", {655.2, 485.9}, hidden)),
      stone(closeUp.sprite("QZ_H_Stone_01.png", {288, 510.2})),
      marks(room.copies("QZ_H_Mark_1.png", markPlaces, {.scale = 0})),
      outline(room.sprite("QZ_H_Mark_2.png", {279.6, 522.8}, hidden)),
      marker{parked(room, "QZ_H_Marker_Thumb.png", {668.4, 705.8}),
             parked(room, "QZ_H_Marker_Use.png", {644.4, 686}, {.flipped = true, .hidden = true})},
      axeIcon(parked(room, "QZ_H_Axe_Thumb.png", {651.6, 499.4}, in(State::Finished))),
      axeDots(room.copies("A_dummy_dot.png", dotPlaces, hidden)),
      hammerDots(room.copies("A_dummy_dot.png", dotPlaces, hidden)),
      axe(parked(room, "QZ_H_Axe_use.png", {669.6, 447.1}, in(State::Unready, {.anchor = {0.7, 0.1}}))),
      hammer{parked(room, "QZ_H_Hammer_Thumb.png", {657.6, 303.8}, in(State::Finished)),
             parked(room, "QZ_H_Hammer_Use.png", {678, 303.8},
                    in(State::Unready, {.anchor = {0.7, 0.1}, .hidden = true}))},
      traceLine(room.add<Drawing>()),
      rubberBand(room.add<Drawing>()) {}

// handPlaces, hands and the `turns` of clock.cpp share their index. The places belong to the
// close-up and start Unseen; the hands are made on the room, shifted from their rests by `sunk`.
ClockCloseUp::ClockCloseUp(PropLayer& room)
    : closeUp(closeUpOf(room, "QZ_H_Clock_Popup_BG.png")),
      face(closeUp.sprite("QZ_H_Clock.png", {392.4, 576.9})),
      tray(room.sprite("QZ_H_Side_Panel.png", Vec2{384, 120.8} + sunk, sideways)),
      handShadow(closeUp.sprite("QZ_H_K_Shadow.png", {436.8, 638.2})),
      handPlaces(closeUp.family("QZ_H_Kanto_%d.png", {{447.6, 568.8}, {387.6, 649}}, in(State::Unseen))),
      hands(room.family("QZ_H_Kanto_Thumb_%d.png", {handRests[0] + sunk, handRests[1] + sunk})),
      cap(closeUp.sprite("QZ_H_Kanto_4.png", {387.6, 570.6})),
      cobwebs(closeUp.family("QZ_H_Dust_Clock_%d.png", {{238.8, 525.5}, {489.6, 421}, {265.2, 718.4}})),
      dust(closeUp.sprite("QZ_H_Dust_2.png", {418.8, 591.3})),
      webRemover(webRemoverIn(room)),
      brush(room) {}

// An index beyond the five throws, as at() checks its range.
Vec2 slotOf(Choice row, std::size_t index) { return {thumbnailRows.at(row).x.at(index), thumbnailRows.at(row).slotY}; }

DecorationPanel::DecorationPanel(PropLayer& room)
    : panel(room.sprite("QZ_H_Side_Panel.png", Vec2{390, 88.3} + downward, sideways)),
      nextPage(room.sprite("Next_button.png", {734.4 + 300, 87.4}, {.scale = 0.9})),
      previousPage(room.sprite("previous_button.png", {31.2 - 400, 87.4}, {.scale = 0.9})) {
  // Ordered by icon number, not by Choice; Furnishing::icon links the two. The icons start at x 72
  // - 500 = -428, and fromTheLeft brings them to 72.
  constexpr std::array<float, 5> iconY{421.9, 562.5, 290.3, 835.6, 697.7};
  for (int index = 0; index < 5; ++index) {
    icons.add(room.sprite(numbered("QZ_H_icon_%d.png", index + 1), {72 - 500, iconY.at(index)}));
    // Each row gets its thumbnails in the order of their picture numbers, which lets change()
    // derive the picture from the thumbnail's index.
    for (std::size_t choice = 0; choice < ChoiceCount; ++choice) {
      const ThumbnailRow& row = thumbnailRows.at(choice);
      thumbnails.at(choice).add(
          room.sprite(numbered(row.pictures, index + 1), Vec2{row.x.at(index), row.parkedY.at(index)} + sunk));
    }
  }
}

}  // namespace rooms::hall
