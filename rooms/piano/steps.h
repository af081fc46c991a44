/*
 * Numbers the stages that the piano room's jobs set up and tear down; the steps go from 6 straight
 * to 8.
 */
#pragma once

namespace rooms::piano {

enum class Step {
  ObjectsOut = 1,
  Debris = 2,
  Cobwebs = 3,
  Dust = 4,
  ObjectsBack = 5,
  OldCables = 6,
  NewCables = 8,
  Spray = 9,
  Towel = 10,
  Diamonds = 11,
  Box = 12,
  Body = 13,
  Lid = 14,
  Legs = 15,
  Keyboard = 16,
};

enum class TearDown {
  Carton = 1,
  WebCleaner = 2,
  Broom = 3,
  Pliers = 4,
  Spray = 5,
  Towel = 6,
};

}  // namespace rooms::piano
