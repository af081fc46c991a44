// Ten pieces of trash float down the river, over and over, until the net has fished them all out.

#include <array>

#include "rooms/window/jobs.h"

namespace rooms::window {
namespace {

using Path = std::array<Vec2, 6>;

// Each path enters at the upper right and ends at y -100, below the edge. The number of paths also
// sets the number of trash pictures, rings and netted pictures, and ten catches at 10 each bring
// the bar to 100.
constexpr std::array<Path, 10> paths{{
    {{{733.2, 805}, {416.4, 782.4}, {188.4, 616.6}, {132, 430.9}, {141.6, 210.9}, {140.4, -100}}},
    {{{720, 776.1}, {477.6, 750.9}, {400.8, 611.2}, {480, 431.8}, {573.6, 217.2}, {576, -100}}},
    {{{724.8, 783.3}, {452.4, 750.9}, {318, 628.3}, {308.4, 464.2}, {315.6, 262.3}, {304.8, -100}}},
    {{{730.8, 786.9}, {524.4, 774.3}, {273.6, 617.5}, {374.4, 409.2}, {271.2, 246.1}, {320.4, -100}}},
    {{{729.6, 818.2}, {378, 759.9}, {236.4, 591.3}, {228, 425.5}, {235.2, 263.2}, {234, -100}}},
    {{{733.2, 792.3}, {436.8, 765.3}, {349.2, 615.7}, {367.2, 423.7}, {459.6, 256.9}, {439.2, -100}}},
    {{{712.8, 786.9}, {397.2, 732.8}, {220.8, 623.8}, {164.4, 428.2}, {165.6, 234.4}, {170.4, -100}}},
    {{{717.6, 784.2}, {435.6, 739.2}, {362.4, 565.2}, {260.4, 380.4}, {418.8, 215.4}, {322.8, -100}}},
    {{{712.8, 775.2}, {386.4, 709.4}, {213.6, 579.6}, {223.2, 420.1}, {171.6, 236.2}, {202.8, -100}}},
    {{{704.4, 775.2}, {387.6, 712.1}, {348, 562.5}, {216, 424.6}, {458.4, 267.7}, {190.8, -100}}},
}};

constexpr Vec2 upstream{850, 805};
constexpr Vec2 netWaitsAt{1113.6, 648.9};
constexpr Vec2 bagRestsAt{518.4, 612.5};

// One round takes 11.03s: five legs of 1s, three jumps of 0.01s and the wait. The jump of 900
// sideways is made while the piece is still below the edge; the first path goes from {140.4, -100}
// to {1040.4, -100} and then up to upstream. Without it the piece could flash across the picture
// on its way back.
Action drift(const Path& path) {
  return forever(moveTo(0.01s, path[0]), moveTo(1s, path[1]), moveTo(1s, path[2]), moveTo(1s, path[3]),
                 moveTo(1s, path[4]), moveTo(1s, path[5]), moveBy(0.01s, {900, 0}), moveTo(0.01s, upstream), wait(6s));
}

class River : public WindowJob {
 public:
  explicit River(Scenery& scenery) : WindowJob(scenery) {
    Net_Hit.setRotation(35);
    room.onTap(Step::RiverWaiting, River_Tap, [this] {
      play(clickSound);
      play(arrivalSound);
      room.schedule(RiverGame_Start, 0.01s);
      // The hint starts on the net's hoop, not on the river beside it.
      room.awaitDrag(1s, Step::NetWaiting, {500, 567}, {363.6, 670.6});
    });
    net.returnWith(Net_Back);
    net.onDrag([this](const Touch& touch) { trawl(touch.point); });
    whenFull(room, River_Bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::RiverWaiting, {199.2, 151.4}); }

 private:
  // Runs 0.01s after the tap and sets everything moving before the drag is awaited at 1s.
  void start() {
    River_Water.show();
    River_Ring.show();
    scenery.Bar_Back.appear();
    bothHalves.run(slideIn(toTheLeft));
    for (std::size_t piece = 0; piece < paths.size(); ++piece) {
      // Pieces set off a second apart, at 0.01s, 1s, 2s and so on up to 9s. The max keeps the
      // first delay above zero.
      const Seconds delay = std::max<Seconds>(0.01s, piece * 1s);
      for (Node& node : Nodes{River_Trash[piece], River_Ring[piece]}) {
        // The endless drift is started by a call after the wait. The reference is to the sprite
        // itself and outlives the temporary list, while piece is copied because the counter moves
        // on. Trash and ring get the same delay and path, so the ring stays on its piece.
        node.run(wait(delay), call([&node, piece] { node.run(drift(paths[piece])); }));
      }
    }
  }

  // All ten netted pictures follow the finger, hidden or not, so whichever is caught next is
  // already in the bag when it is shown. With the finger at {500, 567} they are at {410, 527}. The
  // return limits one movement to one catch, even if the net touches two rings.
  void trawl(Vec2 finger) {
    for (Node& piece : Netted_Trash) piece.setPosition(finger + Vec2{-90, -40});
    for (std::size_t piece = 0; piece < paths.size(); ++piece) {
      if (net.touches(River_Ring[piece])) return fishOut(piece);
    }
  }

  // The ring is retired because trawl() goes on testing all ten. The net flies home in 0.5s,
  // slides out with its catch and slides in again, with a sound at the start of each slide, and is
  // ready at 2.5s. The bar is raised before isFull() is read, so the last piece is counted.
  void fishOut(std::size_t piece) {
    net.reachTarget("item_pick_up.mp3");
    retire(River_Ring[piece]);
    River_Trash[piece].hide();
    River_Bar.raise(10);
    Netted_Trash[piece].run(show(), flyTo(0.5s, bagRestsAt), slideOut(toTheRight), hide());
    bothHalves.run(net.flyHome(0.5s), slideOut(toTheRight), slideIn(toTheLeft));
    room.schedule(room.rendomsound, 0.1s);
    room.schedule(ToolBack_Sound, 0.5s);
    room.schedule(ToolCome_Sound, 1.5s);
    net.resumeAfter(2.5s, River_Bar.isFull());
  }

  // Ends the room itself instead of calling handOver. The step is set at once and again at 2.6s,
  // just after the 2.5s that fishOut() gave the net. Water and net disappear at 3s, and Done
  // follows at 3.1s.
  void finish() {
    room.setStep(Step::RiverClean);
    scenery.house.River_Dirt.hide();
    scenery.Bar_Back.goOut(0s, River_Bar);
    room.schedule(room.Etc_Method, 1.5s);
    room.stepAfter(2.6s, Step::RiverClean);
    Nodes{River_Water, Net_Top, Net_Back}.run(hideAfter(3s));
    room.endAfter(3s);
    room.stepAfter(3.1s, Step::Done);
  }

  Sprite& River_Tap = room.hitBox({129.6, 64.9}, 3, hitBoxZ);
  Sprite& River_Water = room.sprite("bg_Water1pck.png", screenCentre, {.z = 10, .hidden = true});
  Sprites River_Trash = room.family("Dust_in_%dpck.png", Places(paths.size(), upstream), {.z = 10});
  Sprites River_Ring = room.rings(Places(paths.size(), upstream));
  Sprite& Net_Top = room.sprite("top_sidepck.png", netWaitsAt, onTray);
  Sprites Netted_Trash = room.family("Dust_out_%dpck.png", Places(paths.size(), bagRestsAt), notYetHeld);
  Sprite& Net_Back = room.sprite("Back_sidepck.png", netWaitsAt, onTray);
  Nodes bothHalves{Net_Top, Net_Back};
  Sprite& Net_Hit = room.hitBox(bagRestsAt, {0.5, 1}, toolZ);
  Bar& River_Bar = scenery.Bar_Back.addBar();
  // Home is the waiting place plus the same shift that start() and fishOut() slide the net by. If
  // one changes without the other, the net comes to rest away from its home.
  Tool net{room,
           {.waiting = Step::NetWaiting,
            .held = Net_Top,
            .home = netWaitsAt + toTheLeft,
            .hitBox = {&Net_Hit, {-120, -30}},
            .riders = {{&Net_Back}}}};
  const Callback RiverGame_Start = [this] { start(); };
};

}  // namespace

std::unique_ptr<Job> makeRiver(Scenery& scenery) { return std::make_unique<River>(scenery); }

}  // namespace rooms::window
