/*
 * Declares what the gate's jobs have in common: their base type, two sound cues, the drip
 * animation and one maker for each job. A maker takes the scenery by reference and gives the
 * caller sole ownership of the new job. The job classes stay private to their own .cpp files, so
 * the room's table needs nothing but these functions.
 */
#pragma once

#include "rooms/gate/scenery.h"
#include "rooms/gate/steps.h"

namespace rooms::gate {

using GateJob = JobIn<Scenery>;

// The digging job schedules this and the carrot job unschedules it, so both must use this one cue.
inline constexpr Cue Rabbit_Sound{"Rabbit_Sound.mp3"};
inline constexpr Cue Drop_Sound{"dropk.mp3"};

/// Lets drops fall from a bottle that is being tipped, one a second.
inline void drip(StepRoom& room, Node& drop, Vec2 from, int count) {
  // The fall takes 0.99s and the jump back up 0.01s, which together keep the drops in time with
  // the sound's one second.
  const Action fall = sequence(show(), moveBy(0.99s, {0, -100}), hide());
  drop.setPosition(from);
  // The first fall stands outside the repeat, hence count - 1 here and below. A count of 4 gives
  // falls starting at 0.5s, 1.5s, 2.5s and 3.5s. The count must be at least 1.
  drop.run(wait(0.5s), fall, repeat(count - 1, moveBy(0.01s, {0, 100}), fall));
  room.schedule(Drop_Sound, every(1s).repeats(count - 1).firstAfter(0.5s));
}

std::unique_ptr<Job> makeCreepers(Scenery& scenery);
std::unique_ptr<Job> makeLeaves(Scenery& scenery);
std::unique_ptr<Job> makeDirt(Scenery& scenery);
std::unique_ptr<Job> makePaint(Scenery& scenery);
std::unique_ptr<Job> makeOldPanes(Scenery& scenery);
std::unique_ptr<Job> makeNewPanes(Scenery& scenery);
std::unique_ptr<Job> makeSpray(Scenery& scenery);
std::unique_ptr<Job> makeTowel(Scenery& scenery);
std::unique_ptr<Job> makeAxe(Scenery& scenery);
std::unique_ptr<Job> makeHole(Scenery& scenery);
std::unique_ptr<Job> makeSoap(Scenery& scenery);
std::unique_ptr<Job> makeShower(Scenery& scenery);
std::unique_ptr<Job> makeDryer(Scenery& scenery);
std::unique_ptr<Job> makeOintment(Scenery& scenery);
std::unique_ptr<Job> makeCotton(Scenery& scenery);
std::unique_ptr<Job> makeHaircut(Scenery& scenery);
std::unique_ptr<Job> makeCarrot(Scenery& scenery);
std::unique_ptr<Job> makeRiver(Scenery& scenery);
std::unique_ptr<Job> makeGrass(Scenery& scenery);
std::unique_ptr<Job> makeWheel(Scenery& scenery);
std::unique_ptr<Job> makeSeeds(Scenery& scenery);
std::unique_ptr<Job> makeWand(Scenery& scenery);
std::unique_ptr<Job> makeOil(Scenery& scenery);
std::unique_ptr<Job> makeFire(Scenery& scenery);

}  // namespace rooms::gate
