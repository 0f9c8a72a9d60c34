/*
 * Runs AutosaveMap and shows a failed write's message only once per run of failures; m_failureTold
 * is cleared only when AutosaveMap returns true.
 */
#include "core/map/map_autosave.h"

#include "core/error/vornik_error.h"
#include "core/interaction/dialogs.h"
#include "core/map/map_recovery.h"
#include "core/project/editor_context.h"

namespace vornik {

MapAutosave::MapAutosave(EditorContext &context)
    : m_context(context)
{
}

void MapAutosave::run()
{
    try {
        if (AutosaveMap(m_context))
            m_failureTold = false;
    } catch (const VornikError &error) {
        if (!m_failureTold)
            m_context.dialogs.showMessage(error.message());
        m_failureTold = true;
    }
}

} // namespace vornik
