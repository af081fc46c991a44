#include "engine/action.h"

namespace engine {

Action::Action(Seconds duration, Start start)
    : duration_(duration), start_(std::make_shared<const Start>(std::move(start))) {}

// Out of line: jobs compose hundreds of actions, and each inlined reference count costs code and compile time.
Action::Action(const Action&) = default;
Action& Action::operator=(const Action&) = default;
Action::~Action() = default;

}  // namespace engine
