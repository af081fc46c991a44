/*
 * Creates the sprites of both tableaux at fixed places, in the look they have before a job touches
 * them. Members are initialised in the order in which the structs declare them, and that is also
 * the drawing order, so moving a declaration in the header changes what covers what. The cage is
 * visible from the start, apart from its hidden key and the drops and foam, which are scaled to
 * nothing or nearly so. The stand's own sprites start transparent or hidden, and firstSight()
 * collects those that have to appear together.
 */
#include "rooms/parrot/scenery.h"

namespace rooms::parrot {
namespace {

// The body, beak and leg pictures serve both tableaux. In the cage they are drawn at 0.8, while
// the looks for the stand set no scale.
constexpr Look inCage{.scale = 0.8};
constexpr Look onStand{.z = 10};
// Present but transparent, so raising the opacity is enough to reveal it. notYetShown sets no
// opacity and has to be shown instead.
constexpr Look notFadedIn{.z = 10, .opacity = 0};
constexpr Look notYetShown{.z = 10, .hidden = true};
constexpr Vec2 cageAt{393.6, 512.9};
constexpr Vec2 lockAt{654, 311.89};
constexpr Vec2 cagedBirdAt{484.8, 362.37};
constexpr Vec2 birdAt{468, 431.77};

// clang-format off
const Places dropPlaces{
    {638.4, 247.89}, {325.2, 417.35}, {716.4, 576.9},  {237.6, 778.82}, {608.4, 759.89},
    {121.2, 568.79}, {420, 219.94},   {456, 528.23},   {426, 789.63},   {196.8, 541.75},
    {592.8, 544.45}, {343.2, 749.07}, {459.6, 377.69}, {546, 202.82},   {147.6, 363.27},
    {666, 458.82},   {686.4, 372.28}, {332.4, 312.79}, {194.4, 449.8},  {476.4, 168.56}};

// The length of this list sets the number of foam bubbles: ten rows of five make 50.
const Places bubblePlaces{
    {181.2, 747.27}, {259.2, 792.34}, {369.6, 804.96}, {481.2, 805.86}, {583.2, 777.92},
    {631.2, 719.32}, {430.8, 746.37}, {327.6, 728.34}, {520.8, 724.73}, {156, 682.37},
    {243.6, 709.41}, {243.6, 631.89}, {343.2, 649.92}, {434.4, 679.66}, {546, 654.42},
    {649.2, 651.72}, {681.6, 581.41}, {574.8, 577.8},  {458.4, 602.14}, {339.6, 576},
    {225.6, 560.68}, {129.6, 613.86}, {116.4, 533.63}, {120, 456.11},   {222, 485.86},
    {325.2, 506.59}, {442.8, 524.62}, {553.2, 513.8},  {668.4, 510.2},  {661.2, 442.59},
    {554.4, 435.38}, {451.2, 448},    {338.4, 445.3},  {231.6, 408.34}, {133.2, 384.9},
    {136.8, 310.99}, {234, 328.11},   {342, 366.87},   {446.4, 379.49}, {555.6, 361.46},
    {660, 370.48},   {637.2, 294.76}, {514.8, 292.96}, {414, 306.48},   {307.2, 294.76},
    {212.4, 259.61}, {328.8, 239.77}, {433.2, 224.45}, {546, 223.55},   {636, 229.86}};
// clang-format on

const Places choicePlaces{{1200.8, 707.49}, {1200.8, 607.49}, {1200.8, 507.49}, {1200.8, 407.49}, {1200.8, 307.49}};
const Places rightGermPlaces{{474, 549.86}, {582, 519.21}, {597.6, 615.66}, {500.4, 438.99}, {628.8, 448}};
const Places leftGermPlaces{{207.6, 541.75}, {114, 601.24}, {153.6, 722.03}, {75.6, 680.56}, {108, 539.94}};
const Places leafPlaces{{261.6, 443.49}, {436.8, 324.51}, {393.6, 614.76}, {476.4, 462.42}, {298.8, 334.42}};

/// What is seen through the holes in the bird's head.
Sprites addFace(PropLayer& room, Vec2 at, Vec2 leftEye, Vec2 rightEye, const Look& look) {
  // The eyes come last, so they lie over the white and the line work. Both tableaux create the
  // body after the face, which puts the face behind it.
  return {room.sprite("bird_face_white_partpck.png", at, look), room.sprite("bird_face_back_linepck.png", at, look),
          room.sprite("left_eye_lenspck.png", leftEye, look), room.sprite("Right_eye_lenspck.png", rightEye, look)};
}

Sprites addCagedBird(PropLayer& room) {
  // This has to stay the first entry, because Cage's constructor bobs bird[0] together with the
  // cage. It is placed at cageAt and without the 0.8 scale, unlike the parts added below.
  Sprites bird{room.sprite("Bird_wings_and_tailpck.png", cageAt)};
  // The eye places already allow for the smaller scale: the left eye is 208.8 to the left of
  // birdAt on the stand, and 166.8, about 0.8 of that, to the left of cagedBirdAt here. A new
  // scale in inCage needs new eye places too.
  for (Sprite& part : addFace(room, cagedBirdAt, {318, 567.89}, {426, 570.59}, inCage)) bird.add(part);
  // The fluff and the leaves that it still has on its stand are caught in its feathers from the start.
  for (const char* part :
       {"bird_bodypck.png", "bird_mouthpck.png", "bird_legpck.png", "Bird_fluff_and_leavespck.png"}) {
    bird.add(room.sprite(part, cagedBirdAt, inCage));
  }
  return bird;
}

}  // namespace

// The bird is created after the back of the cage and before its top, door and dust, which puts it
// inside.
Cage::Cage(PropLayer& room)
    : background(room.sprite("bird_care_view_bgpck.png", screenCentre)),
      back(room.sprite("bird_house_back_partpck.png", cageAt)),
      bird(addCagedBird(room)),
      top(room.sprite("bird_house_top_partpck.png", cageAt)),
      doorFrames(room.frames("cageDoor_%dpck.png", 3, {654, 310.99})),
      keyInLock(room.sprite("cageDoor_keypck.png", lockAt, hidden)),
      doorFront(room.sprite("cageDoor_frontpck.png", lockAt)),
      dust(room.family("dust_0%dpck.png", {{345.6, 286.65}, {372, 581.41}, {568.8, 473.24}, {219.6, 477.75}})),
      drops(room.copies("water_drop.png", dropPlaces, {.scale = 0})),
      foam(room.copies("sponge_bubblepck.png", bubblePlaces, {.scale = 0.01}), 1, 1.1) {
  // Ten units one way and ten back, over 2 s, so each round ends where it began and the loop
  // doesn't drift.
  const Action bob = forever(moveBy(1s, {0, 10}), moveBy(1s, {0, -10}));
  // The same action runs on the cage, the door frames and the dust, which keeps them moving as
  // one. The key bobs while still hidden, so it is already in step when it is shown. The rest of
  // the bird, the drops and the foam are left out.
  Nodes{back, bird[0], top, keyInLock, doorFront}.run(bob);
  doorFrames.run(bob);
  dust.run(bob);
}

// The pattern needs a %d for the number of the choice. The choices form a column at x 1200.8, 100
// units apart, from y 707.49 to 307.49.
Rack::Rack(PropLayer& room, std::string_view pattern)
    : panel(room.sprite("side_panelpck.png", {1168.4, 507.49}, onStand)),
      choices(room.family(pattern, choicePlaces, onStand)),
      doneButton(room.sprite("done_button.png", {1187.2, 125.3}, onStand)) {}

// Places(3, p) repeats one place three times, so the three tails lie exactly on top of each other,
// as do the three lifted right wings. Of the lifted left wings only the third has a place of its
// own.
Stand::Stand(PropLayer& room)
    : background(room.sprite("bird_care_view_bgpck.png", screenCentre, notFadedIn)),
      dresses(room, "panel_dress_0%dpck.png"),
      crowns(room, "crown_panel_0%dpck.png"),
      tail(room.family("Bird_tail_0%dpck.png", Places(3, {405.6, 105.46}), notFadedIn)),
      face(addFace(room, birdAt, {259.2, 691.38}, {393.6, 694.08}, notFadedIn)),
      rightWingLifted(room.family("Right_hand_%dpck.png", Places(3, {460.8, 428.17}), notYetShown)),
      leftWingLifted(
          room.family("left_hand_0%dpck.png", {{472.8, 404.73}, {472.8, 404.73}, {345.6, 447.1}}, notYetShown)),
      leftWingFolded(room.sprite("left_hand_normalpck.png", {463.2, 423.66}, notFadedIn)),
      rightGerms(room.family("germs_0%dpck.png", rightGermPlaces, notFadedIn)),
      leftGerms(room.family("germs_0%dpck.png", leftGermPlaces, notFadedIn)),
      body(room.sprite("bird_bodypck.png", birdAt, notFadedIn)),
      beak(room.sprite("bird_mouthpck.png", birdAt, notFadedIn)),
      perch(room.sprite("bird_standpck.png", {396, 106.37}, notFadedIn)),
      legs(room.sprite("bird_legpck.png", birdAt, notFadedIn)),
      rightWingFolded(room.sprite("Right_normalpck.png", {471.6, 438.08}, notFadedIn)),
      dress(room.sprite("Bird_use_dress_01pck.png", {375.6, 422.76}, notYetShown)),
      crown(room.sprite("crown_use_01pck.png", {330, 886.99}, notYetShown)),
      dust(room.sprite("Dustk1pck.png", {375.6, 420.06}, notFadedIn)),
      leaves(room.family("leaf_remove%dpck.png", leafPlaces, notFadedIn)) {}

// Leaves out the racks, the other two tails, the lifted wings, the germs, the dress and the crown.
// The germs are as transparent as the sprites listed here, so fading these in doesn't reveal them.
Nodes Stand::firstSight() const {
  Nodes all{background, tail[0], leftWingFolded, body, beak, perch, legs, rightWingFolded, dust};
  for (Node& part : face) all.add(part);
  for (Node& leaf : leaves) all.add(leaf);
  return all;
}

}  // namespace rooms::parrot
