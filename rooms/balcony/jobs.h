/*
 * Makes the balcony's jobs, each behind a function that returns it as an owned Job, so callers
 * need not know the concrete classes. The jobs work on the one Scenery passed in, which must
 * outlive them. The list follows the steps: Gold begins at 81, Paint at 86 and Diamonds at 114.
 */
#pragma once

#include "rooms/balcony/scenery.h"
#include "rooms/balcony/steps.h"

namespace rooms::balcony {

using BalconyJob = JobIn<Scenery>;

std::unique_ptr<Job> makeTrash(Scenery& scenery);
std::unique_ptr<Job> makeFlies(Scenery& scenery);
std::unique_ptr<Job> makeSpray(Scenery& scenery);
std::unique_ptr<Job> makeCleaner(Scenery& scenery);
std::unique_ptr<Job> makeCrockery(Scenery& scenery);
std::unique_ptr<Job> makeGlue(Scenery& scenery);
std::unique_ptr<Job> makeToyBox(Scenery& scenery);
std::unique_ptr<Job> makeChairLeg(Scenery& scenery);
std::unique_ptr<Job> makeNuts(Scenery& scenery);
std::unique_ptr<Job> makeHammer(Scenery& scenery);
std::unique_ptr<Job> makeCement(Scenery& scenery);
std::unique_ptr<Job> makeGold(Scenery& scenery);
std::unique_ptr<Job> makePaint(Scenery& scenery);
std::unique_ptr<Job> makeGarland(Scenery& scenery);
std::unique_ptr<Job> makeSeeds(Scenery& scenery);
std::unique_ptr<Job> makeWatering(Scenery& scenery);
std::unique_ptr<Job> makeDiamonds(Scenery& scenery);
std::unique_ptr<Job> makeCarpet(Scenery& scenery);

}  // namespace rooms::balcony
