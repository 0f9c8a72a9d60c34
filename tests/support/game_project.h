#pragma once

#include "support/test_editor.h"

#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace vornik::test {

// A real game project for the engine's tests, made from the built templates by the editor's own
// operations: "Новый проект" (with the map Карта1), objects added as "Добавить" adds them, maps
// added as "Новая" adds them, map files written as the editor writes them.
class GameProject {
public:
    GameProject();

    bool isValid() const { return m_valid; }
    QString folder() const { return m_editor.project.projectFolder; }
    // The editor the project is open in.
    TestEditor &editor() { return m_editor; }

    // Adds an object of the kind with its templates; returns its tag.
    QString addObject(const QString &kind, const QString &name);
    // One object of every kind the maps of the tests use, by the character that draws it:
    // '#' the wall Кирпич, 'D' the door Дверь, 'P' the player Игрок, 'H' the health pack Аптечка,
    // 'C' the armour Броня, 'A' the ammunition Патроны, 'W' the weapon Автомат, 'K' the card Ключ,
    // 'E' the enemy Солдат, 'Z' the zone Выход, 'L' the light Лампа, 'S' the audio object Сирена,
    // 'V' the video object Ролик. In a project nothing was added to yet, this is a copy of the
    // folder the first such call of the test program built.
    QHash<QChar, QString> addObjectsOfEveryKind();
    // Appends a map to the map list, with the template floor and ceiling, and saves the list.
    void addMap(const QString &name);
    // Writes the map file from rows of cells, one grid step each, the first cell at the origin:
    // every character names the tag the legend gives it; a character the legend lacks is empty floor.
    void drawMap(const QString &map, const QStringList &rows, const QHash<QChar, QString> &legend,
                 QPoint origin = {});

    QString objectFile(const QString &objectName, const QString &file) const;
    void setSetting(const QString &objectName, const QString &section, const QString &key, const QString &value) const;

private:
    QHash<QChar, QString> addEachKind();
    // Opens the project again from its files, as "Открыть проект" reads them.
    void reopen();

    TestEditor m_editor;
    bool m_valid = false;
    bool m_fresh = true; // nothing added or drawn since "Новый проект"
};

} // namespace vornik::test
