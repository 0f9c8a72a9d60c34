/*
 * Runs a state machine over m_screen: keys, clicks and ticks move it between menu, play, video,
 * map summary, the win and lose screens, and Nothing when no map could be planned. startMap loads
 * a Level into m_level. finishMap keeps it only when a summary leads to a next map, whose start
 * then reads the carried stock from it. Otherwise m_level is dropped. Rendering, music and sound
 * queries answer from the current screen. Events gathered by step pile up in m_events until the
 * window takes them with takeEvents.
 */
#include "engine/core/session/game_session.h"

#include "engine/core/assets/engine_messages.h"
#include "engine/core/assets/problem_log.h"
#include "engine/core/pictures/draw.h"
#include "engine/core/render/automap.h"
#include "engine/core/render/player_overlay.h"
#include "engine/core/render/screen_size.h"
#include "engine/core/render/screen_text.h"
#include "engine/core/render/view.h"
#include "engine/core/session/saved_game.h"
#include "engine/core/session/screens.h"
#include "engine/core/simulation/player_input.h"
#include "engine/core/simulation/simulation.h"
#include "engine/core/simulation/triggers.h"
#include "engine/core/world/units.h"

#include "engine/core/formats/format_error.h"
#include "engine/core/formats/names.h"

#include <algorithm>
#include <utility>

namespace vornik::engine {

namespace {

// How long a reading problem stays on the screen, and how long a message of the game.
constexpr int kProblemTicks = 10 * kTicksPerSecond;
constexpr int kMessageTicks = 3 * kTicksPerSecond;
// On the summary, win and lose screens, keys are ignored for the first second, so a key still held
// from play does not skip them.
constexpr int kEndScreenPauseTicks = kTicksPerSecond;
// How often the automap notes what the player sees.
constexpr int kSightTicks = 4;

} // namespace

GameSession::GameSession(std::string projectFolder, int level, const pictures::Font *font,
                         std::optional<GridPoint> startPoint)
    : m_projectFolder(std::move(projectFolder)), m_font(font)
{
    ProblemLog problems;
    m_plan = PlanLevels(m_projectFolder, level, problems);
    m_pictures = LoadMenuPictures(m_projectFolder, problems);
    if (m_plan.maps.empty()) {
        // Nothing to play: the reasons stay on the screen until the player leaves.
        m_screen = Screen::Nothing;
        m_board.show(problems.messages(), MessageBoard::kForever);
        return;
    }
    m_board.show(problems.messages(), kProblemTicks);
    // A map test goes straight into the first planned map; the whole game stays on the default
    // Menu screen.
    if (!m_plan.startsAtMenu)
        startMap(0, std::nullopt, startPoint);
}

void GameSession::startMap(int index, const std::optional<PlayerStock> &carried, const std::optional<GridPoint> &startPoint)
{
    ProblemLog problems;
    // maps.at throws if the index is out of range. Callers pass 0 when the plan has maps, a next
    // index only after finishMap checked it exists, or an index found in the plan.
    m_level = LoadLevel(m_projectFolder, m_plan.maps.at(index), carried, problems, startPoint);
    m_board.show(problems.messages(), kProblemTicks);
    m_mapIndex = index;
    // A save records this stock, not the current one, so loading replays the map from its start
    // with what the player brought in.
    m_stockAtStart = m_level->world.player.stock;
    // The pickup count before play begins is what SummaryOf later measures against.
    m_itemsAtStart = int(m_level->world.pickups.size());
    NoteSeenBlocks(m_level->world);
    m_automap = false;
    m_screen = Screen::Playing;
    m_events.silence = true;
    // These flags ride on the pending events until takeEvents hands them to the window.
    m_events.mapStarted = true;
}

void GameSession::finishMap(Outcome outcome)
{
    m_events.silence = true;
    m_endShownTicks = 0;
    // A summary appears only when another map follows. Any other ending drops the level and shows
    // Lost for PlayerDied and Won for every other outcome, including finishing the last map.
    if (outcome == Outcome::MapFinished && m_mapIndex + 1 < int(m_plan.maps.size())) {
        m_summary = SummaryOf(m_level->world, m_itemsAtStart);
        m_screen = Screen::Summary;
        return;
    }
    m_level.reset();
    m_screen = outcome == Outcome::PlayerDied ? Screen::Lost : Screen::Won;
}

void GameSession::leaveToMenu()
{
    m_events.silence = true;
    // A map test has no menu to return to, so Back ends the session.
    if (!m_plan.startsAtMenu) {
        m_quit = true;
        return;
    }
    m_screen = Screen::Menu;
}

void GameSession::press(ScreenKey key)
{
    switch (m_screen) {
    case Screen::Menu:
        if (key == ScreenKey::Up)
            m_selected = (m_selected + kMenuButtonCount - 1) % kMenuButtonCount;
        else if (key == ScreenKey::Down)
            m_selected = (m_selected + 1) % kMenuButtonCount;
        else if (key == ScreenKey::Confirm)
            activate(static_cast<MenuButton>(m_selected));
        else if (key == ScreenKey::Back && m_level)
            m_screen = Screen::Playing;
        break;
    case Screen::Playing:
        if (key == ScreenKey::Back)
            leaveToMenu();
        else if (key == ScreenKey::Map)
            m_automap = !m_automap;
        break;
    case Screen::Video:
        // Any key ends a video.
        endVideo();
        break;
    case Screen::Summary:
        if (m_endShownTicks >= kEndScreenPauseTicks && (key == ScreenKey::Confirm || key == ScreenKey::Back))
            startMap(m_mapIndex + 1, m_level->world.player.stock);
        break;
    case Screen::Won:
    case Screen::Lost:
        if (m_endShownTicks >= kEndScreenPauseTicks && (key == ScreenKey::Confirm || key == ScreenKey::Back))
            leaveToMenu();
        break;
    case Screen::Nothing:
        if (key == ScreenKey::Confirm || key == ScreenKey::Back)
            m_quit = true;
        break;
    }
}

void GameSession::click(GridPoint at)
{
    // After endVideo the screen is Playing, so the check below returns.
    if (m_screen == Screen::Video)
        endVideo();
    // A click on the summary counts as Confirm and is ignored during the same pause.
    if (m_screen == Screen::Summary)
        press(ScreenKey::Confirm);
    if (m_screen != Screen::Menu)
        return;
    if (const std::optional<MenuButton> button = MenuButtonAt(m_pictures, at)) {
        // The highlight follows the clicked button.
        m_selected = static_cast<int>(*button);
        activate(*button);
    }
}

void GameSession::activate(MenuButton button)
{
    switch (button) {
    case MenuButton::Continue:
        if (m_level)
            m_screen = Screen::Playing;
        else
            say(messages::nothingToContinue());
        break;
    case MenuButton::NewGame:
        startMap(0, std::nullopt);
        break;
    case MenuButton::Save:
        saveGame();
        break;
    case MenuButton::Load:
        loadGame();
        break;
    case MenuButton::Exit:
        m_quit = true;
        break;
    }
}

void GameSession::saveGame()
{
    if (!m_level) {
        say(messages::nothingToSave());
        return;
    }
    try {
        WriteSavedGame(m_projectFolder, {m_plan.maps.at(m_mapIndex), m_stockAtStart});
        say(messages::gameSaved());
    } catch (const formats::FormatError &error) {
        // A failed write is reported on the message board rather than passed on.
        say(error.what());
    }
}

void GameSession::loadGame()
{
    const std::optional<SavedGame> saved = ReadSavedGame(m_projectFolder);
    if (!saved) {
        say(messages::noSavedGame());
        return;
    }
    const auto found = std::find(m_plan.maps.begin(), m_plan.maps.end(), saved->map);
    const int index = found == m_plan.maps.end() ? -1 : int(found - m_plan.maps.begin());
    // The saved map must still be in this project's plan, and its stock must pass IsPlayableStock.
    if (index < 0 || !IsPlayableStock(saved->stock)) {
        say(messages::savedGameUnusable(formats::names::kSavedGame));
        return;
    }
    startMap(index, saved->stock);
}

void GameSession::say(const std::string &message)
{
    m_board.show({message}, kMessageTicks);
}

void GameSession::step(const PlayerInput &input)
{
    m_board.tick();
    if (m_screen == Screen::Summary || m_screen == Screen::Won || m_screen == Screen::Lost)
        ++m_endShownTicks;
    if (m_screen != Screen::Playing)
        return;
    TickEvents events;
    Step(m_level->world, input, events);
    // The automap notes what the player sees on every fourth tick: ticks 0, 4, 8 and so on.
    if (m_level->world.tick % kSightTicks == 0)
        NoteSeenBlocks(m_level->world);
    m_board.show(events.messages, kMessageTicks);
    // Sounds are appended, so the sounds of several steps between two takeEvents calls all reach
    // the window.
    m_events.sounds.insert(m_events.sounds.end(), events.sounds.begin(), events.sounds.end());
    m_events.loudness.insert(m_events.loudness.end(), events.loudness.begin(), events.loudness.end());
    // If a map ends in the same tick a video triggers, the ending wins and the video is not shown.
    if (events.outcome != Outcome::Playing) {
        finishMap(events.outcome);
    } else if (!events.video.empty()) {
        m_screen = Screen::Video;
        m_video = events.video;
    }
}

std::string GameSession::video() const
{
    return m_screen == Screen::Video ? m_video : std::string();
}

void GameSession::showVideoPicture(pictures::Picture picture)
{
    // Pictures that arrive after the video has ended are dropped.
    if (m_screen == Screen::Video)
        m_videoPicture = std::move(picture);
}

void GameSession::videoEnded()
{
    if (m_screen == Screen::Video)
        endVideo();
}

void GameSession::videoFailed(const std::string &reason)
{
    if (m_screen != Screen::Video)
        return;
    say(messages::videoNotPlayable(m_video, reason));
    endVideo();
}

void GameSession::tell(const std::vector<std::string> &problems)
{
    m_board.show(problems, kProblemTicks);
}

void GameSession::endVideo()
{
    // A video starts only from play, so ending it always returns to play; its last picture is
    // freed.
    m_screen = Screen::Playing;
    m_video.clear();
    m_videoPicture = pictures::Picture();
}

void GameSession::render(pictures::Picture &frame) const
{
    // The 3D view is drawn only during play; the other screens paint their own content over the
    // frame.
    if (m_screen == Screen::Playing)
        DrawView(m_level->world, frame);
    Canvas canvas{frame, m_font};
    switch (m_screen) {
    case Screen::Playing:
        DrawPlayerOverlay(m_level->world, canvas);
        if (m_automap)
            DrawAutomap(m_level->world, frame);
        break;
    case Screen::Video:
        DrawVideoPicture(frame, m_videoPicture);
        break;
    case Screen::Menu:
        DrawMenu(canvas, m_pictures, m_selected);
        break;
    case Screen::Summary:
        DrawSummary(canvas, m_summary);
        break;
    case Screen::Won:
        DrawEndScreen(canvas, m_pictures.won, "Игра пройдена");
        break;
    case Screen::Lost:
        DrawEndScreen(canvas, m_pictures.lost, "Вы проиграли");
        break;
    case Screen::Nothing:
        pictures::Fill(frame, ScreenArea(frame), pictures::Rgb(0, 0, 0));
        break;
    }
    // Messages show over every screen.
    m_board.draw(canvas);
}

TickEvents GameSession::takeEvents()
{
    // Hands over everything gathered and starts a fresh empty set, which also clears the started
    // and silence flags.
    return std::exchange(m_events, TickEvents());
}

std::string GameSession::track() const
{
    return m_screen == Screen::Playing ? m_level->track : std::string();
}

std::string GameSession::walkingSound() const
{
    return m_screen == Screen::Playing && m_level->world.player.walking ? m_level->player.walkSound : std::string();
}

std::vector<LoopingSound> GameSession::loopingSounds() const
{
    return m_screen == Screen::Playing ? LoopingSounds(m_level->world) : std::vector<LoopingSound>();
}

} // namespace vornik::engine
