/*
 * Keeps the whole-number fields of a settings block together with their setting and page, so read,
 * check and write go over one list in the order the fields were added.
 */
#include "editors/number_fields.h"

#include "core/error/messages.h"
#include "core/error/vornik_error.h"
#include "core/objects/whole_number.h"

#include <QLineEdit>

namespace vornik {

QLineEdit *NumberFields::add(const SettingField &field, const QString &page, QWidget *parent)
{
    // The field starts with the setting's design text until read() replaces it.
    auto *edit = new QLineEdit(field.designText, parent);
    m_entries.push_back({field, page, edit});
    return edit;
}

void NumberFields::read(const IniFile &settings) const
{
    for (const Entry &entry : m_entries)
        entry.edit->setText(ReadSettingText(settings, entry.field, QString()));
}

void NumberFields::check() const
{
    for (const Entry &entry : m_entries)
        if (!WholeNumber(entry.edit->text()))
            throw VornikError(messages::notWholeNumber(entry.field.label, entry.page, entry.edit->text()));
}

void NumberFields::write(const IniFile &settings) const
{
    for (const Entry &entry : m_entries)
        WriteSettingNumber(settings, entry.field, WholeNumber(entry.edit->text()).value());
}

} // namespace vornik
