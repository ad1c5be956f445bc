#include "ui/start_scene.h"

#include <cstdio>

#include "ui/program_identity.h"

namespace ui {

// Not yet available: a hook for setting up the first scene, which is still to come. Only the
// defaults, which leave the window as it opens, are accepted until then.
bool applyStartOptions(Form1& /*form*/, const StartOptions& options) {
    StartOptions windowDefaults;
    windowDefaults.exportTo = options.exportTo;
    windowDefaults.scale = options.scale;
    windowDefaults.table = options.table;
    if (options == windowDefaults) {
        return true;
    }
    std::fprintf(stderr, "%s: the window's start options are not yet available\n", kProgramName);
    return false;
}

}  // namespace ui
