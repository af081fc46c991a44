/*
 * Plays the piano room, number 9, by touch, from the cleaning to the keys that sound at the end.
 * arriveAt brings the room to a step with its tools in place, and bringTool carries the current
 * tool to a spot with the extra move its hit box needs. Many tests are about things that outlast
 * their moment: a flight home after a new grasp, an arrow's bounce, a sound loop after a popup.
 * Two others show a false tap hand through the room's own head-up sprites and expect the hint
 * follower to report it.
 */
#include <algorithm>
#include <vector>

#include "app/globals.h"
#include "rooms/framework/tray_room/states.h"
#include "rooms/piano/steps.h"
#include "tests/rooms/room_test.h"

namespace rooms::piano {
namespace {

constexpr Vec2 toolRest{380, 95};
// Far enough from the work to clean or fill nothing, so a tool held here is simply in hand.
constexpr Vec2 besideEverything{720, 60};

class PianoRoom : public RoomTest {
 protected:
  PianoRoom() : RoomTest(9) {}

  /// Plays until the step's tools have slid in.
  void arriveAt(Step target) {
    playTo(target);
    // A finger left down by the player would get in the way of the test's own first touch.
    if (game.isPressed()) game.up();
    game.wait(2.2s);
  }
  /// The hit box trails by one move, so a tool needs two to reach anything.
  void bringTool(Vec2 to) {
    pull(toolRest, to);
    // One unit to the side is enough: it counts as a move, and the hit box catches up with the
    // place the pull ended at.
    game.move(to + Vec2{1, 0});
  }
};

TEST_F(PianoRoom, PlaysThroughAndClosesTheRing) {
  player->finish();
  // Step 7 is not entered on this way through.
  EXPECT_THAT(game.steps(), ElementsAre(1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16));
  EXPECT_THAT(game.audibleLoops(), IsEmpty());
  EXPECT_EQ(game.shown("QZ_P9_Objects_Thomb").size(), 9);

  tap({324, 973.5});
  game.wait(2s);
  // The ninth room leads back to the first, so the count starts again at 1 instead of going on to
  // 10.
  EXPECT_EQ(app::level_count, 1);
  EXPECT_EQ(game.sceneName(), "loading");
}

TEST_F(PianoRoom, SurvivesMashing) { expectToSurviveMashing(); }

TEST_F(PianoRoom, StrandsNothing) { expectToStrandNothing(); }

TEST_F(PianoRoom, HintsLeadOn) { expectHintsToLeadOn(); }

// A tap hand shown where nothing answers must be reported, and the rest of the room still followed.
TEST_F(PianoRoom, TheHintFollowerReportsATapHandOverNothing) {
  game.wait(1.5s);
  Sprite& hand = dynamic_cast<TrayRoom&>(*game.room()).headUp().tapHand;
  hand.setPosition(besideEverything);
  hand.show();
  // The hand has to hide itself, because no touch in the room answers it.
  hand.run(sequence(wait(1s), hide()));  // or the room's player taps it for ever
  EXPECT_THAT(players::followHints(game), ElementsAre("1: points at nothing"));
}

// A tap hand over the clear corner of the box's picture points at nothing a child can see there, though the box
// answers.
TEST_F(PianoRoom, TheHintFollowerReportsATapHandOverTheEmptyPartOfAPicture) {
  constexpr Vec2 boxCorner{150, 600};
  arriveAt(Step::Box);
  Sprite& hand = dynamic_cast<TrayRoom&>(*game.room()).headUp().tapHand;
  hand.setPosition(boxCorner);
  hand.show();
  EXPECT_THAT(players::followHints(game),
              ElementsAre("12: taps at 150, 600 where nothing of QZ_PBox_Close.png is drawn"));
}

TEST_F(PianoRoom, WhatIsTakenOnItsWayBackStaysInTheFinger) {
  struct Case {
    Step step;
    Vec2 from;
    const char* carried;
  };
  for (const auto& [step, from, carried] :
       {Case{Step::ObjectsOut, {402, 797.7}, "QZ_P9_Objects_01"}, Case{Step::Cobwebs, toolRest, "QZ_H_Wed_C_Use"},
        Case{Step::Dust, toolRest, "QZ_PBroom_Use"}, Case{Step::OldCables, toolRest, "QZ_PPakad_Use"},
        Case{Step::NewCables, toolRest, "QZ_PCable_Use_01"}, Case{Step::Towel, toolRest, "QZ_PTowel_use"},
        Case{Step::Diamonds, {195.6, 83.8}, "QZ_PDiamnad_Use"}, Case{Step::Body, toolRest, "P_S_Maching_02"}}) {
    SCOPED_TRACE(carried);
    arriveAt(step);
    pull(from, {600, 60});
    game.up();
    // Touches the resting place again without a wait, so the thing is still on its way back to it.
    pull(from, besideEverything);
    game.wait(1s);
    ASSERT_TRUE(isShown(carried));
    // Several sprites can carry a name that starts like this, and the last is the one in hand. Its
    // x must be that of the second pull, 720, not the 600 of the first.
    EXPECT_EQ(game.shown(carried).back()->position().x, besideEverything.x);
  }
}

TEST_F(PianoRoom, TheWebCleanersAndBroomsHintsEndWithTheirHeadsOnWhatTheyClean) {
  arriveAt(Step::Cobwebs);
  expectHintToEndOn("QZ_PSpider_01.png");
  arriveAt(Step::Dust);
  expectHintToEndOn("QZ_PDust_04.png");
}

TEST_F(PianoRoom, OneTouchTakesOnePieceOfDebris) {
  arriveAt(Step::Debris);
  const Sprite& first = sprite("QZ_PDust_object_01.png");
  const Sprite& tenth = sprite("QZ_PDust_object_010.png");
  pull(first.position(), tenth.position());
  // The lost touch drops the first piece over the tenth, and the next touch finds both there. Only
  // the tenth may come along.
  game.cancel();
  game.down(tenth.position());
  EXPECT_TRUE(is(tenth, State::Held));
  EXPECT_TRUE(is(first, State::Free));
}

// Every step bounces them again, and one caught in the air by a new bounce would hop from there on.
TEST_F(PianoRoom, ThePliersArrowsStillBounceFromTheirOwnPlacesAfterManySteps) {
  arriveAt(Step::OldCables);
  const std::vector<Vec2> places{{348, 661.6}, {403.2, 577.8}, {483.6, 541.7}, {496.8, 640.9}};
  // Starts above any place on the screen, so the first frame always sets it.
  std::vector<float> lowest(places.size(), 1e9);
  for (int frame = 0; frame < 40; ++frame) {
    game.frame();
    const auto arrows = game.shown("pointerpck");
    ASSERT_EQ(arrows.size(), places.size());
    for (std::size_t index = 0; index < places.size(); ++index) {
      EXPECT_EQ(arrows[index]->position().x, places[index].x);
      // Keeps the lowest point of each arrow over 40 frames. A sound bounce comes down to the
      // arrow's own place, while one restarted in mid-air would never get back that low.
      lowest[index] = std::min(lowest[index], arrows[index]->position().y);
    }
  }
  for (std::size_t index = 0; index < places.size(); ++index) EXPECT_NEAR(lowest[index], places[index].y, 0.1);
}

TEST_F(PianoRoom, NewCablesComeInOrderWithTheirArrowsAtTheSockets) {
  arriveAt(Step::NewCables);
  pull({100, 900}, {388, 530});  // nothing is in hand yet
  game.up();
  for (const float arrowX : {331.2f, 375.6f, 454.8f, 526.8f}) {
    // The cables are handed out one at a time, so there is never a choice of which to take.
    ASSERT_EQ(game.shown("QZ_PCable_Thumb").size(), 1);
    game.down(toolRest);
    // The arrow marks the socket of the cable in hand and so moves on each round, although the
    // finger brings all four to the same point.
    EXPECT_NEAR(game.shown("pointerpck").at(0)->position().x, arrowX, 0.1);
    game.move({450, 560});
    game.up();
    game.wait(1.3s);
  }
  EXPECT_EQ(game.shown("QZ_PCable_Use").size(), 4);
}

TEST_F(PianoRoom, TheSprayCannotBeTakenBeforeItArrivesNorAfterItsThirdSpot) {
  playTo(Step::Spray);
  const Sprite& spray = sprite("QZ_PSpray2.png");
  // The spray is still sliding in after 0.95 s, so the tap on it must do nothing. The three arrows
  // counted below show that no spot has been used up.
  game.wait(0.95s);
  tap(spray.position());
  game.wait(0.5s);
  ASSERT_EQ(game.shown("pointerpck").size(), 3);

  for (const Vec2 spot : {Vec2{246, 717.5}, Vec2{573.6, 754.5}, Vec2{556.8, 453.4}}) {
    // The jet hits 30 to the left of the finger and 100 above it: for the spot at {246, 717.5} the
    // finger goes to {276, 617.5}.
    bringTool(spot - Vec2{-30, 100});
    EXPECT_THAT(game.audibleLoops(), ElementsAre("cleaningSpray.mp3"));
    game.up();
    game.wait(3.4s);
  }
  // The third spot ends the job, so this touch at the tool's old place must neither take the spray
  // nor hold up the next step.
  game.down(toolRest);
  game.wait(3s);
  game.up();
  game.wait(1s);
  EXPECT_TRUE(isAt(Step::Towel));
  EXPECT_FALSE(isShown("QZ_PSpray"));
}

TEST_F(PianoRoom, StayingInTheRoomWakesNoOldTowelLoop) {
  arriveAt(Step::Towel);
  // Two bouts start the loop twice, so two old loops could be waiting when the popup closes and
  // sound comes back.
  for (int bout = 0; bout < 2; ++bout) {
    bringTool({384, 512});
    EXPECT_THAT(game.audibleLoops(), ElementsAre("towel_2.mp3"));
    game.up();
  }
  game.key();
  tap(players::popupNo);
  ASSERT_FALSE(game.isPopupOpen());
  EXPECT_THAT(game.audibleLoops(), IsEmpty());
}

TEST_F(PianoRoom, TheHarpInTheRoomWearsTheChosenDiamonds) {
  // Fetched by the picture the slots have at the start. Choosing diamonds changes those pictures,
  // so a search by this name after playTo would miss them, while the pointers still lead to the
  // same sprites.
  const auto slots = game.sprites("QZ_PDiamand_Shadow__2.png");
  playTo(Step::Box);
  const auto worn = game.shown("QZ_PDiamnad_Use");
  ASSERT_EQ(worn.size(), 9);
  // Compared slot by slot, so the right diamonds in the wrong order fail as well.
  for (std::size_t index = 0; index < 9; ++index) EXPECT_EQ(worn[index]->picture(), slots.at(index)->picture());
  EXPECT_TRUE(isShown("QZ_PDiamnad_Use_01"));
  EXPECT_TRUE(isShown("QZ_PDiamnad_Use_02"));
}

TEST_F(PianoRoom, APartLetGoEarlyStaysInView) {
  arriveAt(Step::Body);
  pull(toolRest, besideEverything);
  game.up();
  game.wait(1s);
  EXPECT_TRUE(isShown("P_S_Maching_02"));
}

TEST_F(PianoRoom, EachKeyPlaysItsNoteAndTheKeysRestAfterIt) {
  player->finish();
  const std::vector<std::pair<Vec2, std::string>> scale{
      {{240, 960}, "main2.mp3"},  {{440, 895}, "main9.mp3"}, {{240, 834}, "main1.mp3"},   {{440, 766}, "main10.mp3"},
      {{240, 710}, "main3.mp3"},  {{240, 582}, "main4.mp3"}, {{440, 517}, "piano_2.mp3"}, {{240, 452}, "main5.mp3"},
      {{440, 368}, "main11.mp3"}, {{240, 322}, "main6.mp3"}, {{240, 194}, "main7.mp3"},   {{440, 123}, "main12.mp3"},
      {{240, 63}, "main8.mp3"}};
  const auto keysDown = [this] {
    // Pressed keys have one of two pictures, so both are counted to cover the whole keyboard.
    return game.shown("QZ_PPiano_Play_02").size() + game.shown("QZ_PPiano_Play_04").size();
  };
  for (const auto& [point, note] : scale) {
    tap(point);
    EXPECT_EQ(keysDown(), 1) << note;
    // The key is still down from the first tap, so this one must not sound the note again; the
    // count of 1 below shows it. Half a second later the key must be up.
    tap(point);
    game.wait(0.5s);
    EXPECT_EQ(timesPlayed(note), 1) << note;
    EXPECT_EQ(keysDown(), 0) << note;
  }
}

}  // namespace
}  // namespace rooms::piano
