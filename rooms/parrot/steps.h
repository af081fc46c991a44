/*
 * Numbers the stages of the room, one group to a line, with the first value of each group written
 * out.
 */
#pragma once

namespace rooms::parrot {

// clang-format off
enum class Step {
  // The values run on without a gap except that 33 is skipped before Dressed and that Eating is
  // 500, so a larger number doesn't always mean a later step.
  SpongeWaiting = 0, SpongeInHand, Foamed,
  PipeWaiting = 3, PipeInHand, Rinsed,
  KeyWaiting = 6, KeyInHand, CageOpening,
  PluckerWaiting = 9, PluckerInHand, LeafFalling, LeavesPlucked,
  BrushWaiting = 13, BrushInHand, Dusted,
  RightWingWaiting = 16, RightWingSought, RightWingLifting, RightGermsWaiting, RightWingClean,
  LeftWingWaiting = 21, LeftWingSought, LeftWingLifting, LeftGermsWaiting, LeftWingClean,
  FoodWaiting = 26, Fed, Eating = 500,
  DressButtonWaiting = 28, DressButtonInHand, DressesComing, DressWaiting, DressTried, Dressed = 34,
  CrownButtonWaiting = 35, CrownButtonInHand, CrownsComing, CrownWaiting, CrownTried, Crowned,
  Done = 41,
};
// clang-format on

}  // namespace rooms::parrot
