// Reading, writing and resetting the settings record "wuxal.conf" as its 1360-byte big-endian image.
#include "config.h"
#include "bigendian.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const char* const dateiName = "wuxal.conf";

void pfadBilden(char (&pfad)[512])
{
    std::snprintf(pfad, sizeof pfad, "%s", dateiName);
}

void speicherFehler(const char* pfad)
{
    std::fprintf(stderr, "cannot access config file '%s' to save settings\n", pfad);
}

// Writes the whole record into the open file and closes it; false when any step fails.
bool schreibenUndSchliessen(int fd, const unsigned char* bytes)
{
    bool gut = true;
    for (std::size_t rest = config::dateiGroesse; gut && rest > 0;) {
        ssize_t geschrieben = ::write(fd, bytes, rest);
        gut = geschrieben > 0;
        if (gut) {
            bytes += geschrieben;
            rest -= std::size_t(geschrieben);
        }
    }
    gut = gut && ::fsync(fd) == 0;
    return (::close(fd) == 0) && gut;
}

int anlegen(const char* pfad)
{
    return ::open(pfad, O_WRONLY | O_CREAT | O_TRUNC, 0666);
}

// A save goes to a file beside the real one and replaces it only once it is
// complete, so a full disk or a kill in the middle never costs the old table.
bool ersetzen(const char* pfad, const unsigned char* bytes, bool& tempAngelegt)
{
    char temp[600];
    // One fixed name: a save that was killed half-way leaves at most this one file, which the next save reuses.
    std::snprintf(temp, sizeof temp, "%s.tmp", pfad);
    int fd = anlegen(temp);
    tempAngelegt = fd >= 0;
    if (!tempAngelegt)
        return false;
    if (schreibenUndSchliessen(fd, bytes) && std::rename(temp, pfad) == 0)
        return true;
    ::unlink(temp);
    return false;
}

// Where no file can be created beside it, the settings file itself may still be writable.
bool anOrtSchreiben(const char* pfad, const unsigned char* bytes)
{
    int fd = anlegen(pfad);
    return fd >= 0 && schreibenUndSchliessen(fd, bytes);
}

} // namespace

config::config()
{
    std::memset(static_cast<void*>(this), 0, sizeof *this);
}

void config::standardwerte()
{
    for (int i = 0; i < eintraege; ++i) {
        punkte[i] = 0;
        for (int c = 0; c <= 2; ++c)
            namen[i][c] = 27;
        for (int c = 3; c <= 21; ++c)
            namen[i][c] = 26;
    }
    std::memcpy(kennung, "Wuxal", 6);
    sound = 1;
    musik = 1;
}

void config::zuruecksetzen()
{
    standardwerte();
    std::printf("reset\n");
}

void config::inBytes(unsigned char* bytes) const
{
    std::memcpy(bytes, kennung, sizeof kennung);
    unsigned char* p = bytes + sizeof kennung;
    for (int i = 0; i < eintraege; ++i)
        for (int c = 0; c < zellen; ++c, p += 4)
            writeBigEndian32(p, namen[i][c]);
    for (int i = 0; i < eintraege; ++i, p += 4)
        writeBigEndian32(p, punkte[i]);
    writeBigEndian32(p, sound);
    writeBigEndian32(p + 4, musik);
}

void config::ausBytes(const unsigned char* bytes, std::size_t n)
{
    unsigned char bild[dateiGroesse];
    inBytes(bild);
    std::memcpy(bild, bytes, n < dateiGroesse ? n : dateiGroesse);
    std::memcpy(kennung, bild, sizeof kennung);
    const unsigned char* p = bild + sizeof kennung;
    for (int i = 0; i < eintraege; ++i)
        for (int c = 0; c < zellen; ++c, p += 4)
            namen[i][c] = readBigEndian32(p);
    for (int i = 0; i < eintraege; ++i, p += 4)
        punkte[i] = readBigEndian32(p);
    sound = readBigEndian32(p);
    musik = readBigEndian32(p + 4);
}

int config::lesen()
{
    char pfad[512];
    pfadBilden(pfad);
    std::FILE* datei = std::fopen(pfad, "rb");
    if (!datei) {
        std::fprintf(stderr, "config file '%s' not found... using defaults\n", pfad);
        return 1;
    }
    unsigned char bild[dateiGroesse];
    std::size_t gelesen = std::fread(bild, 1, dateiGroesse, datei);
    std::fclose(datei);
    // What a short file leaves out keeps the default values.
    standardwerte();
    ausBytes(bild, gelesen);
    return 0;
}

void config::schreiben() const
{
    char pfad[512];
    pfadBilden(pfad);
    unsigned char bild[dateiGroesse];
    inBytes(bild);
    bool tempAngelegt = false;
    if (ersetzen(pfad, bild, tempAngelegt))
        return;
    if (!tempAngelegt && anOrtSchreiben(pfad, bild))
        return;
    speicherFehler(pfad);
}
