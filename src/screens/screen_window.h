#pragma once

#include <QWidget>

namespace vornik {

struct EditorContext;

// A window over pictures of the project's menu folder. It opens only while a project is open, and
// reads its pictures each time it becomes visible; choosing it while it is shown only brings it to
// the front. Its replacements are written at once, so closing it saves and asks nothing.
class ScreenWindow : public QWidget {
    Q_OBJECT

public:
    // The main menu's item for the window.
    void open();

protected:
    // With an owner the window is a tool window on top of it, centred over it whenever it opens;
    // without one it is an ordinary window.
    ScreenWindow(EditorContext &context, QWidget *toolOwner);

    EditorContext &context() const { return m_context; }
    // Reads the window's pictures from the project; a file that cannot be read stops the reading
    // there.
    virtual void readPictures() = 0;
    void showEvent(QShowEvent *event) override;

private:
    EditorContext &m_context;
    QWidget *m_toolOwner;
    bool m_placed = false;
};

} // namespace vornik
