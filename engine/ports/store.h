#pragma once

#include <string>

namespace engine {

/// The values that outlive the process.
class Store {
 public:
  virtual ~Store() = default;

  virtual bool getBool(const std::string& key, bool fallback) const = 0;
  virtual void setBool(const std::string& key, bool value) = 0;
};

}  // namespace engine
