# Our own code builds without a single warning; every target of ours links this one.
option(TESSIVANE_WERROR "Treat warnings in our own code as errors" ON)

add_library(tessivane_warnings INTERFACE)
target_compile_options(tessivane_warnings INTERFACE -Wall -Wextra -Wpedantic
                       $<$<BOOL:${TESSIVANE_WERROR}>:-Werror>)
