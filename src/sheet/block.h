// The score sheet: thirteen category rows, the totals, the bonus and the end of the game.
#pragma once
#include "SDL.h"
#include "SDL_mixer.h"
#include "sheet/button.h"
#include "core/config.h"
#include "core/pictures.h"
#include "sheet/feld.h"

#include <array>

class block {
public:
    // The fields borrow their two pictures from pictures, which must outlive the sheet.
    block(SDL_Surface* screen, PictureStore& pictures);
    ~block();
    block(const block&) = delete;
    block& operator=(const block&) = delete;

    // 0 nothing picked, 1 a category entered, 2 the sheet is full.
    int klicken(int x, int y, SDL_Surface* screen, const config& einstellungen, const std::array<int, 5>& werte);

    button* buttonArray = nullptr;   /* [1..13] the category rows, owned */
    feld* feldArray = nullptr;       /* [1..13] rows, 14 subtotal, 15 bonus, 16 upper total, 17 grand total; owned */
    SDL_Rect rect = {0, 0, 0, 0};    /* scratch rectangle for updates */
    Mix_Chunk* tickSound = nullptr;     /* a pick, owned */
    Mix_Chunk* gameoverSound = nullptr; /* the end of the game, owned */
    Mix_Chunk* blocksSound = nullptr;   /* each counting, owned */
    int32_t eingetragen = 0;            /* categories entered so far, 0..13 */
};
