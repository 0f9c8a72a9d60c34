/*
 * Collects the failures of one opening so each file is tried on its own: readPicture and attempt
 * catch VornikError and keep its message, report turns the kept messages into one error, and
 * clearViews empties the views that failed; reset comes before each opening.
 */
#include "editors/opening_failures.h"

#include "core/error/vornik_error.h"
#include "core/objects/picture_file.h"
#include "widgets/picture_view.h"

namespace vornik {

void OpeningFailures::reset()
{
    m_messages.clear();
    m_unreadViews.clear();
}

void OpeningFailures::readPicture(PictureView &view, const QString &path, const char *format)
{
    try {
        view.setPicture(ReadPicture(path, format));
    } catch (const VornikError &error) {
        m_messages << error.message();
        // The view keeps what it showed before until clearViews runs.
        m_unreadViews << &view;
    }
}

void OpeningFailures::attempt(const std::function<void()> &step, const std::function<void()> &onFailure)
{
    try {
        step();
    } catch (const VornikError &error) {
        if (onFailure)
            onFailure();
        m_messages << error.message();
    }
}

void OpeningFailures::report() const
{
    if (!m_messages.isEmpty())
        throw VornikError(m_messages.join(u'\n'));
}

void OpeningFailures::clearViews() const
{
    for (PictureView *view : m_unreadViews)
        view->clear();
}

} // namespace vornik
