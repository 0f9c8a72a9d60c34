#pragma once

#include "core/objects/setting_field.h"

#include <QGroupBox>

#include <span>
#include <vector>

namespace vornik {

class IniFile;

// The kind's own settings of an object editor: one control per setting field, which keeps what it
// shows between openings (the value a missing key leaves in place).
class SettingsBlock : public QGroupBox {
    Q_OBJECT

public:
    SettingsBlock(const QString &caption, std::span<const SettingField> fields, QWidget *parent = nullptr);

    void read(const IniFile &settings);
    // Writes every setting in the order of the fields.
    void write(const IniFile &settings) const;

    QWidget *control(int index) const { return m_controls.at(index); }
    int count() const { return int(m_controls.size()); }

private:
    std::span<const SettingField> m_fields;
    std::vector<QWidget *> m_controls;
};

} // namespace vornik
