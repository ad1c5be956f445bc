# SPDX-FileCopyrightText: 2026 The Tessivane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the sources hold a text that a catalogue of translations/ lacks, or a catalogue
# holds a text without its translation. Run as cmake -P with LUPDATE, CATALOGUES (a list),
# SOURCES (a list of files), OPTIONS (lupdate's), INCLUDES (the folders lupdate finds our includes
# in, so that it gives each text the context tr() looks it up in) and WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
list(JOIN SOURCES "\n" source_list)
set(include_options "")
foreach(folder IN LISTS INCLUDES)
    list(APPEND include_options "-I" "${folder}")
endforeach()
file(WRITE "${WORK}/sources.lst" "${source_list}\n")
set(failures "")
foreach(catalogue IN LISTS CATALOGUES)
    get_filename_component(name "${catalogue}" NAME)
    file(READ "${catalogue}" committed)
    if(committed MATCHES "type=\"(unfinished|vanished|obsolete)\"")
        string(APPEND failures "${name} holds a text without its translation\n")
    endif()
    # lupdate on a copy: the committed catalogue stays as it is.
    configure_file("${catalogue}" "${WORK}/${name}" COPYONLY)
    execute_process(COMMAND "${LUPDATE}" ${OPTIONS} ${include_options} "@${WORK}/sources.lst"
                            -ts "${WORK}/${name}"
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        string(APPEND failures "lupdate failed on ${name}: ${errors}\n")
    elseif(NOT output MATCHES "\\(0 new and")
        string(REGEX MATCH "Found [^\n]*" found "${output}")
        string(APPEND failures
               "${name} lacks texts of the sources (${found}); run "
               "cmake --build build --target update_translations and translate them\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
