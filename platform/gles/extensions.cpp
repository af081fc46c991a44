/*
 * Splits the names at white space and compares each one whole, so the beginning of a longer name
 * does not match.
 */
#include "platform/gles/extensions.h"

#include <sstream>
#include <string>

namespace platform {

bool listsExtension(const char* names, std::string_view wanted) {
  std::istringstream list(names != nullptr ? names : "");
  for (std::string name; list >> name;) {
    if (name == wanted) return true;
  }
  return false;
}

}  // namespace platform
