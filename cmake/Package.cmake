# The Debian package of Wuxal, built with `cpack -G DEB` in a build folder configured with
# -DWUXAL_DEBIAN_LAYOUT=ON. Its runtime dependencies are worked out when packing
# (cmake/PackageDepends.cmake).
set(WUXAL_MAINTAINER "The Wuxal developers <wuxal@wuxal.example>" CACHE STRING
    "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wuxal)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The package's own revision: the first entry of dist/changelog.Debian is 1.0.0-1.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_CONTACT "${WUXAL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice game for one player")
set(CPACK_PACKAGE_DESCRIPTION
"Wuxal is a small dice game for one player. In each of thirteen turns you roll
five dice from a cup up to three times, keep the dice you like by dragging them
into the upper part of the tray, and then enter the turn into one of thirteen
categories of the score sheet, where the points count up with a sound. A good
total enters the high-score table. Every player keeps their own high scores.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/dist/program-path CONTENT "$<TARGET_FILE:wuxal>")
set(CPACK_WUXAL_PROGRAM_PATH_FILE ${PROJECT_BINARY_DIR}/dist/program-path)
set(CPACK_WUXAL_SHLIBDEPS_DIR ${PROJECT_BINARY_DIR}/dist/shlibdeps)
set(CPACK_WUXAL_DEBIAN_LAYOUT ${WUXAL_DEBIAN_LAYOUT})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageDepends.cmake)

include(CPack)
