#include "engine/platform/win32/sound_decoding.h"

#include "engine/core/audio/mixed_sounds.h"
#include "engine/platform/win32/wide_text.h"

#include <windows.h>
#include <mfapi.h>
#include <mfidl.h>
#include <mfreadwrite.h>
#include <wrl/client.h>

#include <filesystem>
#include <optional>
#include <system_error>

namespace vornik::engine::win32 {

namespace {

using Microsoft::WRL::ComPtr;

constexpr DWORD kAudio = DWORD(MF_SOURCE_READER_FIRST_AUDIO_STREAM);
// Media Foundation counts time in steps of 100 ns.
constexpr LONGLONG kStepsPerSecond = 10'000'000;

// Media Foundation's entry points, looked up when the game first decodes: editions of Windows without
// it (the "N" ones) still run the game, their sounds through the media interface.
struct MediaFoundation {
    HRESULT(WINAPI *startup)(ULONG, DWORD) = nullptr;
    HRESULT(WINAPI *createMediaType)(IMFMediaType **) = nullptr;
    HRESULT(WINAPI *createSourceReader)(LPCWSTR, IMFAttributes *, IMFSourceReader **) = nullptr;
};

template <typename Function>
bool Find(HMODULE library, const char *name, Function &function)
{
    function = library ? reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(library, name))) : nullptr;
    return function != nullptr;
}

// Starts COM, as a window's thread has it (the thread may have it already), and Media Foundation.
// Both are left running until the game ends: stopping them as its library is unloaded is not safe.
std::optional<MediaFoundation> Start()
{
    const HMODULE platform = LoadLibraryW(L"mfplat.dll");
    const HMODULE readers = LoadLibraryW(L"mfreadwrite.dll");
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    MediaFoundation foundation;
    if (Find(platform, "MFStartup", foundation.startup) && Find(platform, "MFCreateMediaType", foundation.createMediaType) &&
        Find(readers, "MFCreateSourceReaderFromURL", foundation.createSourceReader) &&
        SUCCEEDED(foundation.startup(MF_VERSION, MFSTARTUP_LITE)))
        return foundation;
    return std::nullopt;
}

// Media Foundation, started once for the game; none where it is missing.
const MediaFoundation *Foundation()
{
    static const std::optional<MediaFoundation> foundation = Start();
    return foundation ? &*foundation : nullptr;
}

// The reader's audio asked for as 16-bit PCM; the rate and channels the file's own.
bool AskForPcm(const MediaFoundation &foundation, IMFSourceReader &reader)
{
    ComPtr<IMFMediaType> type;
    return SUCCEEDED(reader.SetStreamSelection(DWORD(MF_SOURCE_READER_ALL_STREAMS), FALSE)) &&
           SUCCEEDED(reader.SetStreamSelection(kAudio, TRUE)) && SUCCEEDED(foundation.createMediaType(&type)) &&
           SUCCEEDED(type->SetGUID(MF_MT_MAJOR_TYPE, MFMediaType_Audio)) &&
           SUCCEEDED(type->SetGUID(MF_MT_SUBTYPE, MFAudioFormat_PCM)) &&
           SUCCEEDED(type->SetUINT32(MF_MT_AUDIO_BITS_PER_SAMPLE, 16)) &&
           SUCCEEDED(reader.SetCurrentMediaType(kAudio, nullptr, type.Get()));
}

// The layout the reader hands its PCM over in; none when it is not 16-bit PCM.
bool LayoutOf(IMFSourceReader &reader, PcmLayout &layout)
{
    ComPtr<IMFMediaType> type;
    UINT32 rate = 0;
    UINT32 channels = 0;
    UINT32 bits = 0;
    if (FAILED(reader.GetCurrentMediaType(kAudio, &type)) || FAILED(type->GetUINT32(MF_MT_AUDIO_SAMPLES_PER_SECOND, &rate)) ||
        FAILED(type->GetUINT32(MF_MT_AUDIO_NUM_CHANNELS, &channels)) ||
        FAILED(type->GetUINT32(MF_MT_AUDIO_BITS_PER_SAMPLE, &bits)) || bits != 16)
        return false;
    layout = {int(rate), int(channels), SampleFormat::Int16};
    return true;
}

// How long the file says it lasts, in steps of 100 ns; zero when it does not say.
LONGLONG DurationOf(IMFSourceReader &reader)
{
    PROPVARIANT duration;
    PropVariantInit(&duration);
    LONGLONG steps = 0;
    if (SUCCEEDED(reader.GetPresentationAttribute(DWORD(MF_SOURCE_READER_MEDIASOURCE), MF_PD_DURATION, &duration)) &&
        duration.vt == VT_UI8)
        steps = LONGLONG(duration.uhVal.QuadPart);
    PropVariantClear(&duration);
    return steps;
}

// Adds the sample's bytes to the sound; false when they do not fit the layout.
bool Append(DecodedSound &sound, const PcmLayout &layout, IMFSample &sample)
{
    ComPtr<IMFMediaBuffer> buffer;
    BYTE *data = nullptr;
    DWORD length = 0;
    if (FAILED(sample.ConvertToContiguousBuffer(&buffer)) || FAILED(buffer->Lock(&data, nullptr, &length)))
        return false;
    const bool added = AppendPcm(sound, layout, {reinterpret_cast<const char *>(data), length});
    buffer->Unlock();
    return added;
}

} // namespace

SoundReading DecodeSound(const std::string &file)
{
    const MediaFoundation *foundation = Foundation();
    if (foundation == nullptr)
        return {{}, "системные декодеры звука недоступны"};
    std::error_code error;
    // The game names its files from the project's folder; the source reader takes only whole paths.
    const std::filesystem::path path = std::filesystem::absolute(WideOf(file), error);
    ComPtr<IMFSourceReader> reader;
    if (error || FAILED(foundation->createSourceReader(path.c_str(), nullptr, &reader)) ||
        !AskForPcm(*foundation, *reader.Get()))
        return {{}, kSoundNotDecoded};
    PcmLayout layout;
    if (!LayoutOf(*reader.Get(), layout))
        return {{}, kSoundInUnknownForm};
    const std::string tooLong = "звук длиннее " + std::to_string(kMostDecodedSeconds / 60) + " минут";
    if (DurationOf(*reader.Get()) > kMostDecodedSeconds * kStepsPerSecond)
        return {{}, tooLong};
    // A file that does not tell its length is stopped at the limit as it is read.
    const std::size_t mostFrames = std::size_t(kMostDecodedSeconds) * std::size_t(layout.rate);
    SoundReading reading;
    for (;;) {
        DWORD flags = 0;
        ComPtr<IMFSample> sample;
        if (FAILED(reader->ReadSample(kAudio, 0, nullptr, &flags, nullptr, &sample)) || (flags & MF_SOURCE_READERF_ERROR))
            return {{}, kSoundNotDecoded};
        // A decoder may change the form it hands over on its way.
        if ((flags & MF_SOURCE_READERF_CURRENTMEDIATYPECHANGED) && !LayoutOf(*reader.Get(), layout))
            return {{}, kSoundInUnknownForm};
        if (sample && !Append(reading.sound, layout, *sample.Get()))
            return {{}, kSoundInUnknownForm};
        if (reading.sound.frames() > mostFrames)
            return {{}, tooLong};
        if (flags & MF_SOURCE_READERF_ENDOFSTREAM)
            return reading;
    }
}

std::vector<SoundReading> ReadSoundFiles(const std::vector<std::string> &files)
{
    return ReadWavOrDecode(files, [](const std::vector<std::string> &left) {
        std::vector<SoundReading> readings;
        for (const std::string &file : left)
            readings.push_back(DecodeSound(file));
        return readings;
    });
}

} // namespace vornik::engine::win32
