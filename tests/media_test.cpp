// Checks the committed pictures, effects and tunes against what the game relies on when it loads them.
#include <gtest/gtest.h>

#include "SDL.h"
#include "SDL_image.h"
#include "SDL_mixer.h"

#include <chrono>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Prefixes the path with WUXAL_SOURCE_DIR when that variable is set. Without it the path stays
// relative, so the tests must then run from the directory that holds images/ and sounds/.
std::string media(const std::string& relative) {
    const char* root = std::getenv("WUXAL_SOURCE_DIR");
    return (root ? std::string(root) + "/" : std::string()) + relative;
}

// A file that cannot be opened gives an empty vector instead of an error, so callers check the
// size before they index into the result.
std::vector<unsigned char> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads b[at] to b[at + 3] without a bounds check; the caller must know that they exist. The casts
// come before the shifts so that a byte of 0x80 or more is not shifted into the sign bit of an
// int.
uint32_t bigEndian32(const std::vector<unsigned char>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

uint32_t littleEndian32(const std::vector<unsigned char>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// Seconds of sound in a PCM WAV file (its data chunk over rate, channels and sample size).
double wavSeconds(const std::vector<unsigned char>& b) {
    // Chunks start at byte 12, after "RIFF", the file size and "WAVE". Each has a 4-byte name and
    // a 4-byte size that does not count these 8 bytes: a "fmt " chunk of 16 bytes at 12 puts the
    // next one at 12 + 8 + 16 = 36.
    for (size_t at = 12; at + 8 <= b.size(); at += 8 + littleEndian32(b, at + 4)) {
        // Byte 28 of the header holds the bytes per second, which already combine rate, channels
        // and sample size. Mono 16-bit sound at 44100 Hz has 88200 there, so 176400 bytes of data
        // last 2 seconds.
        if (std::string(b.begin() + at, b.begin() + at + 4) == "data")
            return littleEndian32(b, at + 4) / double(littleEndian32(b, 28));
    }
    // No data chunk was found; the negative length fails the caller's lower limit of 0.01 seconds.
    return -1;
}

// PNG colour type from the IHDR chunk: 2 is RGB, 6 is RGBA; -1 if the file is no PNG.
int pngColourType(const std::string& path) {
    auto b = bytesOf(path);
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 33 bytes are the 8-byte signature plus a whole IHDR chunk: 4 length, 4 type, 13 data and 4
    // checksum.
    if (b.size() < 33 || !std::equal(signature, signature + 8, b.begin()) ||
        std::string(b.begin() + 12, b.begin() + 16) != "IHDR")
        return -1;
    // The IHDR data begins at byte 16 with 4 bytes of width and 4 of height, then the bit depth at
    // 24 and the colour type at 25.
    return b[25];
}

// Walks the chunks from the first one after the PNG signature. A file that is empty or too short
// simply has no chunk.
bool hasChunk(const std::string& path, const std::string& type) {
    auto b = bytesOf(path);
    for (size_t at = 8; at + 8 <= b.size();) {
        if (std::string(b.begin() + at + 4, b.begin() + at + 8) == type) return true;
        // The stored length counts the data alone, so length, type and checksum add 12. From IHDR
        // at 8 with 13 bytes of data the walk goes on at 33.
        at += 12 + bigEndian32(b, at);
    }
    return false;
}

// Owns one loaded picture.
struct Picture {
    // A failed load leaves surface null, so each test must check it before reading size or pixels.
    explicit Picture(const std::string& name) : path(media("images/" + name)), surface(IMG_Load(path.c_str())) {}
    ~Picture() { SDL_FreeSurface(surface); }
    // A copy would hold the same surface, and the second destructor would free it again.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Returns the raw value in the surface's own format, which is a palette index for 8-bit
    // pictures. The pitch counts bytes and may exceed width times pixel size, hence the byte
    // pointer. Coordinates are not checked.
    Uint32 pixel(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel;
        switch (surface->format->BytesPerPixel) {
        case 1: return *p;
        case 2: return *reinterpret_cast<const Uint16*>(p);
        // Three bytes have no integer type to read them with, so they are put together in the
        // machine's byte order, which is what the format's masks expect.
        case 3: return SDL_BYTEORDER == SDL_BIG_ENDIAN ? (p[0] << 16 | p[1] << 8 | p[2]) : (p[0] | p[1] << 8 | p[2] << 16);
        default: return *reinterpret_cast<const Uint32*>(p);
        }
    }
    // SDL 1.2's SDL_Color has no alpha member, so the alpha travels in its fourth byte, unused.
    // SDL_GetRGBA also resolves palettes and gives 255 for formats without alpha.
    SDL_Color rgba(int x, int y) const {
        SDL_Color c;
        SDL_GetRGBA(pixel(x, y), surface->format, &c.r, &c.g, &c.b, &c.unused);
        return c;
    }
    // Counts the pixels of the rectangle that are not fully opaque.
    int seeThrough(int x0, int y0, int w, int h) const {
        int count = 0;
        // Without an alpha mask no pixel counts, and the result is 0 for any rectangle.
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (surface->format->Amask && rgba(x, y).unused != 255) ++count;
        return count;
    }

    // Must stay declared before surface: members are initialised in this order, and the load reads
    // path.
    std::string path;
    SDL_Surface* surface;
};

// Starts video, audio and the mixer afresh for each test and shuts them down after it. Pictures
// are locals of the test body, so they are freed before SDL_Quit.
class MediaFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO), 0) << SDL_GetError();
        // The mixer has to be open before sounds are loaded, because SDL_mixer converts effects to
        // the opened format while loading.
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16MSB, 2, 4096), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }
};

TEST_F(MediaFiles, PicturesFitTheScreenLayout) {
    for (const char* name : {"background.png", "menueback.png", "highscore.png", "man1.png", "black.png"}) {
        SCOPED_TRACE(name);
        Picture p(name);
        ASSERT_NE(p.surface, nullptr) << IMG_GetError();
        EXPECT_EQ(p.surface->w, 640);
        EXPECT_EQ(p.surface->h, 480);
        // the fades use per-surface alpha, which SDL ignores on a picture with its own alpha
        EXPECT_EQ(pngColourType(p.path), 2);
        // An RGB picture can still declare a transparent colour in a tRNS chunk, so the colour
        // type alone does not settle it.
        EXPECT_FALSE(hasChunk(p.path, "tRNS"));
        EXPECT_EQ(p.surface->format->Amask, 0u);
    }
    {
        // The load needs no check here: a null surface in the loop above would already have ended
        // the test.
        Picture black("black.png");
        int lit = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                SDL_Color c = black.rgba(x, y);
                if (c.r || c.g || c.b) ++lit;
            }
        EXPECT_EQ(lit, 0);
    }

    Picture tray("ablage.png");
    ASSERT_NE(tray.surface, nullptr);
    EXPECT_GE(tray.surface->w, 308);   // the roll repaints (8, 150, 300, 200) of it
    EXPECT_GE(tray.surface->h, 350);

    // This picture sets the size that the six dice must share, so the limits further down are
    // tested on it alone.
    Picture blank("w1.gif");
    ASSERT_NE(blank.surface, nullptr);
    auto gif = bytesOf(blank.path);
    ASSERT_GE(gif.size(), 6u);
    // Four characters accept both GIF87a and GIF89a, and show that the content really is a GIF
    // whatever the extension says.
    EXPECT_EQ(std::string(gif.begin(), gif.begin() + 4), "GIF8");
    for (const char* name : {"w1.png", "w2.png", "w3.png", "w4.png", "w5.png", "w6.png"}) {
        SCOPED_TRACE(name);
        Picture die(name);
        ASSERT_NE(die.surface, nullptr);
        EXPECT_EQ(die.surface->w, blank.surface->w);
        EXPECT_EQ(die.surface->h, blank.surface->h);
    }
    // dice land 54 pixels apart at the closest and stay inside the tray (x up to 580, y up to 410)
    EXPECT_GE(blank.surface->w, 30);
    EXPECT_LE(blank.surface->w, 40);
    // The tray is taken to lie at (318, 109). At its smallest allowed size it ends at 318 + 308 =
    // 626 and 109 + 350 = 459, so a die of 40 pixels at x 580 ends at 620 and fits.
    EXPECT_LE(580 + blank.surface->w, 318 + tray.surface->w);
    EXPECT_LE(410 + blank.surface->h, 109 + tray.surface->h);
    for (const char* name : {"becher.png", "becher1.png"}) {
        SCOPED_TRACE(name);
        Picture cup(name);
        ASSERT_NE(cup.surface, nullptr);
        // With the smallest allowed tray the cup at (535, 280) may be at most 91 wide and 179
        // high.
        EXPECT_LE(535 + cup.surface->w, 318 + tray.surface->w);
        EXPECT_LE(280 + cup.surface->h, 109 + tray.surface->h);
    }

    // category labels: own size is the click area; the used mark covers 69 x 21 of it; fields start at x 220
    struct Label { const char* name; int x; int pitch; };
    for (const Label& l : {Label{"1er.png", 137, 24}, Label{"2er.png", 137, 24}, Label{"3er.png", 137, 24},
                           Label{"4er.png", 137, 24}, Label{"5er.png", 137, 24}, Label{"6er.png", 137, 24},
                           Label{"3pa.png", 125, 25}, Label{"4pa.png", 125, 25}, Label{"fha.png", 125, 25},
                           Label{"kstr.png", 125, 25}, Label{"gstr.png", 125, 25}, Label{"kni.png", 125, 25},
                           Label{"cha.png", 125, 25}}) {
        SCOPED_TRACE(l.name);
        Picture label(l.name);
        ASSERT_NE(label.surface, nullptr);
        EXPECT_GE(label.surface->w, 69);
        EXPECT_GE(label.surface->h, 21);
        // Leaves at least one free column before the fields: a label at x 137 may be 82 wide at
        // most, one at 125 may be 94. The height stays below the row pitch so that neighbouring
        // labels never touch.
        EXPECT_LT(l.x + label.surface->w, 220);
        EXPECT_LT(label.surface->h, l.pitch);
    }
    Picture mark("anibutton.png");
    ASSERT_NE(mark.surface, nullptr);
    EXPECT_GE(mark.surface->w, 69);
    // The lowest piece used starts at row 22 * 6 = 132 and is 21 high, so 153 rows are needed.
    EXPECT_GE(mark.surface->h, 22 * 6 + 21);
    Picture field("feld.png");
    ASSERT_NE(field.surface, nullptr);
    EXPECT_GE(field.surface->w, 65);   // digits reach x + 64 and y + 17
    EXPECT_GE(field.surface->h, 18);
    EXPECT_LE(220 + field.surface->w, 134 + 175);   // inside the sheet's screen updates
    EXPECT_LE(field.surface->h, 24);

    // highlights cover their buttons when drawn at their corners
    struct Highlight { const char* name; int cornerX, cornerY, right, bottom; };
    // The right and bottom values are the last pixels of a button, hence the + 1 below. For
    // menu1.png the picture must be at least 366 + 1 - 244 = 123 wide and 146 + 1 - 129 = 18 high.
    for (const Highlight& h : {Highlight{"menu1.png", 244, 129, 366, 146}, Highlight{"menu2.png", 234, 163, 376, 179},
                               Highlight{"menu8.png", 272, 197, 329, 214}, Highlight{"menu3.png", 252, 237, 353, 256},
                               Highlight{"menu4.png", 253, 275, 347, 293}, Highlight{"menu5.png", 258, 353, 342, 369},
                               Highlight{"menu7.png", 523, 437, 570, 452}}) {
        SCOPED_TRACE(h.name);
        Picture pic(h.name);
        ASSERT_NE(pic.surface, nullptr);
        EXPECT_GE(h.cornerX + pic.surface->w, h.right + 1);
        EXPECT_GE(h.cornerY + pic.surface->h, h.bottom + 1);
    }
    Picture arrow("pfeil.png");
    ASSERT_NE(arrow.surface, nullptr);
    EXPECT_LE(110 + arrow.surface->w, 190);   // left of the names
    EXPECT_LE(arrow.surface->h, 30);
}

TEST_F(MediaFiles, StripCellsAreOpaque) {
    // digits and letters are drawn over what the cell showed before and never cleared
    // (the switch's two looks are drawn over each other as well; 0 = the picture's whole height)
    struct Strip { const char* name; int cells, pitch, w, h; };
    // Cells start pitch pixels apart, but only w columns of each are checked. In int.png the
    // column between two digits is left out, in menu6.png the 10 columns between the looks.
    for (const Strip& s : {Strip{"int1.png", 10, 20, 20, 20}, Strip{"int.png", 10, 15, 14, 16},
                           Strip{"kabc.png", 29, 10, 10, 20}, Strip{"gabc.png", 29, 10, 10, 20},
                           Strip{"menu6.png", 2, 45, 35, 0}}) {
        SCOPED_TRACE(s.name);
        Picture strip(s.name);
        ASSERT_NE(strip.surface, nullptr) << IMG_GetError();
        int h = s.h ? s.h : strip.surface->h;
        // The last cell needs only its own width, not a whole pitch: int.png must have 15 * 9 + 14
        // = 149 columns. This also keeps the pixel reads below inside the picture.
        ASSERT_GE(strip.surface->w, s.pitch * (s.cells - 1) + s.w);
        ASSERT_GE(strip.surface->h, h);
        for (int c = 0; c < s.cells; ++c)
            EXPECT_EQ(strip.seeThrough(s.pitch * c, 0, s.w, h), 0) << "cell " << c;
    }
    // the blank glyph erases a letter: one flat colour; the others carry ink
    for (const char* name : {"kabc.png", "gabc.png"}) {
        SCOPED_TRACE(name);
        Picture strip(name);
        ASSERT_NE(strip.surface, nullptr);
        // Cell 26 is the blank and covers x 260 to 269. Its first pixel is the reference both for
        // its own flatness and for the ink of the other 28 glyphs.
        Uint32 first = strip.pixel(260, 0);
        int differing = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 260; x < 270; ++x)
                if (strip.pixel(x, y) != first) ++differing;
        EXPECT_EQ(differing, 0);
        for (int g = 0; g < 29; ++g) {
            // The blank itself has no ink by the check above.
            if (g == 26) continue;
            int ink = 0;
            for (int y = 0; y < 20; ++y)
                for (int x = 10 * g; x < 10 * g + 10; ++x)
                    if (strip.pixel(x, y) != first) ++ink;
            EXPECT_GT(ink, 0) << "glyph " << g;
        }
    }
}

TEST_F(MediaFiles, SoundsLoadAtTheMixerRate) {
    // the counting sound starts at every count of a field, 30 ms apart, and the ticks answer a click
    struct Effect { const char* name; double longest; };
    // Each effect has its own upper limit in seconds, tight for the short clicks and loose for the
    // closing sounds.
    for (const Effect& e : {Effect{"wuerfel13.wav", 1.6}, Effect{"tick.wav", 0.2}, Effect{"blocks.wav", 0.2},
                            Effect{"gameover.wav", 3.0}, Effect{"tick1.wav", 0.2}, Effect{"winner.wav", 3.5}}) {
        const char* name = e.name;
        SCOPED_TRACE(name);
        std::string path = media(std::string("sounds/") + name);
        auto b = bytesOf(path);
        // 44 bytes are the smallest usual header: 12 for RIFF, 24 for the format chunk, 8 for the
        // data chunk's head. The fixed offsets below rely on it.
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 16), "fmt ");
        // With "fmt " at byte 12 the sample rate lies at 24 and the bits per sample at 34. The
        // rate equals the one the fixture opens the mixer with, so no resampling is needed.
        EXPECT_EQ(littleEndian32(b, 24), 44100u);
        EXPECT_EQ(b[34], 16);
        EXPECT_GT(wavSeconds(b), 0.01);
        EXPECT_LE(wavSeconds(b), e.longest);
        // The final 1 hands the file handle over to SDL_mixer, which closes it after loading.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
        EXPECT_NE(chunk, nullptr) << Mix_GetError();
        Mix_FreeChunk(chunk);
    }
    for (const char* name : {"track1.xm", "track2.mod"}) {
        SCOPED_TRACE(name);
        Mix_Music* music = Mix_LoadMUS(media(std::string("sounds/") + name).c_str());
        EXPECT_NE(music, nullptr) << Mix_GetError();
        Mix_FreeMusic(music);
    }
}

// Plays sounds through SDL's disk audio driver, which writes the mixed samples (big-endian, as opened)
// to a file as fast as it can.
class DiskAudio : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) {
            const char* value = std::getenv(name);
            // An empty optional records that the variable was not set at all, so that TearDown
            // removes it instead of setting it to an empty string.
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        // The clock count in the name keeps a run from picking up the output of an earlier one.
        file = (std::filesystem::temp_directory_path() /
                ("wuxal-media-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".raw"))
                   .string();
        // The variables must be set before SDL_Init and Mix_OpenAudio, which choose the driver and
        // open the output file.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        // Two channels of 16 bits make 4 bytes per frame, high byte first; capture() depends on
        // exactly this format.
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16MSB, 2, 4096), 0) << Mix_GetError();
    }
    void TearDown() override {
        // The driver holds the output file open, so audio is shut down before the file is removed.
        Mix_CloseAudio();
        SDL_Quit();
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        // the other tests of this program run on the dummy driver
        for (const auto& [name, value] : saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    // Size of the output so far, or 0 while the file does not exist. Tests take it just before
    // they start a sound and pass it to capture() as the starting point.
    std::uintmax_t written() {
        std::error_code e;
        auto size = std::filesystem::file_size(file, e);
        return e ? 0 : size;
    }

    // Waits until `seconds` of output follow `from`, then returns them as mono samples in -1..1.
    std::vector<double> capture(std::uintmax_t from, double seconds) {
        // Rounds down to whole frames before multiplying by 4: 3.5 seconds are 154350 frames or
        // 617400 bytes.
        const std::uintmax_t bytes = std::uintmax_t(seconds * 44100) * 4;
        // The limit keeps a stalled driver from hanging the test. When it passes, the result is
        // merely shorter, so callers that need the full length must check the size.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (written() < from + bytes && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream in(file, std::ios::binary);
        in.seekg(std::streamoff(from));
        std::vector<unsigned char> raw(bytes);
        in.read(reinterpret_cast<char*>(raw.data()), std::streamsize(bytes));
        raw.resize(std::size_t(in.gcount()));
        std::vector<double> mono;
        for (std::size_t i = 0; i + 3 < raw.size(); i += 4) {
            // The cast to int16_t restores the sign: the bytes ff fe give 65534, which becomes -2.
            int left = int16_t(raw[i] << 8 | raw[i + 1]), right = int16_t(raw[i + 2] << 8 | raw[i + 3]);
            // Averages two channels and scales by 32768 in one division. A sound on one side only
            // therefore shows at half its level.
            mono.push_back((left + right) / 65536.0);
        }
        return mono;
    }

    std::string file;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

// Always divides by count, so samples beyond the end count as silence.
double rms(const std::vector<double>& s, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count && i < s.size(); ++i) sum += s[i] * s[i];
    return std::sqrt(sum / double(count));
}

// An empty capture gives 0, which fails the lower limit that the effects test sets.
double peak(const std::vector<double>& s) {
    double p = 0;
    for (double v : s) p = std::max(p, std::fabs(v));
    return p;
}

// Spectral flatness of the power spectrum between 60 and 2000 Hz: near 0.6 for noise, far below for tones.
double flatness(const std::vector<double>& s, std::size_t from) {
    // Reads 8192 samples from the given position, about 0.19 seconds, and the caller must make
    // sure they exist.
    const std::size_t n = 8192;
    const double pi = std::acos(-1.0);
    std::vector<std::complex<double>> turn(n);
    std::vector<double> windowed(n);
    for (std::size_t i = 0; i < n; ++i) {
        turn[i] = std::polar(1.0, -2 * pi * double(i) / double(n));
        // The Hann window fades both ends to zero. Without it a strong tone would leak into
        // distant bins and make music look more like noise.
        windowed[i] = s[from + i] * (0.5 - 0.5 * std::cos(2 * pi * double(i) / double(n)));
    }
    double logSum = 0, sum = 0;
    int bins = 0;
    // Bins are 44100 / 8192, about 5.4 Hz, apart. The bounds come to 12 and 371, so k runs from 12
    // to 370, which is 359 bins from about 65 to 1992 Hz.
    for (std::size_t k = std::size_t(60.0 * n / 44100) + 1; k < std::size_t(2000.0 * n / 44100); ++k) {
        std::complex<double> acc = 0;
        // A plain Fourier sum for one bin. The factors repeat every n steps, so the table of n
        // values serves every k through the remainder.
        for (std::size_t i = 0; i < n; ++i) acc += windowed[i] * turn[k * i % n];
        // The tiny addend keeps the logarithm finite when a bin is silent.
        double power = std::norm(acc) + 1e-20;
        logSum += std::log(power);
        sum += power;
        ++bins;
    }
    // Geometric mean over arithmetic mean. Equal powers give 1, while powers of 1 and 100 give 10
    // / 50.5, about 0.2.
    return std::exp(logSum / bins) / (sum / bins);
}

TEST_F(DiskAudio, TunesPlayMusicWithoutGapsPastTheirLoop) {
    for (const char* name : {"track1.xm", "track2.mod"}) {
        SCOPED_TRACE(name);
        Mix_Music* music = Mix_LoadMUS(media(std::string("sounds/") + name).c_str());
        ASSERT_NE(music, nullptr) << Mix_GetError();
        auto from = written();
        ASSERT_EQ(Mix_PlayMusic(music, -1), 0);
        // longer than either tune, so the loop back to the start is heard too
        auto samples = capture(from, 70.0);
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        // Guards against a capture cut short by its time limit, and guarantees that the window at
        // 45 seconds below lies inside the samples.
        ASSERT_GE(samples.size(), std::size_t(69 * 44100));
        // Skips the first second, then checks adjoining half seconds: 138 of them in a full
        // capture of 70 seconds.
        for (std::size_t at = 44100; at + 22050 <= samples.size(); at += 22050)
            ASSERT_GT(rms(samples, at, 22050), 0.003) << "silent half second at " << at / 44100.0 << " s";
        EXPECT_LT(peak(samples), 0.99);
        for (double second : {5.0, 20.0, 45.0})
            EXPECT_LT(flatness(samples, std::size_t(second * 44100)), 0.12) << "noise-like at " << second << " s";
    }
}

TEST_F(DiskAudio, EffectsSoundAndDoNotClip) {
    for (const char* name : {"wuerfel13.wav", "tick.wav", "blocks.wav", "gameover.wav", "tick1.wav", "winner.wav"}) {
        SCOPED_TRACE(name);
        std::string path = media(std::string("sounds/") + name);
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        auto from = written();
        // Any free channel, no repeats and no time limit; the call returns the channel, or -1 when
        // none could be used.
        ASSERT_GE(Mix_PlayChannelTimed(-1, chunk, 0, -1), 0);
        // As long as the longest length that the loading test allows an effect, which is
        // winner.wav's 3.5 seconds.
        auto samples = capture(from, 3.5);
        // Playback stops before the chunk is freed, since the mixer reads from it while it plays.
        Mix_HaltChannel(-1);
        Mix_FreeChunk(chunk);
        EXPECT_GT(peak(samples), 0.1);
        EXPECT_LT(peak(samples), 0.99);
    }
}

}  // namespace
