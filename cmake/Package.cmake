# The Debian package of Wuxal, built with `cpack -G DEB` in a build folder configured with
# -DWUXAL_DEBIAN_LAYOUT=ON. Its runtime dependencies are worked out when packing
# (cmake/PackageDepends.cmake).
set(WUXAL_MAINTAINER "The Wuxal developers <wuxal@wuxal.example>" CACHE STRING
    "Maintainer named in the Debian package")

# Debian builds its packages with the flags of dpkg-buildflags, hardened in full; lintian looks
# for the signs (fortified functions, relro, bind now).
if(WUXAL_DEBIAN_LAYOUT)
  find_program(WUXAL_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
        ${WUXAL_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(WUXAL_DEB_${kind} UNIX_COMMAND "${flags}")
  endforeach()
  target_compile_options(wuxal_game PUBLIC ${WUXAL_DEB_CPPFLAGS} ${WUXAL_DEB_CXXFLAGS})
  target_link_options(wuxal PRIVATE ${WUXAL_DEB_LDFLAGS})
endif()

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
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${WUXAL_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/dist/program-path CONTENT "$<TARGET_FILE:wuxal>")
set(CPACK_WUXAL_PROGRAM_PATH_FILE ${PROJECT_BINARY_DIR}/dist/program-path)
set(CPACK_WUXAL_SHLIBDEPS_DIR ${PROJECT_BINARY_DIR}/dist/shlibdeps)
set(CPACK_WUXAL_DEBIAN_LAYOUT ${WUXAL_DEBIAN_LAYOUT})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageDepends.cmake)

include(CPack)
