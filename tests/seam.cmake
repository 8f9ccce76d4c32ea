# The link-time seam of the tests and the benchmarks: the functions whose calls -Wl,--wrap turns into calls to
# the __wrap_ functions of tests/seam.cpp, and the function that applies a list of wraps to a program.
set(WUXAL_SEAM_WRAPPED SDL_WaitEvent SDL_Delay SDL_GetMouseState SDL_GetRelativeMouseState SDL_GetKeyState
    SDL_UpdateRects SDL_GetVideoInfo IMG_Load SDL_RWFromFile Mix_LoadMUSType_RW Mix_PlayMusic Mix_HaltMusic
    Mix_FreeMusic Mix_PlayChannelTimed Mix_HaltChannel SDL_SetAlpha Mix_LoadWAV_RW rename open)

# Calls from target to each named function go to __wrap_<name>, which the target must define (tests/seam.cpp
# defines those of WUXAL_SEAM_WRAPPED).
function(wuxal_wrap target)
  foreach(fn ${ARGN})
    target_link_options(${target} PRIVATE "-Wl,--wrap=${fn}")
  endforeach()
endfunction()
