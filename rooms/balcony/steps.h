/*
 * Numbers the stages of the balcony in the order they are played. A job waits at a step, accepts
 * its taps or drags there, and moves on to a later one. The first step of a row has its number
 * written out and the others count up from it, so adding a name in a full row would repeat the
 * next row's number.
 */
#pragma once

namespace rooms::balcony {

// clang-format off
enum class Step {
  // The value 1 has no name.
  TrashWaiting = 0, TrashBinned = 2,
  // NetInHand is 4 and FliesCaught is 5, right before TableWaiting at 6.
  NetWaiting = 3, NetInHand, FliesCaught,
  TableWaiting = 6, TableOpening,
  SprayWaiting = 8, SprayInHand, TableSprayed,
  CleanerWaiting = 11, CleanerInHand, TableWiped,
  PlateWaiting = 14, PlateSet,
  CupWaiting = 16, CupSet,
  SaucerWaiting = 18, SaucerOpening,
  GlueWaiting = 20, GlueInHand, Gluing,
  PieceWaiting = 23, SaucerWhole,
  ClosedBoxWaiting = 25, BoxOpened,
  TeddyWaiting = 27, TeddyInHand, TeddyPacked,
  BallWaiting = 30, BallInHand, BallPacked,
  DrumWaiting = 33, DrumInHand, DrumPacked,
  TrainWaiting = 36, TrainInHand, TrainPacked,
  DuckWaiting = 39, DuckInHand, DuckPacked,
  OpenBoxWaiting = 42, BoxClosed,
  FoldedChairWaiting = 44, ChairUnfolded,
  BrokenChairWaiting = 46, ChairOpening,
  LegWaiting = 48, LegInHand, LegFitted,
  FirstNutWaiting = 51, FirstNutInHand, FirstNutFitted,
  SecondNutWaiting = 54, SecondNutInHand, SecondNutFitted,
  FirstBlowsWaiting = 57, FirstBlowsInHand, FirstBlows,
  SecondBlowsWaiting = 60, SecondBlowsInHand, SecondBlows,
  PillarWaiting = 63, PillarOpening,
  LowerMouldWaiting = 65, LowerMouldInHand, LowerMouldSet,
  FirstCementWaiting = 68, FirstCementInHand, FirstCement,
  UpperMouldWaiting = 71, UpperMouldInHand, UpperMouldSet,
  SecondCementWaiting = 74, SecondCementInHand, CementDrying,
  UpperMouldDry = 77, UpperMouldLeaving,
  LowerMouldDry = 79, LowerMouldLeaving,
  GoldWaiting = 81, GoldInHand, PillarGilded,
  PaletteWaiting = 84, BrushesComing,
  // The values from 87 to 99 have no names.
  Painting = 86, PillarPainted = 100,
  GarlandWaiting = 101, GarlandHung, GarlandChosen,
  // The row above ends at 103, so 104 is unnamed.
  PotWaiting = 105, PotOpening,
  WeedWaiting = 107, WeedPulled,
  SeedsWaiting = 109, Sowing,
  CanWaiting = 111, CanInHand, Watering,
  ChairBackWaiting = 114, ChairBackOpening,
  DiamondsWaiting = 116, DiamondsSet,
  CarpetWaiting = 118, CarpetLaid, CarpetChosen,
  Done = 121,
};
// clang-format on

}  // namespace rooms::balcony
