#pragma once

#include <string>

#include "model/scene_state.h"
#include "ui/start_options.h"

namespace ui {

// The table of a loaded scene's orbit, tab-separated: a summary line, a header and one row for
// each of the 54 entries, with its matrix, its symbols, its image as the boxes show numbers, its
// colour and the lowest entry with the same image.
std::string orbitTable(const model::SceneState& scene);

// Prints the table of the options' vector, unturned, to standard output and returns the
// program's exit code. Needs no application object and no display.
int printTable(const StartOptions& options);

}  // namespace ui
