#pragma once

#include <functional>
#include <vector>

#include "tools/bench/yardstick.h"

namespace bench {

/// The value that a share of the samples do not exceed. Throws if there are none.
double quantile(std::vector<double> samples, double share);
inline double median(const std::vector<double>& samples) { return quantile(samples, 0.5); }

/// Milliseconds for one frame, as medians.
struct Pace {
  double processor;  ///< of all threads, the driver's included
  double wall;
  double noise;  ///< the width of the middle half of the processor times, as a share of their median
};

struct Race {
  Pace game;
  Pace yardstick;

  double ratio() const { return game.processor / yardstick.processor; }
};

/// Times a frame of the game and the yardstick in shuffled turns, so that a busy machine slows both alike.
Race race(const Rig& rig, const std::function<void()>& frame, const Yardstick& yardstick);

}  // namespace bench
