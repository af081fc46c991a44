// Free play: an icon brings a row of thumbnails, and a thumbnail changes the sofa, stool, clock, carpet or flag.

#include "rooms/hall/jobs.h"

namespace rooms::hall {
namespace {

struct Furnishing {
  // Index into panel.icons, whose order is not that of Choice: the sofas have icon 3.
  std::size_t icon;
  Seconds iconDelay;
  Vec2 sparkleTo;
  const char* pictures;
};

// Looked up by Choice, so the rows must keep its order, as must thumbnailRows and `objects`. The
// flags come last and have the longest delay, which bringPanel() relies on.
constexpr std::array<Furnishing, ChoiceCount> furnishings{{
    {3, 0.8s, {510, 475.9}, "QZ_H_Sofa_Use_%d.png"},
    {4, 0.5s, {409.2, 219}, "QZ_H_Stool_Use_%d.png"},
    {1, 0.8s, {226.8, 887.9}, "QZ_H_Clock_Use_%d.png"},
    {0, 1.1s, {392.4, 231.7}, "QZ_H_Carpet_Use_%d.png"},
    {2, 1.4s, {507.6, 925.7}, "QZ_H_Flag_0%d.png"},
}};

/// The thumbnails that the panel shows together. The sofas are wide and need two pages.
struct Page {
  Choice choice;
  std::size_t first = 0;
  std::size_t count = 5;

  bool operator==(const Page&) const = default;
};

// Thumbnails 0 to 2 here and 3 and 4 on the next page make up the five sofas.
constexpr Page firstSofas{Sofas, 0, 3};
constexpr Page lastSofas{Sofas, 3, 2};
constexpr Vec2 fromTheLeft{500, 0};
constexpr const char* landingSound = "bandageout.mp3";

class Decoration : public HallJob {
 public:
  explicit Decoration(Scenery& scenery) : HallJob(scenery) {
    room.onSetUp(Step::Decoration, [this] { bringPanel(); });
    room.onPress([this](Vec2 point) {
      if (!locked) press(point);
    });
  }

 private:
  Sprite& iconOf(Choice choice) const { return panel.icons[furnishings.at(choice).icon]; }

  void bringPanel() {
    furniture.stool.setPosition({433.2, 231.7});
    panel.panel.run(slideIn(upward), sound(slideSound));
    for (const Furnishing& furnishing : furnishings) {
      panel.icons[furnishing.icon].run(wait(furnishing.iconDelay), slideIn(fromTheLeft), sound(slideSound));
    }
    // Waits for the last icon: 1.4 s of delay plus 1 s, so 2.4 s in all.
    room.after(furnishings.back().iconDelay + 1s, [this] {
      room.pointAt({76.8, 879.8});
      room.handRun();
      room.nextButton().run(wait(2s), moveBy(1s, fromTheLeft));
    });
  }

  // The page buttons are tried first, then the icons, then the row of the selected choice. Before
  // the first selection there is no row to look through.
  void press(Vec2 point) {
    if (taps(point, panel.nextPage)) return turnPage(lastSofas, panel.nextPage, panel.previousPage);
    if (taps(point, panel.previousPage)) return turnPage(firstSofas, panel.previousPage, panel.nextPage);
    for (const Choice choice : {Sofas, Stools, Clocks, Carpets, Flags}) {
      if (taps(point, iconOf(choice))) return select(choice);
    }
    if (!selected) return;
    const Sprites& row = panel.thumbnails.at(*selected);
    for (std::size_t index = 0; index < row.size(); ++index) {
      if (taps(point, row[index])) return choose(*selected, index);
    }
  }

  void select(Choice choice) {
    play(touchSound);
    set(panel.icons, State::Free);
    set(iconOf(choice), State::Selected);
    iconOf(choice).run(swell(0.9));
    selected = choice;
    // Locks the panel at once. The new page is called 0.7 s later, and the lock holds until
    // pageLanded().
    callObgOut();
    room.after(0.7s, [this, choice] { callObgIn(choice == Sofas ? firstSofas : Page{choice}); });
  }

  void turnPage(Page page, Node& button, Node& otherButton) {
    set(button, State::Locked);
    set(otherButton, State::Free);
    callObgOut();
    room.after(0.4s, [this, page] {
      callObgIn(page);
      placePageButtons(page);
    });
  }

  // Each button is in place on one sofa page only: the next button at x 734.4 on the first page
  // and at 1134.4 otherwise, the previous one at 31.2 on the last page and at -368.8 otherwise.
  void placePageButtons(Page page) const {
    panel.nextPage.setPosition({page == firstSofas ? 734.4f : 734.4f + 400, 87.4});
    panel.previousPage.setPosition({page == lastSofas ? 31.2f : 31.2f - 400, 87.4});
  }

  // The shift adds up, so a thumbnail sunk twice is twice as far away. flyIn() still brings it
  // back, because it moves to an absolute slot.
  static void sink(const Sprites& thumbnails) {
    for (Node& thumbnail : thumbnails) thumbnail.setPosition(thumbnail.position() + sunk);
  }

  /// Clears the panel, which stays locked until the next page has landed.
  void callObgOut() {
    locked = true;
    room.arrows()[0].hide();
    for (const Sprites& row : panel.thumbnails) sink(row);
  }

  void callObgIn(Page page) {
    const bool sofas = page.choice == Sofas;
    for (const Choice choice : {Sofas, Stools, Clocks, Carpets, Flags}) {
      const Sprites& row = panel.thumbnails.at(choice);
      if (choice != Flags) row.stopActions();
      // callObgOut() has already sunk every row once. A sofa page sinks all five rows again in
      // full; another page sinks the first four thumbnails of the other rows, and of its own row
      // if that is the stools.
      if (choice != page.choice || sofas || choice == Stools) sink(sofas ? row : row.slice(0, 4));
    }
    if (!sofas) placePageButtons(page);
    // The button can still be Locked from an earlier turn to the last page when the sofas are
    // selected afresh.
    if (page == firstSofas) set(panel.nextPage, State::Free);
    for (std::size_t turn = 0; turn < page.count; ++turn) flyIn(page, turn);
  }

  // The last thumbnail to start reports the landing. On a page of five, turn 4 waits 0.8 s and
  // flies for 0.3, so it lands at 1.1 s, while turn 0 is down after 0.5 s.
  void flyIn(Page page, std::size_t turn) {
    const std::size_t index = page.first + turn;
    const Seconds time = turn == 0 ? 0.5s : 0.3s;
    const Action flight = together(scaleTo(time, 1), moveTo(time, slotOf(page.choice, index)));
    const Action plop = sound(landingSound);
    const Action landing = call([this, page, turn] {
      if (turn == page.count - 1) pageLanded(page);
    });
    panel.thumbnails.at(page.choice)[index].run(
        wait(0.2s * turn), turn < 3 ? sequence(flight, plop) : sequence(plop, flight), landing, squash());
  }

  void pageLanded(Page page) {
    placePageButtons(page);
    locked = false;
    // The arrow is shown for the first row only.
    if (firstRowShown) return;
    firstRowShown = true;
    room.pointAt({174, 128});
    room.handRun();
  }

  void choose(Choice choice, std::size_t index) {
    Sprite& thumbnail = panel.thumbnails.at(choice)[index];
    locked = true;
    play(touchSound);
    set(thumbnail, State::Locked);
    thumbnail.stopActions();
    thumbnail.run(swell(0.95, 1, 0.2s));
    for (Node& arrow : room.arrows()) arrow.setPosition({12000, 12222});
    room.arrows()[0].hide();
    // The sparkle takes 0.3 s to reach the object, which changes as it arrives. The panel is
    // unlocked 0.5 s after that.
    room.puff("doneParticles.plist", thumbnail.position(), 0.5s)
        .run(moveTo(0.3s, furnishings.at(choice).sparkleTo), call([this, choice, index] { change(choice, index); }),
             wait(0.5s), call([this, &thumbnail] {
               locked = false;
               set(thumbnail, State::Free);
             }));
  }

  void change(Choice choice, std::size_t index) {
    Sprite& object = objects[choice];
    // Pictures count from 1 and thumbnails from 0: index 2 of the stools gives
    // QZ_H_Stool_Use_3.png.
    object.setPicture(numbered(furnishings.at(choice).pictures, static_cast<int>(index) + 1));
    object.run(swell(1.1, 1, 0.4s));
    room.ParticleCallTools(TrayRoom::Sparkle::Decoration);
    TrayRoom::randomSound();
  }

  const DecorationPanel& panel = scenery.decoration;
  const Furniture& furniture = scenery.furniture;
  Sprites objects{furniture.sofa, furniture.stool, furniture.clock, furniture.carpet, furniture.flag};
  // Empty until an icon is tapped for the first time.
  std::optional<Choice> selected;
  bool locked = false;
  bool firstRowShown = false;
};

}  // namespace

std::unique_ptr<TrayJob> makeDecoration(Scenery& scenery) { return std::make_unique<Decoration>(scenery); }

}  // namespace rooms::hall
