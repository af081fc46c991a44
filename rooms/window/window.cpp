/*
 * Sets up a room from two tables: the factories of its jobs and the celebrations for its steps.
 * The base class receives the celebrations with the room number, and the jobs follow through
 * begin(), together with the scenery. That split fits the order of construction: the base first,
 * then scenery_, then the constructor's body.
 */
#include "rooms/window/window.h"

#include <array>

#include "rooms/window/jobs.h"

namespace rooms::window {
namespace {

// The array's type is deduced, so each factory must have the same signature.
constexpr std::array jobs{makeAxe,       makePillar,      makeHammering, makeCement,     makeTiles,
                          makeVine,      makeDirt,        makeWallPaint, makeRoofCement, makeRoofTiles,
                          makeRoofPaint, makeFlowerCatch, makePlanting,  makeRiver};

// Rows without a third value leave that field at its default.
constexpr auto celebrations = std::to_array<StepCelebration>({
    {Step::TreeFalling, celebration({231.6, 568.8}), toolChanges},
    {Step::PillarLifted, celebration({325.2, 288.5})},
    {Step::TilesBroken, celebration({406.8, 421}), toolChanges},
    {Step::FirstCoat, celebration({391.2, 412.8}, 0.25)},
    {Step::SecondCoat, celebration({391.2, 412.8}, 0.25)},
    {Step::CementSmoothed, celebration({391.2, 412.8}, 0.5), toolChanges},
    {Step::TilesSet, celebration({406.8, 420.1})},
    {Step::VineCut, celebration({597.6, 663.4}, 0.5), toolChanges},
    {Step::WallPainted, celebration({579.6, 487.7}), toolLeaves},
    {Step::RoofPainted, celebration({535.2, 935.7})},
    {Step::RiverClean, celebration({292.8, 402})},
});

}  // namespace

std::unique_ptr<Scene> Window_View::createScene() { return sceneOf<Window_View>(); }

Window_View::Window_View() : StepRoom(2, celebrations) { init(); }

void Window_View::init() { begin(jobs, scenery_); }

}  // namespace rooms::window
