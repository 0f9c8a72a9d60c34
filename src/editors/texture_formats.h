#pragma once

#include <QString>

namespace vornik {

// The texture choices' filters, listing only the picture formats this installation really reads
// (open) or writes (save). The open filter begins with every readable format together and with
// all files.
QString TextureOpenFilter();
QString TextureSaveFilter();

} // namespace vornik
