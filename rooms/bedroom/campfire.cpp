// A tap on the cold stones opens the fireplace. Five logs are laid, each in its own place, and a torch lights them.

#include <algorithm>
#include <array>

#include "rooms/bedroom/jobs.h"
#include "rooms/framework/carrier.h"
#include "rooms/framework/tool.h"

namespace rooms::bedroom {
namespace {

constexpr Burst CampfireBg_Particle = celebration({188.4, 387.6}, 0.5);
constexpr Vec2 torchHome{91.2, 88.3};
constexpr Vec2 flameHome{206.4, 289.4};

// Each thumb is parked 500 below the home of the log with the same index, as -401.7 is below 98.3.
const Places thumbPlaces{{126, -401.7}, {256.8, -400.8}, {382.8, -400.8}, {510, -401.7}, {634.8, -402.6}};
const Places logHomes{{126, 98.3}, {256.8, 99.2}, {382.8, 99.2}, {510, 98.3}, {634.8, 97.4}};

class Logs : public BedroomJob {
 public:
  explicit Logs(Scenery& scenery) : BedroomJob(scenery) {
    room.onTap(Step::StonesWaiting, scenery.fireplace.stones[0], [this] { open(); });
    room.onPress([this](Vec2 point) {
      if (!room.isAt(Step::LogsWaiting) || carrier.isInHand()) return;
      for (std::size_t log = 0; log < laid.size(); ++log) {
        if (!laid[log] && thumbs[log].contains(point)) return pickUp(log);
      }
    });
    room.onDrag([this](const Touch& touch) {
      if (carrier.isInHand()) carry(carrier.inHand(), touch.point);
    });
    room.onRelease([this] {
      if (carrier.isInHand()) putBack(carrier.inHand());
    });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::StonesWaiting, {194.4, 436.3}); }

 private:
  void open() {
    campfire.closeUp.openOnTap();
    panel.run(wait(0.5s), slideIn(toTheTop));
    thumbs.run(wait(0.5s), slideIn(toTheTop));
    room.playAfter(0.5s, whooshSound);
    // The hint sets out from the first log's home, {126, 98} against {126, 98.3}, and drags are
    // awaited 1 s after the panel starts to rise.
    room.awaitDrag(1.5s, Step::LogsWaiting, {126, 98}, {397.2, 485});
  }

  void pickUp(std::size_t log) {
    carrier.pickUp(log);
    campfire.outlines[log].show();
  }

  void carry(std::size_t log, Vec2 finger) {
    carrier.follow(finger);
    // Only the log's own box counts, so over another log's place it stays in hand. The test runs
    // on each drag, which lays the log as soon as it touches, without waiting for a release.
    if (!held[log].meets(boxes[log])) return;
    lay(log);
    if (std::ranges::all_of(laid, std::identity{})) finish();
  }

  void lay(std::size_t log) {
    laid[log] = true;
    carrier.putDown();
    park(boxes[log]);
    campfire.outlines[log].hide();
    // The flying log takes 1 s and then hides, just as the log in the close-up shows and the knock
    // sounds. If one of these times changes alone, the log is seen twice or not at all for a
    // moment.
    held[log].run(together(jumpTo(1s, campfire.logs[log].position(), 200), rotateBy(1s, 360)), hide());
    campfire.logs[log].run(showAfter(1s));
    room.schedule(ThrowTrash_Sound, 0.01s);
    room.playAfter(1s, knockSound);
    room.schedule(room.rendomsound, 1s);
  }

  void putBack(std::size_t log) {
    carrier.letGo();
    campfire.outlines[log].hide();
  }

  void finish() {
    room.setStep(Step::LogsLaid);
    panel.run(wait(1s), slideOut(toTheBottom));
    room.schedule(room.Etc_Method, 1s);
    handOver(2s);
  }

  CampfireCloseUp& campfire = scenery.campfire;
  std::array<bool, 5> laid{};
  Sprite& panel = room.sprite("penal_pck.png", panelParkedAt, {.scale = {1.2, 1}, .z = panelZ});
  Sprites thumbs = room.family("wood_thumb_%dpck.png", thumbPlaces, onPanel);
  Sprites held = room.family("wood_youse_%dpck.png", logHomes, {.scale = 0.8, .z = panelZ, .hidden = true});
  Sprites boxes = room.hitBoxes(placesOf(campfire.logs), 0.2);
  // Members are built in the order they are declared, so the carrier has to stay below held and
  // thumbs, which it is given.
  Carrier carrier{room, held, logHomes, thumbs};
};

class Fire : public BedroomJob {
 public:
  explicit Fire(Scenery& scenery) : BedroomJob(scenery) {
    torch.returnWith(flame, flameHome);
    torch.onReach(campfireBox, [this] { light(); });
  }

  void arrive(Seconds delay) override {
    Nodes{torch.held(), flame}.run(wait(delay), slideIn(toTheRight));
    // From the torch's handle to where its flame meets the logs.
    room.awaitDrag(delay + 1s, Step::FireToolWaiting, {122.4, 154.3}, {268.2, 348.9});
  }

 private:
  void light() {
    room.hint().dismiss();
    // Once the box is far away, the torch cannot meet it again while it hops and flies home.
    campfireBox.setPosition(farAway);
    // From here on it is the sound of the fire, for as long as the child stays in the room.
    torch.loop().resume();
    // Torch and flame are separate nodes and run matching moves. Their targets lie {99.6, 204.6}
    // apart, close to the rider's {120, 195}, so the flame stays at the torch's tip.
    torch.held().run(hopTo({301.2, 451.6}), wait(1s), torch.flyHome(), slideOut(toTheLeft));
    flame.run(hopTo({400.8, 656.2}), wait(1s), flyTo(1s, flameHome), slideOut(toTheLeft));
    scenery.campfire.flame.run(showAfter(0.5s));
    scenery.campfire.closeUp.closeAfter(3.5s);

    // The small fireplace changes at once, while the close-up is still open. That closes after 3.5
    // s, the burst in the room comes at 4 s and the next job at 5 s.
    scenery.fireplace.stones.hide();
    scenery.fireplace.fire.show();
    room.schedule(CampfireBg_Particle, 4s);
    handOver(5s);
  }

  Node& flame = room.emitter("fire.plist", flameHome + toTheLeft, onPanel);
  // The hint's end {268.2, 348.9} plus the torch's reach {135, 210} gives {403.2, 558.9}, the
  // place of this box.
  Sprite& campfireBox = room.hitBox({403.2, 558.9});
  Tool torch{room,
             {.waiting = Step::FireToolWaiting,
              .held = room.sprite("fire_toolpck.png", torchHome + toTheLeft, {.z = panelZ, .anchor = {0.1, 0.1}}),
              .home = torchHome,
              .hitBox = {&room.hitBox({3391.2, 577.8}), {135, 210}},
              .riders = {{&flame, {120, 195}}},
              .loop = onceWorking("fire_burning_new.mp3")}};
};

}  // namespace

std::unique_ptr<Job> makeLogs(Scenery& scenery) { return std::make_unique<Logs>(scenery); }
std::unique_ptr<Job> makeFire(Scenery& scenery) { return std::make_unique<Fire>(scenery); }

}  // namespace rooms::bedroom
