#include "fuzz_input.h"

#include "core/error/vornik_error.h"
#include "core/treelist/tree_list.h"

using namespace vornik;

// A tree list file ("Объекты.list", "Карты.list", the recent projects) read as "Открыть проект"
// reads it. What was read, the whole file or the lines before a bad one, is written and read back
// as the same tree.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TreeList tree;
    try {
        tree.load(fuzz::WriteInput(fuzz::InputBytes(data, size)));
    } catch (const VornikError &) {
    }
    const QByteArray written = tree.fileBytes();
    TreeList again;
    again.load(fuzz::WriteInput(written, QStringLiteral("written")));
    fuzz::Check(again.lines() == tree.lines(), "a written tree list reads back as the same tree");
    fuzz::Check(again.fileBytes() == written, "a tree list read back writes the same bytes");
    for (int item = 1; item <= tree.count(); ++item)
        fuzz::Check(tree.depth(item) <= (item == 1 ? 0 : tree.depth(item - 1) + 1), "each item at most one level below the one before");
    return 0;
}
