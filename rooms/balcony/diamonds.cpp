// Three diamonds are set in the back of a chair, each in its own socket, and then both chairs wear them.

#include <algorithm>

#include <deque>

#include "rooms/balcony/card_row.h"
#include "rooms/balcony/jobs.h"

namespace rooms::balcony {
namespace {

// A tap on the unfolded chair opens the close-up, and then the three offers share one step, so the
// diamonds can be set in whatever order the child likes. One index ties together a socket, its
// ring, its card and its offer, so a diamond fits its own socket and no other.
class Diamonds : public BalconyJob {
 public:
  explicit Diamonds(Scenery& scenery) : BalconyJob(scenery) {
    room.onTap(Step::ChairBackWaiting, scenery.furniture.foldingChair.after, [this] { open(); });
    for (std::size_t index = 0; index < sockets.size(); ++index) {
      Sprite& ring = room.ring(sockets[index].position());
      // The callbacks bind the ring sprite itself and copy index, so they still work after the
      // loop has ended. A deque grows without moving the offers already in it.
      offers.emplace_back(room, Offer::Setup{.waiting = Step::DiamondsWaiting,
                                             .icon = row.pictures[index],
                                             .held = row.pictures[index],
                                             .home = row.places()[index],
                                             .moved = [this, index, &ring] { trySocket(index, ring); },
                                             .pickedUp = [&ring] { ring.show(); },
                                             .letGo = [&ring] { ring.hide(); }});
    }
    room.onProgress([this] {
      if (room.isAt(Step::DiamondsWaiting) && std::ranges::all_of(offers, &Offer::isUsed)) finish();
    });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::ChairBackWaiting, {295.2, 649}); }

 private:
  void open() {
    scenery.chairBack.closeUp.openOnTap();
    row.rise(0.5s);
    room.schedule(ToolBack_Sound, row.whooshes(0.5s));
    room.awaitDrag(1.7s, Step::DiamondsWaiting, {211.2, 72}, {255.6, 494});
  }

  // The loose diamond jumps for 1 s and hides, just as the fixed one shows at the same position,
  // so the swap goes unseen.
  void trySocket(std::size_t index, Node& ring) {
    Sprite& loose = row.pictures[index];
    if (!loose.meets(ring)) return;
    offers[index].use();
    retire(ring);
    loose.run(jumpTo(1s, sockets[index].position(), 250), hide());
    sockets[index].run(showAfter(1s));
    room.schedule(Touchwood_Sound, 1s);
  }

  // Changing the step first makes the progress check fail from now on, so this runs once. The row
  // waits 1 s because the last diamond needs that long to land.
  void finish() {
    room.setStep(Step::DiamondsSet);
    row.sinkEmpty(1s);
    room.schedule(ToolBack_Sound, row.whooshes(1s));
    scenery.chairBack.closeUp.closeAfter(2.2s);
    for (const Sprites& onOneChair : scenery.furniture.diamonds) onOneChair.show();
    room.schedule(room.Etc_Method, 2.7s);
    handOver(3s);
  }

  const Sprites& sockets = scenery.chairBack.diamonds;
  CardRow row{room, "chair_dimond_%dpck.png", {244, 384, 524}};
  std::deque<Offer> offers;
};

}  // namespace

std::unique_ptr<Job> makeDiamonds(Scenery& scenery) { return std::make_unique<Diamonds>(scenery); }

}  // namespace rooms::balcony
