# The browser build (configured with emcmake): the game as wuxal.js, wuxal.wasm and wuxal.data, with the page,
# its web app manifest, icons and service worker, in site/ of the build folder. scripts/web makes it.
# Run as a script (cmake -DSITE=... -DSOURCE=... -DFILES=... -P Web.cmake) it writes the service worker.

# The service worker: its source with the site's version, a hash of the names and contents of the site's
# files, and their list written in; any change to one of them makes a new version.
if(CMAKE_SCRIPT_MODE_FILE)
  set(hashes "")
  set(names "")
  foreach(name ${FILES})
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND hashes "${name} ${hash}\n")
    list(APPEND names "'${name}'")
  endforeach()
  string(SHA256 version "${hashes}")
  string(SUBSTRING ${version} 0 16 version)
  list(JOIN names ", " names)
  file(READ ${SOURCE} text)
  string(REPLACE "@WUXAL_SITE_VERSION@" ${version} text "${text}")
  string(REPLACE "'@WUXAL_SITE_FILES@'" "${names}" text "${text}")
  file(WRITE ${SITE}/service-worker.js "${text}")
  return()
endif()

set(WUXAL_SITE ${CMAKE_BINARY_DIR}/site)

# The tunes rendered to Ogg Vorbis, which the browser plays where it plays no modules.
set(WUXAL_TUNE_MODULES track1.xm track2.mod)
set(WUXAL_TUNES)
foreach(tune ${WUXAL_TUNE_MODULES})
  get_filename_component(name ${tune} NAME_WE)
  set(ogg ${CMAKE_BINARY_DIR}/tunes/${name}.ogg)
  add_custom_command(OUTPUT ${ogg}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tunes
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/render-tune ${CMAKE_SOURCE_DIR}/sounds/${tune} ${ogg}
    DEPENDS ${CMAKE_SOURCE_DIR}/sounds/${tune} ${CMAKE_SOURCE_DIR}/scripts/render-tune
    COMMENT "Rendering ${tune} to Ogg Vorbis")
  list(APPEND WUXAL_TUNES ${ogg})
endforeach()
add_custom_target(wuxal_tunes DEPENDS ${WUXAL_TUNES})

# The files the game reads, at the paths it reads them by: the pictures, the effects, the tunes' renderings.
# SHELL: keeps CMake from merging the repeated option.
set(WUXAL_PRELOAD "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/images@/images")
file(GLOB WUXAL_EFFECTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/sounds/*.wav)
foreach(file ${WUXAL_EFFECTS})
  get_filename_component(name ${file} NAME)
  list(APPEND WUXAL_PRELOAD "SHELL:--preload-file ${file}@/sounds/${name}")
endforeach()
# Each tune's rendering takes the module's own name: the game loads the module's path, and the browser's
# decoder goes by the bytes, never by the name.
foreach(tune ${WUXAL_TUNE_MODULES})
  get_filename_component(name ${tune} NAME_WE)
  list(APPEND WUXAL_PRELOAD "SHELL:--preload-file ${CMAKE_BINARY_DIR}/tunes/${name}.ogg@/sounds/${tune}")
endforeach()
file(GLOB WUXAL_PICTURES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/images/*)

add_dependencies(wuxal wuxal_tunes)
set_target_properties(wuxal PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${WUXAL_SITE}
  SUFFIX .js
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/wuxal-library.js;${WUXAL_TUNES};${WUXAL_EFFECTS};${WUXAL_PICTURES}")
target_link_options(wuxal PRIVATE
  -sUSE_SDL=1
  # SDL_Delay and the wait for input sleep without blocking the browser.
  -sASYNCIFY
  -sASYNCIFY_IMPORTS=['wuxal_wait_for_input','wuxal_pause']
  -sEXPORTED_FUNCTIONS=['_main','_stbi_load','_stbi_load_from_memory','_stbi_image_free','_malloc','_free']
  # exit() ends the game: atexit's SDL_Quit runs and the page hears of it (Module.onExit).
  -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -lidbfs.js
  --js-library ${CMAKE_SOURCE_DIR}/web/wuxal-library.js
  # IMG_Load decodes the pictures in the program (stb_image), the GIF among them.
  -sSTB_IMAGE=1
  ${WUXAL_PRELOAD})

# The page and what a browser asks for beside it: the manifest, the icons (web/icons/make-icons.sh makes them
# from the desktop icon), and the small icon of the tab.
set(WUXAL_ICON ${CMAKE_SOURCE_DIR}/dist/icons/hicolor/64x64/apps/wuxal.png)
set(WUXAL_PAGE_FILES index.html manifest.webmanifest)
set(WUXAL_APP_ICONS icons/wuxal-192.png icons/wuxal-512.png icons/wuxal-maskable-512.png icons/apple-touch-icon.png)
set(WUXAL_PAGE_OUTPUTS ${WUXAL_SITE}/wuxal.png)
set(WUXAL_PAGE_COPIES COMMAND ${CMAKE_COMMAND} -E copy ${WUXAL_ICON} ${WUXAL_SITE}/wuxal.png)
set(WUXAL_PAGE_SOURCES ${WUXAL_ICON})
foreach(name ${WUXAL_PAGE_FILES} ${WUXAL_APP_ICONS})
  list(APPEND WUXAL_PAGE_OUTPUTS ${WUXAL_SITE}/${name})
  list(APPEND WUXAL_PAGE_SOURCES ${CMAKE_SOURCE_DIR}/web/${name})
  list(APPEND WUXAL_PAGE_COPIES COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${name} ${WUXAL_SITE}/${name})
endforeach()
add_custom_command(OUTPUT ${WUXAL_PAGE_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WUXAL_SITE}/icons
  ${WUXAL_PAGE_COPIES}
  DEPENDS ${WUXAL_PAGE_SOURCES}
  VERBATIM)

# Every file the service worker keeps; the worker itself is not among them (the browser checks it for news).
set(WUXAL_SITE_FILES ${WUXAL_PAGE_FILES} wuxal.js wuxal.wasm wuxal.data wuxal.png ${WUXAL_APP_ICONS})
add_custom_command(OUTPUT ${WUXAL_SITE}/service-worker.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${WUXAL_SITE} -DSOURCE=${CMAKE_SOURCE_DIR}/web/service-worker.js
    "-DFILES=${WUXAL_SITE_FILES}" -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/service-worker.js ${CMAKE_CURRENT_LIST_FILE} ${WUXAL_PAGE_OUTPUTS} $<TARGET_FILE:wuxal>
  COMMENT "Writing the service worker with the site's version"
  VERBATIM)
add_custom_target(site ALL DEPENDS wuxal ${WUXAL_PAGE_OUTPUTS} ${WUXAL_SITE}/service-worker.js)
