#include "core/text/read_fault.h"

#include "core/text/formats_bridge.h"
#include "engine/core/formats/path_text.h"

namespace vornik {

namespace {

ReadFault *g_fault = nullptr;

// Hands the file rules' question to the installed fault in Qt's terms.
class InstalledFault final : public formats::ReadFault {
public:
    std::string refusal(const std::filesystem::path &file) override
    {
        return Utf8OfText(g_fault->refusal(TextOfUtf8(formats::Utf8Of(file))));
    }
};

InstalledFault g_installedFault;

} // namespace

void SetReadFault(ReadFault *fault)
{
    g_fault = fault;
}

formats::ReadFault *InstalledReadFault()
{
    return g_fault != nullptr ? &g_installedFault : nullptr;
}

} // namespace vornik
