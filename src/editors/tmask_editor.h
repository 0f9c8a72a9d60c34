#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;

namespace vornik {

class Dialogs;
class PictureView;

// "Редактор маски": replaces an object's collision mask by a white rectangle of a chosen size with
// a one-pixel black frame. It works on a copy and hands the mask back only on "Сохранить".
class TMask_Editor : public QWidget {
    Q_OBJECT

public:
    // The largest width and height "Применить" makes.
    static constexpr int kMaxSide = 1024;

    TMask_Editor(Dialogs &dialogs, QWidget *mainWindow);

    // Shows the window on a copy of the target's mask, its size in the fields. The refresh, when
    // given, runs after a mask was handed back, so that the caller rebuilds what it shows of it.
    void open(PictureView &target, std::function<void()> refresh);

    const QImage &workingPicture() const { return m_working; }
    PictureView *maskView() const { return m_view; }
    QLineEdit *widthField() const { return m_widthField; }
    QLineEdit *heightField() const { return m_heightField; }
    QPushButton *applyButton() const { return m_applyButton; }
    QPushButton *saveButton() const { return m_saveButton; }

private:
    void apply();
    void save();
    void setWorkingPicture(const QImage &picture);

    Dialogs &m_dialogs;
    QWidget *m_mainWindow;
    QPointer<PictureView> m_target;
    std::function<void()> m_refresh;
    QImage m_working;

    PictureView *m_view;
    QLineEdit *m_widthField;
    QLineEdit *m_heightField;
    QPushButton *m_applyButton;
    QPushButton *m_saveButton;
};

} // namespace vornik
