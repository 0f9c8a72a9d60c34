/*
 * Keeps an outline as a flat vector of nodes in display order, each with a depth; a node's subtree
 * is the run of following nodes deeper than it. Items are numbered from 1, and checkItem turns a
 * number out of range into FormatError. A line is one tab per depth level followed by the text,
 * and appendIndentedLine parses such lines back.
 */
#include "engine/core/formats/tree_list.h"

#include "engine/core/formats/format_error.h"
#include "engine/core/formats/messages.h"
#include "engine/core/formats/text_case.h"

#include <algorithm>

namespace vornik::formats {

namespace {

bool isIndent(char c)
{
    return c == '\t' || c == ' ';
}

} // namespace

const std::string &TreeList::text(int item) const
{
    return node(item).text;
}

int TreeList::depth(int item) const
{
    return node(item).depth;
}

void TreeList::setText(int item, std::string text)
{
    checkItem(item);
    m_nodes[item - 1].text = std::move(text);
}

void TreeList::setSelected(int item)
{
    checkItem(item);
    m_selected = item;
}

int TreeList::addSibling(int item, std::string text)
{
    // Item 0 stands for the root: the new top-level node goes at the very end.
    if (item == 0)
        return insertNode(count(), 0, std::move(text));
    const int level = depth(item);
    // The end of the parent's subtree.
    return insertNode(endOfLevel(item, level), level, std::move(text));
}

int TreeList::addChild(int item, std::string text)
{
    const int level = depth(item);
    // The child goes after the item's last descendant: for A(0), B(1), C(0), a child of A lands
    // between B and C as item 3.
    return insertNode(endOfLevel(item, level + 1), level + 1, std::move(text));
}

void TreeList::remove(int item)
{
    // With depth + 1, the range [item - 1, end) covers the item and all its descendants.
    const int end = endOfLevel(item, depth(item) + 1);
    m_nodes.erase(m_nodes.begin() + (item - 1), m_nodes.begin() + end);
    // The highlighted row stays where it was; only a row beyond the shortened list moves up.
    m_selected = std::min(m_selected, count());
}

void TreeList::clear()
{
    m_nodes.clear();
    m_selected = 0;
}

int TreeList::findText(std::string_view text) const
{
    // An exact, case-sensitive match on the text alone that returns a 1-based item or 0;
    // lineIndexOf instead compares tab-indented lines ignoring case and returns a 0-based index or
    // -1.
    for (int i = 0; i < count(); ++i) {
        if (m_nodes[i].text == text)
            return i + 1;
    }
    return 0;
}

std::vector<std::string> TreeList::lines() const
{
    std::vector<std::string> result;
    result.reserve(m_nodes.size());
    for (const Node &n : m_nodes)
        result.push_back(lineOf(n));
    return result;
}

int TreeList::lineIndexOf(std::string_view line) const
{
    for (int i = 0; i < count(); ++i) {
        if (SameIgnoringCase(lineOf(m_nodes[i]), line))
            return i;
    }
    return -1;
}

void TreeList::addLine(std::string_view line)
{
    // A tree in memory reads back from its file with no indentation offset.
    int baseIndent = 0;
    appendIndentedLine(line, baseIndent);
    if (m_selected == 0)
        m_selected = 1;
}

void TreeList::appendIndentedLine(std::string_view line, int &baseIndent)
{
    std::size_t indent = 0;
    while (indent < line.size() && isIndent(line[indent]))
        ++indent;
    if (m_nodes.empty()) {
        if (indent > 1)
            throw FormatError(messages::fileLoadError());
        // The first line is a child of the root whether it is indented by none or one level.
        baseIndent = static_cast<int>(indent);
    }
    // Each tab or space counts as one level; with a first line of one tab, baseIndent is 1, so a
    // line of two tabs gets level 1.
    const std::ptrdiff_t level = static_cast<std::ptrdiff_t>(indent) - baseIndent;
    // A line may step back any number of levels but go at most one level deeper than the node
    // before it.
    if (level < 0 || (!m_nodes.empty() && level > m_nodes.back().depth + 1))
        throw FormatError(messages::fileLoadError());
    m_nodes.push_back({static_cast<int>(level), std::string(line.substr(indent))});
}

const TreeList::Node &TreeList::node(int item) const
{
    checkItem(item);
    return m_nodes[item - 1];
}

void TreeList::checkItem(int item) const
{
    if (item < 1 || item > count())
        throw FormatError(messages::invalidOutlineIndex());
}

int TreeList::endOfLevel(int item, int level) const
{
    // item is already the vector index just past the item's own node, so the scan starts at its
    // first possible descendant.
    int end = item;
    while (end < count() && m_nodes[end].depth >= level)
        ++end;
    return end;
}

int TreeList::insertNode(int position, int level, std::string text)
{
    m_nodes.insert(m_nodes.begin() + position, Node{level, std::move(text)});
    if (m_selected == 0)
        m_selected = 1;
    // Converts the vector position back to a 1-based item number.
    return position + 1;
}

std::string TreeList::lineOf(const Node &n)
{
    return std::string(static_cast<std::size_t>(n.depth), '\t') + n.text;
}

} // namespace vornik::formats
