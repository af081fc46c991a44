/*
 * Builds the bird room from parts defined elsewhere: the constructor hands the step celebrations
 * to the base class, starts a repeating sound and then passes the job factories to begin(). The
 * scenery they work on is a member, so it is fully built before init() runs.
 */
#include "rooms/parrot/parrot.h"

#include "rooms/parrot/jobs.h"

namespace rooms::parrot {
namespace {

constexpr Cue Parrot_Sound{"parrot.mp3"};

// Listed in the order in which Step numbers their groups of steps.
constexpr std::array jobs{makeSponge,   makePipe,    makeKey,   makeLeaves, makeDust,
                          makeGermHunt, makeFeeding, makeDress, makeCrown};

constexpr auto celebrations = std::to_array<StepCelebration>({
    {Step::Foamed, celebration({402, 493.97}), toolChanges},
    {Step::Rinsed, celebration({402, 493.97}), toolChanges},
    {Step::CageOpening, celebration({630, 329.92}), toolChanges},
    {Step::RightWingClean, celebration({543.6, 530.93}, 0.5), toolChanges},
    {Step::LeftWingClean, celebration({140.4, 562.48}, 0.5), toolChanges},
});

}  // namespace

std::unique_ptr<Scene> Parrot_View::createScene() { return sceneOf<Parrot_View>(); }

Parrot_View::Parrot_View() : StepRoom(7, celebrations) { init(); }

void Parrot_View::init() {
  schedule(Parrot_Sound, every(9s).repeats(999).firstAfter(2s));
  begin(jobs, scenery_);
}

}  // namespace rooms::parrot
