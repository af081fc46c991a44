/*
 * Numbers the moments of the room from the first tool to the end, so that a job can say which one
 * it waits in. Most rows begin with a step that waits for the player, followed by what happens
 * once the tool is taken up or the thing is tapped.
 */
#pragma once

namespace rooms::gate {

// clang-format off
enum class Step {
  // Only the first step of a row has its number written out, and the rest count on from it:
  // CreepersCut is 3, so BroomWaiting is 4. A step added to a row means raising the later numbers,
  // or two steps silently share a value.
  CutterWaiting = 0, CutterInHand, CreeperFalling, CreepersCut,
  BroomWaiting = 4, BroomInHand, LeavesSwept,
  CleanerWaiting = 7, CleanerInHand, WallClean,
  BrushWaiting = 10, BrushInHand, WallPainted,
  WindowWaiting = 13, WindowOpening,
  LeftPaneWaiting = 15, LeftPaneCracking, LeftPaneCracked, LeftPaneBroken,
  RightPaneWaiting = 19, RightPaneCracking, RightPaneCracked, RightPaneBroken,
  LeftGlassWaiting = 23, LeftGlassInHand, LeftGlassSet,
  RightGlassWaiting = 26, RightGlassInHand, RightGlassSet,
  SprayWaiting = 29, SprayInHand, WindowSprayed,
  TowelWaiting = 32, TowelInHand, WindowDry,
  AxeWaiting = 35, AxeInHand, GroundChopped,
  FirstDigWaiting = 38, FirstDigInHand, FirstDig,
  SecondDigWaiting = 41, SecondDigInHand, SecondDig,
  ThirdDigWaiting = 44, ThirdDigInHand, ThirdDig,
  SoapWaiting = 47, SoapInHand, RabbitSoaped,
  ShowerWaiting = 50, ShowerInHand, RabbitRinsed,
  DryerWaiting = 53, DryerInHand, RabbitDry,
  BottleWaiting = 56, BottleInHand, BottleDripping, InjuriesTreated,
  CottonWaiting = 60, CottonInHand, InjuriesHealed,
  ScissorsWaiting = 63, ScissorsInHand, HairCut,
  CarrotWaiting = 66, CarrotInHand, RabbitFed,
  ShaperWaiting = 69, ShaperInHand, HeapLevelling, RiverFilling,
  GrassCutterWaiting = 73, GrassCutterInHand, TuftFalling, GrassCut,
  FirstTurnWaiting = 77, BatsFlying, SecondTurnWaiting, DoorHalfOpen, ThirdTurnWaiting, DoorOpen,
  SeedsWaiting = 83, SeedsInHand, Sowing, PotsSown,
  WandWaiting = 87, WandInHand, Enchanting, PotsInFlower,
  LampWaiting = 91, LampOpening,
  OilWaiting = 93, OilInHand, LampFilled,
  StickWaiting = 96, StickInHand, StickStruck,
  FlameWaiting = 99, FlameInHand, LampLit,
  Done = 102,
};
// clang-format on

}  // namespace rooms::gate
