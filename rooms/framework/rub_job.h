#pragma once

#include "rooms/framework/tool.h"

namespace rooms {

/// 245 rubs fill a bar.
constexpr double sharePerRub = 0.408163265306122;

/// Rubs a zone once, if the tool is on it and it is not yet clean: its opacity, which counts the work, goes down by
/// `fade` and the bar up by its share. Returns whether it did.
bool rub(const Tool& tool, Node& zone, double fade, Bar& bar);

/// Spots that fade while a tool is moved over them, each celebrated as it comes clean. A drag hint that led the tool
/// to a spot now clean leads it to one still dirty when it shows again.
class RubJob {
 public:
  struct Spot {
    Node& zone;
    Burst burst;
    Node* dirt = nullptr;  ///< what is seen to fade, if that is not the zone itself
    Node* hand = nullptr;
  };

  RubJob(Tool& tool, Bar& bar, std::vector<Spot> spots);
  RubJob(const RubJob&) = delete;
  RubJob& operator=(const RubJob&) = delete;

  /// Takes away whatever is left of the dirt.
  void clearDirt();
  /// Clears the zones too, so that every spot is celebrated once more on the next move.
  void clearSpots();
  /// Clears only the spots that have not come clean yet, so that none is celebrated twice.
  void clearRemainingSpots();

 private:
  void work();
  void celebrateCleanSpots();
  bool isStillDirty(const Spot& spot) const;
  void aimHintPast(const Spot& cleaned);

  Tool& tool_;
  Bar& bar_;
  std::vector<Spot> spots_;
  double fade_;
};

}  // namespace rooms
