/*
 * Polls from the event loop until a modal widget is active, so the call has to come before the
 * code that opens the dialog and blocks in exec().
 */
#include "testsupport/modal.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace dorvel::test {

void on_next_modal(std::function<void(QWidget*)> act, int timeout_ms)
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    // The function captures the pointer to itself to reschedule itself; both ways out set it to
    // null, which breaks that ownership cycle.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, timeout_ms, timer, poll]() {
        if (QWidget* w = QApplication::activeModalWidget()) {
            act(w);
            *poll = nullptr;
            return;
        }
        if (timer->elapsed() > timeout_ms) {
            ADD_FAILURE() << "no modal window appeared";
            *poll = nullptr;
            return;
        }
        QTimer::singleShot(5, *poll);
    };
    QTimer::singleShot(0, *poll);
}

void close_next_modal(int timeout_ms)
{
    on_next_modal(
        [](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w))
                d->accept();
            else
                w->close();
        },
        timeout_ms);
}

} // namespace dorvel::test
