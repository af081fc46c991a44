// The players keep a picture's alpha in spans; every pixel must still read as it was in the file.

#include <gmock/gmock.h>

#include "tests/players/pictures.h"

namespace players {
namespace {

TEST(Alpha, ReadsEveryPixelAsItWasInTheFile) {
  // Rows: clear margins round a solid run, soft edges on a short solid run, a solid run to the edge, all clear.
  const std::vector<std::vector<unsigned char>> rows{
      {0, 0, 40, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 90, 0, 0},
      {10, 255, 255, 255, 128, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 200, 100, 1},
      {0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  std::vector<unsigned char> pixels;
  for (const auto& row : rows) pixels.insert(pixels.end(), row.begin(), row.end());
  const int width = static_cast<int>(rows[0].size());
  const Alpha alpha(width, static_cast<int>(rows.size()), pixels);
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < width; ++x) EXPECT_EQ(alpha.at(x, y), rows[y][x]) << "at " << x << ", " << y;
  }
  for (const auto& [x, y] : {std::pair{-1, 0}, {width, 0}, {0, -1}, {0, 4}}) EXPECT_EQ(alpha.at(x, y), 0);
}

}  // namespace
}  // namespace players
