# Installs the build into a fresh prefix and checks what a desktop finds there.
# cmake -DBUILD_DIR=... -DPREFIX=... -DICON_SIZES=16;32;... [-DVALIDATOR=...] -P check_install.cmake
cmake_minimum_required(VERSION 3.25)

function(fail message)
    message(FATAL_ERROR "${message}")
endfunction()

function(expect_file path)
    if(NOT EXISTS "${PREFIX}/${path}")
        fail("${path} is not installed")
    endif()
endfunction()

# The width and height a PNG file declares in its header.
function(png_size path out)
    file(READ "${path}" signature LIMIT 8 HEX)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
        fail("${path} is not a PNG")
    endif()
    file(READ "${path}" header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width_hex)
    string(SUBSTRING "${header}" 8 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    set(${out} "${width}x${height}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    fail("cmake --install failed")
endif()

expect_file(bin/tessivane)
execute_process(COMMAND test -x "${PREFIX}/bin/tessivane" RESULT_VARIABLE executable)
if(NOT executable EQUAL 0)
    fail("bin/tessivane is not executable")
endif()

set(entry share/applications/tessivane.desktop)
expect_file(${entry})
file(STRINGS "${PREFIX}/${entry}" lines)
foreach(line IN ITEMS "Type=Application" "Name=Tessivane on 3D" "Exec=tessivane"
                      "Icon=tessivane" "Categories=Education;Science;Math;")
    if(NOT line IN_LIST lines)
        fail("${entry} lacks the line ${line}")
    endif()
endforeach()

set(svg share/icons/hicolor/scalable/apps/tessivane.svg)
expect_file(${svg})
file(READ "${PREFIX}/${svg}" svg_text)
if(NOT svg_text MATCHES "^<svg [^>]*viewBox=")
    fail("${svg} is not an SVG drawing")
endif()

foreach(size IN LISTS ICON_SIZES)
    set(png share/icons/hicolor/${size}x${size}/apps/tessivane.png)
    expect_file(${png})
    png_size("${PREFIX}/${png}" actual)
    if(NOT actual STREQUAL "${size}x${size}")
        fail("${png} is ${actual}")
    endif()
endforeach()

# Errors and warnings fail; hints, such as two main categories, do not.
if(VALIDATOR)
    execute_process(COMMAND "${VALIDATOR}" "${PREFIX}/${entry}" RESULT_VARIABLE valid
                    OUTPUT_VARIABLE report ERROR_VARIABLE report)
    if(NOT valid EQUAL 0 OR report MATCHES "(error|warning):")
        fail("desktop-file-validate: ${report}")
    endif()
else()
    message(WARNING "desktop-file-validate not found: the desktop entry is not validated")
endif()
