#pragma once

#include <QString>

// The program's icon for the desktop's menus, a PNG file outside the template folder.
void WriteProgramIcon(const QString &path);
