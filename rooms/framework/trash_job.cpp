#include "rooms/framework/trash_job.h"

#include <algorithm>

namespace rooms {

Action tossTo(Vec2 landing) { return together(jumpTo(1s, landing, 250), rotateBy(1s, 360), scaleTo(1s, 0.5)); }

Action rattleOnLanding() { return sequence(wait(1s), rotateTo(0.1s, -5), rotateTo(0.1s, 5), rotateTo(0.1s, 0)); }

void cueToss(StepRoom& room) {
  room.schedule(ThrowTrash_Sound, 0.5s);
  room.schedule(Dustbin_Sound, 1s);
  room.schedule(room.Etc_Method, 1s);
}

TrashJob::TrashJob(StepRoom& room, Setup setup) : room_(room), setup_(std::move(setup)) {
  for (const Piece& piece : setup_.pieces) {
    items_.push_back(
        {piece, piece.node.position(), [&piece] { piece.node.run(pulse(piece.size + 0.05f, piece.size)); }});
  }
  room.onPress([this](Vec2 point) {
    if (!room_.isAt(setup_.waiting)) return;
    for (Item& item : items_) {
      if (item.state == State::Lying && item.piece.node.contains(point)) pickUp(item);
    }
  });
  room.onDrag([this](const Touch& touch) { carry(touch.point); });
  room.onRelease([this] {
    for (Item& item : items_) {
      if (item.state == State::InHand) putBack(item);
    }
  });
}

void TrashJob::start(Seconds delay) {
  for (const Item& item : items_) {
    room_.schedule(item.TrashScale, delay + 1s);
    room_.schedule(item.piece.Trash_Particle, every(10s).repeats(19).firstAfter(delay + 6s));
  }
}

void TrashJob::pickUp(Item& item) {
  item.state = State::InHand;
  item.piece.node.stopActions();
  // A pulse still to come would blow the piece up to full size in the bin.
  room_.unschedule(item.TrashScale);
  lowerAll();
  item.piece.node.setZ(5);
  play(clickSound);
  room_.hint().dismiss();
}

void TrashJob::carry(Vec2 finger) {
  for (Item& item : items_) {
    if (item.state != State::InHand) continue;
    item.piece.node.setPosition(finger);
    if (!item.piece.node.meets(setup_.bin[setup_.bin.size() - 1])) continue;
    throwIn(item);
    if (std::ranges::all_of(items_, [](const Item& other) { return other.state == State::Binned; })) setup_.done();
  }
}

void TrashJob::throwIn(Item& item) {
  item.state = State::Binned;
  item.piece.node.stopActions();
  item.piece.node.run(tossTo(item.piece.landing));
  setup_.bin.run(rattleOnLanding());
  cueToss(room_);
  room_.schedule(setup_.Dustbin_Particle, 1s);
  room_.unschedule(item.piece.Trash_Particle);
}

void TrashJob::putBack(Item& item) {
  item.state = State::Lying;
  play(putBackSound);
  item.piece.node.run(flyTo(0.5s, item.home));
  room_.schedule(item.TrashScale, 0.5s);
  room_.schedule(TrashZorder_Decrease, 0.5s);
}

void TrashJob::lowerAll() {
  for (const Item& item : items_) item.piece.node.setZ(0);
}

}  // namespace rooms
