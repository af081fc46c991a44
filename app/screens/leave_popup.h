#pragma once

#include "engine/button.h"
#include "engine/layer.h"

namespace app {

/// Asks whether to leave the room. Whoever opens it first pauses the effects, the music and the director;
/// either answer resumes them.
class Exit_PopUp_Ad_View : public engine::Layer {
 public:
  static std::unique_ptr<Exit_PopUp_Ad_View> create() { return std::make_unique<Exit_PopUp_Ad_View>(); }

  Exit_PopUp_Ad_View();

 private:
  engine::Button& addButton(const std::string& picture, engine::Vec2 at);
  void stay();
};

}  // namespace app
