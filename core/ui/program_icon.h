#pragma once
// The program's own icon, the reading owl on a yellow tile, for every window in place of
// Qt's logo.

#include <QIcon>

namespace dorvel {

// The icon, drawn at the sizes title bars, task bars and window lists ask for.
QIcon program_icon();

// Makes it the application's window icon, which every window without one of its own
// shows: the frame, its child windows, the dialogs and message boxes.
void use_program_icon();

} // namespace dorvel
