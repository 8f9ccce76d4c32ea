// Memory for pictures that stay as long as their owner: one block, handed out front to back.
#include "core/pixelblock.h"

#include <cstdint>
#include <sys/mman.h>

namespace {

constexpr std::size_t largePage = std::size_t(2) << 20;
constexpr std::size_t pieceAlignment = 64;

} // namespace

PixelBlock::PixelBlock(std::size_t capacity) : capacity(capacity) {}

PixelBlock::~PixelBlock()
{
    if (mapping)
        munmap(mapping, capacity + largePage);
}

void* PixelBlock::take(std::size_t bytes)
{
    if (!mapping) {
        // A large page backs only a whole aligned 2 MiB of a mapping: map one more and start at a boundary.
        // Nothing is reserved or touched until a piece is written.
        void* mapped = mmap(nullptr, capacity + largePage, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (mapped == MAP_FAILED)
            return nullptr;
        mapping = static_cast<unsigned char*>(mapped);
        const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(mapping);
        start = mapping + ((largePage - at % largePage) % largePage);
#ifdef MADV_HUGEPAGE
        // Only advice: where the kernel has no large pages, the block works with small ones.
        madvise(start, capacity, MADV_HUGEPAGE);
#endif
    }
    const std::size_t rounded = (bytes + pieceAlignment - 1) / pieceAlignment * pieceAlignment;
    if (rounded < bytes || rounded > capacity - used)
        return nullptr;
    void* piece = start + used;
    used += rounded;
    return piece;
}
