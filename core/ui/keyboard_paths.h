#pragma once
// The keys that give a keyboard its way through a window without typing anything: the
// windows that swallow what is typed (the main window's text, the group's instructions)
// still let these through, so every control stays within reach of the keyboard.

class QKeyEvent;

namespace dorvel {

// Tab and Shift+Tab (from control to control), the arrows, the page keys, Home and End
// (inside a list or a read-only text).
bool is_navigation_key(const QKeyEvent& event);

// Space, Enter and the keypad's Enter: what presses the focused button.
bool is_press_key(const QKeyEvent& event);

} // namespace dorvel
