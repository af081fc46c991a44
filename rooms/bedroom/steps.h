/*
 * Gives each job in the bedroom its own run of step numbers, with gaps between some runs.
 * AnyStep::next() reaches the following step by adding one to the number, so a step that is
 * reached that way has to stay exactly one above the step before it.
 */
#pragma once

namespace rooms::bedroom {

// clang-format off
enum class Step {
  TrashWaiting = 0, TrashBinned = 2,
  BroomWaiting = 3, BroomInHand, FloorSwept,
  CleanerWaiting = 6, CleanerInHand, WallClean,
  PotWaiting = 9, PotOpening,
  ColourWaiting = 11, ColourChanging, ColourChosen,
  PatternWaiting = 15, PatternChanging, PatternChosen,
  FlowerWaiting = 20, FlowerChanging, FlowerChosen,
  StonesWaiting = 25, CampfireOpening,
  LogsWaiting = 27, LogsLaid,
  FireToolWaiting = 29, FireToolInHand, FireLit,
  Dress6Waiting = 47, Dress6InHand, Dress6Shelved,
  Dress5Waiting = 50, Dress5InHand, Dress5Shelved,
  Dress4Waiting = 53, Dress4InHand, Dress4Shelved,
  Dress3Waiting = 56, Dress3InHand, Dress3Shelved,
  Dress2Waiting = 59, Dress2InHand, Dress2Shelved,
  Dress1Waiting = 62, Dress1InHand, Dress1Shelved,
  // Both doors share one run, 65 to 68, so next() on LeftDoorOpen gives RightDoorWaiting.
  LeftDoorWaiting = 65, LeftDoorOpen, RightDoorWaiting, RightDoorOpen,
  SpiderToolWaiting = 69, SpiderToolInHand, CobwebsGone,
  BrushWaiting = 72, BrushInHand, CabinetClean,
  ConveyorRunning = 75, DressesHung,
  ChandelierWaiting = 100, PanelRising,
  ChoiceWaiting = 102, ChoiceChanging,
  Celebrating = 105, Done,
};
// clang-format on

}  // namespace rooms::bedroom
