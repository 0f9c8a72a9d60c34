#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vornik {

class PictureView;

// The files of one opening that could not be read. Each is tried on its own, so that one broken
// file does not keep the others from showing; the failures are reported together at the end.
class OpeningFailures {
public:
    // Forgets the failures of the opening before.
    void reset();
    // Reads the file into the view; a failure is kept, and the view is emptied by clearViews().
    void readPicture(PictureView &view, const QString &path, const char *format = nullptr);
    // Runs the step; a failure is kept, and onFailure, when given, empties what the step would
    // have filled (a sound slot keeps the file it could not open).
    void attempt(const std::function<void()> &step, const std::function<void()> &onFailure = {});
    // The failures' messages, in the order the files were tried.
    const QStringList &messages() const { return m_messages; }
    // Throws one VornikError listing the failures, one per line, when there were any.
    void report() const;
    // Empties the views whose files could not be read, so none shows another object's picture.
    void clearViews() const;

private:
    QStringList m_messages;
    QList<PictureView *> m_unreadViews;
};

} // namespace vornik
