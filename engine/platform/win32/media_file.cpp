#include "engine/platform/win32/media_file.h"

#include "engine/platform/win32/wide_text.h"

#include <mmsystem.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cwchar>

namespace vornik::engine::win32 {

namespace {

// Every open file gets an alias of its own; the commands name it.
std::wstring NewAlias()
{
    static std::atomic<unsigned> next{0};
    return L"vornik" + std::to_wstring(next++);
}

std::string ErrorText(MCIERROR error)
{
    wchar_t text[256] = {};
    if (!mciGetErrorStringW(error, text, DWORD(std::size(text))))
        return "MCI " + std::to_string(error);
    return Utf8OfWide(text);
}

// The media devices pass file names through the ANSI code page, which loses Cyrillic on most
// machines; the short name of the whole path is plain ASCII and names the same file.
std::wstring NameForDevices(const std::filesystem::path &file)
{
    std::error_code unknown;
    const std::filesystem::path whole = std::filesystem::absolute(file, unknown);
    const std::wstring name = unknown ? file.wstring() : whole.wstring();
    if (std::all_of(name.begin(), name.end(), [](wchar_t c) { return c < 0x80; }))
        return name;
    const DWORD length = GetShortPathNameW(name.c_str(), nullptr, 0);
    std::wstring shortName(length, L'\0');
    if (length == 0 || GetShortPathNameW(name.c_str(), shortName.data(), length) == 0)
        return name;
    shortName.resize(length - 1);
    return shortName;
}

} // namespace

MediaFile::MediaFile(const std::filesystem::path &file, HWND videoWindow) : m_alias(NewAlias())
{
    std::wstring command = L"open \"" + NameForDevices(file) + L"\"";
    // A clip goes to the system's media framework, which knows the codecs the machine has; the
    // older AVI device knows only a few.
    if (videoWindow != nullptr)
        command += L" type mpegvideo";
    command += L" alias " + m_alias;
    const MCIERROR error = mciSendStringW(command.c_str(), nullptr, 0, nullptr);
    m_open = error == 0;
    if (!m_open) {
        m_failure = ErrorText(error);
        return;
    }
    send(L"set", L"time format milliseconds");
    // The clip shows in the window given rather than in a window of the device's own: the devices
    // differ in which of their commands place and show their own window (wine's media framework
    // device takes neither), while the program places its window itself.
    if (videoWindow != nullptr)
        send(L"window", L"handle " + std::to_wstring(reinterpret_cast<std::uintptr_t>(videoWindow)));
}

MediaFile::~MediaFile()
{
    if (m_open)
        send(L"close", {}, false);
}

std::wstring MediaFile::send(const std::wstring &verb, const std::wstring &rest, bool keepFailure) const
{
    if (!m_open)
        return {};
    const std::wstring command = verb + L" " + m_alias + (rest.empty() ? L"" : L" " + rest);
    wchar_t reply[256] = {};
    const MCIERROR error = mciSendStringW(command.c_str(), reply, UINT(std::size(reply)), nullptr);
    if (error != 0) {
        if (keepFailure)
            m_failure = ErrorText(error);
        return {};
    }
    return reply;
}

void MediaFile::play()
{
    send(L"play");
}

void MediaFile::playFromStart()
{
    send(L"play", L"from 0");
}

void MediaFile::pause()
{
    send(L"pause");
}

void MediaFile::setVolume(double volume)
{
    // Not every device has a volume (a WAV device has none); the sound then plays as loud as it is.
    const int level = int(std::clamp(volume, 0.0, 1.0) * 1000 + 0.5);
    // A looping sound is given its loudness every frame.
    if (level == m_volume)
        return;
    m_volume = level;
    send(L"setaudio", L"volume to " + std::to_wstring(level), false);
}

void MediaFile::fillVideoWindow(int width, int height)
{
    send(L"put", L"destination at 0 0 " + std::to_wstring(width) + L" " + std::to_wstring(height));
}

SIZE MediaFile::videoSize() const
{
    // "where ... source" answers "left top width height".
    const std::wstring place = send(L"where", L"source", false);
    long left = 0, top = 0, width = 0, height = 0;
    if (swscanf(place.c_str(), L"%ld %ld %ld %ld", &left, &top, &width, &height) != 4)
        return SIZE{0, 0};
    return SIZE{width, height};
}

std::string MediaFile::mode() const
{
    return Utf8OfWide(send(L"status", L"mode"));
}

long MediaFile::lengthMs() const
{
    return std::wcstol(send(L"status", L"length").c_str(), nullptr, 10);
}

long MediaFile::positionMs() const
{
    return std::wcstol(send(L"status", L"position").c_str(), nullptr, 10);
}

} // namespace vornik::engine::win32
