#pragma once

#include <QColor>
#include <QWidget>

namespace vornik {

// A 32 x 32 square filled with one colour and outlined in black; a click on it asks for another.
class ColourSwatch : public QWidget {
    Q_OBJECT

public:
    ColourSwatch(QColor colour, QWidget *parent = nullptr);

    QColor colour() const { return m_colour; }
    void setColour(QColor colour);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_colour;
};

} // namespace vornik
