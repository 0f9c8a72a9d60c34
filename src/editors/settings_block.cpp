/*
 * Builds a group box holding one control per setting field: a line edit for text, a combo box for
 * a list, a check box for a flag. The controls sit in m_controls in the same order as the fields,
 * so index i of each belongs together, and read and write walk both in step. Each value goes
 * through the ReadSetting or WriteSetting helpers, and read passes the control's current value as
 * the fallback. The span does not own the fields, so their storage must outlive the block.
 */
#include "editors/settings_block.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace vornik {

SettingsBlock::SettingsBlock(const QString &caption, std::span<const SettingField> fields, QWidget *parent)
    : QGroupBox(caption, parent), m_fields(fields)
{
    auto *layout = new QFormLayout(this);
    for (const SettingField &field : m_fields) {
        switch (field.control) {
        case SettingField::Control::Text: {
            auto *edit = new QLineEdit(field.designText, this);
            layout->addRow(field.label, edit);
            m_controls.push_back(edit);
            break;
        }
        case SettingField::Control::List: {
            auto *list = new QComboBox(this);
            list->addItems(field.entries);
            // The first entry is what read falls back on when the settings give no index.
            list->setCurrentIndex(0);
            // An empty label puts the list on a row of its own, spanning the form.
            if (field.label.isEmpty())
                layout->addRow(list);
            else
                layout->addRow(field.label, list);
            m_controls.push_back(list);
            break;
        }
        case SettingField::Control::Check: {
            // The check box carries its label itself, so its row has no separate caption.
            auto *box = new QCheckBox(field.label, this);
            layout->addRow(box);
            m_controls.push_back(box);
            break;
        }
        }
    }
}

void SettingsBlock::read(const IniFile &settings)
{
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const SettingField &field = m_fields[i];
        // The static_casts below rely on the constructor having made the control type that matches
        // this field's kind.
        QWidget *control = m_controls[i];
        switch (field.control) {
        case SettingField::Control::Text: {
            auto *edit = static_cast<QLineEdit *>(control);
            edit->setText(ReadSettingText(settings, field, edit->text()));
            break;
        }
        case SettingField::Control::List: {
            auto *list = static_cast<QComboBox *>(control);
            // An index outside the list selects nothing, as the file asks.
            list->setCurrentIndex(ReadSettingNumber(settings, field, list->currentIndex()));
            break;
        }
        case SettingField::Control::Check: {
            auto *box = static_cast<QCheckBox *>(control);
            // A flag is stored as a number: any non-zero value, such as 2, reads as checked, and
            // write saves it back as 1.
            box->setChecked(ReadSettingNumber(settings, field, box->isChecked() ? 1 : 0) != 0);
            break;
        }
        }
    }
}

void SettingsBlock::write(const IniFile &settings) const
{
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const SettingField &field = m_fields[i];
        QWidget *control = m_controls[i];
        switch (field.control) {
        case SettingField::Control::Text:
            WriteSettingText(settings, field, static_cast<QLineEdit *>(control)->text());
            break;
        case SettingField::Control::List:
            // The index is written as it stands; a list with no current item gives -1.
            WriteSettingNumber(settings, field, static_cast<QComboBox *>(control)->currentIndex());
            break;
        case SettingField::Control::Check:
            WriteSettingNumber(settings, field, static_cast<QCheckBox *>(control)->isChecked() ? 1 : 0);
            break;
        }
    }
}

} // namespace vornik
