/*
 * Builds a new menu, owned by parent, from the shared selection actions.
 */
#include "ui/selection_menu.h"

#include "ui/selection_actions.h"

#include <QMenu>

namespace vornik {

QMenu *MakeSelectionMenu(const SelectionActions &actions, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    actions.addTo(menu);
    return menu;
}

} // namespace vornik
