// Start-up, the event loop and the screen states of the application.
#include "app/spiel.h"
#include "app/blend.h"
#include "sheet/block.h"
#include "highscore/highscore.h"
#include "core/draw.h"
#include "core/laden.h"
#include "core/layout.h"
#include "menu/menue.h"
#include "field/screenW.h"
#include "app/plattform.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

const Uint16 audioFormat = AUDIO_S16MSB;

// Without a window there is no game to play: the message is out, the status says it failed.
[[noreturn]] void endWithoutWindow()
{
    std::fflush(stdout);
    std::exit(1);
}

// The platform hears what a press can hit on the screen that shows now, the dice where they stand, and where
// a name is being typed.
void zieleMelden(const spiel& s)
{
    const int wuerfelZahl = int(std::size(layout::dieStarts));
    // Holds the longest list, the game's fixed targets plus one area per die. The other screens
    // fill the same array without a bounds check, so none of their lists may grow longer than
    // that.
    layout::Area ziele[std::size(layout::targets::game) + std::size(layout::dieStarts)];
    int n = 0;
    auto dazu = [&](const layout::Area* von, std::size_t zahl) {
        for (std::size_t i = 0; i < zahl; ++i)
            ziele[n++] = von[i];
    };
    switch (s.zustand) {
    case imSpiel:
        dazu(layout::targets::game, std::size(layout::targets::game));
        // Dice count from 1 in wuerfelArray, so the loop runs up to and including wuerfelZahl.
        // Their places are read anew at each call because they move while dragged; without a
        // playing field none are added.
        for (int i = 1; s.spielfeld && i <= wuerfelZahl; ++i) {
            const wuerfel& w = s.spielfeld->wuerfelArray[i];
            ziele[n++] = {w.getX(), w.getY(), w.getX() + w.getBreite(), w.getY() + w.getHoehe()};
        }
        break;
    case imMenue:
        dazu(layout::targets::menu, std::size(layout::targets::menu));
        break;
    case inRangliste:
        dazu(layout::targets::table, std::size(layout::targets::table));
        break;
    case inAnleitung:
        dazu(layout::targets::manual, std::size(layout::targets::manual));
        break;
    default:
        break;
    }
    layout::Area name = {0, 0, 0, 0};
    // The row is checked against the table before it is used as an index into tableRowY below.
    const bool tippt = s.zustand == inRangliste && s.rangliste && s.rangliste->eingabe && s.rangliste->zeile >= 0 &&
                       s.rangliste->zeile < int(std::size(layout::tableRowY));
    if (tippt) {
        name.left = layout::tableNameX;
        name.top = layout::tableRowY[s.rangliste->zeile];
        name.right = name.left + layout::glyph.width * layout::tableNameCells - 1;
        name.bottom = name.top + layout::glyph.height - 1;
    }
    pressTargets(ziele, n, tippt ? &name : nullptr);
}

} // namespace

spiel::spiel()
{
    starten();
    schleife();
}

// The program itself ends through exit() and never gets here; tests and tools do.
spiel::~spiel()
{
    speichern();
    spielLoeschen();
    ranglisteLoeschen();
    delete hauptmenue;
    Mix_HaltMusic();
    Mix_FreeMusic(track);
}

// The settings record is written, and the platform keeps it where it keeps files.
void spiel::speichern()
{
    cfg.schreiben();
    settingsWritten();
}

void spiel::starten()
{
    const char* home = std::getenv("HOME");
    std::printf("%s\n", home ? home : "");
    track = nullptr;

    // Read before the audio starts because tuneSpielen asks cfg.musik. Where reading fails, the
    // defaults are written at once.
    if (cfg.lesen() != 0) {
        cfg.zuruecksetzen();
        speichern();
    }

    prepareEnvironment();
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO) < 0) {
        std::fprintf(stderr, "Kann SDL nicht initialisieren: %s\n", SDL_GetError());
        // Without sound the game still plays; without video there is nothing to show.
        if (!SDL_WasInit(SDL_INIT_VIDEO))
            endWithoutWindow();
    }
    // A failure is only reported and the game goes on silently. At 44100 Hz a buffer of 4096
    // sample frames lasts about 93 ms.
    if (Mix_OpenAudio(44100, audioFormat, 2, 4096) != 0)
        std::printf("Unable to open audio!\n");

    track = loadMusic("sounds/track1.xm", readTune);
    tuneSpielen();

    SDL_WM_SetCaption("Wuxal", "");
    // Exit handlers run in reverse order of registration. The X11 wait registers its own handler
    // later, in the event loop, and relies on running ahead of SDL_Quit, so this has to stay
    // before schleife.
    std::atexit(SDL_Quit);

    screen = openWindow();
    if (!screen) {
        std::fprintf(stderr, "Kann Videomodus nicht setzten: %s\n", SDL_GetError());
        endWithoutWindow();
    }
    setAlpha(screen, 0, 0);
    guardEventQueue();

    hintergrund = pictures.borrow("images/background.png");
    rect.x = 0;
    rect.y = 0;
    // Where the background is missing, the rectangle falls back to the layout's screen size.
    rect.w = hintergrund ? Uint16(hintergrund->w) : layout::screenWidth;
    rect.h = hintergrund ? Uint16(hintergrund->h) : layout::screenHeight;
    blit(hintergrund, nullptr, screen, &rect);
    updateRect(screen, rect);

    spielAnlegen();
    zustand = imSpiel;
    hauptmenue = new menue(screen, cfg, pictures);
    // The first report, so that the targets are known before the loop waits for its first event;
    // after that each event is followed by a new one.
    zieleMelden(*this);
}

void spiel::schleife()
{
    SDL_Event ereignis;
    while (waitEvent(&ereignis)) {
        switch (ereignis.type) {
        case SDL_QUIT:
            // When the loop runs from the constructor, the object is not finished yet and exit
            // does not run its destructor. Whatever must last has to be saved before this point.
            std::exit(0);
        case SDL_KEYDOWN:
            taste(ereignis);
            break;
        case SDL_MOUSEMOTION:
            bewegung(ereignis);
            break;
        case SDL_MOUSEBUTTONDOWN:
            knopfGedrueckt(ereignis);
            break;
        default:
            break;
        }
        zieleMelden(*this);
    }
}

void spiel::taste(const SDL_Event& ereignis)
{
    // Asks whether Escape is held, not which key the event names, so another key pressed while
    // Escape is down ends the program too.
    if (keyHeld(SDLK_ESCAPE))
        std::exit(0);
    if (zustand == inRangliste)
        rangliste->taste(screen, cfg, ereignis);
}

void spiel::bewegung(const SDL_Event& ereignis)
{
    int dx = 0;
    int dy = 0;
    int x = 0;
    int y = 0;
    pointerMotion(&dx, &dy);
    pointerPosition(&x, &y);
    // Hovering is handled ahead of the speed test below, so menu and table follow the pointer
    // however fast it moves. For the dice, dx = 4 is dropped while dx = 3 with dy = -20 passes.
    if (zustand == imMenue)
        hauptmenue->ueberfahren(x, y, screen, cfg);
    if (zustand == inRangliste)
        rangliste->ueberfahren(x, y, screen);
    // Fast motion to the right or down is not followed; to the left or up it always is.
    if (dx > 3 || dy > 3)
        return;
    if (zustand == imSpiel) {
        // With the left button up, ziehen gets a fixed point and false in place of the pointer's
        // position.
        if (ereignis.motion.state & SDL_BUTTON_LMASK)
            spielfeld->ziehen(x, y, screen, true);
        else
            spielfeld->ziehen(300, 300, screen, false);
    }
}

void spiel::knopfGedrueckt(const SDL_Event& ereignis)
{
    if (ereignis.button.button != SDL_BUTTON_LEFT)
        return;
    int x = 0;
    int y = 0;
    pointerPosition(&x, &y);
    // A press the toolbar has used must stop here: it may have changed the screen, and the tests
    // below would apply it to the new one at the same spot.
    if (leisteKlick(x, y))
        return;

    // Each test sees the state the step before left, so the press that opens the
    // high-score table reaches the table too.
    if (zustand == imSpiel) {
        spielfeld->wuerfeln(x, y, screen, cfg);
        // Comes after wuerfeln, so the block is given the dice values as that call left them.
        // Result 1 starts the next turn, 2 ends the game.
        int ergebnis = spielblock->klicken(x, y, screen, cfg, spielfeld->werte());
        if (ergebnis == 1)
            spielfeld->neuerZug(screen);
        if (ergebnis == 2)
            spielEnde();
    }
    // Stands after the game's test on purpose: a press that starts a new game from the menu sets
    // imSpiel here and is not also played on the fresh block.
    if (zustand == imMenue)
        menueBefehl(hauptmenue->klicken(x, y, screen, cfg));
    if (zustand == inRangliste) {
        // The result is kept in a variable because both follow-ups delete rangliste.
        int ergebnis = rangliste->klicken(x, y);
        speichern();
        if (ergebnis == 1)
            neuesSpielAusRangliste();
        if (ergebnis == 2)
            menueAusRangliste();
    }
}

void spiel::menueBefehl(int befehl)
{
    switch (befehl) {
    case neuesSpiel:
        neuesSpielAusMenue();
        break;
    case soundUmschalten:
        cfg.sound = cfg.sound == 1 ? 0 : 1;
        // The result is dropped: the call at (0, 0) serves to bring the menu up to date with the
        // changed setting.
        hauptmenue->klicken(0, 0, screen, cfg);
        break;
    case bestenliste:
        rangListeAusMenue();
        break;
    case anleitung:
        anleitungAusMenue();
        break;
    case beenden:
        beendenAusMenue();
        return;
    case musikUmschalten:
        if (cfg.musik == 1) {
            cfg.musik = 0;
            Mix_HaltMusic();
        } else {
            cfg.musik = 1;
            // Starts the loaded tune from its beginning, repeating endlessly (-1). A track is
            // there even after a silent start, since tuneLaden loads without asking cfg.musik.
            Mix_PlayMusic(track, -1);
        }
        hauptmenue->klicken(0, 0, screen, cfg);
        break;
    default:
        break;
    }
    // Reached by each command except beenden, and also by a press that hit no command.
    speichern();
}

bool spiel::leisteKlick(int x, int y)
{
    if (zustand == imSpiel && layout::contains(layout::toolbarNewGame, x, y)) {
        neuesSpielImSpiel();
        return true;
    }
    if (zustand == imSpiel && layout::contains(layout::toolbarQuit, x, y)) {
        abblenden();
        std::exit(0);
    }
    if (zustand == imSpiel && layout::contains(layout::toolbarMenu, x, y)) {
        zumMenue();
        return true;
    }
    if (zustand == inAnleitung && layout::contains(layout::manualBack, x, y)) {
        zumMenue();
        return true;
    }
    return false;
}

void spiel::spielAnlegen()
{
    // Overwrites both pointers without deleting, so spielLoeschen has to come first wherever a
    // game exists.
    spielfeld = new screenW(screen, pictures);
    spielblock = new block(screen, pictures);
}

void spiel::spielLoeschen()
{
    delete spielfeld;
    // The null pointers make a second call harmless and let zieleMelden see that there are no
    // dice.
    spielfeld = nullptr;
    delete spielblock;
    spielblock = nullptr;
}

void spiel::ranglisteLoeschen()
{
    delete rangliste;
    rangliste = nullptr;
}

void spiel::abblenden()
{
    // The member rect is left covering the whole screen, and the drawing that follows a fade uses
    // it again.
    rect = layout::wholeScreen;
    SDL_Surface* black = pictures.borrow("images/black.png");
    // Each step lays black at alpha 50 of 255 over what the last one left, keeping about 80 % of
    // the brightness: 200 becomes roughly 161, 129, 104.
    setAlpha(black, SDL_SRCALPHA, 50);
    for (int i = 0; i < layout::pauses::fadeSteps; ++i) {
        blendBlit(black, &rect, screen, &rect);
        updateRect(screen, rect);
        pauseFor(layout::pauses::fadeOut);
    }
}

void spiel::aufblenden(SDL_Surface* bild)
{
    rect = layout::wholeScreen;
    SDL_Surface* black = pictures.borrow("images/black.png");
    blit(hintergrund, nullptr, screen, &rect);
    // Each step moves the screen about a fifth of the way to bild: a pixel of 200 goes from 0 to
    // roughly 39, 71, 96 and does not quite arrive. So callers switch the alpha off again
    // afterwards and draw the picture opaquely.
    setAlpha(bild, SDL_SRCALPHA, 50);
    // The black picture covers the screen opaquely here: the fade-out left alpha on it.
    setAlpha(black, 0, 0);
    blit(black, nullptr, screen, &rect);
    for (int i = 0; i < layout::pauses::fadeSteps; ++i) {
        blendBlit(bild, &rect, screen, &rect);
        updateRect(screen, rect);
        pauseFor(layout::pauses::fadeIn);
    }
}

void spiel::tuneLaden(const char* pfad)
{
    // The old tune is stopped and freed before the new one takes its place; nothing plays until
    // tuneSpielen.
    Mix_HaltMusic();
    Mix_FreeMusic(track);
    track = loadMusic(pfad, readTune);
}

void spiel::tuneSpielen()
{
    if (cfg.musik != 0)
        Mix_PlayMusic(track, -1);
}

void spiel::tuneWechseln(const char* pfad)
{
    tuneLaden(pfad);
    tuneSpielen();
}

void spiel::spielZeigen()
{
    aufblenden(hintergrund);
    setAlpha(hintergrund, 0, 0);
    blit(hintergrund, &rect, screen, &rect);
    updateRect(screen, rect);
    // The new game's objects come after the background is drawn; the callers have already deleted
    // the old ones.
    spielAnlegen();
}

void spiel::menueZeigen()
{
    SDL_Surface* bild = pictures.borrow("images/menueback.png");
    aufblenden(bild);
    setAlpha(bild, 0, 0);
    blit(bild, &rect, screen, &rect);
    // Called before updateRect, so the background and what the menu draws on it reach the display
    // together.
    hauptmenue->klicken(0, 0, screen, cfg);
    updateRect(screen, rect);
}

void spiel::ranglisteZeigen()
{
    SDL_Surface* bild = pictures.borrow("images/highscore.png");
    aufblenden(bild);
    setAlpha(bild, 0, 0);
    // Owned until ranglisteLoeschen, which both ways out of the table call.
    rangliste = new highscore(pictures);
    rangliste->hintergrundZeichnen(screen);
    rangliste->tabelleZeichnen(screen, cfg);
}

void spiel::neuesSpielImSpiel()
{
    spielLoeschen();
    abblenden();
    spielZeigen();
    zustand = imSpiel;
}

void spiel::zumMenue()
{
    abblenden();
    // The game's objects stay alive behind the menu; neuesSpielAusMenue or beendenAusMenue deletes
    // them.
    tuneWechseln("sounds/track2.mod");
    zustand = imMenue;
    menueZeigen();
}

void spiel::spielEnde()
{
    // The field's wert is one above the score: 251 there is entered as 250.
    int endstand = spielblock->feldArray[17].wert - 1;
    tuneWechseln("sounds/track2.mod");
    abblenden();
    zustand = inRangliste;
    ranglisteZeigen();
    // Needs the table that ranglisteZeigen has just created, and comes before speichern so that
    // changes it makes to cfg are written.
    rangliste->eintragen(screen, cfg, endstand);
    std::printf("sconfig:\n");
    speichern();
}

void spiel::neuesSpielAusMenue()
{
    spielLoeschen();
    abblenden();
    tuneWechseln("sounds/track1.xm");
    spielZeigen();
    zustand = imSpiel;
}

void spiel::rangListeAusMenue()
{
    // No tune change here or on the way back: the menu's track2 is already loaded, and spielEnde
    // loads the same one.
    abblenden();
    zustand = inRangliste;
    ranglisteZeigen();
}

void spiel::anleitungAusMenue()
{
    zustand = inAnleitung;
    abblenden();
    SDL_Surface* bild = pictures.borrow("images/man1.png");
    aufblenden(bild);
    setAlpha(bild, 0, 0);
    blit(bild, nullptr, screen, &rect);
    updateRect(screen, rect);
}

void spiel::beendenAusMenue()
{
    abblenden();
    // The menu's klicken has returned by now, so the menu may be deleted. exit does not come back,
    // so menueBefehl never touches the null pointer.
    spielLoeschen();
    delete hauptmenue;
    hauptmenue = nullptr;
    std::exit(0);
}

void spiel::neuesSpielAusRangliste()
{
    abblenden();
    // The tune starts only once the new game is drawn.
    tuneLaden("sounds/track1.xm");
    // The finished game was kept while the table showed; it has to go before spielZeigen creates
    // the next one.
    spielLoeschen();
    ranglisteLoeschen();
    spielZeigen();
    tuneSpielen();
    zustand = imSpiel;
}

void spiel::menueAusRangliste()
{
    abblenden();
    zustand = imMenue;
    ranglisteLoeschen();
    menueZeigen();
}
