/*
 * Finds which parts of the target must be painted again by comparing this frame's stamps with
 * those of the last. Each stamp is reduced to a print that can be compared after the stamp is
 * gone; prints that match in the same order are kept, and the bounds of the others, old and new,
 * become damage. Kept stamps still add damage where their canvas or mask was repainted. The prints
 * then replace the last frame's, so each update builds on the one before. A separate step merges
 * boxes to save passes.
 */
#include "platform/gles/damage.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <unordered_map>

namespace platform {
namespace {

using engine::Box;
using engine::Stamp;
using engine::Vec2;

std::size_t mixed(std::size_t hash, std::size_t value) {
  return hash ^ (value + 0x9e3779b97f4a7c15U + (hash << 6U) + (hash >> 2U));
}

// Hashes the bits, so 0 and -0 differ here although they compare equal; the cost is at most a
// needless repaint.
std::size_t mixed(std::size_t hash, float value) {
  return mixed(hash, std::size_t{std::bit_cast<std::uint32_t>(value)});
}

bool operator==(const engine::Transform& a, const engine::Transform& b) {
  return a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.origin == b.origin;
}

// Both diagonals are needed, since the corners of a turned stamp need not lie at the corners of
// its box.
Box boxAround(const std::array<Vec2, 4>& corners) {
  return unite(boxBetween(corners[0], corners[3]), boxBetween(corners[1], corners[2]));
}

/// Those of a sequence that make its longest run of rising values, by their places in it.
std::vector<bool> longestRise(const std::vector<std::size_t>& values) {
  std::vector<std::size_t> ends;  // the place of the smallest last value of a rise of each length
  std::vector<std::ptrdiff_t> before(values.size(), -1);
  for (std::size_t place = 0; place < values.size(); ++place) {
    // Finds the shortest rise that this value can end more cheaply, or the end if it extends the
    // longest. For 3, 1, 2 the 1 replaces the 3 and the 2 then follows the 1, so the last two are
    // marked.
    const auto longer = std::ranges::lower_bound(ends, values[place], {}, [&](std::size_t end) { return values[end]; });
    if (longer != ends.begin()) before[place] = static_cast<std::ptrdiff_t>(*(longer - 1));
    if (longer == ends.end()) {
      ends.push_back(place);
    } else {
      *longer = place;
    }
  }
  std::vector<bool> inRise(values.size(), false);
  // Follows the links back from the end of the longest rise; -1 marks its start.
  for (auto place = ends.empty() ? -1 : static_cast<std::ptrdiff_t>(ends.back()); place >= 0; place = before[place]) {
    inRise[static_cast<std::size_t>(place)] = true;
  }
  return inRise;
}

}  // namespace

// The hash comes first as a cheap way to tell most prints apart. It leaves out the part, the
// program and the uniforms, among others, so equal hashes still need the full comparison.
bool Damage::Print::sameAs(const Print& other) const {
  return hash == other.hash && texture == other.texture && part == other.part && corners == other.corners &&
         colour == other.colour && additive == other.additive && program == other.program && mask == other.mask &&
         fromTarget == other.fromTarget && uniforms == other.uniforms;
}

// Copies the uniforms rather than pointing at them, because a node may overwrite its own before
// the next frame is compared.
Damage::Print Damage::printOf(const Stamp& stamp) const {
  Print print{.texture = identify_(*stamp.texture),
              .part = stamp.part,
              .corners = stamp.corners,
              .colour = stamp.colour,
              .additive = stamp.additive,
              .program = stamp.shading != nullptr ? stamp.shading->program : nullptr,
              .uniforms = stamp.shading != nullptr ? stamp.shading->uniforms : engine::Uniforms{},
              .mask = stamp.mask ? identify_(*stamp.mask->canvas) : 0,
              .fromTarget = stamp.mask ? stamp.mask->fromTarget : engine::Transform{},
              .bounds = {},
              .hash = 0};
  // Only the inked part counts, so clear margins cause no damage. Without ink the bounds stay
  // empty and update drops them.
  if (const Box inked = overlap(ink_(*stamp.texture), stamp.part); inked.area() > 0) {
    print.bounds = boxAround({stamp.place({inked.left, inked.bottom}), stamp.place({inked.right, inked.bottom}),
                              stamp.place({inked.left, inked.top}), stamp.place({inked.right, inked.top})});
  }
  std::size_t hash = mixed(print.texture, print.mask);
  for (const Vec2 corner : print.corners) hash = mixed(mixed(hash, corner.x), corner.y);
  const auto [red, green, blue, alpha] = print.colour;
  print.hash = mixed(hash, std::size_t{red} << 24U | std::size_t{green} << 16U | std::size_t{blue} << 8U | alpha);
  return print;
}

// Meant for a stamp that is itself unchanged: finds where it shows texels of a repainted canvas,
// or lies under a repainted part of its mask, and returns one box around both.
std::optional<Box> Damage::repaintedPart(const Stamp& stamp, const Print& print, const Repainted& repainted) {
  std::optional<Box> found;
  const auto add = [&found](const Box& box) { found = found ? unite(*found, box) : box; };
  // Smoothing reaches one texel further.
  if (const auto canvas = repainted.find(print.texture); canvas != repainted.end()) {
    if (const Box painted = canvas->second.grown(1); painted.intersects(stamp.part)) {
      const Box shown = overlap(painted, stamp.part);
      add(boxAround({stamp.place({shown.left, shown.bottom}), stamp.place({shown.right, shown.bottom}),
                     stamp.place({shown.left, shown.top}), stamp.place({shown.right, shown.top})}));
    }
  }
  if (const auto mask = repainted.find(print.mask); print.mask != 0 && mask != repainted.end()) {
    // The mask's transform leads from the target to the canvas, so its inverse carries the
    // repainted area back to the target.
    const engine::Transform toTarget = print.fromTarget.inverse();
    std::array<Vec2, 4> corners = mask->second.grown(1).corners();
    for (Vec2& corner : corners) corner = toTarget.apply(corner);
    if (const Box reach = boxAround(corners); reach.intersects(print.bounds)) add(overlap(reach, print.bounds));
  }
  return found;
}

// A stamp that moved appears as one gone and one new, and so damages both its old and its new
// place. If there are no prints from before, all stamps count as new.
std::vector<Box> Damage::update(std::span<const Stamp> stamps, const Repainted& repainted) {
  std::vector<Print> prints;
  prints.reserve(stamps.size());
  for (const Stamp& stamp : stamps) prints.push_back(printOf(stamp));
  const Kept kept = keptOf(prints);

  std::vector<Box> damage;
  // One that draws nothing changes nothing.
  const auto add = [&damage](const Box& box) {
    if (box.area() > 0) damage.push_back(box);
  };
  for (std::size_t old = 0; old < last_.size(); ++old) {
    if (!kept.old[old]) add(last_[old].bounds);
  }
  for (std::size_t place = 0; place < prints.size(); ++place) {
    if (!kept.fresh[place]) {
      add(prints[place].bounds);
    } else if (!repainted.empty()) {
      if (const auto part = repaintedPart(stamps[place], prints[place], repainted)) damage.push_back(*part);
    }
  }
  // Must come after the comparison and after the old bounds are read, as both need the last
  // frame's prints.
  last_ = std::move(prints);
  return damage;
}

Damage::Kept Damage::keptOf(const std::vector<Print>& prints) const {
  // Most frames differ in a few stamps, so the alike ones at either end are set aside first.
  const std::size_t count = prints.size();
  const std::size_t lastCount = last_.size();
  std::size_t front = 0;
  while (front < count && front < lastCount && prints[front].sameAs(last_[front])) ++front;
  std::size_t back = 0;
  // Leaving out the front run keeps a print from being matched twice: if two alike stamps become
  // one, the front takes it and the back finds nothing.
  while (back < count - front && back < lastCount - front &&
         prints[count - 1 - back].sameAs(last_[lastCount - 1 - back])) {
    ++back;
  }
  Kept kept{std::vector<bool>(lastCount, true), std::vector<bool>(count, true)};
  std::fill(kept.old.begin() + static_cast<std::ptrdiff_t>(front), kept.old.end() - static_cast<std::ptrdiff_t>(back),
            false);
  std::fill(kept.fresh.begin() + static_cast<std::ptrdiff_t>(front),
            kept.fresh.end() - static_cast<std::ptrdiff_t>(back), false);

  // In between, a stamp stays put if it is found in the last frame too, in the same order as its neighbours.
  std::unordered_multimap<std::size_t, std::size_t> lastByHash;
  for (std::size_t old = front; old < lastCount - back; ++old) lastByHash.emplace(last_[old].hash, old);
  std::vector<std::size_t> found;
  std::vector<std::size_t> foundFor;
  for (std::size_t place = front; place < count - back; ++place) {
    // Of stamps that are alike, the earliest is taken first, which keeps them all in line.
    const auto [from, to] = lastByHash.equal_range(prints[place].hash);
    // The map gives no order among equal hashes, so the lowest place is searched for; the end of
    // the range means that nothing matched.
    auto earliest = to;
    for (auto candidate = from; candidate != to; ++candidate) {
      const bool earlier = earliest == to || candidate->second < earliest->second;
      if (earlier && prints[place].sameAs(last_[candidate->second])) earliest = candidate;
    }
    if (earliest == to) continue;
    found.push_back(earliest->second);
    foundFor.push_back(place);
    // Each old print can be matched only once, so the places found are all different.
    lastByHash.erase(earliest);
  }
  // Matches that changed order cannot all stay, since overlapping stamps would then look
  // different. If A, B becomes B, A, the places found are 1, 0; only A is kept, and B is damaged
  // at both places.
  const std::vector<bool> inLine = longestRise(found);
  for (std::size_t match = 0; match < found.size(); ++match) {
    if (!inLine[match]) continue;
    kept.old[found[match]] = true;
    kept.fresh[foundFor[match]] = true;
  }
  return kept;
}

// Trades painted area against the number of passes: first it joins boxes where that is cheap, then
// it forces the count down to the limit, which must be at least one.
std::vector<Box> gathered(std::span<const Box> boxes, float areaOfAPass, std::size_t mostBoxes) {
  std::vector<Box> gathering;
  for (Box box : boxes) {
    // Whatever it can take in for less than the cost of a pass, it takes in, and then looks again.
    for (auto other = gathering.begin(); other != gathering.end();) {
      // Two boxes of 10 by 10 with a gap of 10 between them unite to 300 instead of 200, so they
      // join if a pass costs 100 or more.
      if (unite(box, *other).area() <= box.area() + other->area() + areaOfAPass) {
        box = unite(box, *other);
        gathering.erase(other);
        // The larger box may now take in some that it passed over before, and erasing has made the
        // old iterator invalid.
        other = gathering.begin();
      } else {
        ++other;
      }
    }
    gathering.push_back(box);
  }
  while (gathering.size() > mostBoxes) {
    std::pair<std::size_t, std::size_t> cheapest{0, 1};
    float leastGrowth = std::numeric_limits<float>::infinity();
    for (std::size_t first = 0; first < gathering.size(); ++first) {
      for (std::size_t second = first + 1; second < gathering.size(); ++second) {
        // Negative where boxes overlap, as the shared area is counted twice in the sum.
        const float growth =
            unite(gathering[first], gathering[second]).area() - gathering[first].area() - gathering[second].area();
        if (growth < leastGrowth) {
          leastGrowth = growth;
          cheapest = {first, second};
        }
      }
    }
    gathering[cheapest.first] = unite(gathering[cheapest.first], gathering[cheapest.second]);
    // The second index is always the higher one, so erasing it does not shift the united box.
    gathering.erase(gathering.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
  }
  return gathering;
}

}  // namespace platform
