// Start-up and the event loop of the application.
#include "spiel.h"
#include "laden.h"

#include <cstdio>
#include <cstdlib>

namespace {

const Uint16 audioFormat = AUDIO_S16MSB;

} // namespace

spiel::spiel()
{
    starten();
    schleife();
}

spiel::~spiel()
{
    cfg.schreiben();
    Mix_HaltMusic();
    Mix_FreeMusic(track);
    SDL_FreeSurface(hintergrund);
}

void spiel::starten()
{
    const char* home = std::getenv("HOME");
    std::printf("%s\n", home ? home : "");
    track = nullptr;

    if (cfg.lesen() != 0) {
        cfg.zuruecksetzen();
        cfg.schreiben();
    }

    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO) < 0) {
        std::fprintf(stderr, "Kann SDL nicht initialisieren: %s\n", SDL_GetError());
        // Without sound the game still plays; without video there is nothing to show.
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            std::fflush(stdout);
            std::exit(1);
        }
    }
    if (Mix_OpenAudio(44100, audioFormat, 2, 4096) != 0)
        std::printf("Unable to open audio!\n");

    track = loadMusic("sounds/track1.xm");
    if (cfg.musik != 0)
        Mix_PlayMusic(track, -1);

    SDL_WM_SetCaption("Wuxal", "");
    std::atexit(SDL_Quit);

    screen = SDL_SetVideoMode(640, 480, 16, SDL_HWSURFACE | SDL_HWPALETTE);
    if (!screen) {
        std::fprintf(stderr, "Kann Videomodus nicht setzten: %s\n", SDL_GetError());
        std::fflush(stdout);
        std::exit(1);
    }
    SDL_SetAlpha(screen, 0, 0);

    hintergrund = loadImage("images/background.png");
    rect.x = 0;
    rect.y = 0;
    rect.w = hintergrund ? hintergrund->w : 640;
    rect.h = hintergrund ? hintergrund->h : 480;
    SDL_UpperBlit(hintergrund, nullptr, screen, &rect);
    SDL_UpdateRects(screen, 1, &rect);

    zustand = imSpiel;
}

void spiel::schleife()
{
    SDL_Event ereignis;
    while (SDL_WaitEvent(&ereignis)) {
        switch (ereignis.type) {
        case SDL_QUIT:
            std::exit(0);
        case SDL_KEYDOWN:
            taste(ereignis);
            break;
        case SDL_MOUSEMOTION:
            bewegung(ereignis);
            break;
        case SDL_MOUSEBUTTONDOWN:
            knopfGedrueckt(ereignis);
            break;
        default:
            break;
        }
    }
}

void spiel::taste(const SDL_Event&)
{
    Uint8* tasten = SDL_GetKeyState(nullptr);
    if (tasten[SDLK_ESCAPE] == 1)
        std::exit(0);
}

void spiel::bewegung(const SDL_Event&)
{
    int dx = 0;
    int dy = 0;
    int x = 0;
    int y = 0;
    SDL_GetRelativeMouseState(&dx, &dy);
    SDL_GetMouseState(&x, &y);
}

void spiel::knopfGedrueckt(const SDL_Event& ereignis)
{
    if (ereignis.button.button != SDL_BUTTON_LEFT)
        return;
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    if (leisteKlick(x, y))
        return;
}

bool spiel::leisteKlick(int x, int y)
{
    bool oben = y >= 9 && y <= 28;
    if (zustand == imSpiel && oben && x >= 11 && x <= 74) {
        abblenden();
        std::exit(0);
    }
    return false;
}

void spiel::abblenden()
{
    rect = SDL_Rect{0, 0, 640, 480};
    SDL_Surface* schwarz = loadImage("images/black.png");
    setAlpha(schwarz, SDL_SRCALPHA, 50);
    for (int i = 0; i < 15; ++i) {
        SDL_UpperBlit(schwarz, &rect, screen, &rect);
        SDL_UpdateRects(screen, 1, &rect);
        SDL_Delay(5);
    }
    SDL_FreeSurface(schwarz);
}

void spiel::aufblenden(SDL_Surface* bild)
{
    rect = SDL_Rect{0, 0, 640, 480};
    SDL_Surface* schwarz = loadImage("images/black.png");
    SDL_UpperBlit(hintergrund, nullptr, screen, &rect);
    setAlpha(bild, SDL_SRCALPHA, 50);
    SDL_UpperBlit(schwarz, nullptr, screen, &rect);
    for (int i = 0; i < 15; ++i) {
        SDL_UpperBlit(bild, &rect, screen, &rect);
        SDL_UpdateRects(screen, 1, &rect);
        SDL_Delay(10);
    }
    SDL_FreeSurface(schwarz);
}
