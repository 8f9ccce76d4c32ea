// The enlarged window: the choice of the scale, the pointer's way back to the picture, the enlargement of
// rectangles, and the window around the game's picture with F11, on the dummy driver.
#include "seam.h"
#include "support.h"
#include "app/plattform.h"
#include "app/scaling.h"
#include "core/draw.h"
#include "core/layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

using layout::Point;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// The scale and pointer arithmetic is checked against tables of fixed numbers, then the
// enlargement pixel by pixel on small surfaces. The later tests open the window through Desktop on
// a display of pretended size: openWindow returns the 640 x 480 picture the game draws on, and
// SDL_GetVideoSurface the window that shows it enlarged. The pixel checks use toPicture to find
// the expected source pixel, so they rely on the fixed numbers in its own test. A Desktop must
// outlive the surfaces a test takes from it.
SurfacePtr surface(int width, int height, int depth)
{
    return SurfacePtr(SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, depth, 0, 0, 0, 0), SDL_FreeSurface);
}

Uint32 rawPixel(SDL_Surface* s, int x, int y)
{
    // Rows are pitch bytes apart, which can be more than the width times the pixel size because of
    // padding.
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    case 2: return *reinterpret_cast<const Uint16*>(p);
    // There is no three-byte integer to read, so the value is put together with the lowest byte
    // first; setRawPixel splits it in the same order.
    case 3: return Uint32(p[0]) | Uint32(p[1]) << 8 | Uint32(p[2]) << 16;
    default: return *reinterpret_cast<const Uint32*>(p);
    }
}

void setRawPixel(SDL_Surface* s, int x, int y, Uint32 value)
{
    Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    // Only the low 16 bits are kept, so test values must stay below 65536 to read back equal.
    case 2: *reinterpret_cast<Uint16*>(p) = Uint16(value); break;
    case 3: p[0] = Uint8(value); p[1] = Uint8(value >> 8); p[2] = Uint8(value >> 16); break;
    default: *reinterpret_cast<Uint32*>(p) = value; break;
    }
}

// Every pixel its own value, none of them the destination's background.
void paintDistinct(SDL_Surface* s)
{
    // On the 10 x 8 picture the values run from 1 to 689. On the 640 x 480 one the largest is 1 +
    // 639 + 97 * 479 = 47103, which still fits 16 bits.
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            setRawPixel(s, x, y, Uint32(1 + x + 97 * y));
}

// It fits into 16 bits, so it reads back the same at each depth, and at 48879 it lies above the
// values paintDistinct gives the pictures used here.
const Uint32 untouched = 0xbeef;

// Each pixel of to shows the source pixel under it where it lies in changed, and untouched elsewhere.
void expectEnlarged(SDL_Surface* from, SDL_Surface* to, SDL_Rect changed, int scale, int offsetX, int offsetY)
{
    int wrong = 0;
    for (int y = 0; y < to->h; ++y)
        for (int x = 0; x < to->w; ++x) {
            // The right and bottom edges are exclusive, so an empty rectangle has no pixel inside
            // and the whole destination must be untouched.
            const bool inside = x >= changed.x && x < changed.x + changed.w && y >= changed.y &&
                                y < changed.y + changed.h;
            // The source is read only for pixels inside, as toPicture can give a place beyond the
            // picture for the others.
            const Uint32 want = inside ? rawPixel(from, scaling::toPicture(x, offsetX, scale),
                                                  scaling::toPicture(y, offsetY, scale))
                                       : untouched;
            // Each mismatch is counted, but only the first three are reported, so that one wrong
            // offset does not flood the output.
            if (rawPixel(to, x, y) != want && ++wrong <= 3)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ")" << (inside ? " inside" : " outside");
        }
    EXPECT_EQ(wrong, 0);
}

std::string text(SDL_Rect r)
{
    // SDL_Rect is a plain C struct without a comparison; as text, two can be compared and a
    // failure shows the numbers.
    return std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " + std::to_string(r.h);
}

} // namespace

TEST(Scaling, WindowScaleFromTheDisplayAndThePlayersSetting)
{
    struct Case {
        const char* setting;
        int width, height, scale;
    };
    // Without a setting, a scale that would fill the display's whole width or height is passed
    // over: 1280 x 1024 stays at 1 though 2 would fit exactly across, and 2560 x 1440 gives 2
    // because 3 would need all 1440 rows. A setting of 1, 3 or 4 is taken as it is, even where the
    // window outgrows the display. The malformed or out-of-range settings fall back to the
    // automatic choice, and an unknown display of 0 x 0 gives 1.
    for (const Case& c : {Case{nullptr, 1920, 1080, 2}, Case{nullptr, 2560, 1440, 2}, Case{nullptr, 3840, 2160, 4},
                          Case{nullptr, 800, 600, 1}, Case{nullptr, 1024, 768, 1}, Case{nullptr, 1280, 1024, 1},
                          Case{nullptr, 7680, 4320, 8}, Case{nullptr, 0, 0, 1}, Case{nullptr, 320, 200, 1},
                          Case{"1", 1920, 1080, 1}, Case{"3", 800, 600, 3}, Case{"4", 0, 0, 4},
                          Case{"0", 1920, 1080, 2}, Case{"5", 1920, 1080, 2}, Case{"x", 1920, 1080, 2},
                          Case{"", 1920, 1080, 2}, Case{"2x", 800, 600, 1}, Case{" 2", 800, 600, 1},
                          Case{"-1", 800, 600, 1}, Case{"22", 800, 600, 1}}) {
        SCOPED_TRACE(std::string("WUXAL_SCALE=") + (c.setting ? c.setting : "(unset)") + " on " +
                     std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(scaling::windowScale(c.setting, c.width, c.height), c.scale);
    }
}

TEST(Scaling, FullscreenScaleUsesTheWholeDisplay)
{
    struct Case {
        int width, height, scale;
    };
    // The results match the smaller of width / 640 and height / 480 in whole numbers, but at least
    // 1. For 2560 x 1440 these are 4 and 3, so the scale is 3, where a window on the same display
    // gets 2. One pixel less than 1280 or 960 drops it from 2 to 1.
    for (const Case& c : {Case{1920, 1080, 2}, Case{1280, 960, 2}, Case{1279, 960, 1}, Case{1280, 959, 1},
                          Case{2560, 1440, 3}, Case{3840, 2160, 4}, Case{640, 480, 1}, Case{320, 200, 1},
                          Case{0, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(scaling::fullscreenScale(c.width, c.height), c.scale);
    }
}

// Points left of or above the picture must not land on its first column or row, where the toolbar is.
TEST(Scaling, WindowPointsMapToThePixelUnderThem)
{
    struct Case {
        int window, offset, scale, picture;
    };
    // The division has to round down, not towards zero. Window column 319 with the picture
    // starting at 320 and scale 2 is -1 / 2, which C++ would cut to 0, the picture's first column;
    // the expected result is -1. Column 317 gives -3 / 2, so -2. At the other end, 1280 maps to
    // 640, one past the last column.
    for (const Case& c : {Case{0, 0, 1, 0}, Case{639, 0, 1, 639}, Case{1, 0, 2, 0}, Case{2, 0, 2, 1},
                          Case{1279, 0, 2, 639}, Case{1280, 0, 2, 640}, Case{320, 320, 2, 0}, Case{321, 320, 2, 0},
                          Case{319, 320, 2, -1}, Case{318, 320, 2, -1}, Case{317, 320, 2, -2}, Case{0, 60, 4, -15},
                          Case{1599, 320, 2, 639}, Case{1600, 320, 2, 640}}) {
        SCOPED_TRACE("window " + std::to_string(c.window) + ", picture from " + std::to_string(c.offset) +
                     " at scale " + std::to_string(c.scale));
        EXPECT_EQ(scaling::toPicture(c.window, c.offset, c.scale), c.picture);
    }
}

// A small picture into a larger destination: each case is checked pixel by pixel, the rest of the
// destination must stay as it was.
TEST(Scaling, EnlargesOnlyTheRectangleAndClipsItAtTheEdges)
{
    struct Case {
        const char* what;
        SDL_Rect r;
        int scale, offsetX, offsetY, toWidth, toHeight;
        SDL_Rect changed;
    };
    // The last member is the expected change in destination pixels. Past the edges, the 10 x 8
    // picture leaves 3 x 2 of the rectangle at (7, 6), which doubles to 6 x 4 at (14, 12). In the
    // destination that is too small, only enlarged pixels that fit whole are drawn: with offset -3
    // the first such column starts at 1, and the block starting at 13 would need column 14 of a
    // destination 14 wide, so the width is 12.
    const Case cases[] = {
        {"inside", {2, 1, 3, 2}, 2, 0, 0, 20, 16, {4, 2, 6, 4}},
        {"one pixel at scale 3", {4, 3, 1, 1}, 3, 0, 0, 30, 24, {12, 9, 3, 3}},
        {"the whole picture at scale 1", {0, 0, 10, 8}, 1, 0, 0, 10, 8, {0, 0, 10, 8}},
        {"past the right and bottom edges", {7, 6, 50, 50}, 2, 0, 0, 20, 16, {14, 12, 6, 4}},
        {"before the left and top edges", {-3, -2, 5, 4}, 2, 0, 0, 20, 16, {0, 0, 4, 4}},
        {"wholly outside", {10, 0, 4, 4}, 2, 0, 0, 20, 16, {0, 0, 0, 0}},
        {"empty", {3, 3, 0, 5}, 2, 0, 0, 20, 16, {0, 0, 0, 0}},
        {"centred with a border", {0, 0, 10, 8}, 2, 5, 3, 30, 22, {5, 3, 20, 16}},
        {"the last column and row, centred", {9, 7, 1, 1}, 4, 1, 2, 42, 36, {37, 30, 4, 4}},
        {"into a destination too small", {0, 0, 10, 8}, 2, -3, -1, 14, 12, {1, 1, 12, 10}},
    };
    // These depths give pixels of two, three and four bytes, one for each branch of rawPixel and
    // setRawPixel.
    for (int depth : {16, 24, 32}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(depth) + " bits");
            SurfacePtr from = surface(10, 8, depth);
            SurfacePtr to = surface(c.toWidth, c.toHeight, depth);
            ASSERT_TRUE(from && to);
            paintDistinct(from.get());
            SDL_FillRect(to.get(), nullptr, untouched);
            SDL_Rect changed = scaling::enlarge(from.get(), c.r, to.get(), c.scale, c.offsetX, c.offsetY);
            // The returned rectangle is held against the fixed numbers before it serves below as
            // the border between changed and untouched pixels.
            EXPECT_EQ(text(changed), text(c.changed));
            expectEnlarged(from.get(), to.get(), changed, c.scale, c.offsetX, c.offsetY);
        }
    }
}

namespace {

// SDL on the dummy driver with a desktop of the given size and WUXAL_SCALE as given; puts everything back.
class Desktop {
public:
    Desktop(int width, int height, const char* scale)
    {
        const char* before = std::getenv("WUXAL_SCALE");
        // Remembers whether the variable existed at all, since an empty oldScale could also mean
        // that it was set to nothing.
        hadScale = before != nullptr;
        if (before)
            oldScale = before;
        if (scale)
            setenv("WUXAL_SCALE", scale, 1);
        else
            unsetenv("WUXAL_SCALE");
        // The reset comes first so that it cannot undo the display size and depth set after it,
        // and both are in place before SDL starts.
        seam::reset();
        seam::displaySize(width, height);
        seam::displayDepth(shippingDepth);
        if (SDL_Init(SDL_INIT_VIDEO) < 0)
            throw std::runtime_error(SDL_GetError());
    }
    ~Desktop()
    {
        // SDL_Quit frees the window's surface, so a pointer from SDL_GetVideoSurface is dead once
        // the Desktop is gone.
        SDL_Quit();
        setPresenter(nullptr);
        seam::displaySize(0, 0);
        seam::displayDepth(0);
        if (hadScale)
            setenv("WUXAL_SCALE", oldScale.c_str(), 1);
        else
            unsetenv("WUXAL_SCALE");
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

private:
    bool hadScale = false;
    std::string oldScale;
};

std::string size(SDL_Surface* s)
{
    // A missing window gives "none", so a comparison fails with a readable text instead of reading
    // through a null pointer.
    return s ? std::to_string(s->w) + " x " + std::to_string(s->h) : "none";
}

// The window shows the whole picture enlarged at its place, black around it.
void expectWindowShows(SDL_Surface* picture, int scale, int offsetX, int offsetY)
{
    // The window is fetched afresh on each call, because a change of video mode can replace the
    // surface.
    SDL_Surface* window = SDL_GetVideoSurface();
    ASSERT_TRUE(window);
    int wrong = 0;
    // Checking a sample keeps a full-screen comparison short. Both steps are odd, so at scale 2
    // the first and second column and row of the enlarged pixels come up in turn.
    for (int y = 0; y < window->h; y += 7)
        for (int x = 0; x < window->w; x += 3) {
            const int px = scaling::toPicture(x, offsetX, scale);
            const int py = scaling::toPicture(y, offsetY, scale);
            const bool inside = px >= 0 && px < picture->w && py >= 0 && py < picture->h;
            const Uint32 want = inside ? rawPixel(picture, px, py) : SDL_MapRGB(window->format, 0, 0, 0);
            if (rawPixel(window, x, y) != want && ++wrong <= 3)
                ADD_FAILURE() << "window pixel (" << x << ", " << y << ")";
        }
    EXPECT_EQ(wrong, 0);
}

Point pointer()
{
    Point p;
    pointerPosition(&p.x, &p.y);
    return p;
}

} // namespace

TEST(ScaledWindow, OpensAtTheScaleOfTheDesktopOrThePlayers)
{
    struct Case {
        int width, height;
        const char* setting;
        int scale;
    };
    // The setting 3 opens a 1920 x 1440 window on an 800 x 600 display, while 5 is not accepted
    // and leaves the automatic scale of 1.
    for (const Case& c : {Case{1920, 1080, nullptr, 2}, Case{1920, 1080, "1", 1}, Case{800, 600, "3", 3},
                          Case{800, 600, "5", 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", WUXAL_SCALE " +
                     (c.setting ? c.setting : "unset"));
        // Made anew for each case, so that SDL is shut down and the variable restored before the
        // next display size is set.
        Desktop desktop(c.width, c.height, c.setting);
        SDL_Surface* picture = openWindow();
        ASSERT_TRUE(picture);
        EXPECT_EQ(size(picture), "640 x 480");
        EXPECT_EQ(size(SDL_GetVideoSurface()), std::to_string(640 * c.scale) + " x " + std::to_string(480 * c.scale));
        // The pictures made for the window's format are blitted onto the game's picture without conversion.
        const SDL_PixelFormat* w = SDL_GetVideoSurface()->format;
        EXPECT_TRUE(w->BitsPerPixel == picture->format->BitsPerPixel && w->Rmask == picture->format->Rmask &&
                    w->Gmask == picture->format->Gmask && w->Bmask == picture->format->Bmask);
    }
}

// What the game updates reaches the window enlarged, once, and the pointer comes back in the picture's pixels.
TEST(ScaledWindow, ShowsUpdatesEnlargedAndMapsThePointerBack)
{
    Desktop desktop(1920, 1080, nullptr);
    SDL_Surface* picture = openWindow();
    ASSERT_TRUE(picture);
    paintDistinct(picture);
    // Opening the window may have logged updates too; only the two that follow are to be compared.
    seam::clearLog();
    updateRect(picture, SDL_Rect{10, 20, 100, 50});
    updateRect(picture, SDL_Rect{600, 470, 100, 50}); // past the corner: clipped to the picture
    // At scale 2 the first rectangle doubles in place and size. Of the second, only 40 x 10 pixels
    // lie within 640 x 480, which gives 80 x 20 at (1200, 940).
    EXPECT_EQ(seam::logWith("SDL_UpdateRects"),
              (std::vector<std::string>{"SDL_UpdateRects 20 40 200 100", "SDL_UpdateRects 1200 940 80 20"}));
    SDL_Surface* window = SDL_GetVideoSurface();
    // The first and last pixel of the first rectangle, as 10 + 100 - 1 = 109 and 20 + 50 - 1 = 69,
    // and the picture's bottom right corner from the clipped one.
    for (Point p : {Point{10, 20}, Point{109, 69}, Point{639, 479}}) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        // k runs through the four window pixels of one enlarged pixel: k % 2 is the column and k /
        // 2 the row.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(rawPixel(window, 2 * p.x + k % 2, 2 * p.y + k / 2), rawPixel(picture, p.x, p.y));
    }
    // Column 110 is the first to the right of the updated rectangle. It was painted in the picture
    // but never passed to updateRect, so the window must not show it yet.
    EXPECT_NE(rawPixel(window, 2 * 110, 2 * 20), rawPixel(picture, 110, 20)) << "beyond the update";

    seam::motion(1, 1, false);
    seam::motion(10, 7, true);
    seam::press(601, 399);
    SDL_Event event;
    ASSERT_EQ(waitEvent(&event), 1);
    int dx = 0, dy = 0;
    // This first call takes up the movement so far, so that the next one reports only the way from
    // (1, 1) to (10, 7).
    pointerMotion(&dx, &dy);
    EXPECT_EQ(event.motion.x, 0);
    ASSERT_EQ(waitEvent(&event), 1);
    EXPECT_EQ(event.motion.x, 5);
    EXPECT_EQ(event.motion.y, 3);
    pointerMotion(&dx, &dy);
    // The movement is scaled as a distance, 9 / 2 = 4. Subtracting the mapped positions would give
    // 5 - 0 = 5.
    EXPECT_EQ(dx, 4) << "9 window pixels are 4 of the picture's, for the drag's threshold";
    EXPECT_EQ(dy, 3);
    ASSERT_EQ(waitEvent(&event), 1);
    EXPECT_EQ(event.button.x, 300);
    EXPECT_EQ(event.button.y, 199);
    EXPECT_EQ(pointer().x, 300);
    EXPECT_EQ(pointer().y, 199);
}

// F11 never reaches the game; it toggles the whole display at its largest scale and back, on the same
// picture, and each new window shows the whole picture at once.
TEST(ScaledWindow, F11TogglesFullscreenOnTheSamePicture)
{
    // With 2 the window already has the scale of the full screen and only the border comes and
    // goes; with 1 the scale changes on the way there and back.
    for (const char* setting : {"2", "1"}) {
        SCOPED_TRACE(std::string("WUXAL_SCALE=") + setting);
        Desktop desktop(1920, 1080, setting);
        SDL_Surface* picture = openWindow();
        ASSERT_TRUE(picture);
        const int scale = setting[0] - '0';
        paintDistinct(picture);
        updateRect(picture, SDL_Rect{0, 0, 640, 480});
        seam::key(SDLK_F11);
        // The release of F11 is queued as well, built from a key press with its type and state
        // changed, because it must be kept from the game just like the press.
        seam::push([] {
            SDL_Event up = seam::keyDown(SDLK_F11);
            up.type = SDL_KEYUP;
            up.key.state = SDL_RELEASED;
            return up;
        }());
        seam::key(SDLK_a);
        // At scale 2 the picture takes 1280 x 960 of the 1920 x 1080 display, so it starts at
        // (320, 60). The extra 1 puts the pointer on the second row of the enlarged pixel, which
        // still belongs to picture row 20.
        seam::setPointer(320 + 2 * 10, 60 + 2 * 20 + 1);
        SDL_Event event;
        // A single call works through both F11 events, switches the window and returns with the
        // letter.
        ASSERT_EQ(waitEvent(&event), 1);
        EXPECT_EQ(event.key.keysym.sym, SDLK_a) << "F11 is not the game's";
        EXPECT_EQ(size(SDL_GetVideoSurface()), "1920 x 1080");
        EXPECT_TRUE(SDL_GetVideoSurface()->flags & SDL_FULLSCREEN);
        // No updateRect was called since the switch, so the picture can only be here if the switch
        // itself showed it.
        expectWindowShows(picture, 2, 320, 60);
        EXPECT_EQ(pointer().x, 10);
        EXPECT_EQ(pointer().y, 20);
        seam::setPointer(319, 100);
        EXPECT_LT(pointer().x, 0) << "the black border is no part of the picture";

        seam::key(SDLK_F11);
        // waitEvent does not return for F11, so another event has to follow for the call to come
        // back.
        seam::quit();
        ASSERT_EQ(waitEvent(&event), 1);
        EXPECT_EQ(event.type, SDL_QUIT);
        EXPECT_EQ(size(SDL_GetVideoSurface()), std::to_string(640 * scale) + " x " + std::to_string(480 * scale));
        EXPECT_FALSE(SDL_GetVideoSurface()->flags & SDL_FULLSCREEN);
        // Back in the window the picture fills it completely, so there is no offset and no border.
        expectWindowShows(picture, scale, 0, 0);
        seam::setPointer(2 * scale, 3 * scale);
        EXPECT_EQ(pointer().x, 2);
        EXPECT_EQ(pointer().y, 3);
    }
}
