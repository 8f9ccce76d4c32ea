// Helpers shared by the tests and the benchmarks: scratch directories, the dummy screen, pixels and files.
#include "support.h"
#include "SDL_mixer.h"
#include "core/draw.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every test runs headless: no window, no sound device, whatever the shell says.
struct HeadlessDrivers {
    // The object below is built while static data is initialised, so a program's main runs with
    // both variables set. The 1 replaces values the shell exported; the setenv calls in
    // DummyScreen pass 0 and leave these in place.
    HeadlessDrivers()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
} headlessDrivers;

} // namespace

std::string sourceDir()
{
    // The environment wins over the compiled-in default, and the current directory is the last
    // resort. That last answer changes with chdir.
    const char* dir = std::getenv("WUXAL_SOURCE_DIR");
    if (dir)
        return dir;
#ifdef WUXAL_SOURCE_DIR_DEFAULT
    return WUXAL_SOURCE_DIR_DEFAULT;
#endif
    char here[4096];
    return getcwd(here, sizeof here) ? here : ".";
}

WorkDir::WorkDir(bool withMedia, bool inMemory)
{
    // Remembered before the chdir below, so that the destructor can go back.
    char here[4096];
    previous = getcwd(here, sizeof here) ? here : ".";
    // Asked for while still in the old directory, since sourceDir may fall back on the current
    // one.
    std::string root = sourceDir();
    std::string pattern = inMemory && access("/dev/shm", W_OK) == 0 ? "/dev/shm/wuxal-test-XXXXXX"
                                                                     : "/tmp/wuxal-test-XXXXXX";
    // mkdtemp writes the unique name over the six X's in place, so the pattern must be a writable
    // string and is copied to dir only afterwards.
    if (!mkdtemp(&pattern[0]))
        throw std::runtime_error("mkdtemp failed");
    dir = pattern;
    if (withMedia) {
        if (symlink((root + "/images").c_str(), (dir + "/images").c_str()) != 0 ||
            symlink((root + "/sounds").c_str(), (dir + "/sounds").c_str()) != 0)
            throw std::runtime_error("symlink failed");
    }
    if (chdir(dir.c_str()) != 0)
        throw std::runtime_error("chdir failed");
}

WorkDir::~WorkDir()
{
    // The process must leave the folder before it is deleted; if it cannot, the folder is left
    // where it is.
    if (chdir(previous.c_str()) != 0)
        return;
    // rm removes the links to images and sounds themselves, not the folders they point to.
    std::string command = "rm -rf '" + dir + "'";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", dir.c_str());
}

DummyScreen::DummyScreen(int depth)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) < 0)
        throw std::runtime_error(SDL_GetError());
    Mix_OpenAudio(44100, AUDIO_S16MSB, 2, 4096);
    screen = SDL_SetVideoMode(640, 480, depth, SDL_HWSURFACE | SDL_HWPALETTE);
    // This screen is SDL's window itself, which SDL shows: the platform's way, set by a game before in the same
    // process, shows only that game's picture.
    setPresenter(nullptr);
    // A screen of another depth would test the other depth's ways under this one's name.
    if (!screen || screen->format->BitsPerPixel != depth) {
        // The reason is put together before SDL_Quit, which frees the screen whose depth it
        // quotes. The clean-up stands here because a constructor that throws never reaches its
        // destructor.
        std::string why = screen ? std::to_string(screen->format->BitsPerPixel) + "-bit screen for " +
                                       std::to_string(depth) + " bits"
                                 : SDL_GetError();
        Mix_CloseAudio();
        SDL_Quit();
        throw std::runtime_error(why);
    }
}

// SDL_Quit also frees the screen surface, so callers must neither free it nor use it after this.
DummyScreen::~DummyScreen()
{
    Mix_CloseAudio();
    SDL_Quit();
}

// The caller keeps x and y inside the surface, as nothing here checks them.
Rgb pixelAt(SDL_Surface* surface, int x, int y)
{
    SDL_LockSurface(surface);
    // The pitch counts bytes and may include padding, so the row is found in bytes and x is scaled
    // by pixel size below. With a pitch of 2560 and 4-byte pixels, (2, 1) lies at byte 2568.
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    switch (surface->format->BytesPerPixel) {
    case 1: value = row[x]; break;
    case 2: value = reinterpret_cast<const Uint16*>(row)[x]; break;
    // No integer type is three bytes wide, so the value is built lowest byte first: 10 20 30 in
    // hex becomes 0x302010.
    case 3: value = Uint32(row[3 * x]) | Uint32(row[3 * x + 1]) << 8 | Uint32(row[3 * x + 2]) << 16; break;
    default: value = reinterpret_cast<const Uint32*>(row)[x]; break;
    }
    SDL_UnlockSurface(surface);
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return Rgb{r, g, b};
}

bool sameColour(Rgb a, Rgb b, int tolerance)
{
    // The limit is inclusive and holds for each channel alone: at tolerance 8, red 100 matches 108
    // but not 109.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

void fill(SDL_Surface* surface, int r, int g, int b)
{
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, Uint8(r), Uint8(g), Uint8(b)));
}

void makeFolderOf(const std::string& path)
{
    // A path without a slash needs no folder. An existing folder makes mkdir fail, which does no
    // harm because the result is ignored.
    size_t slash = path.rfind('/');
    if (slash != std::string::npos)
        mkdir(path.substr(0, slash).c_str(), 0755);
}

void saveSilence(const std::string& path, unsigned frames, unsigned channels, unsigned rate)
{
    // A frame holds one 2-byte sample per channel: 100 stereo frames give blockBytes 4 and
    // dataBytes 400.
    const unsigned blockBytes = 2 * channels, dataBytes = frames * blockBytes;
    std::vector<unsigned char> wav;
    auto text = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
    // WAV numbers are stored low byte first: le(436, 4) appends B4 01 00 00.
    auto le = [&](unsigned v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header less 8 is 36, so 400 data
    // bytes give 436.
    text("RIFF"), le(36 + dataBytes, 4), text("WAVE");
    text("fmt "), le(16, 4), le(1, 2), le(channels, 2), le(rate, 4), le(rate * blockBytes, 4), le(blockBytes, 2),
        le(16, 2);
    text("data"), le(dataBytes, 4);
    wav.resize(wav.size() + dataBytes, 0);
    makeFolderOf(path);
    writeFile(path, wav);
}

config defaultRecord()
{
    config record;
    // Whatever standard output is now (a terminal, a test's capture), it gets it back afterwards.
    std::fflush(stdout);
    // The redirection works on the descriptor, beneath stdio, so text still buffered must be
    // flushed before each switch, or it would come out on the wrong side.
    int saved = dup(1), nowhere = open("/dev/null", O_WRONLY);
    if (saved >= 0 && nowhere >= 0)
        dup2(nowhere, 1);
    record.zuruecksetzen();
    std::fflush(stdout);
    if (saved >= 0 && nowhere >= 0)
        dup2(saved, 1);
    if (nowhere >= 0)
        close(nowhere);
    if (saved >= 0)
        close(saved);
    return record;
}

std::vector<unsigned char> readFile(const std::string& path)
{
    // A file that cannot be opened gives an empty vector, just as an empty file does; fileExists
    // tells them apart.
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool fileExists(const std::string& path)
{
    // stat follows links and accepts folders too, so a link whose target is gone counts as absent.
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}
