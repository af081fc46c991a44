/*
 * Builds room 6 from a list of job factories and a table of celebrations. The constructor gives
 * the table to StepRoom, then init passes the factories and the scenery to begin. The jobs work on
 * that one Scenery, so what one job leaves open or in place is there for a later one.
 */
#include "rooms/balcony/balcony.h"

#include "rooms/balcony/jobs.h"

namespace rooms::balcony {
namespace {

// The chair factories must keep their order: makeChairLeg opens the close-up of the chair,
// makeNuts leaves two loose nuts in it, and makeHammer drives those home and closes it.
constexpr std::array jobs{makeTrash,  makeFlies,    makeSpray, makeCleaner,  makeCrockery, makeGlue,
                          makeToyBox, makeChairLeg, makeNuts,  makeHammer,   makeCement,   makeGold,
                          makePaint,  makeGarland,  makeSeeds, makeWatering, makeDiamonds, makeCarpet};

/// A new card over the toy box gets no praise: the toy that has just gone in has had it.
constexpr Burst newCard{.file = "Gen_Par.plist", .at = {97.2, 540.8}, .scale = 0.5, .sound = sparkleSound};
constexpr Burst atFirstNut = celebration({390.4, 650.8}, 0.25);
constexpr Burst atLowerMould = celebration({388.8, 367.8}, 0.5);
constexpr Burst atUpperMould = celebration({391.2, 529.1}, 0.5);

constexpr auto celebrations = std::to_array<StepCelebration>({
    {Step::CupSet, celebration({531.6, 252.4}, 0.25)},
    {Step::SaucerWhole, celebration({402, 510.2})},
    {Step::BoxOpened, newCard},
    {Step::TeddyPacked, newCard},
    {Step::BallPacked, newCard},
    {Step::DrumPacked, newCard},
    {Step::TrainPacked, newCard},
    {Step::DuckPacked, newCard},
    {Step::BoxClosed, celebration({97.2, 422.8}, 0.5)},
    {Step::ChairUnfolded, celebration({286.8, 569.7})},
    {Step::LegFitted, celebration({441.6, 462.4}), toolChanges},
    {Step::FirstNutFitted, atFirstNut, toolComes},
    {Step::SecondNutFitted, atFirstNut, toolComes},
    {Step::FirstBlows, atFirstNut},
    {Step::SecondBlows, atFirstNut},
    {Step::LowerMouldSet, atLowerMould},
    {Step::UpperMouldSet, atUpperMould},
    {Step::UpperMouldLeaving, atUpperMould},
    {Step::LowerMouldLeaving, atLowerMould},
    {Step::PillarPainted, celebration({397.2, 550.8})},
    {Step::Sowing, celebration({396, 335.3}, 0.5)},
    {Step::Watering, celebration({385.2, 540.8})},
    {Step::DiamondsSet, celebration({404.4, 617.5})},
});

}  // namespace

std::unique_ptr<Scene> Balcony_View::createScene() { return sceneOf<Balcony_View>(); }

Balcony_View::Balcony_View() : StepRoom(6, celebrations) { init(); }

// Runs in the constructor's body, when both the StepRoom base and scenery_ have been built.
void Balcony_View::init() { begin(jobs, scenery_); }

}  // namespace rooms::balcony
