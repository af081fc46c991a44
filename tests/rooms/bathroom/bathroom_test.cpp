/*
 * Tests room 5 by touch, from a whole playthrough down to single moments. Most tests play to a
 * named step, make a few touches of their own, and look at the step, the pictures and the loops
 * that result. The painting tests also read the marks on the canvas of the window's close-up,
 * which shows what a stroke really left behind.
 */
#include "engine/drawing.h"
#include "rooms/bathroom/steps.h"
#include "tests/rooms/room_test.h"

namespace rooms::bathroom {
namespace {

constexpr Vec2 firstThumbnail{184, 100};
constexpr Vec2 paneMiddle{386, 586};

class Bathroom : public RoomTest {
 protected:
  Bathroom() : RoomTest(5) {}

  // Finds the canvas by its type among the nodes that share a parent with the window's picture, so
  // the close-up must be open. The result refers to the canvas's own list, which changes with
  // later strokes; keep its size, not the reference, to compare before and after.
  const std::vector<Mark>& paint() const {
    const auto nodes = drawingOrder(*sprite("window_popup_uppck.png").parent());
    const auto canvas = std::ranges::find_if(nodes, [](Node* node) { return dynamic_cast<Drawing*>(node) != nullptr; });
    return dynamic_cast<Drawing&>(**canvas).marks();
  }

  // Ten units sideways and a release. With a paint chosen this leaves ten marks, and without one
  // it leaves none.
  void stroke() {
    pull(paneMiddle, paneMiddle + Vec2{10, 0});
    game.up();
  }
};

TEST_F(Bathroom, IsFinishedByTouchesThroughEveryStep) {
  player->finish();

  const std::vector<int> steps = game.steps();
  std::vector<int> unwritten;
  // Collects the numbers from 1 to 177 that the room never wrote as a step; order and repeats play
  // no part.
  for (int value = 1; value <= 177; ++value) {
    if (std::ranges::count(steps, value) == 0) unwritten.push_back(value);
  }
  EXPECT_THAT(unwritten, ElementsAre(1, 16, 17, 18, 20, 21, 22, 23, 24, 38, 39, 40, 73, 74));
  EXPECT_EQ(game.room()->nextButton().position(), (Vec2{173, 955.5}));
  EXPECT_EQ(timesPlayed("Button_Drop_Sound.mp3"), 68);
}

TEST_F(Bathroom, BusyStepsLastAsLongAsWhatTheyShow) {
  player->finish();

  // A step, the one that follows it and the seconds between them. The entries 19 to 25 and 37 to
  // 41 jump over numbers that the test above lists as unwritten.
  expectPauses({{2, 3, 3.1},     {5, 6, 3.1},     {10, 11, 6.1},   {13, 14, 3.1},   {19, 25, 2.1},   {29, 30, 5.8},
                {32, 33, 5.1},   {37, 41, 2.6},   {46, 47, 6.1},   {56, 57, 4.6},   {59, 60, 3.1},   {62, 63, 2.6},
                {67, 68, 3.1},   {76, 77, 1.1},   {79, 80, 3.1},   {85, 86, 6.1},   {118, 119, 3.1}, {123, 124, 3.6},
                {131, 132, 3.1}, {137, 138, 3.6}, {140, 141, 1.1}, {143, 144, 4.6}, {146, 147, 2.1}, {161, 162, 2.1},
                {164, 165, 3.1}, {167, 168, 3.1}, {176, 177, 4.6}});
}

TEST_F(Bathroom, SurvivesMashing) { expectToSurviveMashing(); }

TEST_F(Bathroom, StrandsNothing) { expectToStrandNothing(); }

TEST_F(Bathroom, HintsLeadOn) { expectHintsToLeadOn(); }

TEST_F(Bathroom, AToolGrabbedAgainOnItsWayHomeStaysInTheHand) {
  struct Case {
    Step waiting;
    Vec2 iconAt;
    std::string icon;
    std::string held;
  };
  for (const auto& [waiting, iconAt, icon, held] : {Case{Step::PenWaiting, {270, 105}, "marker_thumb", "marker_youse"},
                                                    {Step::TrowelWaiting, {302, 105}, "handel_thumb", "handel_youse1"},
                                                    {Step::TorchWaiting, {205, 58}, "pipe_Thumb", "pipe_use"}}) {
    playTo(waiting);
    pull(iconAt, {700, 200});
    game.up();
    // Taken again with no time in between, while the first release is still being played out. The
    // second that follows gives that flight time to end, and it must not put the icon back or take
    // the tool away.
    pull(iconAt, {690, 200});
    game.wait(1s);
    EXPECT_TRUE(isShown(held)) << held;
    EXPECT_FALSE(isShown(icon)) << icon;
    EXPECT_FALSE(isShown("pointer")) << held;
  }
}

TEST_F(Bathroom, ThePenComesBackIntoReachFromWhereItCannotBeFound) {
  const Vec2 rests{325.2, 378.6};
  // The pointer aims at where the finger must be, not the pen's tip: (308.6, 403.4) for a dot at
  // (213.6, 353.4).
  const Vec2 fingerOnSecondDot = Vec2{213.6, 353.4} + Vec2{95, 50};
  for (const Vec2 spot : {Vec2{0, 0}, Vec2{768, 1024}, Vec2{72, 955.5}, Vec2{-600, 500}}) {
    SCOPED_TRACE(testing::Message() << spot.x << ", " << spot.y);
    // Opened afresh for each spot, because the round before played the room to its end.
    game.open("5");
    playTo(Step::Tracing);
    game.up();
    pull(rests, spot);
    game.up();
    game.wait(0.6s);
    EXPECT_THAT(sprite("marker_yousepck.png"), StandsAt(rests));
    const Sprite& pointer = sprite("pointerpck.png");
    EXPECT_TRUE(pointer.isVisible());
    // Runs until the hint hides itself, so the position read next is its last one. The limit of
    // 200 frames keeps a hint that never ends from hanging the test.
    for (int frame = 0; frame < 200 && pointer.isVisible(); ++frame) game.frame();
    EXPECT_THAT(pointer, StandsAt(fingerOnSecondDot)) << "where the hint's glide ends";

    // The room must still be playable to its end after the pen has come back.
    player->finish();
  }
  // Let go where it can be seen and taken, it stays.
  game.open("5");
  playTo(Step::Tracing);
  game.up();
  pull(rests, {600, 600});
  game.up();
  game.wait(1s);
  EXPECT_THAT(sprite("marker_yousepck.png"), StandsAt(Vec2{600, 600}));
  EXPECT_FALSE(isShown("pointer"));
}

TEST_F(Bathroom, AToolCaughtInFlightKeepsItsHome) {
  playTo(Step::SpongeWaiting);
  const Sprite& sponge = sprite("wall_Cleanerpck.png");
  pull(sponge.position(), {740, 200});
  game.up();
  game.wait(0.1s);
  pull({760, 205}, {700, 250});
  // Makes sure that the flying sponge really was caught; without that, the check of its home would
  // prove nothing.
  ASSERT_TRUE(isAt(Step::SpongeInHand));
  game.up();
  game.wait(0.5s);
  EXPECT_EQ(sponge.position(), (Vec2{106.8, 73.6}));
}

TEST_F(Bathroom, NoStainIsCelebratedAfterTheTubIsClean) {
  playTo(Step::TubClean);
  // The count so far includes the stains already cleaned, so only a change in it matters.
  const long sparkles = timesPlayed(sparkleSound);
  scrub(paneMiddle, 3);
  EXPECT_EQ(timesPlayed(sparkleSound), sparkles);
  EXPECT_FALSE(isShown("tub_drit"));
}

TEST_F(Bathroom, TheIndicatorsHeightPicksThePaint) {
  playTo(Step::Painting);
  stroke();
  // No paint has been chosen yet, so the stroke leaves nothing.
  EXPECT_THAT(paint(), IsEmpty());

  tap(firstThumbnail);
  for (const auto& [height, colour] :
       {std::pair<float, Colour>{630, {0, 255, 0}}, {550, {0, 253, 255}}, {100, {255, 0, 0}}, {400, {255, 0, 70}}}) {
    const std::size_t before = paint().size();
    // The indicator stays where the last round left it, so its place is looked up each time.
    pull(sprite("indicatorpck.png").position(), {300, height});
    game.up();
    stroke();
    EXPECT_EQ(paint().size(), before + 10);
    EXPECT_EQ(paint().back().colour, colour) << height;
  }
  // A second tap on the same thumbnail wipes the pane.
  tap(firstThumbnail);
  EXPECT_THAT(paint(), IsEmpty());
}

TEST_F(Bathroom, ThePaintsSoundEndsWithThePainting) {
  playTo(Step::Painting);
  for (const Vec2 thumbnail : {firstThumbnail, Vec2{609, 100}}) {
    pull(thumbnail, paneMiddle);
    EXPECT_THAT(game.audibleLoops(), ElementsAre("paint_soundk.mp3"));
    game.up();
    // Still one loop after the second thumbnail: changing the paint must not start another on top.
    EXPECT_EQ(game.loopCount(), 1);
  }
  game.key();
  tap(players::popupNo);
  EXPECT_THAT(game.audibleLoops(), IsEmpty());

  // The corner of the button that is nearest to the fifth thumbnail.
  const std::size_t marks = paint().size();
  pull({657, 150}, paneMiddle);
  EXPECT_TRUE(isAt(Step::WindowPainted));
  // The touch went to the button and not to the thumbnail beside it, so no paint was added.
  EXPECT_EQ(paint().size(), marks);
  EXPECT_THAT(game.audibleLoops(), IsEmpty());
}

TEST_F(Bathroom, TheWaterStopsOnTheMoveThatFillsTheTub) {
  playTo(Step::ValveWaiting);
  game.down({166, 161});
  scrub({166, 161}, 179);
  // The water still runs after all this scrubbing, so the single move below is the one that fills
  // the tub. No time passes between that move and the checks: the sound must stop within it.
  EXPECT_THAT(game.audibleLoops(), ElementsAre("water_fill.mp3"));
  game.move({100, 100});
  EXPECT_TRUE(isAt(Step::TubFull));
  EXPECT_THAT(game.audibleLoops(), IsEmpty());
}

TEST_F(Bathroom, TheTorchWorksWhereItsHintEnds) {
  playTo(Step::TorchWaiting);
  game.down({205, 58});
  scrub({380.4, 547.2}, 245);
  EXPECT_TRUE(isAt(Step::CrackMended));
}

TEST_F(Bathroom, TheFourthWickEndsTheRoomInTheSameMove) {
  playTo(Step::LastFlameWaiting);
  for (const float wick : {620.0f, 163.0f, 523.0f, 264.0f}) {
    game.wait(3.2s);
    // The finger goes 55 to the right of the wick: 675 for the one at 620.
    pull({518, 96}, {wick + 55, 650});
    game.up();
  }
  game.wait(5s);
  EXPECT_THAT(lastSteps(4), ElementsAre(174, 175, 176, 177));
}

TEST_F(Bathroom, TheChandelierInTheRoomBurnsAsItsCloseUpLeftIt) {
  playTo(Step::ChandelierWaiting);
  EXPECT_TRUE(game.shown("firepck.png").empty());

  player->finish();
  // Its four candles in the room: the close-up's own have closed with it.
  EXPECT_EQ(game.shown("firepck.png").size(), 4U);
}

}  // namespace
}  // namespace rooms::bathroom
