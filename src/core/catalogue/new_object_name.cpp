/*
 * Vets a new object's name: the answer is cleaned, then refused when empty, when FileNameFault
 * objects, or when an object line already has it. Each refusal throws VornikError, and every
 * refusal text starts with the same prefix.
 */
#include "core/catalogue/new_object_name.h"

#include "core/catalogue/kind_tag.h"
#include "core/error/vornik_error.h"
#include "core/project/file_name_rule.h"
#include "core/treelist/tree_list.h"

namespace vornik {

namespace {

const QString kRefused = QStringLiteral("Объект не добавлен: ");

// The object line whose name equals the name regardless of letter case; 0 when none.
int objectNamed(const TreeList &objectTree, const QString &name)
{
    for (int item = 1; item <= objectTree.count(); ++item) {
        const QString line = objectTree.text(item);
        // Only lines with a kind are object lines, and only their name part is compared, so a name
        // held by an object of any kind counts as taken.
        if (!KindOfTag(line).isEmpty() && NameOfTag(line).compare(name, Qt::CaseInsensitive) == 0)
            return item;
    }
    return 0;
}

} // namespace

QString AcceptNewObjectName(const TreeList &objectTree, const QString &answer)
{
    const QString name = CleanObjectName(answer);
    if (name.isEmpty())
        throw VornikError(kRefused + QStringLiteral("имя пустое (пробелы, «\\» и «/» из имени убираются)."));
    const QString fault = FileNameFault(name);
    if (!fault.isEmpty())
        throw VornikError(kRefused + fault);
    if (const int taken = objectNamed(objectTree, name))
        throw VornikError(kRefused + QStringLiteral("имя «%1» уже занято объектом %2.")
                                         .arg(name, objectTree.text(taken)));
    return name;
}

} // namespace vornik
