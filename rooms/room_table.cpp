/*
 * Finds the scene for a room number, and the room number of a scene. A number without a room gives
 * a null scene, and a scene without a room layer gives 0, which no entry in the table uses.
 */
#include <map>

#include "app/rooms.h"
#include "rooms/balcony/balcony.h"
#include "rooms/bathroom/bathroom.h"
#include "rooms/bedroom/bedroom.h"
#include "rooms/garden/garden.h"
#include "rooms/gate/gate.h"
#include "rooms/hall/hall.h"
#include "rooms/parrot/parrot.h"
#include "rooms/piano/piano.h"
#include "rooms/window/window.h"

namespace app {

std::unique_ptr<engine::Scene> createRoom(int number) {
  using namespace rooms;
  // Holds functions rather than scenes, so only the room asked for is built, and anew on each
  // call.
  static const std::map<int, std::unique_ptr<Scene> (*)()> ring{
      {1, gate::Gate_View::createScene},     {2, window::Window_View::createScene},
      {3, garden::Garden_View::createScene}, {4, bedroom::RoomCleaning_View::createScene},
      {5, bathroom::Bath_View::createScene}, {6, balcony::Balcony_View::createScene},
      {7, parrot::Parrot_View::createScene}, {8, hall::HallView::createScene},
      {9, piano::Pianou_View::createScene},
  };
  return ring.contains(number) ? ring.at(number)() : nullptr;
}

int roomNumberOf(const engine::Scene& scene) {
  const auto* room = scene.layer<rooms::Room>();
  return room != nullptr ? room->number() : 0;
}

}  // namespace app
