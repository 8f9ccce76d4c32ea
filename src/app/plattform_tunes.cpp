// The desktop's tunes: modules (XM, MOD) read from their files mapped into memory.
#include "app/plattform.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The tune is read whole at once: its pages are mapped in one go where the system can (Linux), else as read.
#ifdef MAP_POPULATE
const int mapWhole = MAP_POPULATE;
#else
const int mapWhole = 0;
#endif

// A module's bytes as a stream that owns them: the file mapped read-only, unmapped when the stream is closed.
// A module is read once from front to back, and the file's pages are already in memory, where a copy would
// fault in fresh pages first. libmikmod reads a module one byte at a time: from a file each byte is a
// library call, and SDL's own memory stream copies each with memcpy; here one byte is one assignment.
struct ModuleBytes {
    const Uint8* bytes;
    size_t size;
    size_t at; /* the next byte to read */
};

ModuleBytes& moduleOf(SDL_RWops* stream)
{
    return *static_cast<ModuleBytes*>(stream->hidden.unknown.data1);
}

int moduleSeek(SDL_RWops* stream, int offset, int whence)
{
    ModuleBytes& m = moduleOf(stream);
    long base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? long(m.at) : long(m.size);
    long to = base + offset;
    if (to < 0 || to > long(m.size))
        return -1;
    m.at = size_t(to);
    return int(to);
}

int moduleRead(SDL_RWops* stream, void* into, int size, int count)
{
    ModuleBytes& m = moduleOf(stream);
    if (size == 1 && count == 1 && m.at < m.size) {
        *static_cast<Uint8*>(into) = m.bytes[m.at++];
        return 1;
    }
    if (size <= 0 || count <= 0)
        return 0;
    const size_t whole = std::min(size_t(count), (m.size - m.at) / size_t(size));
    std::memcpy(into, m.bytes + m.at, whole * size_t(size));
    m.at += whole * size_t(size);
    return int(whole);
}

int moduleWrite(SDL_RWops*, const void*, int, int)
{
    return -1;
}

int moduleClose(SDL_RWops* stream)
{
    ModuleBytes* m = &moduleOf(stream);
    munmap(const_cast<Uint8*>(m->bytes), m->size);
    delete m;
    SDL_FreeRW(stream);
    return 0;
}

// The file at path as a module stream; null for a missing or empty file, a folder, or a file that cannot be
// mapped.
SDL_RWops* moduleStream(const char* path)
{
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return nullptr;
    void* mapped = MAP_FAILED;
    struct stat about;
    if (fstat(file, &about) == 0 && S_ISREG(about.st_mode) && about.st_size > 0)
        mapped = mmap(nullptr, size_t(about.st_size), PROT_READ, MAP_PRIVATE | mapWhole, file, 0);
    close(file);
    if (mapped == MAP_FAILED)
        return nullptr;
    ModuleBytes* module = new (std::nothrow) ModuleBytes{static_cast<const Uint8*>(mapped), size_t(about.st_size), 0};
    SDL_RWops* stream = module ? SDL_AllocRW() : nullptr;
    if (!stream) {
        delete module;
        munmap(mapped, size_t(about.st_size));
        return nullptr;
    }
    stream->seek = moduleSeek;
    stream->read = moduleRead;
    stream->write = moduleWrite;
    stream->close = moduleClose;
    stream->hidden.unknown.data1 = module;
    return stream;
}

} // namespace

Mix_Music* readTune(const char* path)
{
    SDL_RWops* stream = moduleStream(path);
    // With freesrc the mixer owns the stream from here and closes it once: when it has done with it (libmikmod
    // as soon as the module is decoded, which it does whole), or at once when the load fails.
    return stream ? Mix_LoadMUSType_RW(stream, MUS_MOD, 1) : nullptr;
}
