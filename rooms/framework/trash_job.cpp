/*
 * Lets the child drag pieces to a bin and calls `done` once all of them are in. A press hands
 * pieces to the carrier, each move tests the held ones against the bin's front, and a release
 * sends the rest home and starts their pulses again. The carrier and `items_` are both filled from
 * `setup_.pieces` in the same order, so one index means the same piece in both.
 */
#include "rooms/framework/trash_job.h"

#include <algorithm>

namespace rooms {

Action tossTo(Vec2 landing) { return together(jumpTo(1s, landing, 250), rotateBy(1s, 360), scaleTo(1s, 0.5)); }

// The wait is as long as the toss, so the bin shakes from 1s to 1.3s, just after the piece lands.
Action rattleOnLanding() { return sequence(wait(1s), rotateTo(0.1s, -5), rotateTo(0.1s, 5), rotateTo(0.1s, 0)); }

void cueToss(StepRoom& room) {
  room.schedule(ThrowTrash_Sound, 0.5s);
  room.schedule(Dustbin_Sound, 1s);
  // The celebration looks up the step at the landing, so a step that `done` sets during the throw
  // is the one that counts.
  room.schedule(room.Etc_Method, 1s);
}

TrashJob::TrashJob(StepRoom& room, Setup setup)
    : room_(room), setup_(std::move(setup)), carrier_(room, things(setup_.pieces)) {
  for (const Piece& piece : setup_.pieces) {
    // The callback refers to the piece in `setup_`, so that vector must not change after this.
    items_.push_back({piece, [&piece] { piece.node.run(pulse(piece.size + 0.05f, piece.size)); }});
  }
  room.onPress([this](Vec2 point) {
    if (!room_.isAt(setup_.waiting)) return;
    // Pieces that lie on top of each other go along together.
    for (std::size_t index = 0; index < items_.size(); ++index) {
      if (!items_[index].binned && !carrier_.holds(index) && items_[index].piece.node.contains(point)) pickUp(index);
    }
  });
  room.onDrag([this](const Touch& touch) { carry(touch.point); });
  room.onRelease([this] {
    if (carrier_.isInHand()) putBack();
  });
}

std::vector<Carrier::Thing> TrashJob::things(const std::vector<Piece>& pieces) {
  std::vector<Carrier::Thing> things;
  things.reserve(pieces.size());
  // Home is where the piece lies now, so the pieces must be in place before the job is made.
  for (const Piece& piece : pieces) things.push_back({.held = piece.node, .home = piece.node.position()});
  return things;
}

void TrashJob::start(Seconds delay) {
  for (const Item& item : items_) {
    room_.schedule(item.TrashScale, delay + 1s);
    room_.schedule(item.piece.Trash_Particle, every(10s).repeats(19).firstAfter(delay + 6s));
  }
}

void TrashJob::pickUp(std::size_t index) {
  const Item& item = items_[index];
  // Its pulse stops, and one still to come would blow the piece up to full size in the bin.
  item.piece.node.stopActions();
  room_.unschedule(item.TrashScale);
  // Lowering all first leaves one piece on top: if a press takes two, the second ends at 5 and the
  // first is back at 0.
  lowerAll();
  item.piece.node.setZ(5);
  carrier_.pickUp(index);
}

void TrashJob::carry(Vec2 finger) {
  carrier_.follow(finger);
  for (std::size_t index = 0; index < items_.size(); ++index) {
    Item& item = items_[index];
    // The front is the last part, so the bin must have at least one: on an empty group the index
    // wraps round and the access throws.
    if (!carrier_.holds(index) || !item.piece.node.meets(setup_.bin[setup_.bin.size() - 1])) continue;
    carrier_.putDown(index);
    throwIn(item);
    // One move can bin several held pieces. Each is marked before this test, so only the last one
    // left makes it true.
    if (std::ranges::all_of(items_, &Item::binned)) setup_.done();
  }
}

void TrashJob::throwIn(Item& item) {
  item.binned = true;
  item.piece.node.stopActions();
  item.piece.node.run(tossTo(item.piece.landing));
  setup_.bin.run(rattleOnLanding());
  cueToss(room_);
  room_.schedule(setup_.Dustbin_Particle, 1s);
  room_.unschedule(item.piece.Trash_Particle);
}

void TrashJob::putBack() {
  for (std::size_t index = 0; index < items_.size(); ++index) {
    // The held pieces are looked up while the carrier still has them, which is why `letGo` comes
    // last.
    if (carrier_.holds(index)) room_.schedule(items_[index].TrashScale, 0.5s);
  }
  room_.schedule(TrashZorder_Decrease, 0.5s);
  carrier_.letGo();
}

void TrashJob::lowerAll() {
  for (const Item& item : items_) item.piece.node.setZ(0);
}

}  // namespace rooms
