#include "tests/engine/stage.h"

namespace engine {
namespace {

using Actions = Stage;

TEST_F(Actions, MovesAddUpAndSurviveAPlacing) {
  auto& node = layer().add<Node>();
  node.run(moveBy(1s, {100, 0}));
  node.run(moveTo(1s, {0, 40}));
  pass(0.5s);
  node.setPosition({2000, 2000});
  pass(0.5s);
  EXPECT_NEAR(node.position().x, 2050, 0.01);
  EXPECT_NEAR(node.position().y, 2020, 0.01);
}

}  // namespace
}  // namespace engine
