#pragma once

#include "engine/core/formats/replacing_write.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vornik::formats {

// An ordered tree of text lines (UTF-8) under an invisible root, addressed by item index: the
// 1-based position in pre-order (0 means no item). The object tree, the map list and the
// recent-project list are tree lists.
class TreeList {
public:
    int count() const { return static_cast<int>(m_nodes.size()); }
    bool isEmpty() const { return m_nodes.empty(); }

    // Throws FormatError "Invalid outline index" for 0 or an index beyond the count.
    const std::string &text(int item) const;
    int depth(int item) const;
    void setText(int item, std::string text);

    // 0 only while the tree is empty; otherwise the item on the view's highlighted row.
    int selected() const { return m_selected; }
    void setSelected(int item);

    // A new last node of item's level (item 0: a new last node at depth 0); returns its index.
    int addSibling(int item, std::string text);
    // A new last child of item; returns its index.
    int addChild(int item, std::string text);
    // Removes the item with its whole subtree; later items move up.
    void remove(int item);
    void clear();

    // The first item, in pre-order, whose text equals the text exactly; 0 when none.
    int findText(std::string_view text) const;

    // Lines view: line k is depth TABs followed by the text of item k + 1.
    std::vector<std::string> lines() const;
    // Line index of the first line equal to the text regardless of letter case; -1 when none.
    int lineIndexOf(std::string_view line) const;
    // Leading TABs or spaces give the depth relative to the last node, as when reading a file.
    void addLine(std::string_view line);

    // The file format: one line per node, depth TABs, text, CR LF; Windows-1251.
    // Loading replaces the tree. A format error ("Line too long", "File load error") throws after
    // keeping the nodes read before the bad line; a file that cannot be opened throws and leaves
    // the tree as it was.
    void load(const std::filesystem::path &file);
    void save(const std::filesystem::path &file, WriteFault *fault = nullptr) const;
    // What save writes.
    std::string fileBytes() const;

private:
    struct Node {
        int depth;
        std::string text;
    };

    const Node &node(int item) const;
    void checkItem(int item) const;
    // The 0-based position of the first node after item that is shallower than level.
    int endOfLevel(int item, int level) const;
    int insertNode(int position, int level, std::string text);
    // Appends a line as the next line of a file; baseIndent is the first line's indentation,
    // set here when the tree is empty. Throws "File load error" for a line that does not fit.
    void appendIndentedLine(std::string_view line, int &baseIndent);
    static std::string lineOf(const Node &node);

    std::vector<Node> m_nodes; // pre-order
    int m_selected = 0;
};

} // namespace vornik::formats
