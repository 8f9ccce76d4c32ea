// libFuzzer target: any bytes as "wuxal.conf", read as start-up reads them, then the high-score table drawn,
// a score entered, a name typed and the menu's switches toggled and drawn on the dummy screen.
//
// The input is the file. The play is taken from the bytes after the record, or from the record itself
// when the file is not longer: 4 bytes of score (big-endian), a byte for the pointer over the menu, then
// 4 bytes per key (symbol, modifiers).
#include "core/config.h"
#include "core/pictures.h"
#include "highscore/highscore.h"
#include "menu/menue.h"

#include "SDL.h"
#include "SDL_image.h"
#include "SDL_mixer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

SDL_Surface* screen = nullptr;

// A broken promise of the game is a crash, so that libFuzzer keeps the input that broke it.
void expect(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_settings: %s\n", what);
        std::abort();
    }
}

void writeFile(const char* path, const uint8_t* data, size_t size)
{
    std::FILE* f = std::fopen(path, "wb");
    expect(f != nullptr, "cannot write wuxal.conf in the working directory");
    if (size > 0)
        expect(std::fwrite(data, 1, size, f) == size, "short write of wuxal.conf");
    std::fclose(f);
}

class Play {
public:
    Play(const uint8_t* data, size_t size)
    {
        if (size > config::dateiGroesse) {
            bytes = data + config::dateiGroesse;
            n = size - config::dateiGroesse;
        } else {
            bytes = data;
            n = size;
        }
    }
    bool empty() const { return at >= n; }
    uint32_t take(int count)
    {
        uint32_t v = 0;
        for (int i = 0; i < count; ++i)
            v = (v << 8) | (at < n ? bytes[at++] : 0);
        return v;
    }

private:
    const uint8_t* bytes;
    size_t n;
    size_t at = 0;
};

bool validLetter(int32_t code)
{
    return (code >= 0 && code <= 28) || (code >= 100 && code <= 128);
}

bool ordered(const config& c)
{
    for (int i = 1; i <= 8; ++i)
        if (c.punkte[i - 1] < c.punkte[i])
            return false;
    return true;
}

void menuSwitches(config& cfg, int pointerX)
{
    PictureStore pictures;
    menue menu(screen, cfg, pictures);
    expect(menu.klicken(0, 0, screen, cfg) == keinBefehl, "(0, 0) hits a menu item");
    menu.ueberfahren(pointerX, 200, screen, cfg);
    // As the loop toggles them: 1 becomes 0, any other value 1.
    cfg.sound = cfg.sound == 1 ? 0 : 1;
    menu.klicken(0, 0, screen, cfg);
    cfg.musik = cfg.musik == 1 ? 0 : 1;
    menu.klicken(0, 0, screen, cfg);
    menu.ueberfahren(0, 0, screen, cfg);
}

void tableAndName(config& cfg, int score, Play& keys)
{
    const bool wasOrdered = ordered(cfg);
    config before = cfg;
    PictureStore pictures;
    highscore table(pictures);
    table.hintergrundZeichnen(screen);
    table.tabelleZeichnen(screen, cfg);
    expect(table.eintragen(screen, cfg, score) == 1, "eintragen returns 1");
    expect(table.zeile >= 0 && table.zeile <= 9, "row out of range after eintragen");
    expect(table.eingabe == (table.zeile <= 8), "entry active exactly when the score entered");
    if (wasOrdered)
        expect(ordered(cfg), "an ordered table lost its order");
    if (!table.eingabe)
        expect(std::memcmp(&before, &cfg, sizeof cfg) == 0, "a score that did not enter changed the record");

    while (!keys.empty()) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = SDLKey(keys.take(2) % SDLK_LAST);
        e.key.keysym.mod = SDLMod(keys.take(2));
        table.taste(screen, cfg, e);
        expect(table.spalte >= 0 && table.spalte <= 19, "cursor left the name");
        if (table.eingabe)
            for (int c = 0; c <= 20; ++c)
                expect(validLetter(cfg.namen[table.zeile][c]), "the name entry stored a code it cannot type");
    }
    table.tabelleZeichnen(screen, cfg);
    table.ueberfahren(80, 445, screen);
    table.ueberfahren(0, 0, screen);
}

// What is saved reads back the same.
void saveAndReadBack(const config& cfg)
{
    cfg.schreiben();
    config again;
    expect(again.lesen() == 0, "the saved file is missing");
    unsigned char a[config::dateiGroesse], b[config::dateiGroesse];
    cfg.inBytes(a);
    again.inBytes(b);
    expect(std::memcmp(a, b, sizeof a) == 0, "the saved record reads back different");
}

} // namespace

// The pictures never change between inputs: each is decoded once (linked with -Wl,--wrap=IMG_Load) and every
// load hands out a copy of its own, which the game frees as it would free a loaded picture.
extern "C" SDL_Surface* __real_IMG_Load(const char* path);
extern "C" SDL_Surface* __wrap_IMG_Load(const char* path)
{
    // Never destroyed, so that the originals stay reachable to the end and no leak check counts them.
    static auto* decoded = new std::map<std::string, SDL_Surface*>;
    auto it = decoded->find(path);
    if (it == decoded->end())
        it = decoded->emplace(path, __real_IMG_Load(path)).first;
    SDL_Surface* original = it->second;
    if (!original)
        return nullptr;
    return SDL_ConvertSurface(original, original->format, original->flags);
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) < 0) {
        std::fprintf(stderr, "fuzz_settings: %s\n", SDL_GetError());
        std::exit(1);
    }
    Mix_OpenAudio(44100, AUDIO_S16MSB, 2, 4096);
    screen = SDL_SetVideoMode(640, 480, 16, SDL_HWSURFACE | SDL_HWPALETTE);
    expect(screen != nullptr, "no dummy screen");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeFile("wuxal.conf", data, size);
    config cfg;
    expect(cfg.lesen() == 0, "an existing wuxal.conf was not read");
    Play play(data, size);
    const int score = int32_t(play.take(4));
    const int pointerX = int(play.take(1)) * 640 / 256;
    tableAndName(cfg, score, play);
    menuSwitches(cfg, pointerX);
    saveAndReadBack(cfg);
    return 0;
}
