/*
 * Checks the geometry, drawing order, opacity and pictures of nodes, and the filling of bars. Most
 * tests place nodes or sprites in the stage's layer and read the result at once; the one with an
 * animation lets time pass first. Expected boxes are worked out from the picture sizes, 96 and 32,
 * and are in the parent's units.
 */
#include "engine/bar.h"
#include "tests/engine/stage.h"

namespace engine {
namespace {

class Nodes : public Stage {
 protected:
  // Any two pictures would do: a square of 96 and a square of 32.
  const std::string large = "particle-star.png";
  const std::string small = "particle-dot.png";
};

TEST_F(Nodes, ABoxFollowsAnchorScaleAndRotationAndNothingElse) {
  const struct {
    const char* name;
    Look look;
    Box box;
  } cases[]{
      {"centred", {}, {52, 152, 148, 248}},
      {"unseen", {.opacity = 0, .hidden = true}, {52, 152, 148, 248}},
      {"anchor outside", {.anchor = {0.5, 1.5}}, {52, 56, 148, 152}},
      {"flipped", {.anchor = {0, 0}, .flipped = true}, {100, 200, 196, 296}},
      {"scaled", {.scale = {2, 0.5}, .anchor = {1, 0}}, {-92, 200, 100, 248}},
      {"upside down", {.scale = {1, -0.5}, .anchor = {0, 0}}, {100, 152, 196, 200}},
      {"scale 0", {.scale = 0}, {100, 200, 100, 200}},
      {"turned clockwise", {.scale = {1, 0.5}, .anchor = {0, 0}, .rotation = 90}, {100, 104, 148, 200}},
      {"swollen by turning", {.rotation = 45}, {32.12f, 132.12f, 167.88f, 267.88f}},
  };
  // Has no effect on the boxes below, since they do not include the parent's scale.
  layer().setScale(0.5);
  // For the anchor outside, the bottom is 200 - 1.5 * 96 = 56. Turned clockwise, the 96 by 48
  // picture hangs down from its corner: 48 wide, from 200 down to 104. At 45 degrees the half
  // width grows from 48 to 67.88.
  for (const auto& [name, look, expected] : cases) {
    const Box box = addSprite(layer(), large, {100, 200}, look).box();
    EXPECT_NEAR(length(Vec2{box.left - expected.left, box.bottom - expected.bottom}), 0, 0.01) << name;
    EXPECT_NEAR(length(Vec2{box.right - expected.right, box.top - expected.top}), 0, 0.01) << name;
  }
}

TEST_F(Nodes, TouchingEdgesAndBoxesWithoutSizeMeet) {
  const Sprite& square = addSprite(layer(), large, {0, 0});
  // The half sizes add up to 48 + 16 = 64, so the edges just touch here and miss each other at
  // 64.1.
  EXPECT_TRUE(square.meets(addSprite(layer(), small, {64, 64})));
  EXPECT_FALSE(square.meets(addSprite(layer(), small, {64.1f, 0})));
  EXPECT_TRUE(square.meets(addSprite(layer(), small, {48, 0}, {.scale = 0})));
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
  auto& popup = layer().add<Layer>();
  popup.setPosition({10, 20});
  EXPECT_EQ(popup.box(), (Box{10, 20, 778, 1044}));
  popup.setScale(0.5);
  // The centre stays at (394, 532) while the half sizes shrink to 192 and 256, so the left edge is
  // 394 - 192 = 202.
  EXPECT_EQ(popup.box(), (Box{202, 276, 586, 788}));
  EXPECT_EQ(popup.fromScreen({202, 276}), Vec2{});
  popup.setScale(0);
  // At scale 0 the way back from the screen has no inverse, yet the result must not be infinite or
  // NaN.
  EXPECT_TRUE(std::isfinite(length(popup.fromScreen({5, 5}))));
}

TEST_F(Nodes, ASwappedPictureBringsOnlyItsSize) {
  Sprite& sprite = addSprite(layer(), large, {100, 200}, {.scale = 2, .anchor = {0, 0}, .opacity = 9});
  sprite.run(animate({large, small}, 0.1s));
  // The second picture is showing by now. Its 32 units at the kept scale of 2 make the box 64
  // wide.
  pass(0.15s);
  EXPECT_EQ(sprite.box(), (Box{100, 200, 164, 264}));
  EXPECT_EQ(sprite.opacity(), 9);
  sprite.setPicture("no such picture.png");
  EXPECT_EQ(sprite.size(), Size{});
}

TEST_F(Nodes, OrderIsByGlobalZThenZThenAdding) {
  Node root;
  auto& first = root.add<Node>();
  auto& second = root.add<Node>();
  auto& child = first.add<Node>();
  first.setZ(1);
  EXPECT_EQ(drawingOrder(root), (std::vector{&root, &second, &first, &child}));
  first.setZ(0);
  child.setZ(-1);
  // A negative z puts a child before its own parent, but still within the parent's place among its
  // siblings.
  EXPECT_EQ(drawingOrder(root), (std::vector{&root, &child, &first, &second}));
  child.setZ(0);
  first.setGlobalZ(2);
  // A child does not take on its parent's global z. Nodes with equal global z keep the order of
  // the tree, as the last check shows.
  EXPECT_EQ(drawingOrder(root), (std::vector{&root, &child, &second, &first}));
  second.setGlobalZ(2);
  EXPECT_EQ(drawingOrder(root), (std::vector{&root, &child, &first, &second}));
}

TEST_F(Nodes, OpacityIsATruncatedByteThatChildrenDoNotInherit) {
  const Node& child = layer().add<Node>();
  // The last pair leaves the layer at 5, which the check after the loop relies on.
  for (const auto& [written, read] : {std::pair{254.9, 254}, {300, 255}, {-2, 0}, {5, 5}}) {
    layer().setOpacity(written);
    EXPECT_EQ(layer().opacity(), read);
    EXPECT_EQ(child.displayedOpacity(), 255);
  }
  layer().passOpacityDown();
  EXPECT_EQ(child.displayedOpacity(), 5);
}

TEST_F(Nodes, ABarFillsInExactlyItsSharesAndClamps) {
  Bar bar(large, Bar::Fill::Upward);
  // Raises 244 times, one share short of full. The next share must reach exactly 100 in spite of
  // rounding.
  for (int share = 1; share < 245; ++share) bar.raise(100.0 / 245);
  EXPECT_FALSE(bar.isFull());
  bar.raise(100.0 / 245);
  EXPECT_EQ(bar.percent(), 100);
  bar.raise(-150);
  EXPECT_EQ(bar.percent(), 0);
}

}  // namespace
}  // namespace engine
