#pragma once

#include <algorithm>

#include "engine/sprite.h"

namespace engine {

/// A picture that shows as much of itself as a percentage says.
class Bar : public Sprite {
 public:
  enum class Fill { Rightward, Upward };

  Bar(const std::string& picture, Fill fill) : Sprite(picture), fill_(fill) {}

  float percent() const { return percent_; }
  void setPercent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }
  /// Adds in double and stores a float: that rounding is what takes 245 shares of 100/245 all the way to 100.
  void raise(double share) { setPercent(static_cast<float>(percent_ + share)); }
  bool isFull() const { return percent_ == 100; }

  /// The share of the picture's width and height that shows, from its lower left corner.
  Scale shownShare() const { return fill_ == Fill::Rightward ? Scale{percent_ / 100, 1} : Scale{1, percent_ / 100}; }

 private:
  void draw(Painter& painter) override;

  Fill fill_;
  float percent_ = 0;
};

}  // namespace engine
