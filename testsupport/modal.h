#pragma once
// Window tests: act on the next modal dialog once it shows (the program waits in its
// exec() meanwhile).

#include <QWidget>

#include <functional>

namespace dorvel::test {

// Calls act(dialog) on the next active modal widget, polling every few ms for up to
// timeout_ms. Fails the test when none appears.
void on_next_modal(std::function<void(QWidget*)> act, int timeout_ms = 5000);

// Accepts (closes) the next modal dialog.
void close_next_modal(int timeout_ms = 5000);

} // namespace dorvel::test
