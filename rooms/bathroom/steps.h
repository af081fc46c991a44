/*
 * Gives the moments of the bathroom's play their numbers, so that a job can name the step it waits
 * in. A thing to carry often has three neighbouring numbers, for waiting, in hand and done, and a
 * thing to tap often has two. The wheel's pieces after the first have no waiting names of their
 * own; the two functions at the end work their numbers out.
 */
#pragma once

#include <cstddef>

namespace rooms::bathroom {

// clang-format off
enum class Step {
  // A name without a number takes the one after its neighbour's: SpongeInHand is 4 and WallClean
  // 5. A new name inside a run pushes up those behind it as far as the next written number, and
  // C++ lets two names share a value without complaint, so each run has to end below the start of
  // the next.
  TrashWaiting = 0, TrashBinned = 2,
  SpongeWaiting = 3, SpongeInHand, WallClean,
  WindowWaiting = 6, WindowOpening,
  SprayWaiting = 8, SprayInHand, Spraying,
  TowelWaiting = 11, TowelInHand, WindowDry,
  Painting = 14, IndicatorInHand, WindowPainted = 19,
  BowlWaiting = 25, BowlOpening,
  TankWaiting = 27, TankInHand, BowlFilling,
  PlateWaiting = 30, PlateInHand, PetalsStrewn,
  GlassWaiting = 33, GlassOpening,
  CandleWaiting = 35, CandleInHand, CandleSet,
  StickWaiting = 41, StickInHand, StickStruck,
  FlameWaiting = 44, FlameInHand, CandleLit,
  TubWaiting = 47, TubOpening,
  OldPlugWaiting = 49, PlugPulled,
  PluckerWaiting = 51, PluckerInHand, VinePlucked,
  VineWaiting = 54, VineInHand, TubDraining,
  CleanerWaiting = 57, CleanerInHand, TubClean,
  PlugWaiting = 60, PlugInHand, TubPlugged,
  StatueWaiting = 63, StatueOpening,
  BrushWaiting = 65, BrushInHand, StatueBrushed,
  PenWaiting = 68, PenInHand, PenPlaced,
  TracingWaiting = 71, Tracing, OutlineClosed = 75, OutlineShown,
  FirstChopWaiting = 77, FirstChopInHand, FirstChop,
  SecondChopWaiting = 80, SecondChopInHand, SecondChop,
  ThirdChopWaiting = 83, ThirdChopInHand, StatueCarved,
  FirstPieceWaiting = 86, WheelWhole = 118,  // see pieceWaiting() and pieceSet()
  MountWaiting = 119, ValveComing,
  ValveWaiting = 121, ValveInHand, TubFull,
  CrackWaiting = 124, CrackOpening,
  TopBrickWaiting = 126, TopBrickFalling, MiddleBrickWaiting, MiddleBrickFalling, LowBrickWaiting, LowBrickFalling,
  TrowelWaiting = 132, TrowelInHand, Scooping,
  Stroke1Waiting = 135, Stroke1InHand, Stroke1Spread,
  Brick1Waiting = 138, Brick1InHand, Brick1Laid,
  Stroke2Waiting = 141, Stroke2InHand, Stroke2Spread,
  Brick2Waiting = 144, Brick2InHand, Brick2Laid,
  Brick3Waiting = 147, Brick3InHand, Brick3Laid,
  Stroke3Waiting = 150, Stroke3InHand, Stroke3Spread,
  Brick4Waiting = 153, Brick4InHand, Brick4Laid,
  Stroke4Waiting = 156, Stroke4InHand, Stroke4Spread,
  Brick5Waiting = 159, Brick5InHand, Brick5Laid,
  Brick6Waiting = 162, Brick6InHand, Brick6Laid,
  TorchWaiting = 165, TorchInHand, CrackMended,
  ChandelierWaiting = 168, ChandelierOpening,
  LastStickWaiting = 170, LastStickInHand, LastStickStruck,
  LastFlameWaiting = 173, LastFlameInHand, WickLighting,
  Ending = 176, Done,
};
// clang-format on

/// The wheel's eleven pieces, counted from 0, take three steps each.
constexpr Step pieceWaiting(std::size_t piece) {
  // Piece 0 waits at 86, piece 1 at 89 and piece 10 at 116. The index is not checked: 11 would
  // give 119, which is MountWaiting.
  return static_cast<Step>(static_cast<std::size_t>(Step::FirstPieceWaiting) + 3 * piece);
}
// Two past the waiting step, so piece 10 is set at 118, the value of WheelWhole.
constexpr Step pieceSet(std::size_t piece) { return static_cast<Step>(static_cast<int>(pieceWaiting(piece)) + 2); }

}  // namespace rooms::bathroom
