/*
 * Gives each thumb a tap that shows its picture and brings the done button, and lets a press on
 * that button settle the choice.
 */
#include "rooms/framework/picture_choice.h"

namespace rooms {
namespace {

void tryOut(StepRoom& room, const PictureChoice& choice, int number) {
  play(clickSound);
  choice.showing.show();
  for (Sprite& sprite : choice.showing) sprite.setPicture(numbered(choice.pictures, number));
  choice.doneButton.setPosition(choice.doneButtonAt);
  choice.tried();
  room.stepAfter(1s, choice.waiting);
}

void keep(StepRoom& room, const PictureChoice& choice, Vec2 buttonParkedAt) {
  // Leaves the waiting step first, so that another press on the button no longer counts.
  room.setStep(choice.chosen);
  room.hint().dismiss();
  play(clickSound);
  choice.doneButton.setPosition(buttonParkedAt);
  choice.done();
}

}  // namespace

void offerChoice(StepRoom& room, const PictureChoice& choice) {
  int number = 0;
  for (const Sprite& thumb : choice.thumbs) {
    // The handler owns a copy of `choice`, and its number counts from 1 in thumb order.
    room.onTap(choice.waiting, thumb, [&room, choice, number = ++number] { tryOut(room, choice, number); });
  }
  // Reads the button's position now, before a try can move it, so that `keep` can send it back
  // there.
  room.onPress([&room, choice, parkedAt = choice.doneButton.position()](Vec2 point) {
    if (room.isAt(choice.waiting) && choice.doneButton.contains(point)) keep(room, choice, parkedAt);
  });
}

}  // namespace rooms
