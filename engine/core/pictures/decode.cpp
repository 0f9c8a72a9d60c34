/*
 * Turns picture bytes into a Decoded animation, choosing the reader by the signature the bytes
 * start with. The size from the reader's header, and a GIF's frame count, go through
 * RefusalBeyondLimits before any pixel is decoded. Any failure leaves the animation empty and puts
 * a message naming the picture in error.
 */
#include "engine/core/pictures/decode.h"

#include "engine/core/formats/file_bytes.h"
#include "engine/core/formats/path_text.h"
#include "engine/core/pictures/bmp_decoder.h"
#include "engine/core/pictures/gif_decoder.h"
#include "engine/core/pictures/picture_limits.h"
#include "engine/core/pictures/picture_messages.h"
#include "engine/core/pictures/stb_decoder.h"

namespace vornik::pictures {

namespace {

Decoded Failure(std::string error)
{
    return Decoded{{}, std::move(error)};
}

Decoded OneFrame(std::optional<Picture> picture, std::string_view name)
{
    if (!picture)
        return Failure(messages::UnreadablePicture(name));
    // A still picture becomes one frame with a delay of 0.
    return Decoded{{{std::move(*picture)}, {0}}, {}};
}

// Weighs the size the header gives before anything is decoded, then decodes.
template <typename Decode>
Decoded WithinLimits(std::optional<FrameSize> size, std::int64_t frames, std::string_view name, Decode decode)
{
    // A missing or non-positive size counts as an unreadable picture, not as one beyond the
    // limits.
    if (!size || size->width <= 0 || size->height <= 0)
        return Failure(messages::UnreadablePicture(name));
    if (std::optional<std::string> refusal = RefusalBeyondLimits(name, *size, frames))
        return Failure(std::move(*refusal));
    return decode();
}

} // namespace

Decoded DecodePicture(std::span<const std::uint8_t> bytes, std::string_view name)
{
    // The BMP signature is tried first, then PNG or JPEG, then GIF; bytes that match none are
    // unreadable.
    if (bmp::IsBmp(bytes))
        return WithinLimits(bmp::SizeOf(bytes), 1, name, [&] { return OneFrame(bmp::Decode(bytes), name); });
    if (stb::IsPng(bytes) || stb::IsJpeg(bytes))
        return WithinLimits(stb::SizeOf(bytes), 1, name, [&] { return OneFrame(stb::Decode(bytes), name); });
    if (gif::IsGif(bytes)) {
        const std::optional<gif::Layout> layout = gif::LayoutOf(bytes);
        // Without a layout both size and frame count are empty, so WithinLimits reports the GIF
        // unreadable without calling the decoder.
        return WithinLimits(layout ? std::optional(layout->screen) : std::nullopt, layout ? layout->frames : 0, name,
                            [&] {
                                std::optional<gif::Frames> frames = gif::Decode(bytes);
                                if (!frames)
                                    return Failure(messages::UnreadablePicture(name));
                                return Decoded{{std::move(frames->pictures), std::move(frames->delaysMs)}, {}};
                            });
    }
    return Failure(messages::UnreadablePicture(name));
}

Decoded ReadPictureFile(const std::filesystem::path &file)
{
    const std::string name = formats::Utf8Of(file);
    const std::optional<std::string> bytes = formats::TryReadFileBytes(file);
    if (!bytes)
        return Failure(messages::UnreadablePicture(name));
    // A read failure and a decode failure give the same message, naming the file by its UTF-8
    // path.
    return DecodePicture(std::span(reinterpret_cast<const std::uint8_t *>(bytes->data()), bytes->size()), name);
}

} // namespace vornik::pictures
