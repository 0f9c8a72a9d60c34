#pragma once

#include <QList>
#include <QString>

class QBoxLayout;
class QWidget;

namespace vornik {

class IniFile;

// What a kind keeps in its object folder besides the files every editor has (the enemy's two
// textures, the video clip, the player's screen pictures, weapons and sounds): its own groups of
// controls, and its part of the editor's open, save and close steps.
class KindMedia {
public:
    virtual ~KindMedia() = default;

    // The groups, made once with the window; they stand in the left column under the texture.
    virtual QList<QWidget *> makeGroups(QWidget *parent) = 0;
    // A kind whose controls fill the pages of a page control keeps the frame's icon, mask and
    // notes on its first page: the layout they go into (icon and mask first, notes last). Null
    // leaves them in the frame's own rows.
    virtual QBoxLayout *frameGroupsPage() const { return nullptr; }
    // The open step: reads the kind's files into its controls. The folder is the shown object's
    // until the next opening, also for the kind's own buttons that act on files at once. A failure
    // raises VornikError; the editor then calls clear() so that nothing of the object opened
    // before stays shown.
    virtual void read(const QString &objectFolder, const IniFile &settings) = 0;
    virtual void clear() = 0;
    // The save's first step: a save that could not be completed is refused with VornikError before
    // anything is written.
    virtual void check() const {}
    // The save step, after the pictures every editor writes: the kind's files, then its keys
    // after those of the settings block.
    virtual void writeFiles(const QString &objectFolder) = 0;
    virtual void writeSettings(const IniFile &settings) = 0;
    // The save's first step and the close: players stopped and rewound, staged files dropped.
    virtual void rewind() {}
    virtual void close() {}
};

} // namespace vornik
