// Memory for pictures that stay as long as their owner: one block, handed out front to back.
#pragma once
#include <cstddef>

// Pieces of one block of memory, all given back at once when the block goes. The block asks the kernel
// for 2 MiB pages where it offers them: a full-window picture spans 300 pages of 4 KiB, and each such page
// costs a page fault the first time it is written, which on the virtual machines the game was measured on
// (some 10 microseconds each) took longer than converting the picture itself.
class PixelBlock {
public:
    explicit PixelBlock(std::size_t capacity);
    ~PixelBlock();
    PixelBlock(const PixelBlock&) = delete;
    PixelBlock& operator=(const PixelBlock&) = delete;

    // bytes of memory aligned for any pixel, valid while the block lives; null when the rest of the block
    // is too small or the system has no memory for it.
    void* take(std::size_t bytes);

private:
    unsigned char* mapping = nullptr; /* capacity and one large page more; null until the first piece is taken */
    unsigned char* start = nullptr; /* the first byte of the block, at a large-page boundary */
    std::size_t capacity;
    std::size_t used = 0; /* bytes handed out from start */
};
