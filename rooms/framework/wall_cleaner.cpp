/*
 * Assembles a wall-cleaning step from a Tool, a RubJob, a bar and one hand per patch. The
 * constructor wires them together, arrive times their entrance, and finish takes them away and
 * cues the tool change. The patches, the dirt sprites and the hands are matched by index
 * throughout.
 */
#include "rooms/framework/wall_cleaner.h"

namespace rooms {

// Members are initialised in the order the class declares them, and later ones use earlier ones:
// cleaner_ points at icon_, and patches_ needs cleaner_, bar_ and, through spots, room_ and
// hands_. Keep that order.
WallCleaner::WallCleaner(StepRoom& room, const Setup& setup)
    : room_(room),
      waiting_(setup.waiting),
      tray_(setup.tray),
      barPlate_(setup.barPlate),
      hintFrom_(setup.hintFrom),
      hintTo_(setup.hintTo),
      hands_(room.handMarkers(handPlaces(setup.patches))),
      bar_(setup.barPlate.addBar()),
      icon_(room.sprite("Cleaner_Thumbpck.png", setup.iconAt, onTray)),
      cleaner_(room, {.waiting = setup.waiting,
                      .held = room.sprite("Cleaner_Use1pck.png", setup.heldAt, notYetHeld),
                      .icon = &icon_,
                      .home = setup.home,
                      .hitBox = {&room.hitBox(setup.hitBoxAt, 1, hitBoxZ)},
                      .loop = onceWorking("clean_floor.mp3"),
                      .dust = &DustParticle_Method}),
      patches_(cleaner_, bar_, spots(setup)) {}

Places WallCleaner::handPlaces(const std::vector<Patch>& patches) {
  Places places;
  for (const Patch& patch : patches) places.push_back(patch.handAt);
  return places;
}

std::vector<RubJob::Spot> WallCleaner::spots(const Setup& setup) {
  std::vector<RubJob::Spot> spots;
  // `dirt` must hold at least as many sprites as there are patches.
  for (std::size_t index = 0; index < setup.patches.size(); ++index) {
    const Patch& patch = setup.patches[index];
    spots.push_back(
        {room_.hitBox(patch.zoneAt, patch.zoneSize, zoneZ), patch.spotless, &setup.dirt[index], &hands_[index]});
  }
  return spots;
}

void WallCleaner::arrive(Seconds delay) {
  // comeIn returns the moment that the hands' appearance and the wait for a drag are both timed
  // by.
  const Seconds inReach = tray_.comeIn(delay, {icon_});
  barPlate_.comeIn(delay);
  hands_.run(showAfter(inReach));
  room_.awaitDrag(inReach, waiting_, hintFrom_, hintTo_);
}

void WallCleaner::finish() {
  cleaner_.finish();
  patches_.clearSpots();
  retire(hands_);
  cleaner_.putAway();
  barPlate_.goOut(1s, bar_);
  room_.cueToolChange();
}

}  // namespace rooms
