#pragma once

#include "rooms/framework/job_bar.h"
#include "rooms/framework/rub_job.h"
#include "rooms/framework/tray.h"

namespace rooms {

/// The cleaner that rubs patches of dirt off a wall, a bobbing hand over each, while its bar fills.
class WallCleaner {
 public:
  struct Patch {
    Vec2 handAt;
    Vec2 zoneAt;
    Scale zoneSize;
    Burst spotless;
  };

  struct Setup {
    AnyStep waiting;
    const Tray& tray;
    BarPlate& barPlate;
    const Sprites& dirt;
    std::vector<Patch> patches;
    Vec2 iconAt;
    /// Where the cleaner waits out of sight, and its home on the tray.
    Vec2 heldAt;
    Vec2 home;
    Vec2 hitBoxAt;
    Vec2 hintFrom;
    Vec2 hintTo;
  };

  WallCleaner(StepRoom& room, const Setup& setup);
  WallCleaner(const WallCleaner&) = delete;
  WallCleaner& operator=(const WallCleaner&) = delete;

  Bar& bar() const { return bar_; }
  Sprite& icon() const { return icon_; }
  Node& held() const { return cleaner_.held(); }

  void arrive(Seconds delay);
  /// The cleaner is put away, the hands and the bar go, and the tools change. The tray is the room's to send off.
  void finish();

 private:
  static Places handPlaces(const std::vector<Patch>& patches);
  std::vector<RubJob::Spot> spots(const Setup& setup);

  StepRoom& room_;
  AnyStep waiting_;
  const Tray& tray_;
  BarPlate& barPlate_;
  Vec2 hintFrom_;
  Vec2 hintTo_;
  Sprites hands_;
  Bar& bar_;
  Sprite& icon_;
  Tool cleaner_;
  RubJob patches_;
};

}  // namespace rooms
