#pragma once

#include <memory>

#include "benchmarks/user_event.h"

namespace bench {

// The pointer moves over the picture onto the next drawn point in turn, so that the boxes and
// labels show another point after every move.
std::unique_ptr<UserEvent> hoverToAnotherPoint();

// The pointer moves by one pixel to and fro beside one point, which stays the nearest: nothing
// the window shows changes.
std::unique_ptr<UserEvent> hoverStayingOnOnePoint();

}  // namespace bench
