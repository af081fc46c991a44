/*
 * Numbers the stages of the whole room in playing order, one row for each task, from a Waiting
 * step through the work to its result.
 */
#pragma once

namespace rooms::window {

// clang-format off
enum class Step {
  // The written numbers repeat the running count, 0 to 2 and then 3. A name added to a row must
  // raise all later numbers, or two steps silently share a value.
  AxeWaiting = 0, AxeInHand, TreeFalling,
  CraneWaiting = 3, CraneInHand, PillarLifted,
  CrackWaiting = 6, CrackOpening,
  HammerWaiting = 8, HammerInHand, TilesBroken,
  FirstCoatWaiting = 11, FirstCoatInHand, FirstCoat,
  SecondCoatWaiting = 14, SecondCoatInHand, SecondCoat,
  SmoothingWaiting = 17, SmoothingInHand, CementSmoothed,
  TilesWaiting = 20, TilesInHand, TilesSet,
  CutterWaiting = 23, CutterInHand, VineCut,
  CleanerWaiting = 26, CleanerInHand, WallClean,
  WallBrushWaiting = 29, WallBrushInHand, WallPainted,
  RoofWaiting = 32, RoofOpening,
  TrowelWaiting = 34, TrowelInHand, Cementing, RoofCemented,
  RoofTileWaiting = 38, RoofTileInHand, Tiling, RoofTiled,
  RoofBrushWaiting = 42, RoofBrushInHand, RoofPainted,
  GrassWaiting = 45, CatchStarting, BasketWaiting, BasketInHand, FlowersCaught,
  FlowerWaiting = 50, FlowerInHand, Planting,
  RiverWaiting = 53, RiverStarting, NetWaiting, NetInHand, NetEmptying, RiverClean,
  Done = 59,
};
// clang-format on

}  // namespace rooms::window
