/*
 * Creates the pictures of the piano room, each group in the constructor of its struct. Where z is
 * equal, what is created first is drawn beneath, so the order of the members and of the loops
 * decides what covers what. Tables hold the places, and a row's index links it to its numbered
 * picture and to its sprite in the finished list. The cables and diamonds put some sprites in the
 * room and others in the harp's close-up, which must therefore exist before them. Many pieces
 * start hidden, at scale 0, transparent or shifted off their place, ready for the jobs to bring
 * in.
 */
#include "rooms/piano/scenery.h"

#include <array>

#include "rooms/framework/tray_room/props.h"

namespace rooms::piano {
namespace {

constexpr Vec2 lowAnchor{0.5, 0.4};
constexpr Vec2 pliersGrip{0.6, 0.4};
constexpr Look faded = in(State::Unready);
constexpr Look fadedAndHidden = in(State::Unready, {.hidden = true});

// hiddenDiamonds unpacks this by position, so the order of the fields matters.
struct Setting {
  Vec2 at;
  float scale;
};
using Settings = std::array<Setting, 9>;

// clang-format off
constexpr Settings sceneDiamonds{{
    {{38.4, 640.9}, 0.3},   {{91.2, 466.9}, 0.34}, {{99.6, 485.9}, 0.3},
    {{55.2, 638.2}, 0.26},  {{67.2, 631.9}, 0.2},  {{115.2, 585.9}, 0.26},
    {{109.2, 502.1}, 0.22}, {{134.4, 601.2}, 0.2}, {{127.2, 593.1}, 0.18}}};
// Places inside the harp's close-up, whereas sceneDiamonds are places in the room. Both tables
// hold nine rows because they share the Settings type.
constexpr Settings diamondSlots{{
    {{256.8, 746.4}, 0.7},  {{534, 355.2}, 1},     {{542.4, 407.4}, 0.7},
    {{304.8, 755.4}, 0.6},  {{345.6, 749.1}, 0.4}, {{502.8, 681.5}, 0.55},
    {{550.8, 448.9}, 0.55}, {{534.6, 736}, 0.3},   {{520.8, 710.3}, 0.4}}};

const Places debrisPlaces{
    {186, 725.4},   {600, 739.8},   {487.2, 562.3}, {409.2, 307.2}, {459.6, 726.3},
    {201.6, 513.6}, {592.8, 527.1}, {204, 321.6},   {369.6, 528},   {307.2, 734.4}};
// clang-format on

struct CablePlaces {
  // A place in the room; the socket and the pull spot are places in the close-up.
  Vec2 old;
  Vec2 socket;
  Vec2 pullSpot;
  // In the room again, offset from the pull spot by about {9, 31}. In the first row that is 348 -
  // 339.6 = 8.4 and 661.6 - 630.1 = 31.5.
  Vec2 arrow;
};

// The order of the rows picks the pictures, numbered 1 to 4.
constexpr std::array<CablePlaces, 4> cablePlaces{{
    {{387.6, 531.8}, {388.8, 530.9}, {339.6, 630.1}, {348, 661.6}},
    {{404.4, 551.7}, {402, 553.5}, {393.6, 544.5}, {403.2, 577.8}},
    {{450, 570.6}, {450, 569.7}, {475.2, 512}, {483.6, 541.7}},
    {{495.6, 578.7}, {495.6, 581.4}, {488.4, 610.3}, {496.8, 640.9}},
}};

// What keys of one colour share. The pictures are string literals, so a Key can keep the bare
// pointers for as long as it likes.
struct KeyKind {
  const char* resting;
  const char* pressed;
  Scale touchBox;
};

/// A white key answers only at its front, clear of the black ones.
constexpr KeyKind white{"QZ_PPiano_Play_01.png", "QZ_PPiano_Play_02.png", {0.3, 1}};
// The touch box has the full size of the picture, where a white key's is cut to 0.3 in x.
constexpr KeyKind black{"QZ_PPiano_Play_03.png", "QZ_PPiano_Play_04.png", 1};

struct KeyPlan {
  KeyKind kind;
  Vec2 at;
  // The centre of the touch box, apart from that of the picture. For the white A it moves from x
  // 381.6 to 222, towards the front of the key; for G sharp it hardly moves, from 438 to 442.8.
  Vec2 touchBoxAt;
  const char* note;
};

// The keyboard lies on its side: the higher the note, the smaller its y, from low G at 960 to high
// G at 63.1. The rows are copied into the keys in this order, so moving one can change which key
// answers where boxes overlap.
constexpr std::array<KeyPlan, 13> keyPlans{{
    {white, {381.6, 833.8}, {222, 838.3}, "main1.mp3"},      // A
    {white, {380.4, 960}, {220.8, 962.7}, "main2.mp3"},      // low G
    {white, {380.4, 710.3}, {222, 712.1}, "main3.mp3"},      // B
    {white, {380.4, 581.8}, {223.2, 584.1}, "main4.mp3"},    // C
    {white, {380.4, 451.8}, {222, 451.6}, "main5.mp3"},      // D
    {white, {380.4, 322.2}, {224.4, 320.9}, "main6.mp3"},    // E
    {white, {380.4, 194}, {226.8, 193.8}, "main7.mp3"},      // F
    {white, {380.4, 63.1}, {230.4, 64}, "main8.mp3"},        // high G
    {black, {438, 895.1}, {442.8, 896}, "main9.mp3"},        // G sharp
    {black, {439.2, 766.2}, {445.2, 768}, "main10.mp3"},     // A sharp
    {black, {439.2, 517.4}, {445.2, 520.1}, "piano_2.mp3"},  // C sharp
    {black, {441.6, 367.8}, {446.4, 369.6}, "main11.mp3"},   // D sharp
    {black, {440.4, 122.6}, {438, 120.8}, "main12.mp3"},     // F sharp
}};

// Makes one sprite for each row, so a diamond's index in the result is its row in the table.
Sprites hiddenDiamonds(PropLayer& parent, const char* picture, const Settings& settings) {
  Sprites made;
  for (const auto& [at, scale] : settings) {
    made.add(parent.sprite(picture, at, in(State::Unready, {.scale = scale, .hidden = true})));
  }
  return made;
}

// The backdrop is created before the close-up and in the room, so it is drawn beneath it, and it
// starts transparent. The close-up's own picture goes in first, so that whatever the caller adds
// lies on top. The room holds both; the caller gets only a reference.
TrayCloseUp& closeUpOf(PropLayer& room, const char* picture, Vec2 at) {
  Sprite& backdrop = room.sprite("QZ_PK_Popup_Black.png", screenCentre, {.opacity = 0});
  auto& closeUp = room.add<TrayCloseUp>();
  closeUp.setBackdrop(backdrop);
  closeUp.sprite(picture, at, faded);
  return closeUp;
}

// The loose parts all start from the same sunken place, at half size and hidden.
Sprite& pianoPart(PropLayer& room, const char* picture, int z = 0) {
  return room.sprite(picture, partsRest + sunk, {.scale = 0.5, .z = z, .hidden = true});
}

}  // namespace

Furniture::Furniture(PropLayer& room)
    : background(room.sprite("QZ_PPiano_BG.png", screenCentre)),
      cabinetDirt(room.sprite("QZ_PCabinet_Dirt.png", {290, 702})),
      stool(room.sprite("QZ_PStool_BG.png", {74.4, 343.4})),
      diamondShadow(
          room.sprite("QZ_PDiamand_Shadow.png", {66, 553.5}, {.scale = 0.38, .rotation = 19, .hidden = true})) {}

Ornaments::Ornaments(PropLayer& room) {
  // Pictures count from 1 and sprites from 0, so the ornament at index 2 uses picture number 3.
  // Both lists grow together, which lets one index serve for the thumbnail and its object.
  for (int number = 1; const Vec2 home : homePositions) {
    thumbnails.add(room.sprite(numbered("QZ_P9_Objects_Thomb_0%d.png", number), home));
    objects.add(room.sprite(numbered("QZ_P9_Objects_0%d.png", number), home, {.hidden = true}));
    ++number;
  }
}

SceneHarp::SceneHarp(PropLayer& room)
    : dirty(room.sprite("QZ_PHarp_Use_BG.png", {82.8, 539})),
      finished(room.sprite("QZ_PHarp_Final.png", {55.2, 539.9}, {.scale = 0.38, .rotation = 20, .hidden = true})),
      diamonds(hiddenDiamonds(room, "QZ_PDiamnad_Use_04.png", sceneDiamonds)) {}

// The debris is created between the two box pictures, so it is drawn over boxFront and under
// boxBack.
CabinetCloseUp::CabinetCloseUp(PropLayer& room)
    : closeUp(closeUpOf(room, "QZ_PK_Popup.png", {384, 592})),
      dust(closeUp.family("QZ_PDust_0%d.png",
                          {{172.8, 742.8}, {578.4, 735.5}, {214.8, 309.2}, {231.6, 542.6}, {528, 338}})),
      cobwebs(closeUp.family("QZ_PSpider_0%d.png",
                             {{277.2, 799.5}, {546, 777}, {199.2, 366}, {582, 348.8}, {632.4, 598.5}, {153.6, 545.4}})),
      boxFront(parked(closeUp, "QZ_P_1Box_Front.png", {627.6, 160.5}, fadedAndHidden)),
      debris(closeUp.family("QZ_PDust_object_0%d.png", debrisPlaces, in(State::Untouchable))),
      boxBack(parked(closeUp, "QZ_PBox_Back_1.png", {630, 161.4}, fadedAndHidden)),
      closedBox(parked(closeUp, "QZ_PBox_SmallClose_1.png", {608.4, 121.7}, {.hidden = true})),
      webCleaner{parked(room, "QZ_H_Wed_C_Thumb.png", {400.8, 91.9}),
                 parked(room, "QZ_H_Wed_C_Use.png", {417.6, 52.3}, {.anchor = {0.8, 0.1}, .rotation = 45})},
      broomDust(endlessEmitter(room, "DustParticle2.plist", dustAt)),
      broom{parked(room, "QZ_PBroom_Thumb.png", {339.6, 125.3}, {.anchor = {0.37, 0.8}}),
            parked(room, "QZ_PBroom_Use.png", {490.8, 98.3}, {.anchor = {0.8, 0.75}, .rotation = 45, .hidden = true})} {
}

// The clean harp lies exactly over the dirty one at opacity 0, and rubbing fades one in while the
// other fades out.
HarpCloseUp::HarpCloseUp(PropLayer& room)
    : closeUp(closeUpOf(room, "QZ_PPupop_New.png", {397.2, 552.6})),
      dirty(closeUp.sprite("QZ_PHarp_02.png", screenCentre)),
      clean(closeUp.sprite("QZ_PHarp_Final.png", screenCentre, {.opacity = 0})) {}

// Each pass of the loop adds one sprite to all six lists, so a single index names the same string
// in every list.
CableSet::CableSet(PropLayer& room, PropLayer& closeUp) {
  for (int number = 1; const CablePlaces& places : cablePlaces) {
    const std::string newCable = numbered("QZ_PCable_Use_0%d.png", number);
    old.add(room.sprite(numbered("QZ_PCable_0%d.png", number), places.old, in(State::Unready, {.scale = 0})));
    // The socket uses the same picture as the fresh cable, at the place in the harp where that
    // cable belongs.
    sockets.add(closeUp.sprite(newCable, places.socket, in(State::Unseen)));
    fresh.add(closeUp.sprite(newCable, newCableRest + downward, fadedAndHidden));
    pullSpots.add(closeUp.sprite("A_dummy_dot.png", places.pullSpot, in(State::Unseen, {.scale = 0.5})));
    thumbnails.add(room.sprite("QZ_PCable_Thumb.png", firstCableThumbnailRest + downward));
    arrows.add(room.sprite("pointerpck.png", places.arrow, {.rotation = -180, .hidden = true}));
    ++number;
  }
  // Run after the loop so that the action reaches all four sockets.
  sockets.run(scaleTo(0.3s, 1.1));
  // The arrows pulse from the start although they are hidden, so whoever needs one only has to
  // show it.
  arrows.run(forever(swell(0.55, 0.5)));
}

// The mist is created before the can and the towel, so it is drawn beneath them. Its place here is
// only a start, since each spraying moves it.
HarpTools::HarpTools(PropLayer& room)
    : pliers{parked(room, "QZ_PPakad_Thamb.png", {403.2, 74.8}, {.anchor = pliersGrip}),
             parked(room, "QZ_PPakad_Use_01.png", {403.2, 74.8}, {.anchor = pliersGrip})},
      perfume(endlessEmitter(room, "Perfume.plist", {276, 717.5})),
      spray(parked(room, "QZ_PSpray2.png", sprayRest, {.anchor = lowAnchor})),
      towel{parked(room, "QZ_PTowel_thumb.png", towelRest, {.anchor = lowAnchor}),
            parked(room, "QZ_PTowel_use.png", towelRest, {.anchor = lowAnchor, .hidden = true})} {}

// The panel and the four thumbnails wait below their places, shifted by sunk, while the shadow and
// the slots lie hidden in the close-up.
DiamondSet::DiamondSet(PropLayer& room, PropLayer& closeUp)
    : panel(room.sprite("QZ_PPanal.png", Vec2{400.8, 75.7} + sunk, {.anchor = lowAnchor})),
      slotShadow(closeUp.sprite("QZ_PDiamand_Shadow.png", {400.8, 505.7}, {.anchor = lowAnchor, .hidden = true})),
      slots(hiddenDiamonds(closeUp, "QZ_PDiamand_Shadow__2.png", diamondSlots)),
      thumbnails(room.family("QZ_PDiamnad_Thumb_0%d.png", {Vec2{195.6, 83.8} + sunk, Vec2{334.8, 89.2} + sunk,
                                                           Vec2{466.8, 85.6} + sunk, Vec2{602.4, 91} + sunk})),
      carrier(room.sprite("A_dummy_dot.png", {})) {}

// The lid's picture is made twice: fittedLid sits at its final place with scale 0, and lid is the
// loose part. The body has z 1, so it is drawn over the lid and the legs, though the legs are
// created later.
PianoKit::PianoKit(PropLayer& room)
    : box(room.sprite("QZ_PBox_Close.png", Vec2{337.2, 280.3} + leftward, {.anchor = lowAnchor})),
      shadow(room.sprite("QZ_PPiano_Shadow.png", {420, 310.1}, {.opacity = 0})),
      fittedLid(room.sprite("P_S_Maching_01.png", lidPlace, {.scale = 0})),
      lid(pianoPart(room, "P_S_Maching_01.png")),
      body(pianoPart(room, "P_S_Maching_02.png", 1)),
      legs(pianoPart(room, "P_S_Maching_03.png")),
      boxedPiano(room.sprite("QZ_PPiano_Use_InBox.png", {338.4, 364.2}, {.scale = 0})) {}

KeyboardCloseUp::KeyboardCloseUp(PropLayer& room) : closeUp(room.add<TrayCloseUp>()) {
  // Lifts the close-up over the piano parts, which have z 0 or 1.
  closeUp.setZ(5);
  closeUp.sprite("QZ_PPiano_Play_Bg.png", screenCentre, faded);
  for (const auto& [kind, at, touchBoxAt, note] : keyPlans) {
    // Each key gets two sprites from the same picture: the one that is seen, and a transparent
    // one, scaled to the key's kind, that is tested for touches.
    keys.push_back({closeUp.sprite(kind.resting, at),
                    closeUp.sprite(kind.resting, touchBoxAt, {.scale = kind.touchBox, .opacity = 0}), kind.resting,
                    kind.pressed, note});
  }
}

}  // namespace rooms::piano
