# Read by cpack for each package: refuses a Debian package of the plain layout, and works out the
# package's Depends from the libraries the program links (dpkg-shlibdeps), with sdl12-compat named
# as the other choice beside the classic SDL 1.2.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
if(NOT CPACK_WUXAL_DEBIAN_LAYOUT)
  message(FATAL_ERROR "The Debian package wants Debian's layout for games: configure with -DWUXAL_DEBIAN_LAYOUT=ON")
endif()

find_program(WUXAL_SHLIBDEPS dpkg-shlibdeps)
if(NOT WUXAL_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-shlibdeps is missing (Debian package dpkg-dev)")
endif()
if(NOT CPACK_WUXAL_PROGRAM_PATH_FILE OR NOT CPACK_WUXAL_SHLIBDEPS_DIR)
  message(FATAL_ERROR "CPackConfig.cmake lacks the settings of cmake/Package.cmake")
endif()
file(READ "${CPACK_WUXAL_PROGRAM_PATH_FILE}" wuxal_program)

# dpkg-shlibdeps wants to run inside a Debian source tree, with the program in its package's folder
# (the one holding DEBIAN/); a control file of two stanzas and a copy of the program are enough.
set(wuxal_shlib_dir "${CPACK_WUXAL_SHLIBDEPS_DIR}")
file(REMOVE_RECURSE "${wuxal_shlib_dir}")
file(WRITE "${wuxal_shlib_dir}/debian/control" "Source: wuxal\n\nPackage: wuxal\nArchitecture: any\n")
file(MAKE_DIRECTORY "${wuxal_shlib_dir}/debian/wuxal/DEBIAN")
file(COPY "${wuxal_program}" DESTINATION "${wuxal_shlib_dir}/debian/wuxal/program")
get_filename_component(wuxal_program_name "${wuxal_program}" NAME)
execute_process(COMMAND ${WUXAL_SHLIBDEPS} -O "debian/wuxal/program/${wuxal_program_name}"
  WORKING_DIRECTORY "${wuxal_shlib_dir}"
  OUTPUT_VARIABLE wuxal_shlibs RESULT_VARIABLE wuxal_result OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT wuxal_result EQUAL 0 OR NOT wuxal_shlibs MATCHES "^shlibs:Depends=")
  message(FATAL_ERROR "dpkg-shlibdeps failed on ${wuxal_program}")
endif()
string(REGEX REPLACE "^shlibs:Depends=" "" wuxal_depends "${wuxal_shlibs}")
string(REGEX REPLACE "(libsdl1\\.2debian( \\([^)]*\\))?)" "\\1 | libsdl1.2-compat-shim"
       wuxal_depends "${wuxal_depends}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${wuxal_depends}")
