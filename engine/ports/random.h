/*
 * An interface for random numbers, drawn one 32-bit value at a time.
 */
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  virtual ~Random() = default;

  virtual std::uint32_t next() = 0;
};

}  // namespace engine
