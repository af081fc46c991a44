// Six pieces of litter go into the dustbin.

#include "rooms/framework/tray_room/loose_items.h"
#include "rooms/hall/jobs.h"

namespace rooms::hall {
namespace {

constexpr Vec2 binMouth{626.4, 230.8};

class Litter : public HallJob {
 public:
  explicit Litter(Scenery& scenery) : HallJob(scenery) {
    room.onSetUp(Step::Litter, [this] {
      room.aimHint(litterPlaces[0], {632.4, 230.8});
      // The box that a piece has to meet to be binned, set close to binMouth.
      room.hitBox().setPosition({627.6, 229});
      mess.binBack.run(slideIn(leftward));
      // Both halves of the bin slide in together, but only the front one calls handAction(), so it
      // is called once.
      mess.binFront.run(slideIn(leftward), sound(slideSound), call([this] { room.handAction(); }));
    });
    litter.onMove = [this](std::size_t index) {
      if (litter[index].meets(room.hitBox())) bin(index);
    };
    litter.onReturn = [this](std::size_t index) { litter[index].run(forever(swell(0.95))); };
    room.onTearDown(TearDown::Dustbin, [this] {
      mess.binBack.run(slide(rightward));
      mess.binFront.run(slide(rightward), sound(slideSound));
    });
  }

 private:
  void bin(std::size_t index) {
    markDone(litter[index]);
    play("item_dust.mp3");
    toss(litter[index], binMouth, binMouth);
    // The bin is parked at scale 0.5, so it swells to 0.55 and ends at 0.5 rather than 1.
    Nodes{mess.binFront, mess.binBack}.run(swell(0.55, 0.5));
    room.run(wait(0.7s), room.praising({624, 229}));
    // place() is asked after each piece. Once it answers true, the bin is sent away after 1 s, and
    // the stains follow another second later.
    if (litter.place(index)) room.run(wait(1s), room.tearDown(TearDown::Dustbin), wait(1s), room.setUp(Step::Stains));
  }

  const Mess& mess = scenery.mess;
  LooseItems litter{room, mess.litter, {.homes = litterPlaces}};
};

}  // namespace

std::unique_ptr<TrayJob> makeLitter(Scenery& scenery) { return std::make_unique<Litter>(scenery); }

}  // namespace rooms::hall
