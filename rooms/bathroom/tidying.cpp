// Seven pieces of trash go into the bin, and the sponge rubs five patches of dust off the wall.

#include "rooms/bathroom/jobs.h"
#include "rooms/framework/rub_job.h"

namespace rooms::bathroom {
namespace {

constexpr Vec2 inTheBin{94.4, 62.2};

// Rubs with the sponge fill the bar, and it is the full bar, not the state of the patches, that
// ends the job through finish().
class WallDust : public BathJob {
 public:
  explicit WallDust(Scenery& scenery) : BathJob(scenery) {
    whenFull(room, bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    // The hand markers and the hint follow a second after the slide begins, so that they do not
    // point the child to a sponge that is still on its way in.
    sponge.held().run(wait(delay), slideIn(toTheRight));
    scenery.barPlate.comeIn(delay);
    hands.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::SpongeWaiting, {100, 84}, {100, 440});
  }

 private:
  void finish() {
    sponge.finish();
    // Since the bar alone decides when the job is over, dust may be left on the wall at this
    // point, and it has to go before the next job takes over.
    patches.clearRemainingSpots();
    retire(hands);
    // The slide out starts from the sponge's home, so it is flown there first from wherever the
    // finger left it.
    sponge.held().run(sponge.flyHome(), slideOut(toTheLeft));
    scenery.barPlate.goOut(1s, bar);
    room.cueToolChange();
    // The delay leaves time for the flight home and for the slides of the sponge and the bar's
    // plate.
    handOver(3s);
  }

  // In the order of the patches below: marker 0 belongs to dust[0], and so on.
  Sprites hands = room.handMarkers({{184.8, 492.2}, {285.6, 896.9}, {484.8, 498.5}, {399.6, 759}, {148.8, 721.1}});
  Bar& bar = scenery.barPlate.addBar();
  // The sprite starts 500 to the left of its home, at -393.2 against 106.8, and at the same
  // height. The slide in arrive() covers that gap, so the two positions have to be changed
  // together.
  Tool sponge{room,
              {.waiting = Step::SpongeWaiting,
               .held = room.sprite("wall_Cleanerpck.png", {-393.2, 73.6}, onTray),
               .home = {106.8, 73.6},
               .hitBox = {&room.hitBox({3398.4, 549})},
               .loop = onceWorking("towel.mp3"),
               .dust = &DustParticle_Method,
               .onRelease = OnRelease::HintAgain}};
  const Sprites& dust = scenery.wallDust;
  // Members are built in the order they are declared, and this one takes the sponge, the bar, the
  // dust and the addresses of the markers, so it has to stay below them.
  RubJob patches{sponge,
                 bar,
                 {{.zone = dust[0], .burst = spotless({102, 450.7}, 0.5), .hand = &hands[0]},
                  {.zone = dust[1], .burst = spotless({212.4, 869.9}, 0.5), .hand = &hands[1]},
                  {.zone = dust[2], .burst = spotless({474, 416.5}, 0.5), .hand = &hands[2]},
                  {.zone = dust[3], .burst = spotless({333.6, 698.6}, 0.5), .hand = &hands[3]},
                  {.zone = dust[4], .burst = spotless({99.6, 640}, 0.5), .hand = &hands[4]}}};
};

}  // namespace

// There is no class of its own for this job: the room's general litter job does the work, and only
// the places, the sparkles and the steps are filled in here. The last two pieces carry an extra
// 0.8, which the other five leave at its default.
std::unique_ptr<Job> makeTrash(Scenery& scenery) {
  const Sprites& pieces = scenery.litter.pieces;
  const LitterJob::Setup setup{.waiting = Step::TrashWaiting,
                               .binned = Step::TrashBinned,
                               .litter = scenery.litter,
                               .pieces = {{pieces[0], attentionSparkle({163.6, 334.4}), inTheBin},
                                          {pieces[1], attentionSparkle({337.6, 270.4}), inTheBin},
                                          {pieces[2], attentionSparkle({708.4, 302.9}), inTheBin},
                                          {pieces[3], attentionSparkle({348.4, 364.2}), inTheBin},
                                          {pieces[4], attentionSparkle({641.2, 121.7}), inTheBin},
                                          {pieces[5], attentionSparkle({539.2, 348.8}), inTheBin, 0.8},
                                          {pieces[6], attentionSparkle({544, 219.9}), inTheBin, 0.8}},
                               .Dustbin_Particle = celebration({99.6, 169.5}, 0.25),
                               .hintFrom = {121.6, 336}};
  return std::make_unique<LitterJob>(scenery.room, setup);
}

std::unique_ptr<Job> makeWallDust(Scenery& scenery) { return std::make_unique<WallDust>(scenery); }

}  // namespace rooms::bathroom
