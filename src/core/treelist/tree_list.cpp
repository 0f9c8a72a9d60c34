/*
 * The Qt face of TreeList. Each member converts text to UTF-8 and forwards it to the
 * formats::TreeList it holds. Members that can reject an index or text run inside CallFormats, so
 * their error reaches the user as a VornikError. count, clear, findText, lines and lineIndexOf
 * call through directly.
 */
#include "core/treelist/tree_list.h"

#include "core/text/formats_bridge.h"

namespace vornik {

QString TreeList::text(int item) const
{
    return CallFormats([&] { return TextOfUtf8(m_tree.text(item)); });
}

int TreeList::depth(int item) const
{
    return CallFormats([&] { return m_tree.depth(item); });
}

void TreeList::setText(int item, const QString &text)
{
    CallFormats([&] { m_tree.setText(item, Utf8OfText(text)); });
}

void TreeList::setSelected(int item)
{
    CallFormats([&] { m_tree.setSelected(item); });
}

int TreeList::addSibling(int item, const QString &text)
{
    return CallFormats([&] { return m_tree.addSibling(item, Utf8OfText(text)); });
}

int TreeList::addChild(int item, const QString &text)
{
    return CallFormats([&] { return m_tree.addChild(item, Utf8OfText(text)); });
}

void TreeList::remove(int item)
{
    CallFormats([&] { m_tree.remove(item); });
}

void TreeList::clear()
{
    m_tree.clear();
}

int TreeList::findText(const QString &text) const
{
    // The search text is converted with Utf8OfText, so the comparison is between the exact UTF-8
    // bytes.
    return m_tree.findText(Utf8OfText(text));
}

QStringList TreeList::lines() const
{
    return TextsOfUtf8(m_tree.lines());
}

int TreeList::lineIndexOf(const QString &line) const
{
    return m_tree.lineIndexOf(Utf8OfText(line));
}

void TreeList::addLine(const QString &line)
{
    // The line's leading TABs or spaces are passed through unchanged, so formats reads them as
    // depth exactly as it does when loading a file.
    CallFormats([&] { m_tree.addLine(Utf8OfText(line)); });
}

} // namespace vornik
