#pragma once

#include <functional>
#include <vector>

#include "tools/bench/yardstick.h"

namespace bench {

/// The value that a share of the samples do not exceed. Throws if there are none.
double quantile(std::vector<double> samples, double share);
inline double median(const std::vector<double>& samples) { return quantile(samples, 0.5); }

/// Milliseconds of processor time, of all threads, that the work takes.
double timed(const std::function<void()>& work);

/// Milliseconds for one frame, as medians.
struct Pace {
  double processor;  ///< of all threads, the driver's included
  double wall;
  double noise;  ///< the width of the middle half of the processor times, as a share of their median
};

struct Race {
  Pace game;
  Pace gles;
  Pace software;

  /// Against the better of SDL's two renderers.
  double ratio() const { return game.processor / std::min(gles.processor, software.processor); }
};

/// SDL's two renderers, each with the same frame as the rig.
struct Peers {
  Yardstick& gles;
  Yardstick& software;
};

/// Times a frame of the game and of both peers in shuffled turns, so that a busy machine slows all alike.
Race race(const Rig& rig, const std::function<void()>& frame, const Peers& peers);

}  // namespace bench
