// The child lays a pattern over the pane and paints as she likes. Her picture then stays in the room's window.

#include <algorithm>

#include "engine/render_texture.h"
#include "rooms/bathroom/jobs.h"

namespace rooms::bathroom {
namespace {

constexpr Burst Pattern_Particle = celebration({398.4, 562.5}, 1, 0.01s);

// The patterns' opacity tells whether a move paints.
constexpr int suspended = 255;
// A drag paints while some pattern's opacity is exactly this value, so a fade or any other change
// of opacity on the patterns would also switch painting off.
constexpr int painting = 253;
constexpr int finished = 252;

constexpr float brushSize = 15;
constexpr Colour red{255, 0, 0};
constexpr float highest = 809.464661;
constexpr float lowest = 376.788849;

/// A stretch of the colour panel, without its bounds.
struct Band {
  double bottom;
  double top;
  // Tints the preview dot. The paint has the same colour unless a band names its own, as the one
  // from 532.7 to 574.2 does: its dot is nearly white, its paint cyan.
  Colour preview;
  Colour paint = preview;
};

// Listed from the top down. Each band's bottom is the next one's top, so together they cover the
// rail from highest to lowest without a gap; moving one bound means moving its twin.
constexpr auto bands = std::to_array<Band>({
    {779.718201, 809.464661, red},
    {723.830933, 779.718201, {255, 172, 0}},
    {684.168945, 723.830933, {251, 255, 0}},
    {574.197144, 684.168945, {0, 255, 0}},
    {532.732361, 574.197144, {253, 255, 255}, {0, 253, 255}},
    {476.845123, 532.732361, {56, 0, 255}},
    {439.88736, 476.845123, {171, 0, 189}},
    {376.788849, 439.88736, {255, 0, 70}},
});

class Painting : public BathJob {
 public:
  explicit Painting(Scenery& scenery) : BathJob(scenery) {
    preview.setTint(red);
    room.onPress([this](Vec2 point) {
      if (room.isAt(Step::Painting)) press(point);
    });
    // The order matters: slideIndicator sets the patterns to suspended before isPainting looks at
    // them, so a move that slides the indicator leaves no paint on the canvas.
    room.onDrag([this](const Touch& touch) {
      if (const Band* band = chosenBand()) preview.setTint(band->preview);
      if (room.isAt(Step::IndicatorInHand)) slideIndicator(touch.point);
      // The canvas takes the finger's place on the screen, not in the squeezed room.
      if (isPainting()) stroke(room.toScreen().apply(touch.point), room.toScreen().apply(touch.previous));
    });
    // Painting resumes only if the indicator was in hand. After finish() the step has moved on, so
    // a late release can't undo the finished opacity.
    room.onRelease([this] {
      brushSound.pause();
      if (!room.isAt(Step::IndicatorInHand)) return;
      room.setStep(Step::Painting);
      window.patterns.setOpacity(painting);
    });
  }

  void arrive(Seconds delay) override {
    window.thumbnailTray.comeIn(delay, window.thumbnails);
    room.stepAfter(delay + 1.1s, Step::Painting);
  }

 private:
  void press(Vec2 point) {
    if (doneButton.contains(point)) return finish();
    if (indicator.contains(point)) {
      room.setStep(Step::IndicatorInHand);
      return knock();
    }
    for (std::size_t index = 0; index < window.thumbnails.size(); ++index) {
      if (window.thumbnails[index].contains(point)) return choosePattern(index);
    }
  }

  void knock() {
    room.hint().dismiss();
    play(knockSound);
  }

  // Also runs when the child changes her mind: the canvas is cleared and the indicator goes back
  // to the top of the panel.
  void choosePattern(std::size_t index) {
    knock();
    colourPanel.setPosition({40, 595.8});
    doneButton.setPosition({700, 193.2});
    indicator.setPosition({67.2, highest});
    preview.setPosition({76, highest});
    window.canvas.clear();
    // Started and paused at once, so that stroke() has a loop to resume as soon as the finger
    // paints.
    brushSound.start("paint_soundk.mp3");
    brushSound.pause();
    window.paintingFrame.show();
    window.patterns[index].setOpacity(painting);
    // The same index is shown on the pane and, behind the close-up, on the room's window, so both
    // agree when the close-up shuts.
    for (const Sprites& patterns : {window.patterns, scenery.wall.patterns}) {
      patterns.hide();
      patterns[index].show();
    }
    room.schedule(Pattern_Particle, 0.01s);
  }

  // Keeps the indicator on its rail wherever the finger strays. A finger at {300, 900} puts the
  // indicator at {67, 809.46} and the preview at {76, 809.46}.
  void slideIndicator(Vec2 finger) {
    if (finger.y <= 376) finger.y = lowest;
    if (finger.y >= 810) finger.y = highest;
    const bool onRail = finger.x > 66 && finger.x < 68;
    indicator.setPosition({onRail ? finger.x : 67, finger.y});
    preview.setPosition({onRail ? finger.x : 76, finger.y});
    window.patterns.setOpacity(suspended);
  }

  const Band* chosenBand() const {
    const double height = indicator.position().y;
    for (const Band& band : bands) {
      // Both comparisons are strict, so a height right on a bound finds no band: the preview then
      // keeps its tint and stroke() falls back to red. The top of the rail still counts as red,
      // since highest as a float rounds to just under the band's double bound.
      if (band.bottom < height && height < band.top) return &band;
    }
    return nullptr;
  }

  bool isPainting() const {
    return std::ranges::any_of(window.patterns, [](const Sprite& pattern) { return pattern.opacity() == painting; });
  }

  // Lays one dot per unit, from the new point back toward the last one. A move from x = 13 to x =
  // 10 draws at 10, 11 and 12. Without movement the loop is skipped, so nothing is divided by zero
  // and the sound stays paused.
  void stroke(Vec2 from, Vec2 back) {
    const Band* band = chosenBand();
    const float distance = length(back - from);
    for (int unit = 0; static_cast<float>(unit) < distance; ++unit) {
      const Vec2 point = from + (back - from) * (static_cast<float>(unit) / distance);
      window.canvas.drawPoint(point, brushSize, band != nullptr ? band->paint : red);
    }
    if (distance > 0) brushSound.resume();
  }

  void finish() {
    // Set first, because presses are heeded only at Step::Painting: a second tap on the button
    // can't finish twice.
    room.setStep(Step::WindowPainted);
    knock();
    brushSound.stop();
    window.patterns.setOpacity(finished);
    hangPicture();
    play(whooshSound);
    window.canvas.run(hideAfter(1.5s));
    window.thumbnailTray.goOut(0s, window.thumbnails);
    doneButton.run(moveBy(0.01s, toTheRight));
    Nodes{colourPanel, indicator, preview}.run(moveBy(1s, toTheLeft));
    window.closeUp.closeAfter(1s);
    window.paintingFrame.run(wait(1s), shrinkAway());
    room.schedule(room.Etc_Method, 1.5s);
    handOver(2s);
  }

  void hangPicture() {
    scenery.wall.window.hide();
    scenery.wall.cleanWindow.show();
    auto& film = room.add<RenderTexture>(Size{768, 1024}, Filter::Nearest);
    arrange(film, parkingPlace, {.anchor = {0, 0}});
    film.capture(window.canvas);
    auto& picture = room.add<Sprite>(film.texture());
    // The 768 by 1024 capture is drawn at 307.2 by 409.6 and turned top to bottom by the negative
    // scale.
    arrange(picture, {612, 622}, {.scale = {0.4, -0.4}, .hidden = true});
    picture.run(showAfter(1.5s));
    room.after(1.5s, [this] {
      // Lifts the pattern when the picture appears, yet keeps it below the statue at z 3.
      for (Sprite& pattern : scenery.wall.patterns) pattern.setZ(2);
    });
  }

  const WindowCloseUp& window = scenery.window;
  LoopSound brushSound;
  // Parked 500 left of where choosePattern() puts it, as are the indicator and the preview.
  Sprite& colourPanel = room.sprite("colour_panelpck.png", {-460, 595.8}, {.z = 10});
  Sprite& indicator = room.sprite("indicatorpck.png", {-432.8, highest}, {.z = 10});
  Sprite& preview = room.sprite("colou_dotpck.png", {-424, highest}, {.z = 10});
  Sprite& doneButton = room.sprite("done_button.png", {1200, 193.2}, {.z = 10});
};

}  // namespace

std::unique_ptr<Job> makePainting(Scenery& scenery) { return std::make_unique<Painting>(scenery); }

}  // namespace rooms::bathroom
