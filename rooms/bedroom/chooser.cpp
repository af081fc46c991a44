/*
 * Runs a picker on two pages that wait below the screen. comeIn() raises the first page and opens
 * the waiting step, turn() swaps the pages and opens that step again, and finish() sends
 * everything down before it calls the owner's callback. The picking itself is left to
 * offerChoice(), which gets the thumbs of both pages as one family.
 */
#include "rooms/bedroom/chooser.h"

#include "rooms/framework/picture_choice.h"

namespace rooms::bedroom {
namespace {

constexpr const char* arrow = "next_button1pck.png";
constexpr Vec2 doneParkedAt{1174.4, 323.6};
constexpr int choices = 5;
constexpr int thumbsOnFirstPage = 3;

// The fourth and fifth thumbs reuse the places of the first two, since the two pages take turns on
// the panel.
const Places thumbPlaces{{207.6, -396.3}, {394.8, -396.3}, {571.2, -396.3}, {207.6, -396.3}, {394.8, -396.3}};

}  // namespace

Chooser::Chooser(StepRoom& room, Setup setup)
    : room_(room),
      setup_(std::move(setup)),
      thumbs_(room.family(setup_.thumbs, thumbPlaces, onPanel)),
      first_{thumbs_.slice(0, thumbsOnFirstPage), room.sprite(arrow, {723.6, -392.7}, onPanel)},
      second_{thumbs_.slice(thumbsOnFirstPage, choices - thumbsOnFirstPage),
              room.sprite(arrow, {44.4, -396.3}, {.z = panelZ, .rotation = -180})} {
  offerChoice(room, {.waiting = setup_.waiting,
                     .chosen = setup_.chosen,
                     .thumbs = thumbs_,
                     .pictures = setup_.pictures,
                     .showing = setup_.showing,
                     .doneButton = room.sprite("done_button.png", doneParkedAt, onPanel),
                     .doneButtonAt = setup_.doneAt,
                     .tried = [this] { room_.schedule(setup_.sparkle, 0.1s); },
                     .done = [this] { finish(); }});
  room.onTap(setup_.waiting, first_.arrow, [this] { turn(first_, second_, thumbsOnFirstPage); });
  room.onTap(setup_.waiting, second_.arrow, [this] { turn(second_, first_, setup_.whooshesBack); });
}

void Chooser::comeIn(Seconds delay) {
  first_.thumbs.run(wait(delay), slideIn(toTheTop));
  first_.arrow.run(wait(delay), slideIn(toTheTop));
  room_.stepAfter(delay + 1.1s, setup_.waiting);
}

// The new thumbs start 0.1 s apart and the last at 1.3 s: two start at 1.2 and 1.3 s, three at
// 1.1, 1.2 and 1.3 s. The arrow's move ends at 2.3 s, so the step opens again at 2.4 s, when the
// page stands.
void Chooser::turn(const Page& from, const Page& to, int whooshes) {
  play(clickSound);
  from.arrow.run(slideIn(toTheBottom, 0.01s));
  oneByOne(from.thumbs, 0s, 0.1s, slideOut(toTheBottom));
  // The last thumb rises together with the arrow.
  oneByOne(to.thumbs, 1.3s - 0.1s * (to.thumbs.size() - 1), 0.1s, slideIn(toTheTop));
  to.arrow.run(wait(1.3s), moveBy(1s, toTheTop));
  // The first sound comes on top of the repeats, hence the - 1. With 3 whooshes, three thumbs are
  // heard to leave and 5 - 3 = 2 to come.
  room_.schedule(ToolBack_Sound, every(0.1s).repeats(whooshes - 1).firstAfter(0.01s));
  room_.schedule(ToolBack_Sound2, every(0.1s).repeats(choices - whooshes - 1).firstAfter(1.2s));
  room_.schedule(room_.Etc_Method, 1s);
  room_.stepAfter(2.4s, setup_.waiting);
}

void Chooser::finish() {
  thumbs_.run(slideOut(toTheBottom));
  Nodes{first_.arrow, second_.arrow}.run(slideOut(toTheBottom));
  room_.schedule(ToolBack_Sound, 0.01s);
  setup_.done();
}

}  // namespace rooms::bedroom
