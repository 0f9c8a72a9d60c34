#pragma once

#include "engine/core/assets/level_plan.h"
#include "engine/core/assets/menu_pictures.h"
#include "engine/core/pictures/font.h"
#include "engine/core/pictures/picture.h"
#include "engine/core/session/map_summary.h"
#include "engine/core/session/message_board.h"
#include "engine/core/simulation/tick_events.h"
#include "engine/core/simulation/triggers.h"
#include "engine/core/world/level.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vornik::engine {

struct PlayerInput;

// The keys that work on every screen besides play, and the automap's key; any other key is Other.
enum class ScreenKey { Up, Down, Confirm, Back, Map, Other };

// One run of the game on a project folder, from the first screen to the end, without a window:
// the window (or a test) hands it keys and ticks and asks it for frames and sounds.
//
// The whole game starts at the menu and plays the map list in order; a map test plays its one map
// at once. A zone ends the map and the next one begins; after the last map, or at a winning zone,
// the game is won. Between two maps the figures of the one finished show until a key goes on. Esc
// goes back to the menu, or ends a map test. The win and lose screens stay a
// moment before a key takes them away, so a key still held from play does not. While a map is
// played the automap key shows the automap over the view, and takes it away again.
//
// When a video object's trigger comes, its clip shows over the whole screen and the game waits:
// the window plays the clip, hands over its pictures and says when it is over; any key or click
// ends it sooner.
class GameSession {
public:
    enum class Screen { Menu, Playing, Video, Summary, Won, Lost, Nothing };

    // Level as "Игра.fps" holds it: 0 the whole game, n the n-th map alone. A start point puts the
    // player of a map test at that grid point (the whole game ignores it). The font writes the
    // screens' text; it outlives the session, and without it the screens show no text.
    GameSession(std::string projectFolder, int level, const pictures::Font *font,
                std::optional<GridPoint> startPoint = std::nullopt);

    void press(ScreenKey key);
    // A click on the frame, in frame pixels: the menu's buttons answer it.
    void click(GridPoint at);
    // One tick of play, or of the messages on the other screens.
    void step(const PlayerInput &input);

    // Draws the current screen into a frame of the game's size.
    void render(pictures::Picture &frame) const;

    // The clip to show while the screen is Video; empty otherwise.
    std::string video() const;
    // The clip's picture to show now.
    void showVideoPicture(pictures::Picture picture);
    // The clip came to its end, or could not be played for the reason: the game goes on.
    void videoEnded();
    void videoFailed(const std::string &reason);
    // What the window could not do, such as play a sound, said on the screen as a reading problem is.
    void tell(const std::vector<std::string> &problems);

    // The sounds asked for since the last call.
    TickEvents takeEvents();
    // The map's background track while a map is played; empty otherwise.
    std::string track() const;
    // The walking sound while the player walks; empty otherwise.
    std::string walkingSound() const;
    // The audio objects' sounds that play over and over while a map is played, as loud as the
    // player hears them from where they stand now: they stop behind the menu and a video and out
    // of hearing, and go on when the game does or the player comes back.
    std::vector<LoopingSound> loopingSounds() const;

    Screen screen() const { return m_screen; }
    bool showsAutomap() const { return m_automap; }
    // The figures of the map just finished, while the screen is Summary.
    const MapSummary &summary() const { return m_summary; }
    bool wantsToQuit() const { return m_quit; }
    int selectedButton() const { return m_selected; }
    const Level *level() const { return m_level.get(); }
    Level *level() { return m_level.get(); }
    std::vector<std::string> messages() const { return m_board.shown(); }

private:
    void startMap(int index, const std::optional<PlayerStock> &carried,
                  const std::optional<GridPoint> &startPoint = std::nullopt);
    void finishMap(Outcome outcome);
    void activate(MenuButton button);
    void leaveToMenu();
    void endVideo();
    void saveGame();
    void loadGame();
    void say(const std::string &message);

    std::string m_projectFolder;
    const pictures::Font *m_font;
    LevelPlan m_plan;
    MenuPictures m_pictures;
    MessageBoard m_board;
    Screen m_screen = Screen::Menu;
    int m_endShownTicks = 0;   // how long the win, lose or summary screen has been up
    std::unique_ptr<Level> m_level;
    int m_mapIndex = 0;
    PlayerStock m_stockAtStart;
    int m_itemsAtStart = 0;
    MapSummary m_summary;
    std::string m_video;
    pictures::Picture m_videoPicture;
    int m_selected = static_cast<int>(MenuButton::NewGame);
    TickEvents m_events;
    bool m_quit = false;
    bool m_automap = false;
};

} // namespace vornik::engine
