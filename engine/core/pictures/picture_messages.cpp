/*
 * Builds the failure texts for pictures by joining the given figures into fixed Russian sentences;
 * the figures are printed exactly as passed, with no checking or rounding.
 */
#include "engine/core/pictures/picture_messages.h"

namespace vornik::pictures::messages {

std::string PictureTooLarge(std::string_view name, int width, int height, std::int64_t frames, int largestSide,
                            std::int64_t largestMegabytes)
{
    // The limit is square, so its one side is written on both sides of the ×.
    const std::string side = std::to_string(largestSide);
    return "Картинка \"" + std::string(name) + "\" слишком велика: кадр " + std::to_string(width) + " × "
           + std::to_string(height) + " точек, кадров " + std::to_string(frames) + ". Можно не больше " + side
           + " × " + side + " точек в кадре и не больше " + std::to_string(largestMegabytes)
           + " МБ на все кадры вместе.";
}

std::string UnreadablePicture(std::string_view name)
{
    return "Не могу прочитать файл: " + std::string(name);
}

} // namespace vornik::pictures::messages
