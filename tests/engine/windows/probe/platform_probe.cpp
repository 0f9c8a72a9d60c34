// Drives the Windows platform layer on its own for the tests under wine; each command writes what it
// saw into the report file it is given (a UTF-8 name, so a Cyrillic one shows the wide file names):
//   arguments REPORT ARG...  the arguments as the program reads them, one a line
//   clock REPORT             milliseconds the game's clock counted over a 250 ms sleep
//   window FOLDER            the frame sent ("sent.ppm") and what the window shows of it, at its own
//                            size ("shown.ppm"), in a wider window ("wide.ppm") and at double size
//                            ("double.ppm"); "window.txt" the frames shown a second
//   events REPORT            keys and a click sent to the window, as the window hands them on
//   media FILE REPORT        the media interface's own view of the file: opened, length, mode
#include "engine/platform/win32/command_line.h"
#include "engine/platform/win32/frame_window.h"
#include "engine/platform/win32/game_clock.h"
#include "engine/platform/win32/media_file.h"
#include "engine/platform/win32/wide_text.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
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

// Blocks of 80 by 60 pixels, each of its own colour.
std::vector<std::uint32_t> Blocks()
{
    std::vector<std::uint32_t> pixels(std::size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const unsigned column = unsigned(x / 80), row = unsigned(y / 60);
            pixels[std::size_t(y) * kWidth + std::size_t(x)] =
                0xff000000u | (column * 32u) << 16 | (row * 32u) << 8 | ((column + row) % 2 ? 0xe0u : 0x20u);
        }
    return pixels;
}

void WritePpm(const std::filesystem::path &file, const std::vector<std::uint32_t> &pixels, int width, int height)
{
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << width << ' ' << height << "\n255\n";
    for (std::uint32_t pixel : pixels) {
        const char rgb[] = {char(pixel >> 16 & 0xff), char(pixel >> 8 & 0xff), char(pixel & 0xff)};
        out.write(rgb, 3);
    }
}

// The window's client area as the screen shows it.
std::vector<std::uint32_t> ReadBack(const FrameWindow &window, int &width, int &height)
{
    RECT client{};
    GetClientRect(window.handle(), &client);
    width = client.right;
    height = client.bottom;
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
    std::vector<std::uint32_t> result(pixels, pixels + std::size_t(width) * std::size_t(height));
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
void ShowAndKeep(FrameWindow &window, const std::vector<std::uint32_t> &frame, const std::filesystem::path &file)
{
    const GameClock clock;
    while (clock.elapsedMs() < 300) {
        window.handleMessages();
        window.present(frame.data(), kWidth, kHeight);
        window.waitForMessages(10);
    }
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> shown = ReadBack(window, width, height);
    WritePpm(file, shown, width, height);
}

int Window(const std::filesystem::path &folder)
{
    const std::vector<std::uint32_t> frame = Blocks();
    WritePpm(folder / "sent.ppm", frame, kWidth, kHeight);
    FrameWindow window("Проба", kWidth, kHeight, {});
    if (!window.isOpen())
        return 2;
    ShowAndKeep(window, frame, folder / "shown.ppm");
    ResizeClient(window, 960, 480);
    ShowAndKeep(window, frame, folder / "wide.ppm");
    ResizeClient(window, 1280, 960);
    ShowAndKeep(window, frame, folder / "double.ppm");
    ResizeClient(window, kWidth, kHeight);
    constexpr int kFrames = 120;
    const GameClock clock;
    for (int shown = 0; shown < kFrames; ++shown) {
        window.handleMessages();
        window.present(frame.data(), kWidth, kHeight);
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
    return 1;
}
