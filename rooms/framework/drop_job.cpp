/*
 * Tests the markers still left on each drag of the tool, and takes at most one at a time. Once
 * every marker is flagged as taken, the next progress event runs the final callback; with no
 * markers, the first one does.
 */
#include "rooms/framework/drop_job.h"

#include <algorithm>
#include <utility>

namespace rooms {

DropJob::DropJob(Tool& tool, Nodes markers, std::function<void(std::size_t)> hit, Callback done)
    : tool_(tool), markers_(std::move(markers)), hit_(std::move(hit)), done_(std::move(done)), taken_(markers_.size()) {
  tool.onDrag([this](const Touch&) { tryTargets(); });
  tool.room().onProgress([this] {
    // Emptied before the call, so that it can't run twice even if it causes progress itself.
    if (done_ && allHit()) std::exchange(done_, nullptr)();
  });
}

bool DropJob::allHit() const { return std::ranges::count(taken_, false) == 0; }

void DropJob::tryTargets() {
  for (std::size_t index = 0; index < markers_.size(); ++index) {
    if (taken_[index] || !tool_.touches(markers_[index])) continue;
    taken_[index] = true;
    // Comes after the flag is set, so that the search skips this target, and before retire(),
    // while the marker's position is still needed.
    leadHintOn(index);
    retire(markers_[index]);
    tool_.reachTarget();
    return hit_(index);
  }
}

/// The hint leads on from the target just taken to the first one left.
void DropJob::leadHintOn(std::size_t taken) const {
  const auto left = std::ranges::find(taken_, false);
  if (left == taken_.end()) return;
  Places places;
  for (const Node& marker : markers_) places.push_back(marker.position());
  tool_.leadHintOn(places, places[taken], places[static_cast<std::size_t>(left - taken_.begin())]);
}

void DropJob::resumeAfter(Seconds delay) { tool_.resumeAfter(delay, allHit()); }

}  // namespace rooms
