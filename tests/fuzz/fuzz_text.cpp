#include "fuzz_input.h"

#include "core/text/text_file.h"

using namespace vornik;

// A text file (notes, descriptions) read as a whole and by lines. Both readings agree, and what
// was read is written and read back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::WriteInput(fuzz::InputBytes(data, size));
    const QString text = ReadTextFile(path);
    const QStringList lines = ReadTextLines(path);

    QStringList split = text.split(u'\n');
    if (split.last().isEmpty())
        split.removeLast();
    fuzz::Check(lines == split, "the lines are the text split at its line ends");

    const QString copy = fuzz::ScratchFolder() + QStringLiteral("/copy");
    WriteTextLines(copy, lines);
    fuzz::Check(ReadTextLines(copy) == lines, "written lines read back the same");
    WriteTextFile(copy, text);
    fuzz::Check(ReadTextFile(copy) == text, "a written text reads back the same");
    return 0;
}
