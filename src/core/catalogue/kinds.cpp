/*
 * Serves the engine's kind table as QStrings, converted once from UTF-8; FindKind searches that
 * table.
 */
#include "core/catalogue/kinds.h"

#include <vector>

namespace vornik {

std::span<const KindInfo> Kinds()
{
    // A function-local static, so the table is built once on the first call and the pointers
    // FindKind returns stay valid for the rest of the program.
    static const std::vector<KindInfo> table = [] {
        std::vector<KindInfo> kinds;
        for (const formats::KindInfo &info : formats::Kinds())
            kinds.push_back({QString::fromUtf8(info.category), QString::fromUtf8(info.kind),
                             QString::fromUtf8(info.editorClass), QString::fromUtf8(info.titlePrefix)});
        return kinds;
    }();
    return table;
}

const KindInfo *FindKind(const QString &kind)
{
    for (const KindInfo &info : Kinds()) {
        if (info.kind == kind)
            return &info;
    }
    return nullptr;
}

} // namespace vornik
