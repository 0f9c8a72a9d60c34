#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class QPushButton;

namespace vornik {

class ColourSwatch;
class Dialogs;
class IconZoomGrid;
class PictureView;

// "Редактор иконок (32*32 макс)": paints single pixels of an object's icon in two colours. It edits
// a copy of the picture control it was opened on and hands the picture back only on "Сохранить".
class TIcon_Editor : public QWidget {
    Q_OBJECT

public:
    TIcon_Editor(Dialogs &dialogs, QWidget *mainWindow);

    // Shows the window on a copy of the target's picture; unsaved painting of an earlier opening
    // is dropped.
    void open(PictureView &target);

    const QImage &workingPicture() const { return m_working; }
    IconZoomGrid *zoomGrid() const { return m_grid; }
    PictureView *preview() const { return m_preview; }
    ColourSwatch *leftSwatch() const { return m_leftSwatch; }
    ColourSwatch *rightSwatch() const { return m_rightSwatch; }
    QPushButton *copyButton() const { return m_copyButton; }
    QPushButton *pasteButton() const { return m_pasteButton; }
    QPushButton *saveButton() const { return m_saveButton; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildSideColumn();
    QLayout *buildButtons();
    void press(Qt::MouseButton button, QPointF position);
    void move(QPointF position);
    void stopDrawing();
    void paintAt(QPointF position);
    void chooseColour(ColourSwatch *swatch);
    void showWorkingPicture();
    void copy();
    void paste();
    void save();

    Dialogs &m_dialogs;
    QWidget *m_mainWindow;
    QPointer<PictureView> m_target;
    QImage m_working;
    QImage m_copied;
    QColor m_current;
    bool m_drawing = false;

    IconZoomGrid *m_grid;
    PictureView *m_preview = nullptr;
    ColourSwatch *m_leftSwatch = nullptr;
    ColourSwatch *m_rightSwatch = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_pasteButton = nullptr;
    QPushButton *m_saveButton = nullptr;
};

} // namespace vornik
