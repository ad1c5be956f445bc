#pragma once

#include "ui/form1.h"
#include "ui/start_options.h"

namespace ui {

// Sets the opened window's first scene as the options ask: the input boxes, the zoom bar, the
// check boxes, and the turns after the first picture. Called after Form1::open() and before
// the event loop, so that the first picture already shows the scene. Default options leave the
// window as it opens. False, with a message on standard error, when it cannot.
[[nodiscard]] bool applyStartOptions(Form1& form, const StartOptions& options);

}  // namespace ui
