#pragma once

#include "rooms/framework/carrier.h"

namespace rooms::balcony {

/// A row of cards with a picture on each. It waits below the screen, and rises and sinks card by card.
class CardRow {
 public:
  /// The pictures are a numbered family, and stand `shift` to the right of their cards' middles.
  CardRow(PropLayer& room, std::string_view pattern, const std::vector<float>& columns = fiveColumns(),
          float shift = 0);

  static std::vector<float> fiveColumns() { return {104, 244, 384, 524, 664}; }

  /// Where the pictures stand while the row is up.
  const Places& places() const { return places_; }
  /// The timing of one whoosh for each card.
  Timing whooshes(Seconds delay, Seconds gap = 0.1s) const;
  void rise(Seconds delay, Seconds gap = 0.1s) const;
  void sink(Seconds delay) const;
  /// For a row whose pictures have all been taken.
  void sinkEmpty(Seconds delay) const;

  Sprites cards;
  Sprites pictures;

 private:
  Places places_;
};

/// A picture on a card that the child may carry off. Unlike a tool, it leaves the step as it is.
class Offer {
 public:
  struct Setup {
    AnyStep waiting;
    /// What is touched. If that is not what is held, the two are swapped.
    Node& icon;
    Node& held;
    Vec2 home;
    Callback moved;
    Callback pickedUp = [] {};
    Callback letGo = [] {};
  };

  Offer(StepRoom& room, Setup setup);
  Offer(const Offer&) = delete;
  Offer& operator=(const Offer&) = delete;

  /// It has found its place: it leaves the finger for good, and this move is over.
  void use();
  bool isUsed() const { return used_; }

 private:
  void pickUp();

  StepRoom& room_;
  Setup setup_;
  Carrier carrier_;
  bool used_ = false;
};

}  // namespace rooms::balcony
