// The loader's tunes: they load from their files mapped into memory, damaged ones are refused, and the
// stream that holds a file's mapping is closed, the mapping gone, whether the load works or fails.
#include "app/plattform.h"
#include "core/laden.h"
#include "seam.h"
#include "support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// How many mappings of a file called name this process holds.
int mappingsOf(const std::string& name)
{
    std::ifstream maps("/proc/self/maps");
    const std::string ending = "/" + name;
    int found = 0;
    for (std::string line; std::getline(maps, line);)
        found += line.size() >= ending.size() && line.compare(line.size() - ending.size(), ending.size(), ending) == 0;
    return found;
}

} // namespace

TEST(Laden, TunesLoadFromTheirFilesAndDamagedOnesAreRefused)
{
    DummyScreen display;
    WorkDir dir(true);
    seam::reset();
    const std::vector<unsigned char> xm = readFile("sounds/track1.xm");
    writeFile("empty.xm", {});
    writeFile("head.xm", std::vector<unsigned char>(xm.begin(), xm.begin() + 60));
    writeFile("noise.mod", std::vector<unsigned char>(5000, 0x5a));
    writeFile("once.xm", xm);
    ASSERT_EQ(mkdir("folder.xm", 0755), 0);
    const struct {
        const char* path;
        const char* file; /* as the mapping names it */
        bool loads;
        size_t streams; /* handed to the mixer: one for each attempt that could map the file */
        int failures;   /* of open, before it works */
    } cases[] = {
        {"sounds/track1.xm", "track1.xm", true, 1, 0},
        {"sounds/track2.mod", "track2.mod", true, 1, 0},
        {"once.xm", "once.xm", true, 1, 1},
        {"missing.xm", "missing.xm", false, 0, 0},
        {"empty.xm", "empty.xm", false, 0, 0},
        {"folder.xm", "folder.xm", false, 0, 0},
        {"head.xm", "head.xm", false, 2, 0},
        {"noise.mod", "noise.mod", false, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        seam::clearLog();
        if (c.failures)
            seam::failLoads(c.path, c.failures);
        Mix_Music* music = loadMusic(c.path, readTune);
        EXPECT_EQ(music != nullptr, c.loads);
        EXPECT_EQ(seam::logWith("Mix_LoadMUS").size(), c.streams) << "the one retry";
        Mix_FreeMusic(music);
        EXPECT_EQ(seam::openTuneStreams(), 0) << "every stream closed";
        EXPECT_EQ(seam::logWith("tune stream closed again").size(), 0u);
        EXPECT_EQ(mappingsOf(c.file), 0) << "the mapping gone with its stream";
    }
}
