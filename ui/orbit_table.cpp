#include "ui/orbit_table.h"

#include <cstdio>
#include <cstdlib>

#include "ui/program_identity.h"

namespace ui {

// Not yet available: a hook for the table, which is still to come.
int printTable(const StartOptions& /*options*/) {
    std::fprintf(stderr, "%s: --table is not yet available\n", kProgramName);
    return EXIT_FAILURE;
}

}  // namespace ui
