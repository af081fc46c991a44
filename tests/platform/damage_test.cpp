/*
 * Feeds frames of stamps to the damage tracker and checks which boxes it wants painted again. A
 * frame is compared with the one given before it, so the order of the calls within a test matters,
 * and a first frame is damage throughout.
 */
#include "platform/gles/damage.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using engine::Box;
using engine::Stamp;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Picture : engine::Texture {
  explicit Picture(Damage::Serial serial, Box ink = {0, 0, 10, 10}) : serial(serial), ink(ink) {}
  engine::Size size() const override { return {10, 10}; }
  Damage::Serial serial;
  Box ink;
};

Damage::Serial serialOf(const engine::Texture& texture) { return dynamic_cast<const Picture&>(texture).serial; }

Box inkOf(const engine::Texture& texture) { return dynamic_cast<const Picture&>(texture).ink; }

class Frames : public testing::Test {
 protected:
  // The whole picture at its natural size. The stamp only points to the picture, which has to
  // outlive it.
  static Stamp at(const Picture& picture, float left, float bottom) {
    return {&picture, {0, 0, 10, 10}, Box{left, bottom, left + 10, bottom + 10}.corners()};
  }
  std::vector<Box> next(std::vector<Stamp> stamps, const Damage::Repainted& repainted = {}) {
    return damage.update(stamps, repainted);
  }

  Picture one{1};
  Picture two{2};
  Picture canvas{3};
  Damage damage{serialOf, inkOf};
};

TEST_F(Frames, DamageIsWhereStampsComeGoOrMove) {
  EXPECT_THAT(next({at(one, 0, 0), at(two, 50, 0)}), UnorderedElementsAre(Box{0, 0, 10, 10}, Box{50, 0, 60, 10}));
  EXPECT_THAT(next({at(one, 0, 0), at(two, 50, 0)}), IsEmpty());
  // A move damages both the old place and the new one, and the two boxes are not merged though
  // they overlap.
  EXPECT_THAT(next({at(one, 0, 0), at(two, 51, 0)}), UnorderedElementsAre(Box{50, 0, 60, 10}, Box{51, 0, 61, 10}));
  EXPECT_THAT(next({at(one, 0, 0), at(one, 20, 0), at(two, 51, 0)}), ElementsAre(Box{20, 0, 30, 10}));
  EXPECT_THAT(next({at(one, 20, 0), at(two, 51, 0)}), ElementsAre(Box{0, 0, 10, 10}));
  Stamp tinted = at(one, 20, 0);
  tinted.colour.alpha = 254;
  // The stamp as it was and as it is now lie in the same place, hence the box twice.
  EXPECT_THAT(next({tinted, at(two, 51, 0)}), UnorderedElementsAre(Box{20, 0, 30, 10}, Box{20, 0, 30, 10}));
}

TEST_F(Frames, OnlyWhereAPictureHasInkIsDamage) {
  const Picture speck{4, {2, 3, 4, 6}};
  Stamp doubled{&speck, {0, 0, 10, 10}, Box{100, 100, 120, 120}.corners()};
  // The ink at twice the size: 100 + 2 * 2 = 104 and 100 + 3 * 2 = 106, up to 108 and 112.
  EXPECT_THAT(next({doubled}), ElementsAre(Box{104, 106, 108, 112}));
  Stamp cropped = doubled;
  cropped.part = {5, 0, 10, 10};
  // The part shown starts at x 5 and the ink ends at 4, so only the place that the ink has left is
  // damage.
  EXPECT_THAT(next({cropped}), ElementsAre(Box{104, 106, 108, 112}));
}

TEST_F(Frames, AStampThatChangesPlacesInTheOrderIsDamage) {
  next({at(one, 0, 0), at(one, 5, 0), at(two, 5, 5), at(one, 30, 0)});
  EXPECT_THAT(next({at(one, 0, 0), at(two, 5, 5), at(one, 5, 0), at(one, 30, 0)}),
              testing::AnyOf(UnorderedElementsAre(Box{5, 0, 15, 10}, Box{5, 0, 15, 10}),
                             UnorderedElementsAre(Box{5, 5, 15, 15}, Box{5, 5, 15, 15})));
  // Alike stamps keep their order among themselves.
  EXPECT_THAT(next({at(one, 0, 0), at(one, 0, 0), at(two, 5, 5), at(one, 5, 0), at(one, 30, 0)}),
              ElementsAre(Box{0, 0, 10, 10}));
}

TEST_F(Frames, APaintedCanvasIsDamageWhereItShowsOrMasks) {
  Stamp shown{&canvas, {0, 0, 10, 10}, Box{100, 100, 120, 120}.corners()};  // twice the size
  Stamp masked = at(one, 0, 0);
  masked.mask = engine::Mask{&canvas, {.origin = {-2, -2}}};
  next({shown, masked});
  // The painted texel grows by one on each side, to 3 up to 6. At twice the size that is 106 up to
  // 112; through the mask, whose origin is -2, it is 5 up to 8.
  EXPECT_THAT(next({shown, masked}, {{3, {4, 4, 5, 5}}}),
              UnorderedElementsAre(Box{106, 106, 112, 112}, Box{5, 5, 8, 8}));
  // No stamp shows or masks with the picture of serial 9.
  EXPECT_THAT(next({shown, masked}, {{9, {0, 0, 10, 10}}}), IsEmpty());
}

}  // namespace
}  // namespace platform
