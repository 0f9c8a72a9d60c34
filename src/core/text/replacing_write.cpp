/*
 * Gives Qt callers formats' replacing write and its test fault hook. A single static adapter
 * forwards formats' fault questions to the installed WriteFault, converting paths and texts.
 * InstalledWriteFault hands out that adapter only while a fault is set. ReplacingWrite forwards
 * its construction, write and commit to formats, each inside CallFormats.
 */
#include "core/text/replacing_write.h"

#include "core/text/formats_bridge.h"
#include "engine/core/formats/path_text.h"

#include <algorithm>

namespace vornik {

namespace {

// This pointer is not owned: the installer keeps the fault alive until it removes it with nullptr.
WriteFault *g_fault = nullptr;

// Hands the file rules' questions to the installed fault in Qt's terms.
class InstalledFault final : public formats::WriteFault {
public:
    std::string refusal(const std::filesystem::path &file) override
    {
        return Utf8OfText(g_fault->refusal(pathText(file)));
    }
    std::uint64_t accepted(const std::filesystem::path &file, std::uint64_t written, std::uint64_t count) override
    {
        // A negative answer from the fault is clamped to 0 before the conversion to unsigned.
        // Without the clamp, -1 would become a huge count of accepted bytes.
        return static_cast<std::uint64_t>(std::max<qint64>(0, g_fault->accepted(pathText(file), qint64(written), qint64(count))));
    }

private:
    static QString pathText(const std::filesystem::path &file) { return TextOfUtf8(formats::Utf8Of(file)); }
};

InstalledFault g_installedFault;

} // namespace

void SetWriteFault(WriteFault *fault)
{
    g_fault = fault;
}

formats::WriteFault *InstalledWriteFault()
{
    return g_fault != nullptr ? &g_installedFault : nullptr;
}

ReplacingWrite::ReplacingWrite(const QString &path)
{
    // m_write is an optional so that the formats object can be constructed inside CallFormats. If
    // its constructor throws, m_write stays empty and the converted error leaves this constructor.
    CallFormats([&] { m_write.emplace(FormatsPath(path), InstalledWriteFault()); });
}

void ReplacingWrite::write(QByteArrayView bytes)
{
    // The view is handed on as a string_view over the same bytes, without a copy.
    CallFormats([&] { m_write->write(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size()))); });
}

void ReplacingWrite::commit()
{
    CallFormats([&] { m_write->commit(); });
}

} // namespace vornik
