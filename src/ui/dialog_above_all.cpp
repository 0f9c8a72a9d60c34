/*
 * Sets the dialog's stay-on-top flag, then returns its modal exec result.
 */
#include "ui/dialog_above_all.h"

#include <QDialog>

namespace vornik {

int ExecAboveAll(QDialog &dialog)
{
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    return dialog.exec();
}

} // namespace vornik
