#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/input.h"

namespace platform {

/// What a host hears of the fingers and the back key, taken in on any thread and kept until the thread that plays the
/// game hands it to the director's input at its next frame. It follows one finger, the first that comes down while
/// none is, and ignores the others. However fast it is told, little waits: a move takes the place of one that still
/// waits, and beyond a few frames' worth a new press or key is dropped; the end of the finger is always kept.
class InputInbox {
 public:
  enum class Touch { Began, Moved, Ended, Cancelled };

  /// At a point in the host's own units, which `deliver` turns into the game's.
  void touch(Touch phase, int pointer, engine::Vec2 point);
  void keyReleased();

  /// On the thread that plays the game: hands what waits to the input, in the order it came, once the input has played
  /// all that it was handed before.
  void deliver(engine::Input& input, const std::function<engine::Vec2(engine::Vec2)>& toDesign);
  /// It takes nothing in while it does not listen. To stop drops what waits and forgets the finger, and so the input
  /// may hold a touch that will never end. Returns whether it listened before.
  bool setListening(bool listening);

 private:
  enum class Kind { Down, Move, Up, Cancel, Key };
  struct Event {
    Kind kind;
    engine::Vec2 point;
  };

  /// Far more than a frame brings.
  static constexpr std::size_t mostWaiting = 64;

  bool hasRoom() const { return waiting_.size() < mostWaiting; }

  std::mutex mutex_;
  std::vector<Event> waiting_;  ///< of the followed finger alone, and keys
  std::optional<int> finger_;
  bool listening_ = false;
  std::vector<Event> delivering_;  ///< the drawing thread's, kept for its memory
};

}  // namespace platform
