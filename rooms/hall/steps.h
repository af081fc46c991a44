/*
 * Numbers the room's steps and the tearing down of its tools; the numbers don't give the order of
 * play, since SpeakerCobwebs, 7, leads to SpeakerDust, 6.
 */
#pragma once

namespace rooms::hall {

enum class Step {
  Litter = 1,
  Stains = 2,
  FloorDirt = 3,
  Cobwebs = 4,
  Puddles = 5,
  SpeakerDust = 6,
  SpeakerCobwebs = 7,  ///< comes before the speaker's dust
  NewMotor = 8,
  Tracing = 9,
  Axe = 10,
  Hammer = 11,
  ClockCobwebs = 12,
  ClockDust = 13,
  ClockHands = 14,
  Decoration = 15,
};

enum class TearDown {
  Dustbin = 1,
  Brush = 2,
  Broom = 3,
  WebRemover = 4,
  SecondBroom = 5,
  SpeakerBrush = 6,
  SpeakerWebRemover = 7,
  Statue = 8,
  ClockWebRemover = 9,
  ClockBrush = 10,
  Clock = 11,
};

}  // namespace rooms::hall
