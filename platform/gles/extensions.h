#pragma once

#include <string_view>

namespace platform {

/// Whether a list of extensions, their names parted by spaces as GL and EGL give them, holds one. None holds nothing.
bool listsExtension(const char* names, std::string_view wanted);

}  // namespace platform
