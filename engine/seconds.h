#pragma once

#include <chrono>

namespace engine {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;

/// Whether `due` has come, forgiving the rounding that sums of sixtieths collect.
constexpr bool reached(Seconds now, Seconds due) { return now >= due - Seconds(1e-6); }

}  // namespace engine
