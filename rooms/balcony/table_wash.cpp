// A tap brings the table near. The spray takes two stains off it, and the cloth three patches of dust.

#include "rooms/balcony/jobs.h"
#include "rooms/framework/puffing_spray.h"
#include "rooms/framework/rub_job.h"

namespace rooms::balcony {
namespace {

// One place serves three uses: where the mist is made, the home given to the spray, and the end of
// its flight in finish. Change it here and they stay together.
constexpr Vec2 mistHome{638.4, 197.4};
// Both bottle pictures start here, 500 to the right of the spray's home: 1157.6 - 657.6 = 500.
constexpr Vec2 sprayParkedAt{1157.6, 153.2};

// The tap runs open, which brings in the bar, the tray and the hint. Rubbing the stains fills the
// bar, and the full bar runs finish, which hands over to the next job.
class Spray : public BalconyJob {
 public:
  explicit Spray(Scenery& scenery) : BalconyJob(scenery) {
    room.onTap(Step::TableWaiting, room.hitBox({382.8, 461.5}, {4, 2}, toolZ), [this] { open(); });
    whenFull(room, bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::TableWaiting, {399.6, 542.6}); }

 private:
  // The plate, the tray and the sound are given 0.5 s, the hands and the hint 1.5 s, so nothing
  // asks for the spray before it has been sent for.
  void open() {
    scenery.table.closeUp.openOnTap();
    scenery.barPlate.comeIn(0.5s);
    scenery.tray.comeIn(0.5s, {bottle, pressed});
    room.playAfter(0.5s, whooshSound);
    hands.run(showAfter(1.5s));
    // The hint ends with the nozzle, up and to the left of the finger, over the first stain.
    room.awaitDrag(1.5s, Step::SprayWaiting, {662, 143}, {673.4, 258.8});
  }

  // The tool and the spots are closed first, so that the flights below have the sprites to
  // themselves. The hand-over at 2 s comes after the mist's 1 s flight home.
  void finish() {
    spray.finish();
    spots.clearSpots();
    retire(hands);
    mist.run(flyTo(1s, mistHome));
    scenery.barPlate.goOut(1s, bar);
    scenery.tray.goOut(1s, {bottle, pressed, mist});
    room.cueToolChange();
    handOver(2s);
  }

  // The order matters: spots ties hands[0] to the first stain and hands[1] to the second. It takes
  // their addresses, so this member must be declared before it.
  Sprites hands = room.handMarkers({{607.2, 388.6}, {262.8, 445.4}});
  Bar& bar = scenery.barPlate.addBar();
  Sprite& bottle = room.sprite("spray_01pck.png", sprayParkedAt, onTray);
  Sprite& pressed = room.sprite("spray_02pck.png", sprayParkedAt, notYetHeld);
  Node& mist = room.hiddenEmitter("cleaningSpray.plist", mistHome, toolZ);
  // The hit box rides at {-125, 45} from the held bottle. The hint in open ends at {673.4, 258.8},
  // which puts the box at {548.4, 303.8}, the zone of the first stain. Change the offset and the
  // hint has to move too.
  PuffingSpray spray{room,
                     {.waiting = Step::SprayWaiting,
                      .bottle = bottle,
                      .pressed = pressed,
                      .mist = mist,
                      .home = {657.6, 153.2},
                      .mistHome = mistHome,
                      .hitBox = {&room.hitBox(hitBoxesWaitAt, 1, toolZ), {-125, 45}},
                      .mistOffset = {-17, 48}}};
  const Sprites& stains = scenery.table.stains;
  // Each row joins a hidden zone, its burst, the stain seen in the close-up and the hand that
  // points at it. Members are built in the order they are declared, so spray, bar, stains and
  // hands must stay above.
  RubJob spots{spray.tool,
               bar,
               {{room.hitBox({548.4, 303.8}, 2), spotless({552, 427.3}, 0.5), &stains[0], &hands[0]},
                {room.hitBox({210, 327.3}, 2), spotless({217.2, 456.1}, 0.5), &stains[1], &hands[1]}}};
};

// This job has no tap of its own and works in the table close-up that Spray opened, so arrive
// brings in the bar and the cloth straight away.
class Cleaner : public BalconyJob {
 public:
  explicit Cleaner(Scenery& scenery) : BalconyJob(scenery) {
    whenFull(room, bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    scenery.barPlate.comeIn(delay);
    scenery.tray.comeIn(delay, {cloth.held()});
    hands.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::CleanerWaiting, {650, 124}, {349.2, 283.9});
  }

 private:
  void finish() {
    cloth.finish();
    spots.clearSpots();
    retire(hands);
    cloth.held().run(cloth.flyHome());
    scenery.tray.goOut(1s, {cloth.held()});
    scenery.barPlate.goOut(1s, bar);
    room.cueToolChange();
    handOver(2s);
  }

  Sprites hands = room.handMarkers({{308.4, 285.8}, {418.8, 260.6}, {577.2, 305.6}});
  Bar& bar = scenery.barPlate.addBar();
  Tool cloth{room,
             {.waiting = Step::CleanerWaiting,
              .held = room.sprite("Cleanerpck.png", {1151.6, 122.6}, onTray),
              .home = {651.6, 122.6},
              .hitBox = {&room.hitBox(hitBoxesWaitAt, 1, toolZ)},
              .loop = onceWorking("towel.mp3"),
              .onRelease = OnRelease::HintAgain}};
  const Sprites& dust = scenery.table.dust;
  // Here the dust sprites are themselves the zones, so no separate stain is named as it is in
  // Spray.
  RubJob spots{cloth,
               bar,
               {{.zone = dust[0], .burst = spotless({268.8, 245.2}, 0.5), .hand = &hands[0]},
                {.zone = dust[1], .burst = spotless({382.8, 211.9}, 0.5), .hand = &hands[1]},
                {.zone = dust[2], .burst = spotless({530.4, 266}, 0.5), .hand = &hands[2]}}};
};

}  // namespace

std::unique_ptr<Job> makeSpray(Scenery& scenery) { return std::make_unique<Spray>(scenery); }
std::unique_ptr<Job> makeCleaner(Scenery& scenery) { return std::make_unique<Cleaner>(scenery); }

}  // namespace rooms::balcony
