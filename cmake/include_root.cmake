# tessivane_include_root(TARGET): the target's sources are included as "<folder>/<file>.h",
# through a root that holds the target's own folder alone, so that a library reaches only the
# folders of the libraries it links: the model cannot include the view or the window.
function(tessivane_include_root target)
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    set(root "${CMAKE_BINARY_DIR}/include-roots/${folder}")
    file(MAKE_DIRECTORY "${root}")
    if(NOT EXISTS "${root}/${folder}")
        file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC "${root}")
endfunction()
