// Five flies zigzag over the balcony from the start, until the net has caught them all.

#include <algorithm>
#include <cmath>

#include "rooms/balcony/jobs.h"

namespace rooms::balcony {
namespace {

enum class Heading { Left = -1, Right = 1 };

/// A fly goes out and back for ever, and may rest before either way.
struct Route {
  Vec2 start;
  Heading out;
  int zigzags;
  Seconds leg = 0.5s;
  Seconds restBeforeOut = 0s;
  Seconds restBeforeBack = 0s;
  const char* caughtSound;
  bool ringTurnsToo = false;
};

constexpr std::array<Route, 5> routes{{
    {.start = {658.8, 875.3}, .out = Heading::Left, .zigzags = 5, .caughtSound = "Germ_kill_4.mp3"},
    {.start = {658.8, 768.9},
     .out = Heading::Left,
     .zigzags = 2,
     .restBeforeOut = 2.34s,
     .restBeforeBack = 1.67s,
     .caughtSound = "germs_out_1.mp3"},
    {.start = {86.4, 768.9}, .out = Heading::Right, .zigzags = 2, .caughtSound = "germs_out_2.mp3"},
    {.start = {658.8, 648.9},
     .out = Heading::Left,
     .zigzags = 5,
     .restBeforeOut = 1.67s,
     .restBeforeBack = 1.67s,
     .caughtSound = "germs_out_3.mp3"},
    {.start = {700, 328.1},
     .out = Heading::Left,
     .zigzags = 5,
     .leg = 0.7s,
     .restBeforeBack = 1.67s,
     .caughtSound = "germs_out_4.mp3",
     .ringTurnsToo = true},
}};

/// A caught fly fidgets to the left and back, and may rest after either move.
struct Fidget {
  Vec2 at;
  float rotation = 0;
  Seconds restAtLeft = 0s;
  Seconds restAtRight = 0s;
};

constexpr std::array<Fidget, 5> fidgets{{
    {.at = {696, 127.1}},
    {.at = {686.4, 109.1}, .rotation = 90, .restAtRight = 1s},
    {.at = {704.4, 92.8}, .rotation = 180, .restAtLeft = 0.49s},
    {.at = {692.4, 71.2}, .rotation = -20, .restAtLeft = 0.49s},
    {.at = {693.6, 146.9}, .restAtLeft = 2s},
}};

/// Where a fly is after so long on its route, which `flight` makes it fly.
Vec2 placeAfter(const Route& route, Seconds flown) {
  const int legs = 2 * route.zigzags;
  const Seconds zigzagging = legs * route.leg;
  const Seconds period = route.restBeforeOut + zigzagging + route.restBeforeBack + zigzagging;
  const Seconds time = flown - period * std::floor(flown / period);
  const auto zigzagged = [&route, legs](Seconds time, float stride) {
    const float done = std::clamp(static_cast<float>(time / route.leg), 0.0f, static_cast<float>(legs));
    const float whole = std::floor(done);
    const float part = done - whole;
    const bool goingDown = static_cast<int>(whole) % 2 == 0;
    return Vec2{stride * done, goingDown ? -50 * part : -50 + 50 * part};
  };
  const float stride = 50 * static_cast<float>(route.out);
  return route.start + zigzagged(time - route.restBeforeOut, stride) +
         zigzagged(time - route.restBeforeOut - zigzagging - route.restBeforeBack, -stride);
}

Action flight(const Route& route, bool turning) {
  const auto zigzag = [&route](float stride) {
    return repeat(route.zigzags, moveBy(route.leg, {stride, -50}), moveBy(route.leg, {stride, 50}));
  };
  const float stride = 50 * static_cast<float>(route.out);
  return forever(wait(route.restBeforeOut), zigzag(stride), flip(turning && route.out == Heading::Left),
                 wait(route.restBeforeBack), zigzag(-stride), flip(turning && route.out == Heading::Right));
}

class Flies : public BalconyJob {
 public:
  explicit Flies(Scenery& scenery) : BalconyJob(scenery) {
    catchLayer.setZ(toolZ);
    mouth.setRotation(20);
    for (std::size_t index = 0; index < routes.size(); ++index) addFly(routes[index], fidgets[index]);
    audio().preload("bee.mp3");
    buzz.start("bee.mp3");
    net.onDrag([this](const Touch&) { catchOne(); });
    net.returnWith(catchLayer, {0, 0});
    room.onProgress([this] {
      if (net.isInHand() && std::ranges::all_of(caught, &Sprite::isVisible)) finish();
    });
    room.schedule(countFlight, every(clockTick));
  }

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {net.held()});
    rings.run(showAfter(delay + 1s));
    // The hint ends where a fly will be when a child who copies it gets there: as it has shown once more.
    const Seconds copied = delay + 1s + Hint::dragRound + Hint::dragSlide;
    room.awaitDrag(delay + 1s, Step::NetWaiting, {669, 126}, nearestFlyAfter(copied) - netMouth);
  }

 private:
  void addFly(const Route& route, const Fidget& fidget) {
    const Sprites wings = room.frames("fly_%dpck.png", 2, route.start, {.flipped = route.out == Heading::Right});
    takeTurns({wings[0]}, {wings[1]}, 0.25s);
    wings.run(flight(route, true));
    flies.push_back(wings);

    Sprite& ring = room.ring(route.start);
    ring.run(flight(route, route.ringTurnsToo));
    rings.add(ring);

    Sprite& inNet =
        catchLayer.sprite("fly_1pck.png", fidget.at, {.z = toolZ, .rotation = fidget.rotation, .hidden = true});
    inNet.run(
        forever(moveBy(0.1s, {-10, 0}), wait(fidget.restAtLeft), moveBy(0.1s, {10, 0}), wait(fidget.restAtRight)));
    caught.add(inNet);
  }

  /// Takes one picture of one fly at most; the other flies on until the net meets it too.
  void catchOne() {
    for (std::size_t index = 0; index < flies.size(); ++index) {
      for (Sprite& wings : flies[index]) {
        if (!net.touches(wings)) continue;
        retire(wings);
        rings[index].hide();
        caught[index].show();
        play(routes[index].caughtSound);
        room.schedule(room.rendomsound, 0.5s);
        return room.endEvent();
      }
    }
  }

  /// Of the places where the flies will be so much later, the one nearest to the lowest flies' lane.
  Vec2 nearestFlyAfter(Seconds delay) const {
    constexpr Vec2 lowLane{498.6, 852.8};
    Vec2 nearest = placeAfter(routes[0], flown + delay);
    for (const Route& route : routes) {
      const Vec2 place = placeAfter(route, flown + delay);
      if (length(place - lowLane) < length(nearest - lowLane)) nearest = place;
    }
    return nearest;
  }

  void finish() {
    room.unschedule(countFlight);
    for (const Sprites& fly : flies) retire(fly);
    net.finish();
    buzz.stop();
    net.held().run(wait(0.5s), net.flyHome());
    catchLayer.run(wait(0.5s), flyTo(1s, {0, 0}));
    scenery.tray.goOut(1.5s, {net.held(), catchLayer});
    room.schedule(ToolBack_Sound, 1.5s);
    room.schedule(room.Etc_Method, 0.5s);
    handOver(2.5s);
  }

  static constexpr Vec2 netMouth{45, 110};  ///< from the finger
  static constexpr Seconds clockTick = 0.05s;

  /// The flies keep no time of their own; the hint needs to know how far along their routes they are.
  Seconds flown{0};
  const Callback countFlight = [this] { flown += clockTick; };
  std::vector<Sprites> flies;  ///< each is two pictures, wings up and wings down
  Sprites rings;
  Sprites caught;
  LoopSound buzz;
  PropLayer& catchLayer = room.add<PropLayer>();
  Sprite& netPicture = room.sprite("netpck.png", {1097.6, 43.3}, {.z = toolZ, .anchor = {0.1, 0.1}});
  Sprite& mouth = room.hitBox(hitBoxesWaitAt, {1, 2}, toolZ);
  Tool net{room,
           {.waiting = Step::NetWaiting,
            .held = netPicture,
            .home = {597.6, 43.3},
            .hitBox = {&mouth, netMouth},
            .riders = {{&catchLayer, {-590, -50}}}}};
};

}  // namespace

std::unique_ptr<Job> makeFlies(Scenery& scenery) { return std::make_unique<Flies>(scenery); }

}  // namespace rooms::balcony
