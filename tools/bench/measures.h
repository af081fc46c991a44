#pragma once

#include <optional>

#include "tools/bench/timing.h"

namespace bench {

/// Milliseconds, with one value for each round of the ring.
struct Waits {
  std::vector<double> processor;
  std::vector<double> wall;
};

struct RoomTimes {
  // For each round, the 99th percentile of a step's processor time, in milliseconds.
  std::vector<double> logicAtStart;
  std::vector<double> logicAtBusiest;
  std::vector<double> logicThroughout;
  /// From the step that makes the room to the last pixel of its first frame. The processor time is that of all threads.
  Waits opening;
  /// The longest step together with loading what it shows. The processor time is that of the game's thread.
  Waits stall;
};

struct Tour {
  std::map<int, RoomTimes> rooms;
  std::vector<double> megabytesAfterRound;
  std::vector<double> heapMegabytesAfterRound;
  double peakMegabytes = 0;
};

/// Plays round the ring on the launcher's graphics and speaker. The peak is the whole process's, so this comes first.
Tour tourRing(Rig& rig, const std::filesystem::path& assets, int rooms, int rounds);

struct Drawn {
  std::size_t stamps;
  Race race;
  double glesLikeness;
  double softwareLikeness;
};

struct Drawings {
  Drawn atStart;
  Drawn atBusiest;  ///< the frame whose stamps cover the most pixels
};

/// Each at the frame that the game paints then, after the frame before it.
Drawings measureDrawing(Rig& rig, const std::filesystem::path& assets, int room);

/// The peers draw one frame in so many of a played room, which keeps a room's measure to a minute or two.
constexpr long framesToAPeerFrame = 10;

/// Milliseconds of processor time for each frame of a room played from start to end; the peers draw one in so many.
struct Played {
  std::vector<double> game;                 ///< painted on a window that keeps its frames
  std::vector<double> swapped;              ///< painted on a swapped window, whose pixels come back two frames old
  std::vector<double> swappedInFull;        ///< the same frame painted in full on it; one in so many
  std::vector<double> inFullBesideSwapped;  ///< and, beside each of those, painted in full as every frame was before
  std::vector<double> kept;                 ///< painted on a picture of the screen, which is then copied to the window
  std::vector<double> keptInFull;           ///< the same frame painted in full so; one in so many
  std::vector<double> inFull;               ///< painted in full, as every frame was before; one in so many
  std::vector<double> gles;
  std::vector<double> software;
};

Played measurePlay(Rig& rig, const std::filesystem::path& assets, int room);

struct Endurance {
  int step;
  long leftBehind;  ///< nodes and marks added in between
  Race afterTenSeconds;
  Race afterTenMinutes;  ///< against the same yardstick
};

/// Keeps rubbing with the tool that leaves the most behind. Nothing if no tool of the room can be held for that long.
std::optional<Endurance> measureEndurance(Rig& rig, const std::filesystem::path& assets, int room);

}  // namespace bench
