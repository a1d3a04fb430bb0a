#pragma once
// The suite's own icons (the launcher's and each program's), compiled into every program: the
// same pictures the desktop's menus show.

#include <QIcon>
#include <QString>

namespace corvessa {

// The icon of a program by its executable name ("tessaly" for the launcher); a null icon for a
// name that has none.
QIcon programIcon(const QString& executable);

// Gives the application the program's icon for all its windows and names its desktop entry
// ("corvessa-<executable>"), so window lists and task bars show them.
void setProgramIdentity(const QString& executable);

}  // namespace corvessa
