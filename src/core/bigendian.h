// Reading and writing 32-bit signed ints stored most significant byte first.
#pragma once
#include <cstdint>

inline int32_t readBigEndian32(const unsigned char* bytes)
{
    uint32_t value = (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) |
                     (uint32_t(bytes[2]) << 8) | uint32_t(bytes[3]);
    return int32_t(value);
}

inline void writeBigEndian32(unsigned char* bytes, int32_t value)
{
    uint32_t bits = uint32_t(value);
    bytes[0] = (unsigned char)(bits >> 24);
    bytes[1] = (unsigned char)(bits >> 16);
    bytes[2] = (unsigned char)(bits >> 8);
    bytes[3] = (unsigned char)bits;
}
