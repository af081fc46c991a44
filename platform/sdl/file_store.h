#pragma once

#include <filesystem>
#include <map>

#include "engine/ports/store.h"

namespace platform {

/// Keeps values as "key=true" lines. A line that is damaged is not read; values that cannot be written last until the
/// game ends.
class FileStore : public engine::Store {
 public:
  explicit FileStore(std::filesystem::path file);

  bool getBool(const std::string& key, bool fallback) const override;
  void setBool(const std::string& key, bool value) override;

 private:
  void save() const;

  std::filesystem::path file_;
  std::map<std::string, bool> values_;
};

/// The store's file in the user's preferences folder; empty if there is no such folder to be had.
std::filesystem::path preferencesFile();

}  // namespace platform
