/*
 * Puts the first room together from a table of jobs and a table of celebrations. The constructor
 * gives the celebrations to the base class, and init then preloads a few sounds and starts the
 * jobs on the shared scenery. The jobs themselves are known here only by their maker functions.
 */
#include "rooms/gate/gate.h"

#include "rooms/gate/jobs.h"

namespace rooms::gate {
namespace {

// The order matters, as jobs build on what earlier ones left behind: the rabbit's sound that
// makeHole's job starts is stopped by makeCarrot's. The array's type is deduced, so the makers
// must all have the same signature.
constexpr std::array jobs{makeCreepers, makeLeaves,   makeDirt,   makePaint,   makeOldPanes, makeNewPanes,
                          makeSpray,    makeTowel,    makeAxe,    makeHole,    makeSoap,     makeShower,
                          makeDryer,    makeOintment, makeCotton, makeHaircut, makeCarrot,   makeRiver,
                          makeGrass,    makeWheel,    makeSeeds,  makeWand,    makeOil,      makeFire};

// A step with its burst and, where there is one, a sound cue. Steps such as PotsSown and GrassCut
// are absent because their jobs schedule a burst for each pot or tuft themselves.
constexpr auto celebrations = std::to_array<StepCelebration>({
    {Step::LeavesSwept, celebration({374.4, 187.5}), toolChanges},
    {Step::WallPainted, celebration({392.4, 665.2}), toolLeaves},
    {Step::LeftPaneBroken, celebration({322.8, 648.1}, 0.25)},
    {Step::RightPaneBroken, celebration({432, 657.1}, 0.25)},
    {Step::LeftGlassSet, celebration({324, 652.6}, 0.25), toolChanges},
    {Step::RightGlassSet, celebration({430.8, 654.4}, 0.25), toolChanges},
    {Step::WindowDry, celebration({699.6, 628.3}, 0.5)},
    {Step::GroundChopped, celebration({378, 116.3}), toolChanges},
    {Step::FirstDig, celebration({223.6, 96.5}, 0.25)},
    {Step::SecondDig, celebration({117.6, 119}, 0.5)},
    {Step::ThirdDig, celebration({112.8, 153.2}, 0.5), toolChanges},
    {Step::RabbitSoaped, celebration({350.4, 525.5}), toolChanges},
    {Step::RabbitRinsed, celebration({350.4, 525.5}), toolChanges},
    {Step::RabbitDry, celebration({350.4, 525.5}), toolChanges},
    {Step::HairCut, celebration({336, 754.5}, 0.5), toolChanges},
    {Step::RabbitFed, celebration({390, 461.5}, 0.5), toolLeaves},
    {Step::RiverFilling, celebration({320, 110})},
    {Step::DoorOpen, celebration({384, 612}), toolComes},
    {Step::LampFilled, celebration({379.2, 741}, 0.5), toolChanges},
});

}  // namespace

std::unique_ptr<Scene> Gate_View::createScene() { return sceneOf<Gate_View>(); }

// The scenery member is built after the base class and before this body runs, so init can hand it
// to the jobs.
Gate_View::Gate_View() : StepRoom(1, celebrations) { init(); }

void Gate_View::init() {
  for (const char* file : {"Cave_Birds.mp3", "magic_1.mp3", "fire_burning_new.mp3", "dropk.mp3"}) audio().preload(file);
  begin(jobs, scenery_);
}

}  // namespace rooms::gate
