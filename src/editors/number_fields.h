#pragma once

#include "core/objects/setting_field.h"

#include <QString>

#include <vector>

class QLineEdit;
class QWidget;

namespace vornik {

class IniFile;

// Text fields that the settings file keeps as whole numbers. A field shows its key as stored, and
// a missing key empties it; a save writes each field's number in decimal, and only when every
// field holds one.
class NumberFields {
public:
    // A field for the setting, on the page named (for the message about its text); the caller
    // places it.
    QLineEdit *add(const SettingField &field, const QString &page, QWidget *parent);

    void read(const IniFile &settings) const;
    // Refuses, naming the first field without a whole number and its page.
    void check() const;
    // Writes every field in the order they were added; expects check() to have passed.
    void write(const IniFile &settings) const;

private:
    struct Entry {
        SettingField field;
        QString page;
        QLineEdit *edit = nullptr;
    };
    std::vector<Entry> m_entries;
};

} // namespace vornik
