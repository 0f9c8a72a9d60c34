/*
 * Looks up a kind's settings block in a table built once from the formats layer's kinds, with each
 * field converted to the editor's texts.
 */
#include "core/objects/kind_settings.h"

#include "engine/core/formats/kinds.h"

#include <QHash>

#include <vector>

namespace vornik {

std::span<const SettingField> KindSettings(const QString &kind)
{
    static const QHash<QString, std::vector<SettingField>> tables = [] {
        QHash<QString, std::vector<SettingField>> converted;
        for (const formats::KindInfo &info : formats::Kinds()) {
            std::vector<SettingField> &fields = converted[QString::fromUtf8(info.kind)];
            for (const formats::SettingField &field : formats::KindSettings(info.kind))
                fields.push_back(SettingFieldOf(field));
        }
        return converted;
    }();
    const auto found = tables.constFind(kind);
    // An unknown kind gives an empty span, the same as a kind without settings.
    if (found == tables.constEnd())
        return {};
    // The span points into the static table, so it stays valid for the rest of the program.
    return *found;
}

} // namespace vornik
