#include "rooms/framework/rub_job.h"

#include <algorithm>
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
    aimHintPast(spot);
    tool_.room().burst(spot.burst);
    putAside(spot.zone);
    if (spot.dirt != nullptr) putAside(*spot.dirt);
    if (spot.hand != nullptr) retire(*spot.hand);
  }
}

bool RubJob::isStillDirty(const Spot& spot) const {
  return spot.zone.position() != parkingPlace && spot.zone.opacity() >= leastDirty;
}

/// The hint leads on from the spot just cleaned to the middle of the first spot still dirty.
void RubJob::aimHintPast(const Spot& cleaned) {
  const auto next = std::ranges::find_if(spots_, [this](const Spot& spot) { return isStillDirty(spot); });
  if (next == spots_.end()) return;
  Places places;
  for (const Spot& spot : spots_) places.push_back(spot.zone.position());
  tool_.leadHintOn(places, cleaned.zone.position(), next->zone.position());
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
