#include "rooms/piano/steps.h"
#include "tests/players/players.h"
#include "tests/players/tray_player.h"

namespace players {
namespace {

using rooms::piano::Step;

constexpr Vec2 aboveFinger{0, 30};
constexpr Vec2 jaws{-140, 80};
constexpr Vec2 nozzle{-30, 100};

class PianoPlayer : public TrayPlayer {
 public:
  using TrayPlayer::TrayPlayer;

  /// The diamonds' colours, and the hand that goes at the first note.
  bool mayVary(const std::string& picture) const override {
    return picture.starts_with("QZ_PDiamnad_Use") || picture.starts_with("A_Hand");
  }

 private:
  void act() override {
    // The hand that asks for a tap stands upright; the one that shows a drag is turned.
    const Sprite* hand = find("A_Hand_Indication");
    if (hand != nullptr && hand->rotation() == 0) return tapAt(hand->position());

    switch (static_cast<Step>(step())) {
      case Step::ObjectsOut: return carryToArrow(find("QZ_P9_Objects_Thomb"), aboveFinger);
      case Step::Debris: return carryFree("QZ_PDust_object", {587, 172});
      case Step::Cobwebs: return clean("QZ_H_Wed_C_Thumb", "QZ_PSpider_0", feathers);
      case Step::Dust: return clean("QZ_PBroom_Thumb", "QZ_PDust_0", {-170, 50});
      case Step::ObjectsBack: return carryToArrow(findFree("QZ_P9_Objects_0", State::FreeAgain), aboveFinger);
      case Step::OldCables: return carryToArrow(find("QZ_PPakad_Thamb"), jaws + Vec2{0, 30});
      case Step::NewCables: return carryToArrow(find("QZ_PCable_Thumb"), {});
      case Step::Spray: return carryToArrow(findFree("QZ_PSpray"), nozzle);
      case Step::Towel: return rub("QZ_PTowel_thumb", {{384, 512}}, 252);
      case Step::Diamonds: return setDiamond();
      case Step::Body:
        return carry(find("QZ_PPiano_Use") != nullptr ? "QZ_PPiano_Use" : "P_S_Maching_02", {{430, 290}});
      case Step::Lid: return carry("P_S_Maching_01", {{388, 450}});
      case Step::Legs: return carry("P_S_Maching_03", {{382, 128}});
      default: return;
    }
  }

  /// Some arrows show only once the thing is in hand. `reach` is from the finger to what must get to the arrow.
  void carryToArrow(const Sprite* thing, Vec2 reach) {
    if (thing == nullptr || !pressOn(*thing)) return;
    if (const Sprite* arrow = find("pointerpck")) scrubAt(arrow->position() - reach, 2);
    lift();
  }

  /// Takes the colours in turn.
  void setDiamond() {
    const auto slots = findAll("QZ_PDiamand_Shadow__2");
    const auto colours = findAll("QZ_PDiamnad_Thumb");
    if (slots.empty() || colours.empty()) return;
    carry(*colours[slots.size() % colours.size()], {slots.front()->position() - aboveFinger});
  }
};

}  // namespace

std::unique_ptr<Player> pianoPlayer(harness::Game& game) { return std::make_unique<PianoPlayer>(game); }

}  // namespace players
