// Four jobs go alike: the floor is swept, the wall wiped, and the wardrobe rid of its cobwebs and its dust.

#include "rooms/bedroom/jobs.h"
#include "rooms/framework/rub_job.h"

namespace rooms::bedroom {
namespace {

constexpr Burst BroomParticle_Method = toolDust({-70, -140}, 2);

// The plan for one job. dirt, hands and bursts are matched by index, and spots() goes by the size
// of dirt, so the other two need at least as many entries, in the same order.
struct Chore {
  Step waiting;
  const char* tool;
  Vec2 anchor{0.5, 0.5};
  Vec2 home;
  /// From the finger to the tool's working end.
  Vec2 reach{};
  ToolLoop loop;
  // Null when a job names no dust, as for the cobwebs. Otherwise the burst has to outlive the job,
  // as BroomParticle_Method does at namespace scope.
  const Burst* dust = nullptr;
  OnRelease onRelease = OnRelease::NoHint;
  Vec2 hintFrom;
  Vec2 hintTo;
  Sprites dirt;
  Places hands;
  Places bursts;
};

class Cleaning : public BedroomJob {
 public:
  Cleaning(Scenery& scenery, Chore plan) : BedroomJob(scenery), chore(std::move(plan)) {
    // The full bar ends the job, not a count of spots, which is why finish() clears the spots that
    // may be left.
    whenFull(room, bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    tool.held().run(wait(delay), slideIn(toTheRight));
    scenery.barPlate.comeIn(delay);
    hands.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, chore.waiting, chore.hintFrom, chore.hintTo);
  }

 private:
  std::vector<RubJob::Spot> spots() const {
    std::vector<RubJob::Spot> all;
    all.reserve(chore.dirt.size());
    for (std::size_t index = 0; index < chore.dirt.size(); ++index) {
      // The spot keeps a pointer to its marker in hands, so hands must not be rebuilt or resized
      // while rubbing is in use.
      all.push_back({.zone = chore.dirt[index], .burst = spotless(chore.bursts[index], 0.5), .hand = &hands[index]});
    }
    return all;
  }

  void finish() {
    tool.finish();
    rubbing.clearRemainingSpots();
    retire(hands);
    // The tool flies home first and slides out from there, the way it came. The bar leaves after 1
    // s and the next job follows at 2 s.
    tool.held().run(tool.flyHome(), slideOut(toTheLeft));
    scenery.barPlate.goOut(1s, bar);
    room.cueToolChange();
    handOver(2s);
  }

  Chore chore;
  Sprites hands = room.handMarkers(chore.hands);
  Bar& bar = scenery.barPlate.addBar();
  Tool tool{room,
            {.waiting = chore.waiting,
             .held = room.sprite(chore.tool, chore.home + toTheLeft, {.z = toolZ, .anchor = chore.anchor}),
             .home = chore.home,
             .hitBox = {&room.hitBox(hitBoxesWaitAt), chore.reach},
             .loop = chore.loop,
             .dust = chore.dust,
             .onRelease = chore.onRelease}};
  // spots() runs here, while the object is still being built, and reads chore and hands, so both
  // have to stay declared above.
  RubJob rubbing{tool, bar, spots()};
};

}  // namespace

// With the finger at the hint's end, {272.4, 255.3}, the reach of {35, -130} puts the broom's hit
// box at {307.4, 125.3}, on the fifth floor spot at {307.2, 125.3}.
std::unique_ptr<Job> makeFloor(Scenery& scenery) {
  return std::make_unique<Cleaning>(
      scenery,
      Chore{.waiting = Step::BroomWaiting,
            .tool = "Broompck.png",
            .home = {106.8, 158.6},
            .reach = {35, -130},
            .loop = whileHeld("clean_floor.mp3"),
            .dust = &BroomParticle_Method,
            // From the handle, to where the bristles sweep the spot beside the rug's edge; the glove stays on screen.
            .hintFrom = {106.8, 150},
            .hintTo = {272.4, 255.3},
            .dirt = scenery.dirt.floorSpots,
            .hands = {{177.6, 354.3}, {379.2, 99.2}, {405.6, 285.7}, {225.6, 266.8}, {375.6, 191.1}, {630, 175.8}},
            .bursts = {{135.6, 304.7}, {333.6, 56.8}, {382.8, 246.1}, {168, 231.7}, {318, 148.7}, {578.4, 128.9}}});
}

// Without a reach the hit box stays at the finger. The markers stand 30 to the right of their
// stains and 30 above them, as {392.4, 642.1} does by {362.4, 612.1}, while the bursts go off on
// the stains themselves.
std::unique_ptr<Job> makeWall(Scenery& scenery) {
  return std::make_unique<Cleaning>(
      scenery, Chore{.waiting = Step::CleanerWaiting,
                     .tool = "wall_Cleanerpck.png",
                     .home = {128.4, 91},
                     .loop = onceWorking("towel.mp3"),
                     .dust = &DustParticle_Method,
                     .onRelease = OnRelease::HintAgain,
                     .hintFrom = {120, 80},
                     .hintTo = {302.4, 564.3},
                     .dirt = scenery.dirt.wallStains,
                     .hands = {{392.4, 642.1}, {121.2, 635.7}, {307.2, 929.6}, {548.4, 880.9}, {147.6, 807}},
                     .bursts = placesOf(scenery.dirt.wallStains)});
}

// The tool is held near its corner, at an anchor of {0.1, 0.1}, so its hit box is set {150, 190}
// away from the finger, towards the other end.
std::unique_ptr<Job> makeCobwebs(Scenery& scenery) {
  return std::make_unique<Cleaning>(scenery,
                                    Chore{.waiting = Step::SpiderToolWaiting,
                                          .tool = "spayder_toolpck.png",
                                          .anchor = {0.1, 0.1},
                                          .home = {60, 45.1},
                                          .reach = {150, 190},
                                          .loop = onceWorking("towel_use.mp3"),
                                          .onRelease = OnRelease::HintAgain,
                                          .hintFrom = {104.4, 106.4},
                                          .hintTo = {471.6, 174.9},
                                          .dirt = scenery.wardrobe.cobwebs,
                                          .hands = {{306, 799.5}, {588, 239.8}, {602.4, 461.5}, {277.2, 448}},
                                          .bursts = {{240, 741.9}, {540, 202.8}, {562.8, 430.9}, {211.2, 410.1}}});
}

// hands and bursts follow the order of cabinetSpotPlaces in scenery.cpp. If one list is reordered,
// the others have to follow.
std::unique_ptr<Job> makeCabinet(Scenery& scenery) {
  return std::make_unique<Cleaning>(
      scenery,
      Chore{.waiting = Step::BrushWaiting,
            .tool = "brush_toolpck.png",
            .home = {104.4, 85},
            .loop = onceWorking("towel.mp3"),
            .dust = &DustParticle2_Method,
            .hintFrom = {100, 80},
            .hintTo = {441.6, 240.7},
            .dirt = scenery.wardrobe.dust,
            .hands = {{548.4, 213.6}, {261.6, 214.5}, {306, 418.3}, {582, 411.9}, {609.6, 330.8}, {438, 713.9}},
            .bursts = {{531.6, 163.2}, {238.8, 166.8}, {260.4, 377.7}, {504, 375}, {483.6, 264.1}, {382.8, 679.7}}});
}

}  // namespace rooms::bedroom
