// Free play: a tap on the piano brings its keyboard, one key at a time, and the next button.

#include "rooms/piano/jobs.h"

namespace rooms::piano {
namespace {

// The state goes from Offered to Away while the close-up opens, then alternates between Playable
// and Sounding. Each press and release acts only in the state meant for it, so the handlers need
// no other guard.
class Keyboard : public PianoJob {
 public:
  explicit Keyboard(Scenery& scenery) : PianoJob(scenery) {
    room.onSetUp(Step::Keyboard, [this] {
      state = Keys::Offered;
      tapBox.setScale(3);
      inviteTap({338.4, 232.6});
    });
    room.onPress([this](Vec2 point) {
      if (state == Keys::Playable) pressKeyAt(point);
      if (state == Keys::Offered && tapBox.contains(point)) open();
    });
    room.onRelease([this] {
      // Sounding lasts until 0.4 s after the finger lifts, and a press in that time does nothing,
      // so two notes can't overlap.
      if (state == Keys::Sounding) room.after(0.4s, [this] { raiseKeys(); });
    });
  }

 private:
  enum class Keys { Away, Offered, Playable, Sounding };

  void open() {
    // Leaving Offered at once keeps a second tap from opening the close-up again while it is still
    // arriving.
    state = Keys::Away;
    openCloseUp(keyboard.closeUp, State::Locked, call([this] {
                  state = Keys::Playable;
                  tapHand.setPosition({253.2, 911.8});
                  tapHand.show();
                  room.nextButton().setPosition({324, 973.5});
                }));
  }

  void pressKeyAt(Vec2 point) {
    // The first box that holds the point wins. A point outside them all leaves the state Playable.
    for (const Key& key : keyboard.keys) {
      if (!key.touchBox.contains(point)) continue;
      state = Keys::Sounding;
      tapHand.hide();
      key.sprite.setPicture(key.pressedPicture);
      return play(key.note);
    }
  }

  void raiseKeys() {
    // Resets all the keys, so nobody has to remember which one was pressed.
    for (const Key& key : keyboard.keys) key.sprite.setPicture(key.restingPicture);
    state = Keys::Playable;
  }

  const KeyboardCloseUp& keyboard = scenery.keyboard;
  Keys state = Keys::Away;
};

}  // namespace

std::unique_ptr<TrayJob> makeKeyboard(Scenery& scenery) { return std::make_unique<Keyboard>(scenery); }

}  // namespace rooms::piano
