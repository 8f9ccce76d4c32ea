# What `cmake --install` puts where: the program, its media, the launcher, the desktop and doc files.
#
#                                      default layout            WUXAL_DEBIAN_LAYOUT=ON (the package)
#   launcher (the player's folder)     bin/wuxal                 games/wuxal
#   the program itself                 libexec/wuxal/wuxal       libexec/wuxal/wuxal
#   the media                          share/wuxal/              share/games/wuxal/
#   share/applications/, share/metainfo/, share/icons/hicolor/, share/man/man6/ and share/doc/wuxal/
#   (copyright, changelog.gz; the Debian layout adds changelog.Debian.gz) in both.
include(GNUInstallDirs)

option(WUXAL_DEBIAN_LAYOUT
  "Build and lay out the install as Debian does for a game (games/, share/games/, changelog.Debian.gz, hardened flags); the Debian package needs it" OFF)
# lintian prefers libexec/ to lib/games/ for a program that only the launcher starts.
set(WUXAL_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/wuxal)
if(WUXAL_DEBIAN_LAYOUT)
  set(WUXAL_LAUNCHER_DIR games)
  set(WUXAL_MEDIA_DIR ${CMAKE_INSTALL_DATADIR}/games/wuxal)
else()
  set(WUXAL_LAUNCHER_DIR ${CMAKE_INSTALL_BINDIR})
  set(WUXAL_MEDIA_DIR ${CMAKE_INSTALL_DATADIR}/wuxal)
endif()
# Folders that installing makes are 0755 whatever the umask (lintian: non-standard-dir-perm).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The AppStream id, which also names the desktop entry. It must never change once published.
set(WUXAL_APP_ID org.wuxal.wuxal)
set(WUXAL_HOMEPAGE_URL "https://wuxal.example" CACHE STRING
    "Web address of the game's home page, for the AppStream metainfo and the Debian package's Homepage")
set(WUXAL_SCREENSHOT_URL "https://wuxal.example/screenshots" CACHE STRING
    "Web address under which the files of docs/screenshots/ are published, for the AppStream metainfo")

set(WUXAL_DIST ${PROJECT_SOURCE_DIR}/dist)
set(WUXAL_DIST_OUT ${PROJECT_BINARY_DIR}/dist)

install(TARGETS wuxal RUNTIME DESTINATION ${WUXAL_PROGRAM_DIR})
# Stripping (`--strip`, and CPack's) keeps the compilers' notes in .comment; Debian's own tools take
# them out too (lintian: binary-has-unneeded-section).
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP AND EXISTS \"${CMAKE_OBJCOPY}\")
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${WUXAL_PROGRAM_DIR}/wuxal\" COMMAND_ERROR_IS_FATAL ANY)
  endif()
")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/images ${PROJECT_SOURCE_DIR}/sounds DESTINATION ${WUXAL_MEDIA_DIR})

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
wuxal_installed_path(WUXAL_PROGRAM_AT ${WUXAL_PROGRAM_DIR}/wuxal)
wuxal_installed_path(WUXAL_MEDIA_AT ${WUXAL_MEDIA_DIR})
install(CODE "
  set(WUXAL_PROGRAM \"${WUXAL_PROGRAM_AT}\")
  set(WUXAL_MEDIA \"${WUXAL_MEDIA_AT}\")
  set(WUXAL_VERSION \"${PROJECT_VERSION}\")
  configure_file(\"${WUXAL_DIST}/wuxal.in\" \"${WUXAL_DIST_OUT}/wuxal\" @ONLY)
")
install(PROGRAMS ${WUXAL_DIST_OUT}/wuxal DESTINATION ${WUXAL_LAUNCHER_DIR})

install(FILES ${WUXAL_DIST}/wuxal.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${WUXAL_APP_ID}.desktop)
configure_file(${WUXAL_DIST}/wuxal.metainfo.xml.in ${WUXAL_DIST_OUT}/${WUXAL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${WUXAL_DIST_OUT}/${WUXAL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${WUXAL_DIST}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The licence in Debian's machine-readable copyright format: the holder and the text come from
# LICENSE, the text indented by one space and its empty lines written as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE WUXAL_LICENCE)
if(NOT WUXAL_LICENCE MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE lacks its \"Copyright (c) ...\" line")
endif()
set(WUXAL_COPYRIGHT_HOLDER "${CMAKE_MATCH_1}")
string(REPLACE "\n\n" "\n.\n" WUXAL_LICENCE_BODY "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " WUXAL_LICENCE_BODY " ${WUXAL_LICENCE_BODY}")
configure_file(${WUXAL_DIST}/copyright.in ${WUXAL_DIST_OUT}/copyright @ONLY)
install(FILES ${WUXAL_DIST_OUT}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual page and the changelogs are kept compressed; gzip -n leaves out the name and time, so
# the files are the same on every build.
find_program(WUXAL_GZIP gzip REQUIRED)
add_custom_target(wuxal_compressed ALL)
add_dependencies(wuxal wuxal_compressed)
function(wuxal_install_gzipped source name destination)
  add_custom_command(OUTPUT ${WUXAL_DIST_OUT}/${name}
    COMMAND ${WUXAL_GZIP} -9 -n -c ${source} > ${WUXAL_DIST_OUT}/${name}
    DEPENDS ${source} VERBATIM)
  add_custom_target(wuxal_gzip_${name} DEPENDS ${WUXAL_DIST_OUT}/${name})
  add_dependencies(wuxal_compressed wuxal_gzip_${name})
  install(FILES ${WUXAL_DIST_OUT}/${name} DESTINATION ${destination})
endfunction()
wuxal_install_gzipped(${WUXAL_DIST}/wuxal.6 wuxal.6.gz ${CMAKE_INSTALL_MANDIR}/man6)
wuxal_install_gzipped(${PROJECT_SOURCE_DIR}/CHANGELOG.md changelog.gz ${CMAKE_INSTALL_DOCDIR})
# The package's own history, and what lintian is told about it (dist/lintian/wuxal says why).
if(WUXAL_DEBIAN_LAYOUT)
  wuxal_install_gzipped(${WUXAL_DIST}/changelog.Debian changelog.Debian.gz ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${WUXAL_DIST}/lintian/wuxal DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
endif()
