# `cpack -G DEB` in the build folder packs what `cmake --install` installs into a .deb for
# /usr, with the shared libraries it needs found by dpkg-shlibdeps (Debian's dpkg-dev).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessivane)
set(CPACK_PACKAGE_VENDOR "The Tessivane developers")
set(CPACK_PACKAGE_CONTACT "The Tessivane developers <developers@tessivane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer of the symmetries of the cube acting on a vector")
set(CPACK_PACKAGE_DESCRIPTION "\
Tessivane applies to a vector X, Y, Z the 48 signed permutation matrices, the full
symmetry group of the cube, and six projections onto the half axes, and draws the 54
image points in a perspective view that can be turned and zoomed. From the command
line it writes the picture to a PNG, SVG or PDF file without a display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tessivane.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
