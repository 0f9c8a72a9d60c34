#pragma once

#include "widgets/picture_view.h"

class QPushButton;

namespace vornik {

struct EditorContext;

// A full-screen picture of the game, one file of the project's menu folder, shown scaled to the
// view over a chessboard, with "Загрузить фон" and the export button over its top left corner.
// A load replaces the project's file at once, as PNG; the export writes a copy in the format the
// chosen name asks for and leaves the project's file as it is.
class ScreenBackground : public PictureView {
    Q_OBJECT

public:
    ScreenBackground(EditorContext &context, const QString &file, const QString &exportCaption, QWidget *parent);

    // Reads the project's file into the view.
    void read();

    QPushButton *loadButton() const { return m_load; }
    QPushButton *exportButton() const { return m_export; }

private:
    QString projectFile() const;
    void load();
    void exportCopy();

    EditorContext &m_context;
    QString m_file;
    QPushButton *m_load;
    QPushButton *m_export;
};

} // namespace vornik
