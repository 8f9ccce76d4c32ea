# What `cmake --install` puts where: the program, its media, the launcher and the desktop files.
#
#   bin/wuxal                          launcher: the player's folder, then the program
#   libexec/wuxal/wuxal                the program itself
#   share/wuxal/{images,sounds}/       the media
#   share/applications/, share/metainfo/, share/icons/hicolor/, share/man/man6/
include(GNUInstallDirs)

# The AppStream id, which also names the desktop entry. It must never change once published.
set(WUXAL_APP_ID org.wuxal.wuxal)
set(WUXAL_SCREENSHOT_URL "https://wuxal.example/screenshots" CACHE STRING
    "Web address under which the files of docs/screenshots/ are published, for the AppStream metainfo")

set(WUXAL_DIST ${PROJECT_SOURCE_DIR}/dist)
set(WUXAL_DIST_OUT ${PROJECT_BINARY_DIR}/dist)

install(TARGETS wuxal RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/wuxal)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/images ${PROJECT_SOURCE_DIR}/sounds
        DESTINATION ${CMAKE_INSTALL_DATADIR}/wuxal)

# The launcher names the program and the media by their absolute paths. The prefix is only final
# when installing (`cmake --install --prefix`, and CPack installs into a staging folder), so the
# launcher is configured then.
function(wuxal_installed_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "\${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()
wuxal_installed_path(WUXAL_PROGRAM_AT ${CMAKE_INSTALL_LIBEXECDIR}/wuxal/wuxal)
wuxal_installed_path(WUXAL_MEDIA_AT ${CMAKE_INSTALL_DATADIR}/wuxal)
install(CODE "
  set(WUXAL_PROGRAM \"${WUXAL_PROGRAM_AT}\")
  set(WUXAL_MEDIA \"${WUXAL_MEDIA_AT}\")
  configure_file(\"${WUXAL_DIST}/wuxal.in\" \"${WUXAL_DIST_OUT}/wuxal\" @ONLY)
")
install(PROGRAMS ${WUXAL_DIST_OUT}/wuxal DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${WUXAL_DIST}/wuxal.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${WUXAL_APP_ID}.desktop)
configure_file(${WUXAL_DIST}/wuxal.metainfo.xml.in ${WUXAL_DIST_OUT}/${WUXAL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${WUXAL_DIST_OUT}/${WUXAL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${WUXAL_DIST}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Manual pages are kept compressed; gzip -n leaves out the name and time, so the file is the same
# on every build.
find_program(WUXAL_GZIP gzip)
if(WUXAL_GZIP)
  add_custom_command(OUTPUT ${WUXAL_DIST_OUT}/wuxal.6.gz
    COMMAND ${WUXAL_GZIP} -9 -n -c ${WUXAL_DIST}/wuxal.6 > ${WUXAL_DIST_OUT}/wuxal.6.gz
    DEPENDS ${WUXAL_DIST}/wuxal.6 VERBATIM)
  add_custom_target(wuxal_manpage ALL DEPENDS ${WUXAL_DIST_OUT}/wuxal.6.gz)
  add_dependencies(wuxal wuxal_manpage)
  install(FILES ${WUXAL_DIST_OUT}/wuxal.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  install(FILES ${WUXAL_DIST}/wuxal.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()
