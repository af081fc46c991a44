/*
 * Puts the bedroom together from a list of jobs and the scenery they share, both handed to begin()
 * when the room is made. Reaching certain steps sets off a burst, some from a fixed table and some
 * over a dress's thumb.
 */
#include "rooms/bedroom/bedroom.h"

#include <array>

#include "rooms/bedroom/jobs.h"

namespace rooms::bedroom {
namespace {

// The order of the play: a job's place in this list decides when it comes.
constexpr std::array jobs{makeTrash,       makeFloor, makeWall,    makeFlowerPot, makeLogs,     makeFire,
                          makeMovingShelf, makeDoors, makeCobwebs, makeCabinet,   makeConveyor, makeChandelier};

constexpr auto celebrations = std::to_array<StepCelebration>({
    {Step::LogsLaid, celebration({390, 527.3}), toolChanges},
    {Step::DressesHung, celebration({388.8, 643.6}), toolChanges},
});

constexpr std::array dressShelved{Step::Dress1Shelved, Step::Dress2Shelved, Step::Dress3Shelved,
                                  Step::Dress4Shelved, Step::Dress5Shelved, Step::Dress6Shelved};

}  // namespace

std::unique_ptr<Scene> RoomCleaning_View::createScene() { return sceneOf<RoomCleaning_View>(); }

RoomCleaning_View::RoomCleaning_View() : StepRoom(4, celebrations) { init(); }

void RoomCleaning_View::init() { begin(jobs, scenery_); }

void RoomCleaning_View::celebrateStep() {
  StepRoom::celebrateStep();
  // The index pairs step and thumb: Dress1Shelved belongs to thumbs[0] and Dress6Shelved to
  // thumbs[5], so both lists need the same order. These bursts come on top of those in the table.
  for (std::size_t dress = 0; dress < dressShelved.size(); ++dress) {
    if (isAt(dressShelved[dress])) burst(celebration(shelfLead, 0.5), scenery_.shelf.thumbs[dress].position());
  }
}

}  // namespace rooms::bedroom
