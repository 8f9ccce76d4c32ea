// Showing the game's picture enlarged by a whole number: the choice of the number, the pointer's way back to
// the picture, and the enlargement of a rectangle with sharp pixels.
#include "app/scaling.h"
#include "core/layout.h"

#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// What a window leaves of the display in each direction for the desktop's panels and its own title bar.
const int panelRoom = 80;

// The largest scale at which the picture fits width x height, 0 where not even the picture itself does.
int fits(int width, int height)
{
    return std::max(0, std::min(width / layout::screenWidth, height / layout::screenHeight));
}

// The first source column (or row) whose square starts inside the destination when the picture's corner lies
// at offset, which is negative where the destination is smaller than the enlarged picture.
int firstWhole(int offset, int scale)
{
    return offset < 0 ? (-offset + scale - 1) / scale : 0;
}

// One pixel of three bytes, copied as a whole.
struct Pixel24 {
    Uint8 bytes[3];
};

// One row of pixels, each scale times.
template <typename Pixel>
void spreadRow(const Pixel* in, int count, Pixel* out, int scale)
{
    for (int x = 0; x < count; ++x, ++in)
        for (int k = 0; k < scale; ++k)
            *out++ = *in;
}

// Scale 2 at 16 and 32 bits, the common case, straight into both destination rows: twice as fast as a row
// spread and then copied, which reads the row back.
template <typename Pixel>
void doubleRow(const Pixel* in, int count, Pixel* top, Pixel* bottom)
{
    int x = 0;
#ifdef __SSE2__
    // Sixteen bytes of pixels at a time, each pixel set beside itself.
    const int perVector = int(16 / sizeof(Pixel));
    for (; x + perVector <= count; x += perVector) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i low = sizeof(Pixel) == 2 ? _mm_unpacklo_epi16(v, v) : _mm_unpacklo_epi32(v, v);
        const __m128i high = sizeof(Pixel) == 2 ? _mm_unpackhi_epi16(v, v) : _mm_unpackhi_epi32(v, v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(top + 2 * x), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(top + 2 * x + perVector), high);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bottom + 2 * x), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bottom + 2 * x + perVector), high);
    }
#endif
    for (; x < count; ++x)
        top[2 * x] = top[2 * x + 1] = bottom[2 * x] = bottom[2 * x + 1] = in[x];
}

// Rows first..last of from's column range [left, right) into to: each source row is spread once into the
// first of its destination rows, and that row copied into the others; at scale 2 at 16 and 32 bits both
// rows are written at once.
template <typename Pixel>
void spreadRows(SDL_Surface* from, int left, int right, int first, int last, SDL_Surface* to, int scale,
                int toX, int toY)
{
    const size_t rowBytes = size_t(right - left) * size_t(scale) * sizeof(Pixel);
    for (int y = first; y < last; ++y) {
        const Pixel* in = reinterpret_cast<const Pixel*>(static_cast<const Uint8*>(from->pixels) + y * from->pitch) + left;
        Uint8* firstRow = static_cast<Uint8*>(to->pixels) + (toY + (y - first) * scale) * to->pitch +
                          toX * int(sizeof(Pixel));
        if ((sizeof(Pixel) == 2 || sizeof(Pixel) == 4) && scale == 2) {
            doubleRow(in, right - left, reinterpret_cast<Pixel*>(firstRow),
                      reinterpret_cast<Pixel*>(firstRow + to->pitch));
            continue;
        }
        spreadRow(in, right - left, reinterpret_cast<Pixel*>(firstRow), scale);
        for (int k = 1; k < scale; ++k)
            std::memcpy(firstRow + k * to->pitch, firstRow, rowBytes);
    }
}

} // namespace

namespace scaling {

int windowScale(const char* setting, int displayWidth, int displayHeight)
{
    if (setting && setting[0] >= '1' && setting[0] <= '0' + largestSetting && setting[1] == '\0')
        return setting[0] - '0';
    return std::max(1, fits(displayWidth - panelRoom, displayHeight - panelRoom));
}

int fullscreenScale(int displayWidth, int displayHeight)
{
    return std::max(1, fits(displayWidth, displayHeight));
}

int toPicture(int windowCoordinate, int offset, int scale)
{
    const int d = windowCoordinate - offset;
    return d >= 0 ? d / scale : -((-d + scale - 1) / scale);
}

SDL_Rect enlarge(SDL_Surface* from, SDL_Rect r, SDL_Surface* to, int scale, int offsetX, int offsetY)
{
    // The source columns and rows whose squares lie whole in both surfaces.
    const int left = std::max({int(r.x), 0, firstWhole(offsetX, scale)});
    const int top = std::max({int(r.y), 0, firstWhole(offsetY, scale)});
    const int right = std::min({int(r.x) + int(r.w), from->w, (to->w - offsetX) / scale});
    const int bottom = std::min({int(r.y) + int(r.h), from->h, (to->h - offsetY) / scale});
    if (left >= right || top >= bottom || from->format->BytesPerPixel != to->format->BytesPerPixel)
        return SDL_Rect{0, 0, 0, 0};
    const int toX = offsetX + left * scale;
    const int toY = offsetY + top * scale;
    if (scale == 1) {
        // A plain copy of each row.
        const int bytes = from->format->BytesPerPixel;
        for (int y = top; y < bottom; ++y)
            std::memcpy(static_cast<Uint8*>(to->pixels) + (toY + y - top) * to->pitch + toX * bytes,
                        static_cast<const Uint8*>(from->pixels) + y * from->pitch + left * bytes,
                        size_t(right - left) * size_t(bytes));
    } else {
        switch (from->format->BytesPerPixel) {
        case 1: spreadRows<Uint8>(from, left, right, top, bottom, to, scale, toX, toY); break;
        case 2: spreadRows<Uint16>(from, left, right, top, bottom, to, scale, toX, toY); break;
        case 3: spreadRows<Pixel24>(from, left, right, top, bottom, to, scale, toX, toY); break;
        default: spreadRows<Uint32>(from, left, right, top, bottom, to, scale, toX, toY); break;
        }
    }
    return SDL_Rect{Sint16(toX), Sint16(toY), Uint16((right - left) * scale), Uint16((bottom - top) * scale)};
}

} // namespace scaling
