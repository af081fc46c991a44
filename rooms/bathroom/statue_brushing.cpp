// A tap opens the worn statue, and the brush takes the dust off its body and wings.

#include "rooms/bathroom/jobs.h"
#include "rooms/framework/rub_job.h"

namespace rooms::bathroom {
namespace {

class Brushing : public BathJob {
 public:
  explicit Brushing(Scenery& scenery) : BathJob(scenery) {
    room.onTap(Step::StatueWaiting, scenery.fittings.stands[0], [this] { open(); });
    // The bar alone decides when the job is done: rubbing fills it, and finish() then clears the
    // dirt and puts the brush away.
    whenFull(room, bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::StatueWaiting, {693.6, 530}); }

 private:
  void open() {
    scenery.statue.brushingPage.openOnTap();
    scenery.tray.comeIn(0.5s, {icon});
    scenery.barPlate.comeIn(0.5s);
    hands.run(showAfter(1.5s));
    room.awaitDrag(1.5s, Step::BrushWaiting, iconHome, {430, 505});
  }

  void finish() {
    brush.finish();
    spots.clearDirt();
    retire(hands);
    brush.putAway();
    scenery.tray.goOut(1s, {icon});
    scenery.barPlate.goOut(1s, bar);
    // The page stays for 2 s, so the tray and the bar are seen leaving from 1 s on; it hides just
    // as the next job takes over.
    scenery.statue.brushingPage.run(hideAfter(2s));
    room.schedule(room.Etc_Method, 1s);
    handOver(2s);
  }

  Sprites hands = room.handMarkers({{464.4, 610.3}, {354, 814}, {554.4, 788.7}});
  Bar& bar = scenery.barPlate.addBar();
  Sprite& icon = room.sprite("statue_dust_Cleaner_thumbpck.png", iconParkedAt, onTray);
  // The tool has two pictures: the icon, which rides in on the tray from iconParkedAt, and the
  // brush itself, which waits unseen at iconHome, where the icon comes to rest.
  Tool brush{room,
             {.waiting = Step::BrushWaiting,
              .held = room.sprite("statue_dust_Cleaner_yousepck.png", iconHome, notYetHeld),
              .icon = &icon,
              .home = iconHome,
              .hitBox = {&room.hitBox({3397.2, 630.1})},
              .loop = onceWorking("nail_brush.mp3"),
              .dust = &DustParticle2_Method,
              .onRelease = OnRelease::HintAgain}};
  const Sprites& dust = scenery.statue.dust;
  // Each row ties a hit box to its dust and its hand marker by index: the box at x = 313.2 goes
  // with dust[1] at 343.2 and hands[1] at 354. The members used here must stay declared above it,
  // since they are initialised in that order.
  RubJob spots{brush,
               bar,
               {{room.hitBox({392.4, 549}, {2, 3}), spotless({388.8, 550.8}, 0.5), &dust[0], &hands[0]},
                {room.hitBox({313.2, 745.5}), spotless({291.6, 750}, 0.25), &dust[1], &hands[1]},
                {room.hitBox({477.6, 742.8}), spotless({490.8, 744.6}, 0.25), &dust[2], &hands[2]}}};
};

}  // namespace

std::unique_ptr<Job> makeBrushing(Scenery& scenery) { return std::make_unique<Brushing>(scenery); }

}  // namespace rooms::bathroom
