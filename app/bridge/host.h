#pragma once

#include <string>
#include <variant>
#include <vector>

namespace app {

/// The program that the game runs in, seen as the static methods of two Java classes.
class Host {
 public:
  enum class Class { Ads, Activity };
  using Arguments = std::vector<std::variant<int, std::string>>;

  virtual ~Host() = default;

  /// Calls a method without a result. One that is missing or fails does nothing.
  virtual void tell(Class owner, const std::string& method, const Arguments& arguments) = 0;
  /// Calls a method that answers with text. One that is missing or fails answers with none.
  virtual std::string ask(Class owner, const std::string& method) = 0;
};

/// Has no ads, opens nothing and uses no network.
class DesktopHost : public Host {
 public:
  void tell(Class /*owner*/, const std::string& /*method*/, const Arguments& /*arguments*/) override {}
  std::string ask(Class owner, const std::string& method) override;
};

Host& host();
/// The host stays the caller's own. Null brings the desktop host back.
void setHost(Host* host);

}  // namespace app
