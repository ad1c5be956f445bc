# Packs the build with `cpack -G DEB` and checks that the .deb installs what a Debian desktop
# needs, in /usr, and depends on the libraries the program links.
# cmake -DBUILD_DIR=... -DPACKAGE_DIR=... -DAPP_ID=... -DICON_SIZES=16;32;... -DDPKG_DEB=...
#       -P check_package.cmake
cmake_minimum_required(VERSION 3.25)

function(fail message)
    message(FATAL_ERROR "${message}")
endfunction()

file(REMOVE_RECURSE "${PACKAGE_DIR}")
execute_process(COMMAND "${CMAKE_CPACK_COMMAND}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake"
                        -B "${PACKAGE_DIR}"
                RESULT_VARIABLE packed OUTPUT_VARIABLE report ERROR_VARIABLE report)
file(GLOB packages "${PACKAGE_DIR}/*.deb")
list(LENGTH packages count)
if(NOT packed EQUAL 0 OR NOT count EQUAL 1)
    fail("cpack -G DEB made no single package: ${report}")
endif()

set(expected
    ./usr/bin/tessivane
    ./usr/share/applications/${APP_ID}.desktop
    ./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    ./usr/share/man/man1/tessivane.1.gz
    ./usr/share/metainfo/${APP_ID}.metainfo.xml)
foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected ./usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
list(SORT expected)

# `dpkg-deb -c` lists like tar: the mode first, the path last.
execute_process(COMMAND "${DPKG_DEB}" -c "${packages}" OUTPUT_VARIABLE listing
                RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
    fail("dpkg-deb -c failed on ${packages}")
endif()
string(REPLACE "\n" ";" entries "${listing}")
set(files)
foreach(entry IN LISTS entries)
    if(entry MATCHES "^-.* (\\./[^ ]+)$")
        list(APPEND files "${CMAKE_MATCH_1}")
    endif()
endforeach()
list(SORT files)
if(NOT files STREQUAL expected)
    string(REPLACE ";" "\n  " files_text "${files}")
    string(REPLACE ";" "\n  " expected_text "${expected}")
    fail("the package holds\n  ${files_text}\ninstead of\n  ${expected_text}")
endif()

execute_process(COMMAND "${DPKG_DEB}" -f "${packages}" Depends OUTPUT_VARIABLE depends)
foreach(library IN ITEMS libc6 libqt6core6 libqt6gui6 libqt6widgets6)
    if(NOT depends MATCHES "(^|, )${library} \\(>= [^)]+\\)")
        fail("the package does not depend on ${library}: ${depends}")
    endif()
endforeach()
