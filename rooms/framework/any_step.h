#pragma once

#include <type_traits>

namespace rooms {

/// A value of any room's `Step` enum.
struct AnyStep {
  int value;

  template <class Step>
  requires std::is_enum_v<Step>
  constexpr AnyStep(Step step) : value(static_cast<int>(step)) {}  // NOLINT(google-explicit-constructor)

  /// A job's steps count up: waiting, in hand, busy.
  constexpr AnyStep next() const {
    AnyStep following = *this;
    ++following.value;
    return following;
  }
};

}  // namespace rooms
