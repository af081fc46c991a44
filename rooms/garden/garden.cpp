/*
 * Sets up the garden as a list of jobs played on one shared scenery, and a table of the bursts
 * that celebrate its steps. The constructor hands the table to StepRoom, and init passes the jobs
 * and the scenery to begin. celebrateStep makes one exception, for the eggs in the bowl.
 */
#include "rooms/garden/garden.h"

#include "rooms/garden/jobs.h"

namespace rooms::garden {
namespace {

// The order matters: Watering fades the seeds that Sowing shows, and EggsBack brings in the bowl
// that EggsOut sends off.
constexpr std::array jobs{makeSweeping, makeRaking,    makeLeafPile, makeDigging,  makeSowing,  makeWatering,
                          makeAlgae,    makeNetting,   makeFeeding,  makeFishBack, makeEggsOut, makeApples,
                          makeCobwebs,  makeHouseDust, makePainting, makeEggsBack, makeHoney};

constexpr Burst overTheBeds = celebration({404.4, 370.5});

constexpr auto celebrations = std::to_array<StepCelebration>({
    {Step::LeavesRaked, celebration({390, 581.4}), toolChanges},
    {Step::PileBinned, celebration({100.8, 168.6}, 0.25), toolChanges},
    {Step::BedsDug, overTheBeds, toolChanges},
    {Step::BedsSown, overTheBeds, toolChanges},
    {Step::FlowersGrowing, overTheBeds, toolChanges},
    {Step::AlgaeGone, celebration({373.2, 553.5}), toolChanges},
    {Step::FishInBowl, celebration({343.2, 529.1}), toolChanges},
    {Step::FishFed, celebration({319.2, 541.7}, 0.5), toolChanges},
    {Step::FishBack, celebration({685.2, 614.8}, 0.5)},
    {Step::HouseDusted, celebration({397.2, 750.9}), toolChanges},
    {Step::EggsInNest, celebration({386.4, 232.6}), toolChanges},
});

}  // namespace

std::unique_ptr<Scene> Garden_View::createScene() { return sceneOf<Garden_View>(); }

Garden_View::Garden_View() : StepRoom(3, celebrations) { init(); }

void Garden_View::init() { begin(jobs, scenery_); }

void Garden_View::celebrateStep() {
  if (!isAt(Step::EggsInBowl)) return StepRoom::celebrateStep();
  // No local z would lift this one over the eggs.
  Emitter& stars = burst(celebration({639.6, 100.1}, 0.5));
  stars.setZ(0);
  stars.setGlobalZ(overTheEggs);
  // This branch skips the base method, so it has to cue the tool change itself.
  cueToolChange();
}

}  // namespace rooms::garden
