// Drives the Windows platform layer on its own for the tests under wine; each command writes what it
// saw into the report file it is given (a UTF-8 name, so a Cyrillic one shows the wide file names):
//   arguments REPORT ARG...  the arguments as the program reads them, one a line
//   clock REPORT             milliseconds the game's clock counted over a 250 ms sleep
//   window FOLDER            the frame sent ("sent.png", with the text when the folder holds the
//                            game's font) and what the window shows of it, at its own size
//                            ("shown.png"), in a wider window ("wide.png") and at double size
//                            ("double.png"); "window.txt" the frames shown a second
//   events REPORT            keys and a click sent to the window, as the window hands them on
//   media FILE REPORT        the media interface's own view of the file: opened, length, mode
//   pointer REPORT           the pointer held while playing: kept inside the window and hidden,
//                            a move reported sideways and the pointer brought back; then let go
//   video CLIP REPORT        the clip played over the window: opened, its size, the child windows
//                            shown over the window once it plays, when it ended
//   sounds A B REPORT        the sound board looping A as the track, pausing it and taking it up
//                            again, playing B once (a file the mixer leaves to the media
//                            interface) and a missing file: each device's mode
//   mixed A B REPORT         the sound board playing the WAV A once from the right and looping the
//                            WAV B on the left, a frame every 10 ms: the sound devices, each
//                            voice's loudness and side, A ended and B moved on some 400 ms later,
//                            B paused behind the menu, then let go on a new map
//   decode FILE REPORT       the file's sound as the sound board reads it: its length, channels
//                            and loudest sample, or why it is not read
//   board FILE REPORT        the sound board playing the file once from the right: its voice's
//                            loudness and side, or the media interface's device and its failure,
//                            and the failures told
#include "probe_frame.h"

#include "engine/core/pictures/png_writer.h"
#include "engine/platform/win32/command_line.h"
#include "engine/platform/win32/frame_window.h"
#include "engine/platform/win32/game_clock.h"
#include "engine/platform/win32/media_file.h"
#include "engine/platform/win32/pointer_hold.h"
#include "engine/platform/win32/sound_board.h"
#include "engine/platform/win32/sound_decoding.h"
#include "engine/platform/win32/video_player.h"
#include "engine/platform/win32/wide_text.h"

#include <mmsystem.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace vornik::engine::win32;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

std::filesystem::path PathOf(const std::string &utf8)
{
    return std::filesystem::path(WideOf(utf8));
}

// The window's client area as the screen shows it.
vornik::pictures::Picture ReadBack(const FrameWindow &window)
{
    RECT client{};
    GetClientRect(window.handle(), &client);
    const int width = client.right;
    const int height = client.bottom;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    const HDC screen = GetDC(window.handle());
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ before = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const auto *pixels = static_cast<const std::uint32_t *>(bits);
    vornik::pictures::Picture result(width, height);
    // The screen leaves the alpha byte empty; what shows is opaque.
    std::transform(pixels, pixels + result.pixels.size(), result.pixels.begin(),
                   [](std::uint32_t pixel) { return pixel | 0xff000000u; });
    SelectObject(memory, before);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window.handle(), screen);
    return result;
}

void ResizeClient(const FrameWindow &window, int width, int height)
{
    RECT outer{0, 0, width, height};
    AdjustWindowRectEx(&outer, DWORD(GetWindowLongPtrW(window.handle(), GWL_STYLE)), FALSE, 0);
    // At the screen's corner, so that the whole window is on the screen to be read back.
    SetWindowPos(window.handle(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top, SWP_NOZORDER);
}

// Shows the frame for a moment, so that the window has been mapped and painted, and reads it back.
void ShowAndKeep(FrameWindow &window, const vornik::pictures::Picture &frame, const std::filesystem::path &file)
{
    const GameClock clock;
    while (clock.elapsedMs() < 300) {
        window.handleMessages();
        window.present(frame.pixels.data(), frame.width, frame.height);
        window.waitForMessages(10);
    }
    vornik::pictures::WritePngFile(ReadBack(window), file);
}

int Window(const std::filesystem::path &folder)
{
    const std::optional<vornik::pictures::Font> font =
        vornik::pictures::Font::Load(folder / vornik::pictures::kGameFontFile);
    const vornik::pictures::Picture frame = vornik::test::ProbeFrame(font ? &*font : nullptr);
    vornik::pictures::WritePngFile(frame, folder / "sent.png");
    FrameWindow window("Проба", kWidth, kHeight, {});
    if (!window.isOpen())
        return 2;
    ShowAndKeep(window, frame, folder / "shown.png");
    ResizeClient(window, 960, 480);
    ShowAndKeep(window, frame, folder / "wide.png");
    ResizeClient(window, 1280, 960);
    ShowAndKeep(window, frame, folder / "double.png");
    ResizeClient(window, kWidth, kHeight);
    constexpr int kFrames = 120;
    const GameClock clock;
    for (int shown = 0; shown < kFrames; ++shown) {
        window.handleMessages();
        window.present(frame.pixels.data(), frame.width, frame.height);
    }
    const std::int64_t elapsed = std::max<std::int64_t>(clock.elapsedMs(), 1);
    std::ofstream(folder / "window.txt", std::ios::binary) << "frames_per_second " << kFrames * 1000 / elapsed << "\n";
    return 0;
}

int Events(const std::filesystem::path &report)
{
    std::ofstream out(report, std::ios::binary);
    WindowEvents events;
    events.keyPressed = [&](unsigned key, bool repeated) { out << "press " << key << ' ' << repeated << '\n'; };
    events.keyReleased = [&](unsigned key) { out << "release " << key << '\n'; };
    events.clicked = [&](int x, int y) { out << "click " << x << ' ' << y << '\n'; };
    FrameWindow window("Проба", kWidth, kHeight, events);
    if (!window.isOpen())
        return 2;
    ResizeClient(window, 960, 480);
    window.handleMessages();
    const HWND target = window.handle();
    PostMessageW(target, WM_KEYDOWN, 'W', 1);
    PostMessageW(target, WM_KEYDOWN, 'W', 1 | 1L << 30);
    PostMessageW(target, WM_SYSKEYDOWN, VK_MENU, 1 | 1L << 29);
    PostMessageW(target, WM_SYSKEYDOWN, VK_LEFT, 1 | 1L << 29);
    PostMessageW(target, WM_SYSKEYUP, VK_MENU, 1 | 3L << 30);
    PostMessageW(target, WM_KEYUP, 'W', 1 | 3L << 30);
    // The frame is 160 pixels in from the left of the wider window: this is its middle.
    PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(160 + 320, 240));
    PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(160 + 639, 479));
    PostMessageW(target, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(160, 0));
    window.handleMessages();
    return 0;
}

int Media(const std::filesystem::path &file, const std::filesystem::path &report)
{
    std::ofstream out(report, std::ios::binary);
    MediaFile media(file);
    out << "opened " << (media.isOpen() ? "yes" : media.failure()) << '\n';
    if (!media.isOpen())
        return 0;
    out << "length " << media.lengthMs() << '\n';
    out << "mode " << media.mode() << '\n';
    media.playFromStart();
    out << "playing " << (media.failure().empty() ? media.mode() : media.failure()) << '\n';
    return 0;
}

std::string ModeOf(const SoundBoard &board, const std::string &file)
{
    const MediaFile *device = board.device(file);
    return device == nullptr ? "none" : device->mode();
}

int Sounds(const std::string &track, const std::string &once, const std::filesystem::path &report)
{
    std::ofstream out(report, std::ios::binary);
    SoundBoard board;
    board.setTrack(track);
    const MediaFile *looping = board.device(track);
    board.keepPlaying();
    out << "track " << (looping != nullptr && looping->isOpen() ? "opened" : "not opened") << '\n';
    board.setTrack({});
    out << "behind the menu " << ModeOf(board, track) << '\n';
    board.setTrack(track);
    out << "taken up again " << (board.device(track) == looping ? "same device" : "new device") << '\n';
    board.setTrack({});
    board.forgetPaused();
    out << "new map " << ModeOf(board, track) << '\n';
    board.playOnce(once, {0.5, 0});
    out << "once " << (board.device(once) != nullptr && board.device(once)->isOpen() ? "opened" : "not opened") << '\n';
    board.playOnce("нет такого.wav", {});
    out << "failures told " << board.takeFailures().size() << " with " << waveOutGetNumDevs() << " sound devices\n";
    return 0;
}

int Mixed(const std::string &once, const std::string &loop, const std::filesystem::path &report)
{
    std::ofstream out(report, std::ios::binary);
    out << "wave devices " << waveOutGetNumDevs() << '\n';
    SoundBoard board;
    board.playOnce(once, {0.5, 1});
    board.setLoops({{loop, {0.25, -1}}});
    for (const std::string &file : {once, loop}) {
        const vornik::engine::Voice *voice = board.mixed(file);
        out << "mixed ";
        if (voice == nullptr)
            out << "none\n";
        else
            out << voice->gain << ' ' << voice->pan << (board.device(file) == nullptr ? "" : " and on a device") << '\n';
    }
    const auto playFor = [&](int milliseconds) {
        const GameClock clock;
        while (clock.elapsedMs() < milliseconds) {
            board.keepPlaying();
            Sleep(10);
        }
    };
    playFor(400);
    out << "once " << (board.mixed(once) == nullptr ? "ended" : "still playing") << '\n';
    const vornik::engine::Voice *looping = board.mixed(loop);
    const std::int64_t reached = looping == nullptr ? 0 : looping->position;
    out << "loop " << (reached > 0 ? "moved on" : "did not move") << '\n';
    board.setLoops({});
    playFor(100);
    out << "behind the menu " << (looping != nullptr && looping->paused ? "paused" : "not paused")
        << (looping != nullptr && looping->position == reached ? " where it was" : " elsewhere") << '\n';
    board.forgetPaused();
    out << "new map " << (board.mixed(loop) == nullptr ? "none" : "kept") << '\n';
    out << "failures told " << board.takeFailures().size() << '\n';
    return 0;
}

int Decode(const std::string &file, const std::filesystem::path &report)
{
    std::ofstream out(report, std::ios::binary);
    const vornik::engine::SoundReading reading = vornik::engine::win32::ReadSoundFiles({file}).front();
    if (!reading.ok()) {
        out << "refused " << reading.refusal << '\n';
        return 0;
    }
    const vornik::engine::DecodedSound &sound = reading.sound;
    int loudest = 0;
    for (const std::int16_t sample : sound.samples)
        loudest = std::max(loudest, std::abs(int(sample)));
    out << "milliseconds " << std::int64_t(sound.frames()) * 1000 / sound.rate << '\n';
    out << "channels " << sound.channels << '\n';
    out << "loudest " << loudest << '\n';
    return 0;
}

int Board(const std::string &file, const std::filesystem::path &report)
{
    std::ofstream out(report, std::ios::binary);
    SoundBoard board;
    board.playOnce(file, {0.5, 1});
    const vornik::engine::Voice *voice = board.mixed(file);
    if (voice == nullptr)
        out << "mixed none\n";
    else
        out << "mixed " << voice->gain << ' ' << voice->pan << '\n';
    const MediaFile *device = board.device(file);
    if (device == nullptr)
        out << "device none\n";
    else
        out << "device " << (device->failure().empty() ? "opened" : "failed " + device->failure()) << '\n';
    out << "failures told " << board.takeFailures().size() << " with " << waveOutGetNumDevs() << " sound devices\n";
    return 0;
}

int Pointer(const std::filesystem::path &report)
{
    std::ofstream out(report, std::ios::binary);
    FrameWindow window("Проба", kWidth, kHeight, {});
    if (!window.isOpen())
        return 2;
    const GameClock clock;
    while (clock.elapsedMs() < 300) {
        window.handleMessages();
        window.waitForMessages(10);
    }
    RECT client{};
    GetClientRect(window.handle(), &client);
    MapWindowPoints(window.handle(), nullptr, reinterpret_cast<POINT *>(&client), 2);
    const auto clipped = [&] {
        RECT clip{};
        GetClipCursor(&clip);
        return EqualRect(&clip, &client) != 0;
    };
    const auto hidden = [] {
        CURSORINFO cursor{};
        cursor.cbSize = sizeof cursor;
        GetCursorInfo(&cursor);
        return (cursor.flags & CURSOR_SHOWING) == 0;
    };
    PointerHold pointer(window);
    pointer.hold(false);
    out << "on the menu " << (pointer.holds() ? "held" : "free") << '\n';
    pointer.hold(true);
    out << "playing " << (pointer.holds() ? "held" : "free") << (clipped() ? " inside" : " anywhere")
        << (hidden() ? " hidden" : " shown") << '\n';
    const POINT middle = window.middleOnScreen();
    POINT inWindow{middle.x + 25, middle.y - 7};
    ScreenToClient(window.handle(), &inWindow);
    out << "moved " << pointer.moved(inWindow.x, inWindow.y) << '\n';
    POINT now{};
    GetCursorPos(&now);
    out << "brought back " << (now.x == middle.x && now.y == middle.y ? "yes" : "no") << '\n';
    pointer.hold(false);
    out << "after play " << (pointer.holds() ? "held" : "free") << (clipped() ? " inside" : " anywhere")
        << (hidden() ? " hidden" : " shown") << '\n';
    return 0;
}

// The child windows the window shows, each as its place in the window's client area
// ("X,Y WIDTHxHEIGHT"), or "nothing".
std::string ShownChildren(HWND window)
{
    struct Search {
        HWND parent;
        std::string found;
    } search{window, {}};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            auto &search = *reinterpret_cast<Search *>(data);
            if (!IsWindowVisible(child))
                return TRUE;
            RECT place{};
            GetWindowRect(child, &place);
            MapWindowPoints(nullptr, search.parent, reinterpret_cast<POINT *>(&place), 2);
            search.found += (search.found.empty() ? "" : ", ") + std::to_string(place.left) + ',' +
                            std::to_string(place.top) + ' ' + std::to_string(place.right - place.left) + 'x' +
                            std::to_string(place.bottom - place.top);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found.empty() ? "nothing" : search.found;
}

// How far into the clip its picture is looked at: the first frames may come late.
constexpr long kClipLookMs = 400;

// The colour the screen shows at the point, as "R,G,B".
std::string ScreenColourAt(POINT point)
{
    const HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, point.x, point.y);
    ReleaseDC(nullptr, screen);
    return std::to_string(GetRValue(colour)) + ',' + std::to_string(GetGValue(colour)) + ',' +
           std::to_string(GetBValue(colour));
}

int Video(const std::string &clip, const std::filesystem::path &report)
{
    std::ofstream out(report, std::ios::binary);
    FrameWindow window("Проба", kWidth, kHeight, {});
    if (!window.isOpen())
        return 2;
    VideoPlayer player(window);
    player.setClip(clip);
    out << "opened " << (player.failure().empty() ? "yes" : player.failure()) << '\n';
    if (!player.failure().empty())
        return 0;
    const SIZE size = player.device()->videoSize();
    out << "size " << size.cx << 'x' << size.cy << '\n';
    const GameClock clock;
    bool placeTold = false;
    bool pictureTold = false;
    while (!player.ended() && clock.elapsedMs() < 10000) {
        window.handleMessages();
        player.follow();
        if (!placeTold) {
            out << "shown in " << ShownChildren(window.handle()) << '\n';
            placeTold = true;
        }
        if (!pictureTold && player.device()->positionMs() >= kClipLookMs) {
            out << "middle " << ScreenColourAt(window.middleOnScreen()) << '\n';
            pictureTold = true;
        }
        window.waitForMessages(10);
    }
    out << (player.ended() ? "ended" : "still playing") << '\n';
    return 0;
}

} // namespace

int main()
{
    const std::vector<std::string> arguments = Utf8Arguments();
    if (arguments.size() < 3)
        return 1;
    const std::string &command = arguments[1];
    const std::filesystem::path target = PathOf(arguments[2]);
    if (command == "arguments") {
        std::ofstream out(target, std::ios::binary);
        for (std::size_t i = 3; i < arguments.size(); ++i)
            out << arguments[i] << '\n';
        return out ? 0 : 2;
    }
    if (command == "clock") {
        const GameClock clock;
        Sleep(250);
        std::ofstream(target, std::ios::binary) << "elapsed " << clock.elapsedMs() << '\n';
        return 0;
    }
    if (command == "window")
        return Window(target);
    if (command == "events")
        return Events(target);
    if (command == "media" && arguments.size() >= 4)
        return Media(target, PathOf(arguments[3]));
    if (command == "pointer")
        return Pointer(target);
    if (command == "video" && arguments.size() >= 4)
        return Video(arguments[2], PathOf(arguments[3]));
    if (command == "sounds" && arguments.size() >= 5)
        return Sounds(arguments[2], arguments[3], PathOf(arguments[4]));
    if (command == "mixed" && arguments.size() >= 5)
        return Mixed(arguments[2], arguments[3], PathOf(arguments[4]));
    if (command == "decode" && arguments.size() >= 4)
        return Decode(arguments[2], PathOf(arguments[3]));
    if (command == "board" && arguments.size() >= 4)
        return Board(arguments[2], PathOf(arguments[3]));
    return 1;
}
