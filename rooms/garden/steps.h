/*
 * Numbers the stages of play in the garden, from the first sweep to Done. Jobs set these values on
 * the room and compare against them to decide which touch counts at the moment.
 */
#pragma once

namespace rooms::garden {

// clang-format off
enum class Step {
  // A name without a number is one more than the name before it: 0, 1, 2 here, then 3 is written
  // out for the rake. A name added to a full group would share its number with the start of the
  // next.
  BroomWaiting = 0, BroomInHand, DustSwept,
  RakeWaiting = 3, RakeInHand, LeavesRaked,
  PileWaiting = 6, PileInHand, PileBinned,
  ShovelWaiting = 9, ShovelInHand, Digging, BedsDug, ShovelLeaving,
  SeedsWaiting = 14, SeedsInHand, Sowing, BedsSown, SeedsLeaving,
  WaterWaiting = 19, WaterInHand, Watering, BedsWatered, FlowersGrowing,
  PondWaiting = 24, PondOpening,
  AlgaeNetWaiting = 26, AlgaeNetInHand, AlgaeGone,
  FishNetWaiting = 29, FishNetInHand, FishInNet,
  FishInBowl = 33, FishNetLeaving,
  FoodWaiting = 35, FoodInHand, FishFed,
  FishGoingBack = 38, FishBack,
  BirdHouseWaiting = 40, BirdHouseOpening,
  EggsGoingOut = 42,
  EggsInBowl = 50,
  ApplesWaiting = 51, ApplesBinned,
  WebRemoverWaiting = 53, WebRemoverInHand, CobwebsGone,
  DustBrushWaiting = 56, DustBrushInHand, HouseDusted,
  Painting = 59, PanelPaging,
  HousePainted = 70,
  EggsGoingBack = 71,
  EggsInNest = 79,
  CombWaiting = 80, HoneyStarting, HoneyBowlWaiting, HoneyBowlInHand, HoneyCaught,
  Done = 85,
};
// clang-format on

}  // namespace rooms::garden
