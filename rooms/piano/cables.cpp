// The harp's close-up: the pliers pull four old strings out in any order, and four new ones go in one after another.

#include <algorithm>
#include <array>

#include "rooms/framework/tray_room/loose_items.h"
#include "rooms/piano/jobs.h"

namespace rooms::piano {
namespace {

constexpr const char* jawsShut = "QZ_PPakad_Use_01.png";
constexpr const char* jawsOpen = "QZ_PPakad_Use_02.png";
constexpr Vec2 tug{30, 0};
constexpr Vec2 jaws{-140, 80};  // from the middle of the held pliers
constexpr std::array<Vec2, 4> socketArrows{{{331.2, 627.4}, {375.6, 648.1}, {454.8, 576.9}, {526.8, 575.1}}};

class Cables : public PianoJob {
 public:
  explicit Cables(Scenery& scenery) : PianoJob(scenery) {
    room.onSetUp(Step::OldCables, [this] { bringPliers(); });
    pliers.onMove = [this] { tryPullSpots(); };
    room.onTearDown(TearDown::Pliers, [this] { pliers.sendAway(); });

    room.onSetUp(Step::NewCables, [this] { bringFirstCable(); });
    // A cable and its thumbnail take turns: picking up shows the cable and hides the thumbnail,
    // and onReturn reverses that.
    fresh.onPickUp = [this](std::size_t index) {
      fresh[index].show();
      cables.thumbnails[index].hide();
      cables.arrows[index].show();
      set(cables.sockets[index], State::Faint);
    };
    fresh.onMove = [this](std::size_t index) {
      // Only the socket with the cable's own index accepts it.
      if (fresh[index].meets(cables.sockets[index])) plugIn(index);
    };
    fresh.onReturn = [this](std::size_t index) {
      fresh[index].hide();
      cables.thumbnails[index].show();
    };
  }

 private:
  void bringPliers() {
    // The hint has to end where the middle of the pliers goes, not their jaws. Subtracting jaws
    // places that middle 140 to the right of the spot and 80 below it in y.
    room.aimHint({403.2, 74.8}, cables.pullSpots[0].position() - jaws);
    pliers.bringIcon([this] {
      play(slideSound);
      pliers.arrived();
      cables.arrows.show();
      room.startHints();
    });
  }

  bool allPulled() const { return std::ranges::all_of(cables.pullSpots, isDone); }

  // Runs on every move of the pliers. pullOut() marks its spot done at once, so a spot is pulled
  // only once, and the test below already counts the last spot in the same call.
  void tryPullSpots() {
    for (std::size_t index = 0; index < cables.pullSpots.size(); ++index) {
      if (!isDone(cables.pullSpots[index]) && room.hitBox().meets(cables.pullSpots[index])) pullOut(index);
    }
    if (!allPulled()) return;
    set(pliers.held, State::Finished);
    // The pliers need 4.3 s to finish the last pull and fly back, so the celebration at 5.1 s
    // finds them at rest.
    room.run(wait(5.1s), room.celebrating(lowerRight), room.tearDown(TearDown::Pliers), wait(0.7s),
             room.setUp(Step::NewCables));
  }

  void pullOut(std::size_t index) {
    const Vec2 spot = cables.pullSpots[index].position();
    markDone(cables.pullSpots[index]);
    cables.arrows[index].hide();

    // With the middle here, the jaws are 148 - 140 = 8 to the right of the spot and 80 - 60 = 20
    // above it.
    const Vec2 grip = spot + Vec2{148, -60};
    set(pliers.held, State::Busy);
    pliers.held.setPosition(grip);
    // This run and the cable's below are separate and kept in step only by their durations: both
    // rock from 0.7 s to 2.5 s and make the tug from 2.8 s to 3.1 s. A change to one needs the
    // same change in the other.
    pliers.held.run(wait(0.5s), changePicture(pliers.held, jawsShut), sound("blusher_pick.mp3"), wait(0.2s),
                    repeat(3, rotateTo(0.3s, 2), sound("ice_hammer.mp3"), rotateTo(0.3s, 0)), wait(0.3s),
                    moveTo(0.3s, grip + tug));
    // Runs beside the one above, and its 3.8 s wait outlasts that run's 3.1 s, so the flight back
    // doesn't fight the tug.
    pliers.held.run(wait(3.8s), backIn(moveTo(0.5s, room.hintStart())), sound(flyBackSound), call([this] {
                      pliers.putDown();
                      // After the last pull, tryPullSpots() has already set the pliers to
                      // Finished, and freeing them here would undo that.
                      if (!allPulled()) set(pliers.held, State::Free);
                    }));

    Sprite& cable = cables.old[index];
    cable.setZ(10);
    cable.run(wait(0.7s), repeat(3, rotateTo(0.3s, 1), rotateTo(0.3s, -1)), wait(0.3s), moveBy(0.3s, tug),
              changePicture(pliers.held, jawsOpen), jumpTo(0.4s, cable.position() + sunk, 100), hide(),
              room.praising(spot));
  }

  void bringFirstCable() {
    room.aimHint({392.4, 92.8}, {284.4, 699.5});
    cables.thumbnails[0].run(slide(upward));
    // The cable rises along with its thumbnail, so it is in the right place when onPickUp shows
    // it. Arrows and hint follow once it has arrived.
    fresh[0].run(slide(upward), sound(slideSound), call([this] {
                   for (std::size_t index = 0; index < socketArrows.size(); ++index) {
                     cables.arrows[index].setPosition(socketArrows.at(index));
                   }
                   room.handRun();  // or their old bounce would pull them back
                   set(cables.fresh, State::Free);
                   room.handAction();
                 }));
  }

  void plugIn(std::size_t index) {
    Sprite& socket = cables.sockets[index];
    markDone(socket);
    socket.hide();
    cables.arrows[index].hide();
    // Snapped onto the socket first, so the hop starts and ends at the same point.
    fresh[index].setPosition(socket.position());
    fresh[index].run(settleAt(socket.position()));
    fresh[index].run(swell(1.1));
    room.run(wait(0.7s), room.praising(socket.position()));
    if (fresh.place(index)) {
      room.run(wait(1.5s), room.celebrating(midRoom), wait(0.9s), room.setUp(Step::Spray));
    } else {
      // The cables arrive one at a time in order, so index + 1 is 3 at most: placing the last one
      // takes the branch above.
      room.after(1.2s, [this, index] { offer(index + 1); });
    }
  }

  /// A cable is picked up by its thumbnail, which waits off the screen until now.
  void offer(std::size_t index) {
    // Cable and thumbnail go to the same place, which is also the cable's home, so a dropped cable
    // returns to its thumbnail.
    fresh[index].setPosition(newCableRest);
    cables.thumbnails[index].setPosition(newCableRest);
  }

  const CableSet& cables = scenery.cables;
  TrayTool pliers{room, scenery.harpTools.pliers, {.hitBoxAt = jaws, .hitBoxScale = 2}};
  // The first home differs because bringFirstCable() slides that cable in, while offer() puts the
  // later ones straight in place.
  LooseItems fresh{
      room,
      cables.fresh,
      {.homes = {firstCableThumbnailRest, newCableRest, newCableRest, newCableRest}, .handles = cables.thumbnails}};
};

}  // namespace

std::unique_ptr<TrayJob> makeCables(Scenery& scenery) { return std::make_unique<Cables>(scenery); }

}  // namespace rooms::piano
