/*
 * Wears dirt down by lowering each touched piece's opacity during a drag. The constructor fills
 * TrayTool's onMove and onReturn, so a move goes through rub for every piece and then asks isClean
 * whether the job is over. The endings build on landing and clearing to bring the tool home and
 * hand over to the room's numbered steps.
 */
#include "rooms/framework/tray_room/rub_tool.h"

#include <algorithm>

namespace rooms {

TrayTool::Habits RubTool::brushHabits(Vec2 hitBoxAt, Node* particle, Vec2 particleAt) {
  return {.loop = "rubbing_soap.mp3",
          .hitBoxAt = hitBoxAt,
          .particle = particle,
          .particleAt = particleAt,
          .bringsBar = true};
}

TrayTool::Habits RubTool::webRemoverHabits() {
  return {
      .loop = "towel_use.mp3", .hitBoxAt = Vec2{-140, 250}, .hitBoxScale = 2, .bringsBar = true, .hintsOnReturn = true};
}

RubTool::RubTool(TrayRoom& room, ToolPictures pictures, const Habits& habits, Dirt dirt, Callback finished)
    : TrayTool(room, pictures, habits), dirt_(std::move(dirt)) {
  onMove = [this, &room, finished = std::move(finished)] {
    for (std::size_t index = 0; index < dirt_.pieces.size(); ++index) rub(index);
    // Past this check the held picture turns Busy, neither Held nor Free, so later drags, releases
    // and presses pass it by and `finished` runs once.
    if (!isClean()) return;
    set(held, State::Busy);
    room.arrows().hide();
    room.jobBar().setPercent(100);
    loop.stop();
    finished();
  };
  onReturn = [this, &room] {
    for (std::size_t index = 0; index < dirt_.pieces.size(); ++index) {
      if (!isDone(dirt_.pieces[index])) room.arrows()[index].show();
    }
  };
}

void RubTool::present(float arrowsAbove) {
  play(slideSound);
  arrived();
  // The arrows must be placed before the hints start, because bounce takes the spot where each one
  // stands as its resting place.
  room.pointAt(dirt_.pieces, arrowsAbove);
  room.startHints();
}

void RubTool::rub(std::size_t index) {
  Sprite& piece = dirt_.pieces[index];
  if (isDone(piece) || !room.hitBox().meets(piece)) return;
  room.arrows()[index].hide();
  // From 255 with a fade of 2, the 126th rub leaves 3, and the 127th marks the piece done.
  const bool dirtLeft = piece.opacity() >= 5;
  showParticle(dirtLeft);
  if (dirtLeft) {
    loop.resume();
    piece.setOpacity(piece.opacity() - dirt_.fade);
    room.jobBar().raise(dirt_.share);
  } else {
    loop.pause();
    markDone(piece);
    room.praise(piece.position());
  }
}

bool RubTool::isClean() const {
  return dirt_.enough ? room.jobBar().percent() >= *dirt_.enough : std::ranges::all_of(dirt_.pieces, isDone);
}

Action RubTool::landing() {
  return sequence(sound(flyBackSound), call([this] { putDown(); }));
}

Action RubTool::clearing(AnyStep tearDown) {
  return sequence(call([this] { room.progressBar(TrayRoom::Progress::Out); }), room.tearDown(tearDown));
}

void RubTool::endLikeBrush(AnyStep tearDown, const Action& then, std::optional<Vec2> home) {
  held.stopActions();
  held.run(backIn(moveTo(0.5s, home.value_or(room.hintStart()))), landing(), room.celebrating(midRoom), wait(1s),
           clearing(tearDown), then);
}

// Two chains run side by side: the tool lands after 0.8 s, the room celebrates at 1.2 s and sets
// up `next` at 1.9 s.
void RubTool::endLikeWebRemover(AnyStep tearDown, AnyStep next) {
  held.run(wait(0.5s), moveTo(0.3s, room.hintStart()), landing());
  room.run(wait(1.2s), room.celebrating(lowerRight), clearing(tearDown), wait(0.7s), room.setUp(next));
}

}  // namespace rooms
