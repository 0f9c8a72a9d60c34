#pragma once

#include "engine/core/simulation/triggers.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace vornik::test {

// The game's UTF-8 texts as the toolkit's, to compare them with what the tests expect.
inline QStringList Texts(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list << QString::fromStdString(text);
    return list;
}

// The files of the looping sounds.
inline QStringList Texts(const std::vector<engine::LoopingSound> &loops)
{
    QStringList list;
    for (const engine::LoopingSound &loop : loops)
        list << QString::fromStdString(loop.file);
    return list;
}

inline QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace vornik::test
