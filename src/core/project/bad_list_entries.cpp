/*
 * Checks the names in the map list and in the object tree, and shows one message per list naming
 * those that break the file-name rules. Each list is walked through its items, and each text is
 * given to a fault function. The faults that are not empty are joined one per line into the list's
 * message, so each fault appears on a line of its own.
 */
#include "core/project/bad_list_entries.h"

#include "core/catalogue/kind_tag.h"
#include "core/interaction/dialogs.h"
#include "core/map/map_list.h"
#include "core/project/file_name_rule.h"
#include "core/treelist/tree_list.h"

#include <functional>

namespace vornik {

namespace {

const QString kBadMapEntries = QStringLiteral("В списке карт есть имена, под которыми карты нельзя ни открыть, "
                                              "ни сохранить. Они показаны в списке, но их файлы не читаются "
                                              "и не пишутся:\n%1");
const QString kBadObjectEntries = QStringLiteral("В списке объектов есть имена, под которыми объекты нельзя ни "
                                                 "открыть, ни сохранить. Они показаны в списке, но их файлы не "
                                                 "читаются и не пишутся:\n%1");

void reportFaults(Dialogs &dialogs, const TreeList &list, const std::function<QString(const QString &)> &faultOf,
                  const QString &message)
{
    QStringList faults;
    // Items are numbered from 1 through count() inclusive.
    for (int item = 1; item <= list.count(); ++item) {
        const QString fault = faultOf(list.text(item));
        if (!fault.isEmpty())
            faults << fault;
    }
    // A list without faults shows no message at all.
    if (!faults.isEmpty())
        dialogs.showMessage(message.arg(faults.join(QLatin1Char('\n'))));
}

// A category line names no folder; an object line's folder is named after the name in its tag.
QString objectLineFault(const QString &line)
{
    // A line whose tag names no kind is a category line and so has no fault.
    return KindOfTag(line).isEmpty() ? QString() : FileNameFault(NameOfTag(line));
}

} // namespace

void ReportBadListEntries(Dialogs &dialogs, const TreeList &mapList, const TreeList &objectTree)
{
    // The map list is checked before the object tree, so its message, if any, comes first.
    reportFaults(dialogs, mapList, MapNameFault, kBadMapEntries);
    reportFaults(dialogs, objectTree, objectLineFault, kBadObjectEntries);
}

} // namespace vornik
