/*
 * Turns a room's touches into calls to the handlers that its jobs registered, and keeps the jobs
 * themselves in a chain. The step counter ties the two together: handlers test it to see whether a
 * touch concerns them, and timers set it when the child may go on. Bursts, sounds and praise run
 * from timers as well, so a celebration goes by the step that holds when its timer fires. Jobs,
 * handlers and timers keep references to one another, so what they refer to must live as long as
 * they can still be called.
 */
#include "rooms/framework/step_room.h"

#include <array>

namespace rooms {
namespace {

constexpr std::array praises{"amezing123.mp3",   "awesome123.mp3", "fantastic123.mp3", "wonderful123.mp3",
                             "fantastic123.mp3", "great123.mp3",   "perfect123.mp3",   "well_done123.mp3"};

constexpr Burst finale{.file = "View_End.plist", .at = screenCentre, .sound = sparkleSound, .praiseAfter = 0.25s};

}  // namespace

// The celebrations are kept as a span, not copied, so the table passed in must outlive the room.
StepRoom::StepRoom(int number, std::span<const StepCelebration> celebrations)
    : Room(number),
      rendomsound([] { play(praises[randomNumber() % praises.size()]); }),
      Etc_Method([this] { celebrateStep(); }),
      View_End_Method([this] {
        burst(finale);
        play("cheer.mp3");
        play("Claping.mp3");
      }),
      celebrations_(celebrations) {
  for (const char* file : {"cheer.mp3", "Claping.mp3", "pour_water.mp3"}) audio().preload(file);
}

Sprite& StepRoom::addButtons(const Buttons& buttons) {
  Sprite& next = Room::addButtons(buttons);
  next.run(pulse(0.9, 1));
  return next;
}

Sprite& StepRoom::addMoreButton(Vec2 at) {
  Sprite& more = sprite("Morepck.png", at, {.z = 100});
  more.run(pulse(0.7, 0.8));
  return more;
}

// With a delay of 2s, the button slides from 2s to 3s, the cheering starts at 2s and the praise
// follows at 2.25s.
void StepRoom::endAfter(Seconds delay, Vec2 buttonsWay) {
  nextButton().run(wait(delay), moveBy(1s, buttonsWay));
  schedule(View_End_Method, delay);
}

// The previous job is linked before the pointer is moved into the list, since `job` is null
// afterwards. The last job's `next_` stays null, so that job must not hand over.
void StepRoom::lineUp(std::unique_ptr<Job> job) {
  if (!jobs_.empty()) jobs_.back()->next_ = job.get();
  jobs_.push_back(std::move(job));
}

// Needs at least one job in the list, because `front()` of an empty vector is undefined.
void StepRoom::callFirstJob() {
  hint_.addPointer();
  schedule(ToolCome_Sound, 0.01s);
  jobs_.front()->arrive(0s);
}

void StepRoom::stepAfter(Seconds delay, AnyStep step) {
  after(delay, [this, step] { setStep(step); });
}

void StepRoom::awaitDrag(Seconds delay, AnyStep waiting, Vec2 from, Vec2 to) {
  hint_.dragAfter(delay, from, to);
  stepAfter(delay + 0.1s, waiting);
}

void StepRoom::awaitTap(Seconds delay, AnyStep waiting, Vec2 at) {
  hint_.tapAfter(delay, at);
  stepAfter(delay + 0.1s, waiting);
}

void StepRoom::onPress(std::function<void(Vec2)> handler) { pressHandlers_.push_back(std::move(handler)); }

// The step moves on first, so a second press no longer matches, and a step that `tapped` sets
// itself is the one that stays. `target` is held by reference and must outlive the handler.
void StepRoom::onTap(AnyStep waiting, const Node& target, Callback tapped) {
  onPress([this, waiting, &target, tapped = std::move(tapped)](Vec2 point) {
    if (!isAt(waiting) || !target.contains(point)) return;
    setStep(waiting.next());
    hint_.dismiss();
    tapped();
  });
}

void StepRoom::onDrag(std::function<void(const Touch&)> handler) {
  moveHandlers_.push_back({std::move(handler), false});
}

void StepRoom::onProgress(Callback test) {
  moveHandlers_.push_back({[test = std::move(test)](const Touch&) { test(); }, true});
}

void StepRoom::onRelease(Callback handler) { releaseHandlers_.push_back(std::move(handler)); }

void StepRoom::press(Vec2 point) {
  eventEnded_ = false;
  for (const auto& handle : pressHandlers_) {
    if (!eventEnded_) handle(point);
  }
}

void StepRoom::drag(const Touch& touch) {
  eventEnded_ = false;
  for (const MoveHandler& handler : moveHandlers_) {
    if (!eventEnded_) handler.handle(touch);
  }
}

// The completion tests get a touch that has not moved, with both points alike. They run before the
// release handlers, which therefore find whatever step a test has just set.
void StepRoom::release(Vec2 point) {
  for (const MoveHandler& handler : moveHandlers_) {
    if (handler.alsoOnRelease) handler.handle({point, point});
  }
  for (const Callback& handle : releaseHandlers_) handle();
}

// `burst.at` is a place on the screen when the origin is left out, and an offset from it
// otherwise: origin {100, 50} and `at` {10, 20} give {110, 70}.
Emitter& StepRoom::burst(const Burst& burst, Vec2 origin) {
  const Look look{.scale = burst.scale, .z = burst.z};
  Emitter& first = emitter(burst.file, origin + burst.at, look);
  if (burst.secondFile != nullptr) emitter(burst.secondFile, origin + burst.at, look);
  if (burst.sound != nullptr) play(burst.sound);
  if (burst.praiseAfter) schedule(rendomsound, *burst.praiseAfter);
  return first;
}

// The burst's address names the timer, and the burst is read only when the time comes. It must
// therefore stay where it is until then, and only the same object, not an equal copy, can cancel
// it.
void StepRoom::schedule(const Burst& burst, Timing timing) {
  scheduler().schedule(&burst, timing, [this, &burst] { this->burst(burst); });
}

void StepRoom::schedule(const Burst& burst, Timing timing, const Node& origin) {
  scheduler().schedule(&burst, timing, [this, &burst, &origin] { this->burst(burst, origin.position()); });
}

// The loop does not stop at the first match, so several entries for one step are all shown. A step
// without an entry passes in silence.
void StepRoom::celebrateStep() {
  for (const StepCelebration& entry : celebrations_) {
    if (!isAt(entry.step)) continue;
    burst(entry.burst);
    if (entry.tools.backAfter) schedule(ToolBack_Sound, *entry.tools.backAfter);
    if (entry.tools.comeAfter) schedule(ToolCome_Sound, *entry.tools.comeAfter);
  }
}

}  // namespace rooms
