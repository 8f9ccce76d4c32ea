// The settings file: its byte layout, reading, writing and what happens when the disk refuses.
#include "config.h"
#include "support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::vector<unsigned char> imageOf(const config& c)
{
    std::vector<unsigned char> bytes(config::dateiGroesse);
    c.inBytes(bytes.data());
    return bytes;
}

unsigned be32(const std::vector<unsigned char>& b, size_t at)
{
    return unsigned(b[at]) << 24 | unsigned(b[at + 1]) << 16 | unsigned(b[at + 2]) << 8 | b[at + 3];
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
    config c;
    c.zuruecksetzen();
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

TEST(Settings, LongFileUsesTheFirstRecordAndIsCutAtTheNextWrite)
{
    WorkDir dir(false);
    config original;
    original.zuruecksetzen();
    original.punkte[4] = 99;
    std::vector<unsigned char> bytes = imageOf(original);
    bytes.resize(2000, 0xab);
    writeFile("wuxal.conf", bytes);

    config c;
    EXPECT_EQ(c.lesen(), 0);
    EXPECT_EQ(c.punkte[4], 99);
    c.schreiben();
    bytes.resize(1360);
    EXPECT_EQ(readFile("wuxal.conf"), bytes);
}

TEST(Settings, ShortFileKeepsDefaultsForWhatIsMissing)
{
    WorkDir dir(false);
    config scores;
    scores.zuruecksetzen();
    scores.punkte[0] = 0x00010203;
    std::vector<unsigned char> full = imageOf(scores);

    for (size_t length : {size_t(0), size_t(31), size_t(1314), size_t(1359)}) {
        writeFile("wuxal.conf", std::vector<unsigned char>(full.begin(), full.begin() + long(length)));
        config c;
        EXPECT_EQ(c.lesen(), 0) << length;
        std::vector<unsigned char> got = imageOf(c);
        config defaults;
        defaults.zuruecksetzen();
        std::vector<unsigned char> expected = imageOf(defaults);
        std::memcpy(expected.data(), full.data(), length);
        EXPECT_EQ(got, expected) << length;
        EXPECT_EQ(c.sound, 1) << length;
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
    config c;
    c.zuruecksetzen();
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
    config old;
    old.zuruecksetzen();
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
    config old;
    old.zuruecksetzen();
    old.schreiben();
    ASSERT_EQ(chmod("wuxal.conf", 0666), 0);
    ASSERT_EQ(chmod(".", 0755), 0);

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Another user may write the file but create nothing beside it.
        if (getuid() == 0) {
            if (setuid(65534) != 0)
                _exit(3);
        } else if (chmod(".", 0555) != 0) {
            _exit(4);
        }
        config c = old;
        c.punkte[0] = 123;
        c.schreiben();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    chmod(".", 0755);
    config back;
    ASSERT_EQ(back.lesen(), 0);
    EXPECT_EQ(back.punkte[0], 123);
}
