// A tour of the whole game with images/, sounds/ or any one file gone: it plays on and says only what it should.
#include "sheet/block.h"
#include "core/config.h"
#include "seam.h"
#include "app/spiel.h"
#include "support.h"
#include "whole_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const pictures[] = {
    "background.png", "menueback.png", "highscore.png", "man1.png", "black.png", "ablage.png", "w1.gif",
    "w1.png", "w2.png", "w3.png", "w4.png", "w5.png", "w6.png", "becher.png", "becher1.png", "int1.png", "int.png",
    "1er.png", "2er.png", "3er.png", "4er.png", "5er.png", "6er.png", "3pa.png", "4pa.png", "kstr.png", "gstr.png",
    "fha.png", "kni.png", "cha.png", "feld.png", "anibutton.png", "menu1.png", "menu2.png", "menu3.png", "menu4.png",
    "menu5.png", "menu6.png", "menu7.png", "menu8.png", "kabc.png", "gabc.png", "pfeil.png"};
const char* const sounds[] = {"wuerfel13.wav", "tick.wav", "blocks.wav", "gameover.wav", "tick1.wav", "winner.wav",
                              "track1.xm", "track2.mod"};
const char* const dicePictures[] = {"w1.gif", "w1.png", "w2.png", "w3.png", "w4.png",
                                    "w5.png", "w6.png", "becher.png", "becher1.png"};

// What is taken away, a whole folder ("images", "sounds") or one file ("images/w3.png"), and the depth of the
// window the tour plays in.
struct Missing {
    std::string gone;
    int depth;
};

void PrintTo(const Missing& m, std::ostream* out)
{
    *out << m.gone << " at " << m.depth << " bits";
}

// Each folder and each file at the depth the game ships with, and the folders at 16 bits too. What depends on
// the depth is how the pictures that are there are converted and drawn, which the folders' tours and the loop
// tests take at 16 bits; a picture that is not there takes the same ways at either depth, so the files' tours
// at 16 bits would double this suite's time for nothing new.
std::vector<Missing> whatGoesMissing()
{
    std::vector<Missing> all;
    for (int depth : {shippingDepth, leastDepth})
        for (const char* folder : {"images", "sounds"})
            all.push_back({folder, depth});
    for (const char* p : pictures)
        all.push_back({std::string("images/") + p, shippingDepth});
    for (const char* s : sounds)
        all.push_back({std::string("sounds/") + s, shippingDepth});
    return all;
}

bool isGone(const std::string& gone, const std::string& path)
{
    return path == gone || path.rfind(gone + "/", 0) == 0;
}

// The folders of the game with links to every file but what is gone.
void linkMediaBut(const std::string& gone)
{
    for (const char* folder : {"images", "sounds"}) {
        if (gone == folder)
            continue;
        ASSERT_EQ(mkdir(folder, 0755), 0);
        const auto& names = std::string(folder) == "images" ? std::vector<const char*>(std::begin(pictures), std::end(pictures))
                                                            : std::vector<const char*>(std::begin(sounds), std::end(sounds));
        for (const char* name : names) {
            std::string path = std::string(folder) + "/" + name;
            std::string original = sourceDir() + "/" + path;
            ASSERT_TRUE(fileExists(original)) << original;
            if (path != gone) {
                ASSERT_EQ(symlink(original.c_str(), path.c_str()), 0) << path;
            }
        }
    }
}

// A whole game with a drag before it, the name typed, then every other screen; it ends in the menu.
void scriptTheTour()
{
    seam::motion(360, 330, false);
    seam::motion(350, 320, true);    // die 1 dragged up into the keeping part and back
    seam::motion(350, 200, true);
    seam::motion(350, 330, true);
    seam::motion(300, 300, false);
    scriptThirteenTurns();
    seam::key(SDLK_w, KMOD_LSHIFT);
    seam::key(SDLK_u);
    seam::key(SDLK_x, KMOD_RSHIFT);
    seam::key(SDLK_BACKSPACE);
    seam::key(SDLK_z);
    seam::motion(at::tableNewGame.x, at::tableNewGame.y, false);  // table highlight on and off
    seam::motion(300, 300, false);
    click(at::tableElsewhere);       // saves the name
    click(at::tableMenu);
    seam::motion(at::menuNewGame.x, at::menuNewGame.y, false);    // menu highlight on and off
    seam::motion(10, 10, false);
    for (int i = 0; i < 3; ++i)
        click(at::menuSoundEffects);        // off, on, off
    click(at::menuMusic);            // off
    click(at::menuMusic);            // on
    click(at::menuHighScores);
    click(at::tableMenu);
    click(at::menuManual);
    click(at::manualBack);
    click(at::menuNewGame);
    click(at::cup);
    click(at::row(13));
    click(at::toolbarNewGame);
    click(at::toolbarMenu);
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string diceMessage(const std::string& name)
{
    return "Konnte " + name + " nicht laden";
}

class MissingMedia : public testing::WithParamInterface<Missing>, public WholeProgram {
protected:
    MissingMedia() : WholeProgram(false, false, GetParam().depth) {}
};

} // namespace

TEST_P(MissingMedia, WholeTourPlaysOnWithOnlyTheDesignedMessages)
{
    const std::string gone = GetParam().gone;
    linkMediaBut(gone);
    ASSERT_FALSE(HasFatalFailure());
    defaultRecord().schreiben();
    scriptTheTour();
    auto game = run();

    EXPECT_EQ(seam::pending(), 0) << "the loop reached the end of the script";
    EXPECT_EQ(game->zustand, imMenue);
    EXPECT_EQ(game->rangliste, nullptr);
    ASSERT_NE(game->spielblock, nullptr);
    EXPECT_EQ(game->spielblock->eingetragen, 0) << "the toolbar started a fresh game";
    EXPECT_EQ(err, "");

    std::vector<std::string> designed;
    for (const std::string& line : linesOf(out)) {
        if (line.rfind("Konnte ", 0) != 0) {
            designed.push_back(line);
            continue;
        }
        bool known = false;
        for (const char* name : dicePictures)
            known = known || (line == diceMessage(name) && isGone(gone, std::string("images/") + name));
        EXPECT_TRUE(known) << "unexpected message: " << line;
    }
    const char* home = std::getenv("HOME");
    EXPECT_EQ(designed, (std::vector<std::string>{home ? home : "", "tmp = 0", "sconfig:"}));
    // Each time a die or the cup could not change its picture, both attempts were made and it said so once.
    for (const char* name : dicePictures) {
        std::string path = std::string("images/") + name;
        size_t attempts = seam::logWith("IMG_Load " + path).size();
        size_t messages = 0;
        for (const std::string& line : linesOf(out))
            messages += line == diceMessage(name);
        EXPECT_EQ(messages, isGone(gone, path) ? attempts / 2 : 0u) << name;
    }

    config expected = defaultRecord();
    expected.sound = 0;
    // The dice roll even without their pictures (the cup keeps its designed size), so the game
    // enters row 0 of a fresh table, whose rows are all alike: only the score and the typed name differ.
    EXPECT_GT(game->cfg.punkte[0], 0);
    expected.punkte[0] = game->cfg.punkte[0];
    std::fill_n(expected.namen[0], 21, 26);
    const int32_t typed[] = {122, 20, 25};   // W, u, z: the X was taken back
    std::copy(std::begin(typed), std::end(typed), expected.namen[0]);
    unsigned char want[recordLayout::size], have[recordLayout::size];
    expected.inBytes(want);
    game->cfg.inBytes(have);
    EXPECT_EQ(std::memcmp(want, have, sizeof want), 0) << "the record in memory";
    std::vector<unsigned char> file = readFile("wuxal.conf");
    ASSERT_EQ(file.size(), recordLayout::size);
    EXPECT_EQ(std::memcmp(want, file.data(), sizeof want), 0) << "the record in the file";
}

INSTANTIATE_TEST_SUITE_P(EachFolderAndFile, MissingMedia, testing::ValuesIn(whatGoesMissing()),
                         [](const testing::TestParamInfo<Missing>& info) {
                             std::string name = info.param.gone;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name + "_" + std::to_string(info.param.depth) + "bit";
                         });
