// The game's surroundings: the environment SDL starts in, and the loop's events straight from SDL_WaitEvent
// without a window on an X display.
#include "presses.h"
#include "seam.h"
#include "support.h"
#include "app/plattform.h"
#include "app/plattform_desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

// Two parts of the program's start are checked here: waitEvent, which must hand on scripted events
// unchanged in order, and prepareEnvironment, which fills in variables the player left unset. Both
// event tests use the same script and the same check, once with a dummy screen and once without
// video. The other tests change the process's real environment through an Environment object,
// which must stay alive until the values have been read.
void scriptFourEvents()
{
    seam::reset();
    seam::motion(10, 20, false);
    seam::press(at::cup.x, at::cup.y);
    seam::key(SDLK_ESCAPE);
    seam::quit();
}

void expectScriptInOrderThenEnd()
{
    // A return value other than 1 stops the check at once, since the event would then be
    // uninitialised.
    for (Uint8 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_KEYDOWN, SDL_QUIT}) {
        SDL_Event event;
        ASSERT_EQ(waitEvent(&event), 1);
        EXPECT_EQ(event.type, type);
    }
    SDL_Event event;
    EXPECT_EQ(waitEvent(&event), 0) << "SDL_WaitEvent's failure ends the loop";
}

// Only these names are cleared, set and restored. A value given to Environment under another name
// is ignored, so a variable newly used by prepareEnvironment has to be added here.
const char* const environmentNames[] = {"XCOMPOSEFILE", "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION",
                                        "SDL_VIDEODRIVER", "DISPLAY"};

// Sets the environment for one case and puts the test program's own back afterwards.
class Environment {
public:
    // A name that is missing or mapped to null is unset, so the shell's own settings cannot leak
    // into a case. An empty string is set as such, which is a different case.
    explicit Environment(const std::map<std::string, const char*>& values)
    {
        for (const char* name : environmentNames) {
            const char* old = std::getenv(name);
            // The value is copied before setenv or unsetenv runs, because either may invalidate
            // the pointer from getenv.
            saved[name] = old ? std::string(old) : unset;
            auto value = values.find(name);
            if (value != values.end() && value->second)
                setenv(name, value->second, 1);
            else
                unsetenv(name);
        }
    }
    ~Environment()
    {
        for (const auto& [name, value] : saved) {
            if (value == unset)
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    // A single NUL character marks a variable that did not exist. No environment value can contain
    // one, so it cannot be confused with a variable that was set but empty.
    const std::string unset = std::string(1, '\0');
    std::map<std::string, std::string> saved;
};

std::string valueOf(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "(unset)";
}

} // namespace

TEST(Plattform, OnTheDummyDriverHandsOnSdlsEventsInOrder)
{
    DummyScreen display;
    scriptFourEvents();
    expectScriptInOrderThenEnd();
}

TEST(Plattform, WithoutVideoHandsOnSdlsEventsInOrder)
{
    scriptFourEvents();
    expectScriptInOrderThenEnd();
}

TEST(Plattform, EnvironmentKeepsWhatThePlayerSet)
{
    // The driver and display describe an X session, the case in which software presenting could be
    // chosen, so the test shows that the player's values win over it.
    Environment player({{"XCOMPOSEFILE", "/home/player/.XCompose"}, {"SDL_RENDER_DRIVER", "opengl"},
                        {"SDL_FRAMEBUFFER_ACCELERATION", "1"}, {"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", ":0"}});
    prepareEnvironment();
    EXPECT_EQ(valueOf("XCOMPOSEFILE"), "/home/player/.XCompose");
    EXPECT_EQ(valueOf("SDL_RENDER_DRIVER"), "opengl");
    EXPECT_EQ(valueOf("SDL_FRAMEBUFFER_ACCELERATION"), "1");
}

// Xlib always gets an empty compose table; SDL2's software presenting only sdl12-compat on X gets.
TEST(Plattform, EnvironmentWhereThePlayerSetNone)
{
    struct Case {
        const char* driver;
        const char* display;
        bool onX;
    };
    // X counts as in use when DISPLAY is not empty and the driver is x11, empty or unset. An x11
    // driver with an empty DISPLAY does not count, nor does wayland with DISPLAY set.
    for (const Case& c : {Case{nullptr, ":0", true}, Case{"x11", ":0", true}, Case{"", ":0", true},
                          Case{"dummy", ":0", false}, Case{"wayland", ":0", false}, Case{nullptr, nullptr, false},
                          Case{"x11", "", false}}) {
        SCOPED_TRACE(std::string("SDL_VIDEODRIVER=") + (c.driver ? c.driver : "(unset)") +
                     " DISPLAY=" + (c.display ? c.display : "(unset)"));
        Environment player({{"SDL_VIDEODRIVER", c.driver}, {"DISPLAY", c.display}});
        prepareEnvironment();
        EXPECT_EQ(valueOf("XCOMPOSEFILE"), "/dev/null");
        const bool software = onSdl12Compat() && c.onX;
        EXPECT_EQ(valueOf("SDL_RENDER_DRIVER"), software ? "software" : "(unset)");
        EXPECT_EQ(valueOf("SDL_FRAMEBUFFER_ACCELERATION"), software ? "0" : "(unset)");
    }
}
