#pragma once

#include <QString>

namespace vornik {

// The main window's status bar: one line saying what a command did, for a few seconds.
class StatusLine {
public:
    virtual ~StatusLine() = default;
    virtual void showStatus(const QString &text) = 0;
};

} // namespace vornik
