#pragma once

#include "ui/start_options.h"

namespace ui {

// Prints the table of the images of the options' vector to standard output and returns the
// program's exit code. Needs no application object and no display.
int printTable(const StartOptions& options);

}  // namespace ui
