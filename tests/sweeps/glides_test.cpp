// Copies every drag hint of every room as exactly as a child can: a finger goes down where the glove shows up, follows
// it frame by frame and lets go where it was last seen, with no rubbing. That must take what the glove starts on, and
// move its job on.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "tests/players/look.h"
#include "tests/sweeps/sweep.h"

namespace sweeps {
namespace {

using harness::Event;
using testing::IsEmpty;

constexpr std::size_t lastStretch = 10;  // moves, a sixth of a second: where the glove stops
constexpr int settling = 150;            // frames, for what was let go to settle, or to be taken, and its job to go on
constexpr float stoodStill = 0.5f;       // how little what the glove started on may move and still be left behind
/// Where a fingertip touches, around the point it is put on.
constexpr std::array<Vec2, 9> fingertip{
    {{0, 0}, {5, 0}, {-5, 0}, {0, 5}, {0, -5}, {3.5, 3.5}, {-3.5, 3.5}, {3.5, -3.5}, {-3.5, -3.5}}};

/// What the finger does with a glide it copies, and what comes of it.
struct Copy {
  int waiting = 0;
  std::vector<Vec2> path;
  bool made = false;                  ///< not where the room was busy, or went on while the glove slid
  const Sprite* startedOn = nullptr;  ///< the topmost picture under the glove's start
  bool tookIt = false;                ///< it went, changed, or moved, once the finger was down
  bool endAnswered = false;           ///< the last move, onto the glove's end, did something
  bool stepped = false;               ///< a step other than the waiting and in-hand ones was written
  bool releaseAnswered = false;       ///< letting go there did something
  bool carries = false;               ///< something follows the finger: a job of putting, dropping or rubbing
  /// What the finger took instead of what lies under the glove's start, and its drawn point nearest to the start.
  std::optional<std::pair<std::string, std::optional<Vec2>>> tookInstead;
  /// A ring taken on the way, which the tool where the glove stops does not touch, and where the tool's working end is.
  std::optional<std::pair<Vec2, Vec2>> shortOf;
};

class GlideSweep : public DragHintSweep {
 public:
  explicit GlideSweep(int room) : DragHintSweep(room) {}

  GlideSweep& playThrough() {
    DragHintSweep::playThrough([this](const DragHint& hint) { judge(copyTheGlide(hint)); });
    return *this;
  }

  int glidesCopied() const { return hintsSeen(); }

 private:
  /// Makes a watched slide with the finger along with the glove's next slide, one move a frame, and lets go where the
  /// glove was last seen.
  Copy copyTheGlide(const DragHint& hint) {
    Copy copy;
    copy.waiting = hint.waiting;
    copy.path = hint.path;
    // The finger follows the glove's next slide, so that what swings meets it as it meets the glove.
    copy.made = awaitTheGlove() && step() == copy.waiting && gloveAt() == copy.path.front();
    if (copy.made) follow(copy);
    return copy;
  }

  /// What the finger took at the press, and what was to be seen then.
  struct Taking {
    std::size_t firstEvent = 0;
    std::set<int> holding;  ///< the waiting and in-hand steps
    std::vector<std::string> loopsHeld;
    std::vector<const Sprite*> unheeded;
    std::vector<const Sprite*> inView;
    std::map<const Sprite*, Box> rings;
    std::optional<Box> tip;
  };

  void follow(Copy& copy) {
    Taking taking = take(copy);
    const std::set<const Sprite*> ringsTaken = slide(copy, taking);
    letGo(copy, taking);
    // A ring that the tool took must lie under its working end where the glove stops, whichever way it has turned.
    if (taking.tip)
      copy.shortOf = ringMissed(taking.rings, ringsTaken, taking.tip->moved(copy.path.back() - copy.path[2]));
  }

  /// Presses where the glove starts and makes the first two moves.
  Taking take(Copy& copy) {
    const std::vector<const Sprite*> underStart = nearby(copy.path.front());
    copy.startedOn = underStart.empty() ? nullptr : underStart.front();
    seenAtPress_.clear();
    for (const Sprite* sprite : underStart) {
      seenAtPress_[sprite] = {sprite->picture(), harness::screenBox(*sprite).centre(), sprite->rotation()};
    }
    const std::vector<Sprite*> shownBefore = game_.shown();
    std::map<const Sprite*, Vec2> placesBefore;
    for (const Sprite* sprite : shownBefore) placesBefore[sprite] = harness::screenBox(*sprite).centre();
    Taking taking;
    taking.firstEvent = game_.events().size();
    game_.down(copy.path.front());
    taking.holding = {copy.waiting, step()};
    // What sounds as soon as the tool is taken sounds while it is held; a loop that comes later sounds while it works.
    taking.loopsHeld = game_.audibleLoops();
    game_.move(copy.path[1]);
    copy.tookIt = std::ranges::any_of(underStart, [&](const Sprite* sprite) { return isTaken(*sprite); });
    // What went at the press, such as a tool's icon, only comes back if the tool is let go unused.
    taking.unheeded = hints();
    for (const Sprite* sprite : shownBefore) {
      const bool isHint = std::ranges::find(hints(), sprite) != hints().end();
      if (!isHint && !harness::isShown(*sprite)) taking.unheeded.push_back(sprite);
    }
    const Sprite* tookInstead = taking.unheeded.size() > hints().size() ? taking.unheeded.back() : nullptr;
    taking.inView = shownButHints();
    for (const Sprite* ring : game_.shown("Roundpck.png")) taking.rings[ring] = unturned(*ring);
    taking.tip = whatTouches(copy.path[1], copy.path[2]);
    // What slides on a track, as a basket that catches, follows only one way and is not judged.
    copy.carries = taking.tip.has_value();
    for (const Sprite* rider : riders_) {
      if (tookInstead == nullptr && placesBefore.contains(rider) && !isUnseen(*rider)) tookInstead = rider;
    }
    if (tookInstead != nullptr && !copy.tookIt) {
      const Vec2 movedBy = placesBefore.contains(tookInstead)
                               ? harness::screenBox(*tookInstead).centre() - placesBefore[tookInstead]
                               : Vec2{};
      copy.tookInstead = {tookInstead->picture(), nearestDrawn(*tookInstead, copy.path.front(), movedBy)};
    }
    // Or a copy of what lies there, or in it, comes to the finger, as from a stack of tiles, a tray of gems or a basket
    // of flowers.
    std::vector<const Sprite*> lyingThere = underStart;
    for (const Sprite* sprite : shownBefore) {
      const bool inIt =
          std::ranges::any_of(underStart, [&](const Sprite* seen) { return players::isPartOf(*sprite, *seen); });
      if (inIt && !isUnseen(*sprite)) lyingThere.push_back(sprite);
    }
    copy.tookIt = copy.tookIt || std::ranges::any_of(lyingThere, [&](const Sprite* sprite) {
                    return std::ranges::any_of(riders_, [&](const Sprite* rider) {
                      return harness::isShown(*rider) && thing(rider->picture()) == thing(sprite->picture());
                    });
                  });
    return taking;
  }

  /// Makes the rest of the moves, up to where the glove stops, and returns the rings taken on the way.
  std::set<const Sprite*> slide(Copy& copy, const Taking& taking) {
    // Rubbing is judged by whether it counts on the glide's last stretch, unless it has cleaned a spot on the way.
    const std::size_t stretchFrom = std::max<std::size_t>(3, copy.path.size() - 1 - lastStretch);
    for (std::size_t move = 3; move <= stretchFrom; ++move) game_.move(copy.path[move]);
    const players::Look before(game_, hints());
    for (std::size_t move = stretchFrom + 1; move + 1 < copy.path.size(); ++move) game_.move(copy.path[move]);
    const Vec2 lastWay = copy.path.back() - copy.path[copy.path.size() - 2];
    std::map<const Sprite*, Vec2> carried;
    for (const Sprite* rider : riders_) carried[rider] = harness::screenBox(*rider).centre();
    game_.move(copy.path.back());
    // What the finger carried and has left on the way, as litter thrown into a bin, has been put or dropped.
    copy.endAnswered = std::ranges::any_of(carried, [&](const auto& rider) {
      return engine::length(harness::screenBox(*rider.first).centre() - rider.second - lastWay) > stoodStill;
    });
    copy.endAnswered =
        copy.endAnswered ||
        players::Look(game_, hints()).hasChangedSince(before, copy.path.back() - copy.path[stretchFrom]) ||
        std::ranges::any_of(taking.inView, [](const Sprite* sprite) { return isDealtWith(*sprite); });
    // A tool that sounds only while it works, as a brush whose paint is not a picture of its own, works there.
    copy.endAnswered = copy.endAnswered || std::ranges::any_of(game_.audibleLoops(), [&](const std::string& loop) {
                         return std::ranges::find(taking.loopsHeld, loop) == taking.loopsHeld.end();
                       });
    std::set<const Sprite*> taken;
    for (const auto& [ring, square] : taking.rings) {
      if (!harness::isShown(*ring)) taken.insert(ring);
    }
    return taken;
  }

  /// Lets go, and waits for what was let go to settle or be taken.
  void letGo(Copy& copy, const Taking& taking) {
    const players::Look beforeRelease(game_, taking.unheeded);
    game_.up();
    const auto& events = game_.events();
    const auto stepped = [&] {
      return std::any_of(events.begin() + static_cast<long>(taking.firstEvent), events.end(), [&](const Event& event) {
        return event.kind == Event::Kind::Step && !taking.holding.contains(event.step);
      });
    };
    for (int frame = 0; frame < settling && !stepped(); ++frame) game_.frame();
    copy.stepped = stepped();
    // What is put or dropped may be taken as it is let go, as litter into a bin.
    copy.releaseAnswered = players::Look(game_, taking.unheeded).hasChangedSince(beforeRelease);
  }

  /// The target ring nearest to where the tool's working end stops, if the tool took it and does not touch it there. A
  /// ring nearer another's path may be taken on the way to it.
  static std::optional<std::pair<Vec2, Vec2>> ringMissed(const std::map<const Sprite*, Box>& rings,
                                                         const std::set<const Sprite*>& taken, const Box& tipAtTheEnd) {
    const auto nearest = std::ranges::min_element(
        rings, {}, [&](const auto& ring) { return engine::length(ring.second.centre() - tipAtTheEnd.centre()); });
    if (nearest == rings.end() || !taken.contains(nearest->first) || tipAtTheEnd.intersects(nearest->second)) {
      return std::nullopt;
    }
    return std::pair{nearest->second.centre(), tipAtTheEnd.centre()};
  }

  /// What rides along with the finger and is tested against targets: an unseen hit box, or else the tool itself.
  std::optional<Box> whatTouches(Vec2 from, Vec2 to) {
    const auto before = placesOf(game_);
    game_.move(to);
    riders_ = ridersOf(game_, before, to - from);
    std::optional<Box> found;
    for (const Sprite* rider : riders_) {
      if (!found || rider->picture() == "Gen_efaultpck.png") found = harness::screenBox(*rider);
    }
    return found;
  }

  /// A target ring's box as it stands unturned, the smallest it has.
  static Box unturned(const Sprite& ring) {
    const Box box = harness::screenBox(ring);
    const float turn = ring.rotation() * std::numbers::pi_v<float> / 180;
    const float side = box.size().width / (std::abs(std::cos(turn)) + std::abs(std::sin(turn)));
    return Box{-side / 2, -side / 2, side / 2, side / 2}.moved(box.centre());
  }

  /// The pictures that a child sees within a fingertip of a point, topmost first.
  std::vector<const Sprite*> nearby(Vec2 point) {
    const players::Sight sight(game_, pictures_);
    std::vector<const Sprite*> found;
    for (const Sprite* sprite : topmostFirst(game_.shown())) {
      if (isUnseen(*sprite)) continue;
      const bool seen =
          std::ranges::any_of(fingertip, [&](Vec2 offset) { return sight.isSeenAt(*sprite, point + offset); });
      if (seen) found.push_back(sprite);
    }
    return found;
  }

  /// The point drawn of a sprite nearest to a point, looked for in steps of a unit, where the sprite has since moved by
  /// so much.
  std::optional<Vec2> nearestDrawn(const Sprite& sprite, Vec2 point, Vec2 movedBy) {
    for (int reach = 0; reach < 100; ++reach) {
      for (int turn = 0; turn < 32; ++turn) {
        const float angle = static_cast<float>(turn) * std::numbers::pi_v<float> / 16;
        const Vec2 there = point + Vec2{std::cos(angle), std::sin(angle)} * static_cast<float>(reach);
        if (pictures_.isOpaqueAt(sprite, there + movedBy)) return there;
      }
    }
    return std::nullopt;
  }

  /// Whether a picture has been taken up: it went, changed, moved or turned.
  bool isTaken(const Sprite& sprite) {
    const auto was = seenAtPress_.find(&sprite);
    return was != seenAtPress_.end() &&
           (!harness::isShown(sprite) || sprite.picture() != was->second.picture ||
            sprite.rotation() != was->second.rotation ||
            engine::length(harness::screenBox(sprite).centre() - was->second.at) > stoodStill);
  }

  /// What a picture shows, whether it waits as an icon or is in use: its name without those words.
  static std::string thing(std::string picture) {
    for (const std::string_view word : {"_Thumb", "_thumb", "_Use", "_use"}) {
      if (const auto found = picture.find(word); found != std::string::npos) picture.erase(found, word.size());
    }
    return picture;
  }

  std::vector<const Sprite*> shownButHints() const {
    std::vector<const Sprite*> found;
    for (const Sprite* sprite : game_.shown()) {
      if (std::ranges::find(hints(), sprite) == hints().end()) found.push_back(sprite);
    }
    return found;
  }

  /// What was in view and has gone, with nothing more on its way, has been dealt with: a spot rubbed clean, a bubble
  /// popped. What blinks or pulses in and out of view is still on its way.
  static bool isDealtWith(const Sprite& sprite) { return !harness::isShown(sprite) && !sprite.isRunning(); }

  void judge(const Copy& copy) {
    if (!copy.made) return;
    const std::string glide = text("step %d: the glide from %s to %s", copy.waiting, at(copy.path.front()).c_str(),
                                   at(copy.path.back()).c_str());
    if (!copy.tookIt) {
      fault(glide +
            text(" starts on %s, which a finger there does not take",
                 copy.startedOn != nullptr ? copy.startedOn->picture().c_str() : "nothing") +
            (copy.tookInstead ? text(" (it takes %s, drawn nearest at %s)", copy.tookInstead->first.c_str(),
                                     copy.tookInstead->second ? at(*copy.tookInstead->second).c_str() : "none")
                              : ""));
    } else if (copy.carries && !copy.stepped && !copy.endAnswered && !copy.releaseAnswered) {
      fault(glide + ", copied exactly and let go where the glove stops, moves no job on");
    } else if (copy.shortOf) {
      fault(glide + text(" leaves the tool's working end at %s, short of its ring at %s, which it meets only turned",
                         at(copy.shortOf->second).c_str(), at(copy.shortOf->first).c_str()));
    }
  }

  struct Seen {
    std::string picture;
    Vec2 at;
    float rotation;
  };

  std::map<const Sprite*, Seen> seenAtPress_;
  std::vector<const Sprite*> riders_;
};

class Glides : public testing::TestWithParam<int> {};

TEST_P(Glides, CopiedExactlyTakeWhatTheGloveStartsOnAndMoveTheJobOn) {
  GlideSweep sweep(GetParam());
  const auto faults = sweep.playThrough().faults();
  EXPECT_GT(sweep.glidesCopied(), 0);
  EXPECT_THAT(faults, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sweep, Glides, testing::Range(1, 10));

}  // namespace
}  // namespace sweeps
