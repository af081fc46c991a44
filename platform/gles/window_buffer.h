#pragma once

#include <optional>

namespace platform {

/// How many frames ago the pixels that the window of the current context holds were painted, when a frame begins: 1
/// if they are the last frame's, 2 if the one's before, 0 if they are of no use. None if the window does not say.
std::optional<int> ageOfWindowBuffer();

/// Asks the window of the current context to keep its pixels when it is swapped, unless it can tell their age, which
/// costs it nothing; a window that cannot do either refuses.
void keepWindowBufferThroughSwaps();

}  // namespace platform
