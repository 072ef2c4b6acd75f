#pragma once
// Fabrimot's own icon, a sheet of word lines and a pencil on a blue tile (the picture of its
// desktop entry), for every window in place of Qt's logo.

#include <QIcon>

namespace dorvel::authoring {

// The icon, drawn at the sizes title bars, task bars and window lists ask for.
QIcon fabrimot_icon();

// Makes it the application's window icon: the frame, the editors, the dialogs.
void use_fabrimot_icon();

} // namespace dorvel::authoring
