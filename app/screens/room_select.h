#pragma once

#include <vector>

#include "app/screens/channel_button.h"
#include "app/screens/screen.h"

namespace app {

/// The room-select screen: nine buttons fly out of the princess's wand, and she conjures up the room that is tapped.
class Level_Screen : public Screen {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return engine::sceneOf<Level_Screen>(); }

  Level_Screen();

 private:
  enum class State { ButtonsFlying, Choosing, OpeningRoom };

  void onTap(engine::Vec2 point) override;

  void addPrincess();
  void addRoomButtons();
  void castSpellOn(const engine::Sprite& button);
  void enter(int room);

  engine::Sprite* home_ = nullptr;
  engine::Sprite* more_ = nullptr;
  engine::Sprite* raisedHand_ = nullptr;
  std::vector<engine::Sprite*> roomButtons_;
  ChannelButton* channel_ = nullptr;
  State state_ = State::ButtonsFlying;
  const engine::Callback whoosh_ = playWhoosh;
};

}  // namespace app
