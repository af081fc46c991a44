#include "rooms/framework/rub_job.h"

#include <array>

namespace rooms {
namespace {

constexpr int leastDirty = 11;
/// How much a spot fades with each move, for one to six spots in the job: the more spots, the faster each fades, so
/// that the bar fills as the last one goes.
constexpr std::array<double, 6> fades{1, 1.96, 2.94, 3.92, 4.9, 5.88};

void putAside(Node& node) {
  node.setOpacity(leastDirty);
  park(node);
}

}  // namespace

bool rub(const Tool& tool, Node& zone, double fade, Bar& bar) {
  if (zone.opacity() < leastDirty || !tool.touches(zone)) return false;
  zone.setOpacity(zone.opacity() - fade);
  bar.raise(sharePerRub);
  tool.loop().resume();
  return true;
}

RubJob::RubJob(Tool& tool, Bar& bar, std::vector<Spot> spots)
    : tool_(tool), bar_(bar), spots_(std::move(spots)), fade_(fades.at(spots_.size() - 1)) {
  tool.onDrag([this](const Touch&) { work(); });
  tool.room().onProgress([this] { celebrateCleanSpots(); });
}

void RubJob::work() {
  for (const Spot& spot : spots_) {
    if (rub(tool_, spot.zone, fade_, bar_) && spot.dirt != nullptr) spot.dirt->setOpacity(spot.dirt->opacity() - fade_);
  }
}

void RubJob::celebrateCleanSpots() {
  for (const Spot& spot : spots_) {
    if (spot.zone.opacity() >= leastDirty) continue;
    tool_.room().burst(spot.burst);
    putAside(spot.zone);
    if (spot.dirt != nullptr) putAside(*spot.dirt);
    if (spot.hand != nullptr) retire(*spot.hand);
  }
}

void RubJob::clearDirt() {
  for (const Spot& spot : spots_) {
    if (spot.dirt != nullptr) spot.dirt->setOpacity(0);
  }
}

void RubJob::clearSpots() {
  clearDirt();
  for (const Spot& spot : spots_) spot.zone.setOpacity(0);
}

void RubJob::clearRemainingSpots() {
  clearDirt();
  for (const Spot& spot : spots_) {
    if (spot.zone.position() != parkingPlace) spot.zone.setOpacity(0);
  }
}

}  // namespace rooms
