/*
 * The file side of TreeList: load and save go through formats with a FormatsPath. Save passes the
 * installed write fault, so tests can make it fail. fileBytes returns the bytes that save would
 * write, without touching the disk.
 */
#include "core/treelist/tree_list.h"

#include "core/text/formats_bridge.h"
#include "core/text/replacing_write.h"

namespace vornik {

void TreeList::load(const QString &path)
{
    // When a load fails partway, formats keeps the nodes read before the bad line. The error then
    // leaves through CallFormats as a VornikError.
    CallFormats([&] { m_tree.load(FormatsPath(path)); });
}

void TreeList::save(const QString &path) const
{
    CallFormats([&] { m_tree.save(FormatsPath(path), InstalledWriteFault()); });
}

QByteArray TreeList::fileBytes() const
{
    return CallFormats([&] { return ByteArrayOf(m_tree.fileBytes()); });
}

} // namespace vornik
