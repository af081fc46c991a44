#pragma once

#include "rooms/bedroom/jobs.h"

namespace rooms::bedroom {

/// Five thumbs to choose from, three on one page and two on the next, and a done button once there is a choice.
class Chooser {
 public:
  struct Setup {
    /// The step after it is the busy one of a pick or a page turn.
    AnyStep waiting;
    AnyStep chosen;
    const char* thumbs;
    /// The family of pictures that the thumbs stand for, and the sprites that show the one picked.
    const char* pictures;
    Sprites showing;
    const Burst& sparkle;
    Vec2 doneAt;
    /// How many thumbs are heard to leave when the child turns back. The others of the five are heard to come.
    int whooshesBack;
    /// Runs as the thumbs start to leave for good.
    Callback done;
  };

  Chooser(StepRoom& room, Setup setup);
  Chooser(const Chooser&) = delete;
  Chooser& operator=(const Chooser&) = delete;

  /// Raises the first page after a delay, and lets the child choose once it stands.
  void comeIn(Seconds delay);

 private:
  struct Page {
    Sprites thumbs;
    Sprite& arrow;
  };

  void turn(const Page& from, const Page& to, int whooshes);
  void finish();

  StepRoom& room_;
  Setup setup_;
  Sprites thumbs_;
  Page first_;
  Page second_;
};

}  // namespace rooms::bedroom
