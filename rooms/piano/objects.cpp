// Nine ornaments go from the cabinet to the floor and, once it is clean, back again. Each pass ends with a tap that
// opens a close-up: first the cabinet's, then the harp's.

#include "rooms/framework/tray_room/loose_items.h"
#include "rooms/piano/jobs.h"

namespace rooms::piano {
namespace {

/// The ornament that the hint shows.
constexpr std::size_t example = 2;

// The tap box waits in a state of its own for each close-up.
constexpr State opensCabinet = State::Free;
constexpr State opensHarp = State::Busy;

// Two LooseItems drive the same sprites. The homeward one has its own states, FreeAgain and
// HeldAgain, and the objects get FreeAgain only when the second pass is set up, which keeps the
// passes apart.
class Objects : public PianoJob {
 public:
  explicit Objects(Scenery& scenery) : PianoJob(scenery) {
    room.onSetUp(Step::ObjectsOut, [this] { showTheWay(homePositions, parkingSpots); });
    outward.onPickUp = [this](std::size_t index) {
      room.arrows()[index].show();
      thumbnails[index].hide();
      objects[index].show();
    };
    // An ornament is put down as soon as it meets its arrow during the drag, not when the finger
    // lifts.
    outward.onMove = [this](std::size_t index) {
      if (isAtArrow(index)) putOnFloor(index);
    };
    // Undoes onPickUp step by step, so an ornament that was let go early looks untouched on its
    // shelf.
    outward.onReturn = [this](std::size_t index) {
      room.arrows()[index].hide();
      thumbnails[index].show();
      objects[index].hide();
    };

    room.onSetUp(Step::ObjectsBack, [this] {
      set(objects, State::FreeAgain);
      showTheWay(parkingSpots, homePositions);
    });
    // The ornament already lies visible on the floor, so there is no thumbnail to swap here, only
    // the arrow to show.
    homeward.onPickUp = [this](std::size_t index) { room.arrows()[index].show(); };
    homeward.onMove = [this](std::size_t index) {
      if (isAtArrow(index)) putOnShelf(index);
    };
    homeward.onReturn = [this](std::size_t index) { room.arrows()[index].hide(); };

    room.onPress([this](Vec2 point) {
      if (tapBox.contains(point)) answerTap();
    });
  }

 private:
  void showTheWay(const Places& from, const Places& to) {
    // For the outward pass this points from {405.6, 552.6} to {654, 110.9}, the entries at index 2
    // of both tables.
    room.aimHint(from[example], to[example]);
    for (std::size_t index = 0; index < to.size(); ++index) room.arrows()[index].setPosition(to[index]);
    room.startHints();
  }

  bool isAtArrow(std::size_t index) const { return objects[index].meets(room.arrows()[index]); }

  void putOnFloor(std::size_t index) {
    markDone(objects[index]);
    putDown(index, parkingSpots[index]);
    objects[index].run(settleAt(parkingSpots[index]));
    objects[index].run(swell(1.1));
    // The pass ends when place() returns true for the ornament just put down.
    if (outward.place(index)) endPass({319.2, 687.8}, opensCabinet);
  }

  void putOnShelf(std::size_t index) {
    markOpen(objects[index]);
    putDown(index, homePositions[index]);
    // The object hides only after it has settled, and the thumbnail made at that same place then
    // takes over.
    objects[index].run(settleAt(homePositions[index]), hide(), call([this, index] { thumbnails[index].show(); }));
    thumbnails[index].run(swell(1.1));
    if (homeward.place(index)) endPass({73.2, 471.4}, opensHarp);
  }

  void putDown(std::size_t index, Vec2 place) {
    room.arrows()[index].hide();
    objects[index].setPosition(place);
    room.run(wait(0.7s), room.praising(place));
  }

  // The given state is set last, once the tap has been invited, and answerTap reads it later to
  // tell which close-up to open.
  void endPass(Vec2 tapAt, State tapBoxState) {
    room.run(wait(1.5s), room.celebrating(midRoom), wait(0.9s), call([this, tapAt, tapBoxState] {
               inviteTap(tapAt);
               set(tapBox, tapBoxState);
             }));
  }

  void answerTap() {
    // In any other state a tap on the box does nothing.
    if (is(tapBox, opensCabinet)) {
      openCloseUp(scenery.cabinet.closeUp, State::Locked, room.setUp(Step::Debris));
    } else if (is(tapBox, opensHarp)) {
      // The old cables were created at scale 0, so they must grow to full size here before they
      // can be seen.
      scenery.cables.old.run(wait(1s), scaleTo(0.7s, 1));
      openCloseUp(scenery.harp.closeUp, State::Finished, room.setUp(Step::OldCables));
    }
  }

  const Sprites& thumbnails = scenery.ornaments.thumbnails;
  const Sprites& objects = scenery.ornaments.objects;
  // Touches go to the thumbnails because the objects are still hidden when this pass begins.
  LooseItems outward{room, objects, {.homes = homePositions, .lift = aboveFinger, .handles = thumbnails}};
  LooseItems homeward{
      room, objects, {.homes = parkingSpots, .lift = aboveFinger, .free = State::FreeAgain, .held = State::HeldAgain}};
};

}  // namespace

std::unique_ptr<TrayJob> makeObjects(Scenery& scenery) { return std::make_unique<Objects>(scenery); }

}  // namespace rooms::piano
