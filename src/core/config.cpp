// Reading, writing and resetting the settings record "wuxal.conf" as its big-endian image.
#include "core/config.h"
#include "core/bigendian.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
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

// The part of a path up to and with its last slash; empty for a bare name.
std::string ordnerTeil(const std::string& pfad)
{
    std::string::size_type schnitt = pfad.rfind('/');
    return schnitt == std::string::npos ? std::string() : pfad.substr(0, schnitt + 1);
}

// Follows a symbolic link at the settings file, and links of links, to the file that opening it for
// writing would reach: the save replaces that file and leaves the links as they are. False for a
// loop of links, which opening it would refuse as well.
bool zielFinden(std::string& pfad)
{
    for (int schritt = 0; schritt < 40; ++schritt) {
        char text[4096];
        ssize_t laenge = ::readlink(pfad.c_str(), text, sizeof text);
        if (laenge < 0)
            return true;  // not a link: the file itself, or the place where it will be made
        if (std::size_t(laenge) == sizeof text)
            return false;
        std::string weiter(text, std::size_t(laenge));
        pfad = weiter[0] == '/' ? weiter : ordnerTeil(pfad) + weiter;
    }
    return false;
}

// Temporary files are named after the game's process id, so that games sharing a folder never
// share one, and numbered for the rare case that something else already holds the name.
std::string tempName(const std::string& ziel, long besitzer, long nummer)
{
    return ziel + "." + std::to_string(besitzer) + "." + std::to_string(nummer) + ".tmp";
}

// The process id in the name of a temporary file of this target, 0 for any other name.
long tempBesitzer(const std::string& zielName, const char* name)
{
    if (std::strncmp(name, zielName.c_str(), zielName.size()) != 0 || name[zielName.size()] != '.')
        return 0;
    char* ende = nullptr;
    long besitzer = std::strtol(name + zielName.size() + 1, &ende, 10);
    if (*ende != '.')
        return 0;
    long nummer = std::strtol(ende + 1, &ende, 10);
    bool prozessId = besitzer > 0 && besitzer <= INT_MAX;
    return prozessId && tempName(zielName, besitzer, nummer) == name ? besitzer : 0;
}

// A process of another user counts as running too: its files are not this game's to judge.
bool laeuft(long prozess)
{
    return ::kill(pid_t(prozess), 0) == 0 || errno == EPERM;
}

// Saves of games sharing a folder take turns under a lock on the folder. The lock goes with the
// process, so a kill never leaves it behind, and a save waits for it at most about a second; after
// that, or where the file system has no such locks, it goes ahead unlocked under its own names.
class OrdnerSperre {
public:
    explicit OrdnerSperre(const std::string& ziel)
        : fd(::open((ordnerTeil(ziel) + ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        for (int versuch = 0; fd >= 0 && versuch < 200; ++versuch) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                gesperrt = true;
                return;
            }
            if (errno != EWOULDBLOCK)
                return;
            ::usleep(5000);
        }
    }
    ~OrdnerSperre()
    {
        if (fd >= 0)
            ::close(fd);
    }
    OrdnerSperre(const OrdnerSperre&) = delete;
    OrdnerSperre& operator=(const OrdnerSperre&) = delete;

    int fd;
    bool gesperrt = false;
};

// While the lock is held no other save is half-way, so a temporary file of this process or of one
// that has ended was left by a kill; it goes. Only regular files: a link at such a name is not ours.
void aufraeumen(const OrdnerSperre& ordner, const std::string& ziel)
{
    int kopie = ::dup(ordner.fd);
    DIR* liste = kopie >= 0 ? ::fdopendir(kopie) : nullptr;
    if (!liste) {
        if (kopie >= 0)
            ::close(kopie);
        return;
    }
    const std::string zielName = ziel.substr(ordnerTeil(ziel).size());
    while (const dirent* eintrag = ::readdir(liste)) {
        long besitzer = tempBesitzer(zielName, eintrag->d_name);
        struct stat art;
        if (besitzer > 0 && (besitzer == ::getpid() || !laeuft(besitzer)) &&
            ::fstatat(::dirfd(liste), eintrag->d_name, &art, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(art.st_mode))
            ::unlinkat(::dirfd(liste), eintrag->d_name, 0);
    }
    ::closedir(liste);
}

// Creates this game's temporary file beside the target, never through a link. A file that takes
// the place of the old one starts private and gets its rights once it is ours; a first file is
// made as opening the settings file for writing would make it.
int tempAnlegen(const std::string& ziel, bool ersetztEinen, std::string& temp)
{
    for (long nummer = 0; nummer < 4; ++nummer) {
        temp = tempName(ziel, ::getpid(), nummer);
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        ersetztEinen ? 0600 : 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The new file keeps the old one's permission bits, and its owner and group where the player may
// give them (if not, the player's own stay). The owner goes first: changing it may clear set-id bits.
void rechteUebernehmen(int fd, const struct stat& alt)
{
    if (::fchown(fd, alt.st_uid, alt.st_gid) != 0) {
        // not the player's to give: the new file keeps the player's own ids
    }
    ::fchmod(fd, alt.st_mode & 07777);
}

// A save goes to a file beside the real one and replaces it only once it is
// complete, so a full disk or a kill in the middle never costs the old table.
bool ersetzen(const std::string& ziel, const struct stat* alt, const unsigned char* bytes, bool& tempAngelegt)
{
    OrdnerSperre ordner(ziel);
    if (ordner.gesperrt)
        aufraeumen(ordner, ziel);
    std::string temp;
    int fd = tempAnlegen(ziel, alt != nullptr, temp);
    tempAngelegt = fd >= 0;
    if (!tempAngelegt)
        return false;
    if (alt)
        rechteUebernehmen(fd, *alt);
    if (schreibenUndSchliessen(fd, bytes) && std::rename(temp.c_str(), ziel.c_str()) == 0)
        return true;
    ::unlink(temp.c_str());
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

namespace {
namespace R = layout::record;
static_assert(R::intBytes == sizeof(int32_t), "every number of the record is one int32");

std::size_t nameAt(int eintrag, int zelle)
{
    return std::size_t(R::namesAt + R::nameBytes * eintrag + R::intBytes * zelle);
}

std::size_t scoreAt(int eintrag)
{
    return std::size_t(R::scoresAt + R::intBytes * eintrag);
}
} // namespace

void config::inBytes(unsigned char* bytes) const
{
    std::memcpy(bytes, kennung, sizeof kennung);
    for (int i = 0; i < eintraege; ++i)
        for (int c = 0; c < zellen; ++c)
            writeBigEndian32(bytes + nameAt(i, c), namen[i][c]);
    for (int i = 0; i < eintraege; ++i)
        writeBigEndian32(bytes + scoreAt(i), punkte[i]);
    writeBigEndian32(bytes + R::soundAt, sound);
    writeBigEndian32(bytes + R::musicAt, musik);
}

void config::ausBytes(const unsigned char* bytes, std::size_t n)
{
    unsigned char bild[dateiGroesse];
    inBytes(bild);
    std::memcpy(bild, bytes, n < dateiGroesse ? n : dateiGroesse);
    std::memcpy(kennung, bild, sizeof kennung);
    for (int i = 0; i < eintraege; ++i)
        for (int c = 0; c < zellen; ++c)
            namen[i][c] = readBigEndian32(bild + nameAt(i, c));
    for (int i = 0; i < eintraege; ++i)
        punkte[i] = readBigEndian32(bild + scoreAt(i));
    sound = readBigEndian32(bild + R::soundAt);
    musik = readBigEndian32(bild + R::musicAt);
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
    std::string ziel = pfad;
    struct stat alt;
    bool gefunden = zielFinden(ziel);
    bool vorhanden = gefunden && ::stat(ziel.c_str(), &alt) == 0;
    // A file the player may not write is left as it is, as writing it in place would leave it;
    // so is a loop of links, which could not be opened either.
    bool gesperrt = !gefunden || (vorhanden && ::faccessat(AT_FDCWD, ziel.c_str(), W_OK, AT_EACCESS) != 0);
    bool tempAngelegt = false;
    if (!gesperrt && ersetzen(ziel, vorhanden ? &alt : nullptr, bild, tempAngelegt))
        return;
    if (!gesperrt && !tempAngelegt && anOrtSchreiben(ziel.c_str(), bild))
        return;
    speicherFehler(pfad);
}
