#pragma once

#include <jni.h>

#include "app/bridge/host.h"

namespace platform {

/// Calls static Java methods on the calling thread, and leaves neither references nor exceptions behind.
class JavaHost : public app::Host {
 public:
  /// The classes are named by their slash-separated paths.
  JavaHost(JavaVM& machine, std::string adClass, std::string activityClass);

  void tell(Class owner, const std::string& method, const Arguments& arguments) override;
  std::string ask(Class owner, const std::string& method) override;

 private:
  const std::string& pathOf(Class owner) const { return owner == Class::Ads ? adClass_ : activityClass_; }

  JavaVM& machine_;
  std::string adClass_;
  std::string activityClass_;
};

}  // namespace platform
