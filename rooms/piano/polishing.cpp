// The harp is sprayed at three spots, and the towel rubs its dirty picture into the clean one.

#include <algorithm>
#include <array>

#include "rooms/piano/jobs.h"

namespace rooms::piano {
namespace {

constexpr std::array<Vec2, 3> spraySpots{{{246, 717.5}, {573.6, 754.5}, {556.8, 453.4}}};
// Taken away and added in turn, so the can and its mist swing 3 units to each side of their spot.
constexpr Vec2 shake{0, 3};

// Two tools work one after the other: the third sprayed spot tears down the spray and sets up the
// towel, and the finished rubbing leads on to the diamonds.
class Polishing : public PianoJob {
 public:
  explicit Polishing(Scenery& scenery) : PianoJob(scenery) {
    room.onSetUp(Step::Spray, [this] { bringSpray(); });
    spray.onMove = [this] {
      for (Sprite& arrow : arrows) {
        // Moves keep arriving while the can is over an arrow, so the done mark is what limits each
        // spot to one spraying.
        if (!isDone(arrow) && room.hitBox().meets(arrow)) sprayAt(arrow);
      }
    };
    room.onTearDown(TearDown::Spray, [this] { spray.sendBothAway(); });

    room.onSetUp(Step::Towel, [this] { bringTowel(); });
    towel.onMove = [this] {
      if (room.hitBox().meets(harp.clean)) rub();
    };
    room.onTearDown(TearDown::Towel, [this] { towel.sendBothAway(); });
  }

 private:
  void bringSpray() {
    room.aimHint(sprayRest, spraySpots[0]);
    // The arrows belong to the room and other jobs move them too, so they are placed and reopened
    // here before they are shown.
    spray.bringBoth([this] {
      for (std::size_t index = 0; index < spraySpots.size(); ++index) {
        arrows[index].setPosition(spraySpots.at(index));
        markOpen(arrows[index]);
      }
      arrows.show();
      room.startHints();
    });
  }

  bool allSprayed() const { return std::ranges::all_of(arrows, isDone); }

  void sprayAt(Sprite& arrow) {
    const Vec2 spot = arrow.position();
    arrow.stopActions();
    arrow.hide();
    // Must come before allSprayed() is asked below, or the third spot would not count itself.
    markDone(arrow);

    Sprite& can = spray.held;
    // For the first spot, {246, 717.5}, the can goes to {336, 607.5} and the mist to {296, 709.5}.
    const Vec2 canAt = spot + Vec2{90, -110};
    set(can, State::Busy);
    can.setPosition(canAt);
    can.run(repeat(4, moveTo(0.3s, canAt - shake), changePicture(can, "QZ_PSpray1.png"), moveTo(0.3s, canAt + shake),
                   changePicture(can, "QZ_PSpray2.png")),
            room.praising(spot));

    const Vec2 mistAt = spot + Vec2{50, -8};
    perfume.show();
    perfume.setPosition(mistAt);
    perfume.run(repeat(4, moveTo(0.3s, mistAt - shake), moveTo(0.3s, mistAt + shake)));

    spray.loop.resume();
    // Four rounds of 0.3 s + 0.3 s make 2.4 s, so the sound stops together with the shaking.
    room.after(2.4s, [this] { spray.loop.stop(); });
    room.after(3s, [this] { sendSprayHome(); });
    // After the last spot the can leaves at 3 s and the celebration follows at 2.5 + 1.5 = 4 s.
    if (!allSprayed()) return;
    room.run(wait(2.5s), call([this] { perfume.hide(); }), wait(1.5s), room.celebrating({485, 414}), wait(0.6s),
             room.tearDown(TearDown::Spray), wait(1s), room.setUp(Step::Towel));
  }

  void sendSprayHome() {
    perfume.hide();
    spray.held.run(moveTo(0.3s, room.hintStart()), sound("toolls_goesOut.mp3"));
    // While a spot is left the can becomes Free for the next drag; after the last one it stays
    // Busy until it is torn down.
    if (!allSprayed()) set(spray.held, State::Free);
  }

  void bringTowel() {
    room.aimHint({368.4, 89.2}, {306, 740.1});
    towel.bringBoth([this] { room.handAction(); });
  }

  void rub() {
    // The clean picture starts at opacity 0 and gains 1 with each move over it. After 251 moves it
    // stands at 251, and the next move finishes the job.
    if (harp.clean.opacity() > 250) return finishRubbing();
    towel.loop.resume();
    harp.clean.setOpacity(harp.clean.opacity() + 1);
    harp.dirty.setOpacity(harp.dirty.opacity() - 1);
    room.jobBar().raise(0.4);
  }

  void finishRubbing() {
    markDone(harp.clean);
    room.praise({429.6, 575.1});
    scenery.cables.fresh.hide();  // the clean harp has its strings drawn in
    // The steps of 0.4 add up to 251 × 0.4 = 100.4, so the bar is set to an even 100.
    room.jobBar().setPercent(100);
    towel.loop.stop();
    set(towel.held, State::Busy);
    // The tools change at the end of the towel's own sequence, so they wait for its flight home
    // and the celebration.
    towel.held.run(backIn(moveTo(0.5s, room.hintStart())), sound(flyBackSound), room.celebrating(midRoom), wait(0.7s),
                   call([this] {
                     room.progressBar(TrayRoom::Progress::Out);
                     room.toolsGoes(TearDown::Towel);
                     room.toolsComes(Step::Diamonds);
                   }));
  }

  const HarpCloseUp& harp = scenery.harp;
  // Must stay declared above spray, which takes its address: members are initialized in the order
  // of their declaration.
  Node& perfume = scenery.harpTools.perfume;
  Sprites arrows = room.arrows().slice(0, spraySpots.size());
  // One sprite serves as both pictures of this tool, unlike the towel, which has two.
  TrayTool spray{room,
                 {scenery.harpTools.spray, scenery.harpTools.spray},
                 {.loop = "cleaningSpray.mp3",
                  .hitBoxAt = Vec2{-30, 100},
                  .hitBoxScale = 1,
                  .particle = &perfume,
                  .particleAt = {-50, -10}}};
  TrayTool towel{room,
                 scenery.harpTools.towel,
                 {.loop = "towel_2.mp3", .hitBoxAt = Vec2{10, 50}, .bringsBar = true, .hintsOnReturn = true}};
};

}  // namespace

std::unique_ptr<TrayJob> makePolishing(Scenery& scenery) { return std::make_unique<Polishing>(scenery); }

}  // namespace rooms::piano
