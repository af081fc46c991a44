#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace platform {

/// An empty folder that lasts as long as a test.
class ScratchFolder {
 public:
  ScratchFolder() { std::filesystem::create_directories(path_); }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_ = std::filesystem::temp_directory_path() / ("tidy-castle-" + std::to_string(getpid()));
};

}  // namespace platform
