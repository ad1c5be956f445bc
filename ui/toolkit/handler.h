#pragma once

#include <functional>

namespace ui {

// Binds an event of a control to a method of the object that handles it.
template <class Owner, class... Args>
std::function<void(Args...)> bind(Owner* owner, void (Owner::*method)(Args...)) {
    return [owner, method](Args... args) { (owner->*method)(args...); };
}

}  // namespace ui
