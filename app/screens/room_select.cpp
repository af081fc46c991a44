/*
 * Runs the room selection as three states. Room buttons ignore taps while they fly; after the last
 * has landed, a tap on one starts the spell and shuts out further room taps, and two seconds later
 * enter opens the room. The home, more and channel buttons do not depend on the state. A button's
 * place in roomButtons_, counted from 1, is its room number.
 */
#include "app/screens/room_select.h"

#include <array>

#include "app/bridge/plumvex.h"
#include "app/screens/icon_ad_frame.h"
#include "app/screens/title.h"
#include "engine/director.h"
#include "engine/emitter.h"

namespace app {

using namespace engine;

namespace {

constexpr Vec2 wandTip{311.999207f, 695.887268f};

/// A U around the princess, in the order of the rooms.
constexpr std::array<Vec2, 9> landingPoints{{
    {620.399048f, 978.112762f},  // gate
    {620.399048f, 758.112762f},  // window
    {620.399048f, 538.112762f},  // garden
    {620.399048f, 318.112762f},  // bedroom
    {384, 200},                  // bathroom
    {148.799316f, 318.112762f},  // balcony
    {148.799316f, 538.112762f},  // parrot
    {148.799316f, 758.112762f},  // hall
    {148.799316f, 978.112762f},  // piano
}};

/// A button hangs from its position; its picture is below that.
Vec2 middleOf(const Sprite& button) { return button.position() - Vec2{0, 70}; }

}  // namespace

Level_Screen::Level_Screen() : Screen("level_screen_bgpck.png") {
  Plumvex::hideBannerAds();
  Plumvex::hideIconAd();
  // The first position is far to the right of the 768 units of the screen, so without an ad the
  // frame is out of sight.
  add<IconAdFrame>(Vec2{33381.599182f, 899.605469f}, 50).placeAd({381, 899}, {381, 919});
  home_ = &addSprite(*this, "homepck.png", {102, 67}, {.z = 100});
  more_ = &addSprite(*this, "Morepck.png", {212, 67}, {.z = 100});
  more_->run(pulse(0.7f, 0.8f));
  addPrincess();
  addRoomButtons();
  channel_ = &add<ChannelButton>(Vec2{627.59906f, 67.605865f}, 0.4f, 0.3f);
}

void Level_Screen::addPrincess() {
  addSprite(*this, "Rigght_handpck.png", {490.799103f, 549.859192f});
  addSprite(*this, "Hand_backpck.png", {351.599182f, 592.225281f});
  raisedHand_ = &addSprite(*this, "Hand_uppck.png", {337.199188f, 580.507019f}, {.anchor = {0.7f, 0.15f}});
  addSprite(*this, "Dreespck.png", {403.199188f, 440.788818f});
  addSprite(*this, "Facepck.png", {407.999146f, 646.309753f});
  addEyelids(*this, "Blinkpck.png", {397.199188f, 668.845032f});
  // As a child of the raised hand, the wand is placed relative to it and swings with it in
  // castSpellOn.
  addSprite(*raisedHand_, "Wand5pck.png", {11.999393f, 83.83123f});
}

void Level_Screen::addRoomButtons() {
  Seconds start = 0s;
  for (const Vec2 landingPoint : landingPoints) {
    // The size before the push is the number of buttons so far, so the first picture is
    // Gate_level1pck.png and the last Gate_level9pck.png.
    const std::string picture = engine::numbered("Gate_level%dpck.png", static_cast<int>(roomButtons_.size()) + 1);
    Sprite& button = addSprite(*this, picture, wandTip, {.scale = 0, .z = 5, .anchor = {0.5f, 0.85f}});
    // Starts are half a second apart, from 0 to 4 seconds, and a flight takes 1 second, so the
    // last button lands at 5 seconds. That is when all of them begin to swing, and just before
    // taps on them count at 5.1.
    button.run(wait(start), together(backOut(moveTo(1s, landingPoint)), backOut(scaleTo(1s, 1))));
    button.run(wait(5s), forever(rotateTo(1s, -10), rotateTo(1s, 10)));
    roomButtons_.push_back(&button);
    start += 0.5s;
  }
  // The first run is not counted as a repeat, so this makes nine whooshes, one as each button sets
  // off.
  schedule(whoosh_, every(0.5s).repeats(8).firstAfter(0.01s));
  after(5.1s, [this] { state_ = State::Choosing; });
}

void Level_Screen::onTap(Vec2 point) {
  if (channel_->takeTap(point)) return;
  if (home_->contains(point)) {
    director().replaceScene(Main_Screen::createScene());
    playClick();
  } else if (more_->contains(point)) {
    openMoreApps();
  }

  if (state_ != State::Choosing) return;
  for (int room = 1; const Sprite* button : roomButtons_) {
    if (button->contains(point)) {
      // Set at once, so that a second tap during the delay cannot start another spell or open
      // another room.
      state_ = State::OpeningRoom;
      castSpellOn(*button);
      after(2s, [this, room] { enter(room); });
      return;
    }
    ++room;
  }
}

void Level_Screen::castSpellOn(const Sprite& button) {
  // The swing takes 0.5 + 1 + 0.5 = 2 seconds, as long as the wait before enter, and leaves the
  // hand at its old angle.
  raisedHand_->run(rotateBy(0.5s, -20), wait(1s), rotateBy(0.5s, 20));

  auto& sparkle = add<Emitter>("Magic_Move.plist");
  arrange(sparkle, {313.199188f, 691.380188f}, {.z = 12});
  // Arrives after 0.1 + 0.9 = 1 second, just as the burst goes off at the same spot.
  sparkle.run(wait(0.1s), moveTo(0.9s, middleOf(button)), engine::hide());

  after(1s, [this, &button] {
    arrange(add<Emitter>("dustbin_particle1029.plist"), middleOf(button), {.z = 12});
    audio().play("particles_sound.mp3");
  });
}

void Level_Screen::enter(int room) {
  openRoom(room);
  Plumvex::showInterstitialAds();
  Plumvex::showBannerAdsTop();
  // Matters if openRoom found no such room: this screen then stays, and without the reset no room
  // could be chosen again.
  state_ = State::Choosing;
}

}  // namespace app
