#pragma once

#include "core/media/media_player.h"

#include <functional>
#include <memory>

class QWidget;

namespace vornik {

struct EditorContext;
class PictureView;
class TVideo;

// What every object editor works with besides its own controls: the open project and its
// operations, the main window it is centred over, the object tree it locks while open, the icon
// and mask editors, the players of its sound slots, and the window the video clips play in.
struct EditorServices {
    EditorContext &context;
    QWidget *mainWindow = nullptr;
    QWidget *objectTree = nullptr;
    std::function<void(PictureView &icon)> editIcon;
    std::function<void(PictureView &mask, std::function<void()> refresh)> editMask;
    std::function<std::unique_ptr<MediaPlayer>()> makePlayer;
    TVideo *videoWindow = nullptr;
};

} // namespace vornik
