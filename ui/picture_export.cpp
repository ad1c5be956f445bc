#include "ui/picture_export.h"

#include <cstdio>
#include <cstdlib>

#include "ui/program_identity.h"

namespace ui {

// Not yet available: a hook for the export drawing, which is still to come.
int exportPicture(const StartOptions& /*options*/) {
    std::fprintf(stderr, "%s: --export is not yet available\n", kProgramName);
    return EXIT_FAILURE;
}

}  // namespace ui
