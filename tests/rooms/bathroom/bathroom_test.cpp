#include "rooms/bathroom/steps.h"
#include "tests/rooms/room_test.h"

namespace rooms::bathroom {
namespace {

class Bathroom : public RoomTest {
 protected:
  Bathroom() : RoomTest(5) {}
};

TEST_F(Bathroom, SurvivesMashing) { expectToSurviveMashing(); }

}  // namespace
}  // namespace rooms::bathroom
