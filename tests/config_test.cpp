// The settings file: its byte layout, reading, writing and what happens when the disk refuses.
#include "core/config.h"
#include "support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The record's layout that the game writes and the other tests name (tests/support.h, from the generated
// layout::record) is the documented one, written out byte for byte here.
static_assert(recordLayout::size == 1360 && recordLayout::names == 32 && recordLayout::nameBytes == 128 &&
              recordLayout::scores == 1312 && recordLayout::sound == 1352 && recordLayout::music == 1356);

namespace {

std::vector<unsigned char> imageOf(const config& c)
{
    std::vector<unsigned char> bytes(recordLayout::size);
    c.inBytes(bytes.data());
    return bytes;
}

unsigned be32(const std::vector<unsigned char>& b, size_t at)
{
    return unsigned(b[at]) << 24 | unsigned(b[at + 1]) << 16 | unsigned(b[at + 2]) << 8 | b[at + 3];
}

const char* const cannotSave = "cannot access config file 'wuxal.conf' to save settings\n";

// A table that differs from the defaults in its first score.
config recordWithScore(int score)
{
    config c = defaultRecord();
    c.punkte[0] = score;
    return c;
}

// Saves the record and returns what the save said on standard error.
std::string saveTelling(const config& c)
{
    testing::internal::CaptureStderr();
    c.schreiben();
    return testing::internal::GetCapturedStderr();
}

// Every name in a folder and the folders below it, "." and ".." left out, sorted.
std::vector<std::string> namesUnder(const std::string& dir)
{
    std::vector<std::string> names;
    std::string command = "cd '" + dir + "' && find . -mindepth 1";
    FILE* list = popen(command.c_str(), "r");
    char line[4096];
    while (list && std::fgets(line, sizeof line, list))
        names.push_back(std::string(line, std::strcspn(line, "\n")));
    if (list)
        pclose(list);
    std::sort(names.begin(), names.end());
    return names;
}

std::string linkText(const std::string& path)
{
    char text[4096];
    ssize_t length = readlink(path.c_str(), text, sizeof text);
    return length < 0 ? "(not a link)" : std::string(text, size_t(length));
}

struct stat statOf(const std::string& path)
{
    struct stat info;
    std::memset(&info, 0, sizeof info);
    stat(path.c_str(), &info);
    return info;
}

// A process id that no running process has: a child that has ended and been waited for.
pid_t endedProcess()
{
    pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// Runs the save in a child process as a player whom the system refuses what the file's rights refuse:
// as uid 65534 when the tests run as root (root may write any file), as the same user otherwise.
// Returns what the child said on standard error.
std::string saveAsPlayer(const config& c)
{
    char logName[] = "/tmp/wuxal-stderr-XXXXXX";
    int log = mkstemp(logName);
    unlink(logName);
    pid_t child = fork();
    if (child == 0) {
        bool root = getuid() == 0;
        if (dup2(log, 2) < 0 || (root && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)))
            _exit(3);
        c.schreiben();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the saving child failed";
    std::string said(size_t(lseek(log, 0, SEEK_END)), '\0');
    EXPECT_EQ(pread(log, &said[0], said.size(), 0), ssize_t(said.size()));
    close(log);
    return said;
}

} // namespace

TEST(Settings, DefaultsAreWrittenAsTheDocumentedBytes)
{
    WorkDir dir(false);
    config c;
    testing::internal::CaptureStdout();
    c.zuruecksetzen();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "reset\n");
    c.schreiben();

    std::vector<unsigned char> file = readFile("wuxal.conf");
    ASSERT_EQ(file.size(), 1360u);
    EXPECT_EQ(0, std::memcmp(file.data(), "Wuxal\0", 6));
    EXPECT_EQ(be32(file, 32), 27u);
    EXPECT_EQ(be32(file, 40), 27u);
    EXPECT_EQ(be32(file, 44), 26u);
    EXPECT_EQ(be32(file, 32 + 4 * 21), 26u);
    EXPECT_EQ(be32(file, 32 + 128 * 9 + 4 * 2), 27u);
    EXPECT_EQ(be32(file, 1312), 0u);
    EXPECT_EQ(be32(file, 1312 + 36), 0u);
    EXPECT_EQ(be32(file, 1352), 1u);
    EXPECT_EQ(be32(file, 1356), 1u);
    EXPECT_EQ(file, imageOf(c));
    // Nothing but the record is left in the directory.
    EXPECT_EQ(std::system("test $(ls -A | wc -l) -eq 1"), 0);
}

TEST(Settings, RoundTripKeepsEveryValue)
{
    WorkDir dir(false);
    config c = defaultRecord();
    c.punkte[0] = 375;
    c.punkte[9] = -7;
    c.namen[3][19] = 128;
    c.namen[9][31] = -1;
    c.sound = 0;
    c.musik = 0x7fffffff;
    c.schreiben();

    config back;
    EXPECT_EQ(back.lesen(), 0);
    EXPECT_EQ(imageOf(back), imageOf(c));
    EXPECT_EQ(back.punkte[9], -7);
    EXPECT_EQ(back.musik, 0x7fffffff);
}

TEST(Settings, ReadsTheBigEndianFileOfAnyMachine)
{
    WorkDir dir(false);
    std::vector<unsigned char> bytes(1360, 0);
    std::memcpy(bytes.data(), "Other tag", 9);        // any tag is accepted
    bytes[32 + 3] = 0x64;                              // entry 0 cell 0: 'A' (100)
    bytes[1312 + 2] = 0x01; bytes[1312 + 3] = 0x2c;    // entry 0 score 300
    std::memset(&bytes[1316], 0xff, 4);                // entry 1 score -1
    bytes[1355] = 2;                                   // sound switch 2: on, not 1
    writeFile("wuxal.conf", bytes);

    config c;
    testing::internal::CaptureStderr();
    EXPECT_EQ(c.lesen(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_STREQ(c.kennung, "Other tag");
    EXPECT_EQ(c.namen[0][0], 100);
    EXPECT_EQ(c.punkte[0], 300);
    EXPECT_EQ(c.punkte[1], -1);
    EXPECT_EQ(c.sound, 2);
    EXPECT_EQ(c.musik, 0);
    c.schreiben();
    EXPECT_EQ(readFile("wuxal.conf"), bytes);
}

// A file of any length is read as far as it goes: what is missing keeps the defaults, what lies beyond
// the record is left alone, and the next write makes the file one whole record.
TEST(Settings, FileOfAnyLengthIsReadAsFarAsTheRecordGoes)
{
    WorkDir dir(false);
    config scores = defaultRecord();
    scores.punkte[0] = 0x00010203;
    scores.punkte[4] = 99;
    const std::vector<unsigned char> full = imageOf(scores);
    std::vector<unsigned char> longer = full;
    longer.resize(2000, 0xab);

    const struct {
        const char* what;
        size_t length;
    } cases[] = {
        {"empty", 0},
        {"cut inside the tag", recordLayout::names - 1},
        {"cut inside the first score", recordLayout::scores + 2},
        {"one byte short", recordLayout::size - 1},
        {"a second record's worth of rubbish behind the first", longer.size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("wuxal.conf", std::vector<unsigned char>(longer.begin(), longer.begin() + long(c.length)));
        config read;
        EXPECT_EQ(read.lesen(), 0);
        std::vector<unsigned char> expected = imageOf(defaultRecord());
        std::memcpy(expected.data(), full.data(), std::min(c.length, full.size()));
        EXPECT_EQ(imageOf(read), expected);
        EXPECT_EQ(read.sound, 1);
        if (c.length >= full.size()) {
            EXPECT_EQ(read.punkte[4], 99);
        }
        read.schreiben();
        EXPECT_EQ(readFile("wuxal.conf"), expected);
    }
}

TEST(Settings, MissingFileLeavesTheRecordAndSaysSo)
{
    WorkDir dir(false);
    config c;
    c.punkte[2] = 42;
    testing::internal::CaptureStderr();
    EXPECT_EQ(c.lesen(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "config file 'wuxal.conf' not found... using defaults\n");
    EXPECT_EQ(c.punkte[2], 42);
}

TEST(Settings, UnwritableDirectoryReportsEveryAttempt)
{
    // Not even root can create a file under /proc.
    WorkDir dir(false);
    ASSERT_EQ(chdir("/proc"), 0);
    config c = defaultRecord();
    testing::internal::CaptureStderr();
    c.schreiben();
    c.schreiben();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "cannot access config file 'wuxal.conf' to save settings\n"
              "cannot access config file 'wuxal.conf' to save settings\n");
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
}

TEST(Settings, FailedSaveLeavesTheOldFileWhole)
{
    WorkDir dir(false);
    config old = defaultRecord();
    old.punkte[0] = 250;
    old.schreiben();
    std::vector<unsigned char> before = readFile("wuxal.conf");

    // A disk that takes no more than 100 bytes per file.
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit tiny = saved;
    tiny.rlim_cur = 100;
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);

    config changed = old;
    changed.punkte[0] = 300;
    testing::internal::CaptureStderr();
    changed.schreiben();
    std::string messages = testing::internal::GetCapturedStderr();

    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(messages, "cannot access config file 'wuxal.conf' to save settings\n");
    EXPECT_EQ(readFile("wuxal.conf"), before);
    EXPECT_EQ(std::system("test $(ls -A | wc -l) -eq 1"), 0) << "temporary file left behind";
}

TEST(Settings, WritesInPlaceWhereOnlyTheFileIsWritable)
{
    WorkDir dir(false);
    config old = recordWithScore(0);
    old.schreiben();
    ASSERT_EQ(chmod("wuxal.conf", 0666), 0);
    // The player may write the file but create nothing beside it.
    ASSERT_EQ(chmod(".", getuid() == 0 ? 0755 : 0555), 0);
    EXPECT_EQ(saveAsPlayer(recordWithScore(123)), "");
    chmod(".", 0755);
    config back;
    ASSERT_EQ(back.lesen(), 0);
    EXPECT_EQ(back.punkte[0], 123);
}

TEST(Settings, ReadOnlyFileIsLeftAloneWithTheMessage)
{
    WorkDir dir(false);
    recordWithScore(250).schreiben();
    ASSERT_EQ(chmod("wuxal.conf", 0444), 0);
    ASSERT_EQ(chmod(".", 0777), 0);  // the folder would let a new file in
    std::vector<unsigned char> before = readFile("wuxal.conf");

    EXPECT_EQ(saveAsPlayer(recordWithScore(300)), cannotSave);
    EXPECT_EQ(readFile("wuxal.conf"), before);
    EXPECT_EQ(statOf("wuxal.conf").st_mode & 07777, 0444u);
    EXPECT_EQ(namesUnder("."), std::vector<std::string>{"./wuxal.conf"});
}

// A wuxal.conf kept elsewhere through links: the save lands in the file they lead to and they stay links.
TEST(Settings, LinkedFileIsSavedWhereTheLinksLead)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  // link name, link text ("@" = the work folder)
        std::string file;                                        // where the table must end up
        bool fileExists;
    };
    const Case cases[] = {
        {"one relative link", {{"wuxal.conf", "dotfiles/wuxal.conf"}}, "dotfiles/wuxal.conf", true},
        {"a link to a link, absolute then relative",
         {{"wuxal.conf", "@/dotfiles/link"}, {"dotfiles/link", "../synced/table.conf"}},
         "synced/table.conf", true},
        {"a link to a file not made yet", {{"wuxal.conf", "dotfiles/new.conf"}}, "dotfiles/new.conf", false},
    };
    for (const Case& c : cases) {
        WorkDir dir(false);
        ASSERT_EQ(mkdir("dotfiles", 0755), 0);
        ASSERT_EQ(mkdir("synced", 0755), 0);
        if (c.fileExists)
            writeFile(c.file, imageOf(recordWithScore(1)));
        for (const auto& link : c.links) {
            std::string text = link.second[0] == '@' ? dir.path() + link.second.substr(1) : link.second;
            ASSERT_EQ(symlink(text.c_str(), link.first.c_str()), 0) << c.what;
        }
        std::vector<std::string> names = namesUnder(".");

        config saved = recordWithScore(77);
        EXPECT_EQ(saveTelling(saved), "") << c.what;
        EXPECT_EQ(readFile(c.file), imageOf(saved)) << c.what;
        for (const auto& link : c.links) {
            std::string text = link.second[0] == '@' ? dir.path() + link.second.substr(1) : link.second;
            EXPECT_EQ(linkText(link.first), text) << c.what;
        }
        if (!c.fileExists) {
            names.push_back("./" + c.file);
            std::sort(names.begin(), names.end());
        }
        EXPECT_EQ(namesUnder("."), names) << c.what << ": something besides the table was left";
        config back;
        EXPECT_EQ(back.lesen(), 0) << c.what;
        EXPECT_EQ(imageOf(back), imageOf(saved)) << c.what;
    }
}

// The saved file has the rights the player gave the old one, and a first file those that opening it
// for writing gives.
TEST(Settings, SavedFileKeepsTheRightsOfTheOldOne)
{
    struct Case {
        int oldMode;  // -1: no file yet
        mode_t mask;
        unsigned expected;
    };
    const Case cases[] = {{0600, 022, 0600}, {0640, 077, 0640}, {0604, 0, 0604}, {-1, 022, 0644}, {-1, 077, 0600}};
    bool root = getuid() == 0;
    for (const Case& c : cases) {
        WorkDir dir(false);
        if (c.oldMode >= 0) {
            recordWithScore(1).schreiben();
            ASSERT_EQ(chmod("wuxal.conf", mode_t(c.oldMode)), 0);
            // Only root may give a file away; for anyone else their own ids are the ones to keep.
            if (root) {
                ASSERT_EQ(chown("wuxal.conf", 65534, 65534), 0);
            }
        }
        struct stat old = statOf("wuxal.conf");
        mode_t previousMask = umask(c.mask);
        std::string said = saveTelling(recordWithScore(2));
        umask(previousMask);

        EXPECT_EQ(said, "");
        struct stat now = statOf("wuxal.conf");
        EXPECT_EQ(now.st_mode & 07777, c.expected) << std::oct << c.oldMode << " " << c.mask;
        EXPECT_EQ(now.st_uid, c.oldMode >= 0 ? old.st_uid : geteuid());
        EXPECT_EQ(now.st_gid, c.oldMode >= 0 ? old.st_gid : getegid());
        EXPECT_EQ(readFile("wuxal.conf"), imageOf(recordWithScore(2)));
    }
}

// A link planted where a save might put its temporary file is neither followed nor touched.
TEST(Settings, PlantedLinkAtATemporaryNameIsNeverFollowed)
{
    const std::string names[] = {
        "wuxal.conf.tmp",
        "wuxal.conf." + std::to_string(getpid()) + ".0.tmp",
        "wuxal.conf." + std::to_string(getpid()) + ".1.tmp",
        "wuxal.conf." + std::to_string(endedProcess()) + ".0.tmp",
    };
    for (const std::string& name : names) {
        for (bool victimExists : {true, false}) {
            WorkDir dir(false);
            recordWithScore(1).schreiben();
            if (victimExists)
                writeFile("victim", {'k', 'e', 'e', 'p'});
            ASSERT_EQ(symlink("victim", name.c_str()), 0);

            config saved = recordWithScore(2);
            EXPECT_EQ(saveTelling(saved), "") << name;
            EXPECT_EQ(readFile("wuxal.conf"), imageOf(saved)) << name;
            EXPECT_EQ(linkText(name), "victim") << name;
            EXPECT_EQ(linkText("wuxal.conf"), "(not a link)") << name;
            if (victimExists) {
                EXPECT_EQ(readFile("victim"), (std::vector<unsigned char>{'k', 'e', 'e', 'p'})) << name;
            } else {
                EXPECT_FALSE(fileExists("victim")) << name << ": the link was followed";
            }
        }
    }
}

// A save killed half-way leaves its temporary file; the next save removes it, and nothing that may
// still be in use or that only looks like one.
TEST(Settings, NextSaveRemovesWhatAKilledSaveLeft)
{
    const std::string dead = std::to_string(endedProcess());
    const std::string me = std::to_string(getpid());
    const std::string running = std::to_string(getppid());
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {"wuxal.conf." + dead + ".0.tmp", true},
        {"wuxal.conf." + me + ".2.tmp", true},
        {"wuxal.conf." + running + ".0.tmp", false},  // a game still saving
        {"wuxal.conf.0" + dead + ".0.tmp", false},
        {"wuxal.conf." + dead + ".0.tmp.bak", false},
        {"other.conf." + dead + ".0.tmp", false},
    };
    WorkDir dir(false);
    recordWithScore(1).schreiben();
    for (const auto& c : cases)
        writeFile(c.name, {'h', 'a', 'l', 'f'});

    EXPECT_EQ(saveTelling(recordWithScore(2)), "");
    for (const auto& c : cases)
        EXPECT_EQ(fileExists(c.name), !c.removed) << c.name;
    EXPECT_EQ(readFile("wuxal.conf"), imageOf(recordWithScore(2)));
}

// Another game holding the folder for long (stopped in the middle of a save, say) delays a save by
// about a second, never stops it.
TEST(Settings, SaveGoesAheadWhileAnotherGameHoldsTheFolder)
{
    WorkDir dir(false);
    recordWithScore(1).schreiben();
    int folder = open(".", O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(folder, LOCK_EX | LOCK_NB), 0);
    std::string said = saveTelling(recordWithScore(2));
    close(folder);
    EXPECT_EQ(said, "");
    EXPECT_EQ(readFile("wuxal.conf"), imageOf(recordWithScore(2)));
    EXPECT_EQ(namesUnder("."), std::vector<std::string>{"./wuxal.conf"});
}
