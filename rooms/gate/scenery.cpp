/*
 * Builds what stands in the room before any job begins, and fixes where it stands and what covers
 * what. Each constructor asks the room's layer, or a close-up laid over it, for pictures and keeps
 * references to them; the jobs later show, move and hide them through Scenery. Things that appear
 * later are made now, hidden or at scale 0, so a job has only to reveal them. C++ initialises
 * members in the order the header declares them, whatever the order here, so the drawing order is
 * changed in the header. Several lists are matched by index with tables in the jobs and must keep
 * their order.
 */
#include "rooms/gate/scenery.h"

namespace rooms::gate {
namespace {

constexpr Look turnedAround{.flipped = true, .hidden = true};
// Anchored at the middle of its lower edge, a picture that is scaled up from 0 keeps its foot in
// place and grows upwards, as the flowers and the oil need.
constexpr Look ungrown{.scale = 0, .anchor = {0.5, 0}};
// The bare wall, the coloured wall, the paint and the wall around the doorway share this point, so
// that one lies exactly over another.
constexpr Vec2 wallAt{385.2, 676.06};

// clang-format off
const Places leafPlaces{
    {210, 107.27},   {146.4, 153.24}, {205.2, 219.04}, {307.2, 246.99}, {397.2, 191.1}, {294, 172.17},
    {525.6, 264.11}, {373.2, 111.77}, {661.2, 201.01}, {414, 253.3},    {510, 82.93},   {514.8, 168.56}};

// A family pairs numbered pictures with places in order, so a tenth place here would also need a
// tenth picture.
const Places creeperPlaces{
    {51.6, 439.89},  {153.6, 650.82}, {64.8, 677.86},  {626.4, 639.1}, {709.2, 728.34},
    {370.8, 923.04}, {483.6, 970.82}, {656.4, 921.24}, {714, 909.52}};

// Dryer retires these from the front in fives. Neighbours in the list lie far apart on the rabbit,
// so it dries all over and not from one end.
const Places dropPlaces{
    {288, 693.18},   {411.6, 393.92}, {262.8, 314.59}, {493.2, 246.08}, {540, 763.49},
    {129.6, 743.66}, {432, 679.66},   {266.4, 508.39}, {501.6, 864.45}, {386.4, 302.87},
    {152.4, 840.11}, {384, 626.48},   {325.2, 452.51}, {320.4, 259.61}, {438, 270.42},
    {493.2, 529.13}, {216, 629.18},   {368.4, 733.75}, {240, 272.23},   {324, 398.42}};

const Places bubblePlaces{
    {472.8, 210.93}, {489.6, 264.11}, {349.2, 214.54}, {267.6, 192},    {236.4, 241.58},
    {199.2, 283.04}, {171.6, 327.21}, {358.8, 258.7},  {402, 306.48},   {301.2, 305.58},
    {248.4, 351.55}, {369.6, 354.25}, {476.4, 346.14}, {410.4, 405.63}, {258, 403.83},
    {252, 460.62},   {219.6, 509.3},  {207.6, 569.69}, {225.6, 628.28}, {259.2, 677.86},
    {322.8, 727.44}, {393.6, 731.04}, {375.6, 682.37}, {342, 632.79},   {320.4, 592.23},
    {337.2, 533.63}, {366, 484.06},   {360, 441.69},   {454.8, 465.13}, {460.8, 511.1},
    {463.2, 560.68}, {450, 614.76},   {456, 673.35},   {456, 757.18},   {465.6, 813.07},
    {504, 871.66},   {532.8, 820.28}, {549.6, 770.7},  {537.6, 730.14}, {536.4, 687.77},
    {543.6, 653.52}, {231.6, 735.55}, {195.6, 781.52}, {153.6, 829.3},  {132, 869.86},
    {120, 762.59},   {129.6, 716.62}, {141.6, 680.56}, {130.8, 637.3},  {348, 780.62}};
// clang-format on

const Places panePlaces{{321.6, 671.55}, {442.8, 671.55}};

// Both pictures share one point, because Bat_Anim shows them in turn while it moves them together.
Sprites bat(PropLayer& room, Vec2 at, const Look& look = hidden) {
  return room.family("Bird_ani%dpck.png", {at, at}, look);
}

}  // namespace

// The three holes share one point, being stages of the same hole. The heaps stand in the order
// River levels them, and the crocodile starts beyond the left edge at x -200.
Ground::Ground(PropLayer& room)
    : grass(room.sprite("Grass1pck.png", {384, 199.21})),
      grassOverlay(room.sprite("Grass2pck.png", {385.2, 180.28}, transparent)),
      holes(room.family("Hole%dpck.png", Places(3, {218.8, 69.41}), hidden)),
      peekingRabbit(room.family("Rabbit_Ani%dpck.png", {{210.4, 151.44}, {223.6, 146.93}, {212.8, 167.66}}, hidden)),
      heaps(room.copies("Ex_Dust1pck.png", {{454, 125.3}, {354.4, 79.32}, {481.6, 45.07}},
                        {.scale = 0.8, .hidden = true})),
      water(room.bar("Waterpck.png", Bar::Fill::Rightward, {384, 130.7})),
      waves(room.hiddenEmitter("WaterWaves_Particle.plist", {384, 97.35})),
      crocodile(room.sprite("Crocodilepck.png", {-200, 105.47})) {}

// The coloured wall's picture is used twice: once below the paint, for Paint to show when it is
// done, and once above the doorway, for Wheel to show along with it. The bats and the door frames
// stand in the order in which Wheel indexes them.
Castle::Castle(PropLayer& room)
    : wall(room.sprite("Wall_bgpck.png", wallAt)),
      colouredWall(room.sprite("Wall_bg_Colorpck.png", wallAt, hidden)),
      paint(room, "Castle_Gateuyupck.png", wallAt, {255, 108, 170}),
      doorway(room.sprite("Backpck.png", {403.2, 670.65}, hidden)),
      wallAroundDoorway(room.sprite("Wall_bg_Colorpck.png", wallAt, hidden)),
      torchFlames(room.hiddenEmitters("MashalSmall_Particle.plist", {{658.8, 934.76}, {139.2, 937.46}})),
      torches(room.sprite("Torchspck.png", {399.6, 855.44}, hidden)),
      wheel(room.sprite("Round5pck.png", {91.2, 475.04})),
      pots(room.copies("Vas_Thumbpck.png", {{681.6, 363.27}, {115.2, 363.27}})),
      flowers{room.family("Flower5%dpck.png", {{639.6, 401.13}, {705.6, 400.23}, {679.2, 401.13}}, ungrown),
              room.family("Flower5%dpck.png", {{73.2, 401.13}, {136.8, 401.13}, {106.8, 398.42}}, ungrown)},
      bats{bat(room, {354, 784.23}), bat(room, {417.6, 857.24}, turnedAround), bat(room, {381.6, 836.51}),
           bat(room, {448.8, 787.83}, turnedAround)},
      doorFrames(room.family("Door1_Ani%dpck.png", {{399.6, 418.25}, {399.6, 383.25}, {399.6, 383.25}}, hidden)) {}

// The crack and the dust on the window are the small ones seen from the room; Towel hides them
// while the close-up still covers them. The three patches of dirt run left, middle, right, as the
// cleaner's patches do.
Mess::Mess(PropLayer& room)
    : windowCrack(room.sprite("Cracks_Ani1pck.png", {679.2, 693.18}, {.scale = 0.9})),
      windowDust(room.copies("Window_Dust5pck.png", {{670.8, 594.93}, {716.4, 592.23}}, {.scale = 0.3})),
      dirt(room.family("Gate_Dirt%dpck.png", {{171.6, 946.48}, {400.8, 685.07}, {704.4, 861.75}})),
      tufts(room.family("Grass_extra%dpck.png", {{170.4, 352.45}, {608.4, 360.56}})),
      creepers(room.family("Vine0%dpck.png", creeperPlaces)),
      dust(room.sprite("Dust5pck.png", {337.2, 164.96})),
      leaves(room.family("Leaf5%dpck.png", leafPlaces)) {}

// New and old panes are the same pictures at the same places, with the old ones drawn on top and
// the cracks over both. The list of running water is left out here and starts empty; Spray fills
// it.
WindowCloseUp::WindowCloseUp(PropLayer& room)
    : closeUp(CloseUp::addTo(room, "Trans_bgpck.png")),
      panel(closeUp.sprite("poppck.png", {384, 642})),
      frame(closeUp.sprite("window55pck.png", {384, 612})),
      dust(closeUp.copies("Window_Dust5pck.png", {{321.6, 462.42}, {439.2, 466.03}})),
      newPanes(closeUp.family("Window%dpck.png", panePlaces, hidden)),
      oldPanes(closeUp.family("Window%dpck.png", panePlaces)),
      cracks{closeUp.frames("Cracks_Ani%dpck.png", 2, {325.2, 648.11}),
             closeUp.frames("Cracks_Ani%dpck.png", 2, {435.6, 649.92})} {}

// Drops, foam and ointment are made in the room and not in the close-up, on layer 10. Each
// ointment spot belongs to the injury with the same index, and the last two sit 10 lower than
// theirs.
RabbitCloseUp::RabbitCloseUp(PropLayer& room)
    : closeUp(CloseUp::addTo(room)),
      meadow(closeUp.sprite("Bg_Rabbitpck.png", screenCentre)),
      body(closeUp.sprite("Bodypck.png", {331.2, 520.11})),
      eyelids(closeUp.sprite("Blink51pck.png", {382.8, 578.7})),
      hair(closeUp.sprite("Hair_uppck.png", {333.6, 764.39})),
      mouths(closeUp.frames("Normal_Rabbit%dpck.png", 3, {375.6, 468.73})),
      injuries(closeUp.family("injury%dpck.png", {{313.2, 449.8}, {501.6, 509.3}, {247.2, 522.82}})),
      dirt(closeUp.family("Dust%d_Rbpck.png", {{200.4, 656.23}, {354, 542.65}})),
      drops(room.copies("water_drop.png", dropPlaces, {.scale = 0, .z = 10})),
      foam(room.copies("Bubble212pck.png", bubblePlaces, {.scale = 0.01, .z = 10}), 1.5, 1.6),
      ointment(room.copies("liquidpck.png", {{313.2, 449.8}, {501.6, 499.3}, {247.2, 512.82}}, {.scale = 0, .z = 10})) {
  // The lids are seen for 1 s and then hidden for 5 s, so the rabbit blinks once every 6 s.
  eyelids.run(forever(wait(1s), hideFor(5s)));
}

// Oil and flame are made before the lamp, so the lamp is drawn over them.
LampCloseUp::LampCloseUp(PropLayer& room)
    : closeUp(CloseUp::addTo(room, "Trans_bgpck.png")),
      panel(closeUp.sprite("poppck.png", {384, 612})),
      oil(closeUp.sprite("oil_inpck.png", {379.2, 715.72}, ungrown)),
      flame(closeUp.hiddenEmitter("Mashal_Particle.plist", {382.8, 731.04})),
      lamp(closeUp.sprite("pop_lamppck.png", {385.2, 537.24})) {}

}  // namespace rooms::gate
