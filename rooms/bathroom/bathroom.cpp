/*
 * Puts the room together from two tables: the makers of its jobs, and the bursts that go with its
 * steps. The constructor gives the bursts to the base class, and then init passes the makers and
 * the scenery to begin. The scenery is a member, so it is built after the base and before the
 * constructor's body, and is ready when init runs.
 */
#include "rooms/bathroom/bathroom.h"

#include "rooms/bathroom/jobs.h"

namespace rooms::bathroom {
namespace {

// Some neighbours lean on each other: the petals are strewn in the close-up that the water job
// opened, and the masonry needs the wall that the loose bricks left open. Keep such jobs in this
// order.
constexpr std::array jobs{makeTrash,    makeWallDust, makeSpray,      makeTowel, makePainting, makeWater,
                          makePetals,   makeCandle,   makeCandleFire, makeDrain, makeStains,   makePlug,
                          makeBrushing, makeTracing,  makeCarving,    makeWheel, makeValve,    makeLooseBricks,
                          makeMasonry,  makeTorch,    makeChandelier};

// The table below is built at compile time, so an index that is out of range for guidePlaces stops
// the build.
constexpr StepCelebration overGuide(std::size_t piece, float scale) {
  return {pieceSet(piece), celebration(guidePlaces.at(piece), scale)};
}

// The third entry may be left out, as it is in overGuide. The first five bricks take their burst
// from brickPlaces, while the sixth has a place of its own.
constexpr auto celebrations = std::to_array<StepCelebration>({
    {Step::Spraying, celebration({397.2, 559.8}, 0.5), toolChanges},
    {Step::WindowDry, celebration({397.2, 559.8}), toolChanges},
    {Step::WindowPainted, celebration({620.1, 634.2})},
    {Step::BowlFilling, celebration({399.6, 631.9}), toolChanges},
    {Step::PetalsStrewn, celebration({399.6, 631.9}), toolChanges},
    {Step::CandleSet, celebration({404.4, 672.5}, 0.5), toolChanges},
    {Step::CandleLit, celebration({400.8, 769.8}, 0.5), toolLeaves},
    {Step::TubPlugged, celebration({384, 600}), toolLeaves},
    {Step::StatueBrushed, celebration({403.2, 557.1}), toolChanges},
    {Step::OutlineShown, celebration({403.2, 557.1})},
    {Step::StatueCarved, celebration({404.4, 560.7}), toolChanges},
    overGuide(0, 1),
    overGuide(1, 0.5),
    overGuide(2, 1),
    overGuide(3, 0.5),
    overGuide(4, 0.5),
    overGuide(5, 0.5),
    overGuide(6, 0.5),
    overGuide(7, 0.5),
    overGuide(8, 0.5),
    overGuide(9, 0.5),
    {Step::WheelWhole, celebration({384, 600})},
    {Step::ValveComing, celebration({166.8, 162.3})},
    {Step::TubFull, celebration({384, 200})},
    {Step::LowBrickFalling, celebration({506.4, 543.5}), toolComes},
    {Step::Brick1Laid, celebration(brickPlaces[0], 0.5)},
    {Step::Brick2Laid, celebration(brickPlaces[1], 0.5), toolComes},
    {Step::Brick3Laid, celebration(brickPlaces[2], 0.5)},
    {Step::Brick4Laid, celebration(brickPlaces[3], 0.5)},
    {Step::Brick5Laid, celebration(brickPlaces[4], 0.5), toolComes},
    {Step::Brick6Laid, celebration({406.8, 588.6}), toolChanges},
    {Step::CrackMended, celebration({384, 588.6}), toolLeaves},
});

}  // namespace

std::unique_ptr<Scene> Bath_View::createScene() { return sceneOf<Bath_View>(); }

Bath_View::Bath_View() : StepRoom(5, celebrations) { init(); }

void Bath_View::init() { begin(jobs, scenery_); }

}  // namespace rooms::bathroom
