#pragma once

#include <jni.h>

#include "app/bridge/host.h"

namespace platform {

/// Calls static Java methods on the calling thread, and leaves neither references nor exceptions behind.
class JavaHost : public app::Host {
 public:
  /// Finds the classes, named by their slash-separated paths, at once. A thread that native code attaches to Java
  /// later sees only the system's classes, so this must run where the host's own can be found, such as the load
  /// hook. A class that is not there, or an empty path, leaves its methods missing. The classes stay held for as long
  /// as Java runs.
  JavaHost(JNIEnv& java, const std::string& adClass, const std::string& activityClass);

  void tell(Class owner, const std::string& method, const Arguments& arguments) override;
  std::string ask(Class owner, const std::string& method) override;

 private:
  jclass classOf(Class owner) const { return owner == Class::Ads ? adClass_ : activityClass_; }

  JavaVM* machine_ = nullptr;
  jclass adClass_;
  jclass activityClass_;
};

}  // namespace platform
