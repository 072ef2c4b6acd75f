/*
 * Starts exercises from the menu or by number, and keeps the main window consistent when a start
 * fails. Both entries turn the request into a LaunchPlan and pass it to start, which handles
 * refusals, hides the text and the strip, applies the plan's settings and opens the window through
 * the registry. It returns true only when a window was opened.
 */
#include "shell/ui/exercise_launcher.h"

#include "platform/ui/wait_cursor.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

ExerciseLauncher::ExerciseLauncher(
    AppContext context, MainWindowHost& host, const ExerciseRegistry& registry, QObject* parent)
    : QObject(parent)
    , ctx_(context)
    , host_(host)
    , registry_(registry)
{
}

void ExerciseLauncher::attach_menu()
{
    // Items without a menu action are skipped. Call this once, after the menu is built: a second
    // call would connect each item twice and start its exercise twice.
    const QStringList items = menu_start_items();
    for (const QString& item : items) {
        if (QAction* action = host_.menu_action(item))
            connect(action, &QAction::triggered, this, [this, item]() { start_from_menu(item); });
    }
}

bool ExerciseLauncher::start_from_menu(const QString& item)
{
    return start(plan_menu_start(item, ctx_.state, ctx_.strings, registry_.start_checks()), true);
}

bool ExerciseLauncher::launch_exercise(int exercise)
{
    return start(
        plan_strip_start(exercise, ctx_.state, ctx_.strings, registry_.start_checks()), false);
}

void ExerciseLauncher::refuse(const QString& message, Icon icon)
{
    ArrowPrompter prompter(ctx_.services.prompter);
    prompter.inform(message, icon);
}

bool ExerciseLauncher::start(const LaunchPlan& plan, bool from_menu)
{
    // 0 means no exercise, so nothing is shown or changed.
    if (plan.exercise == 0)
        return false;
    QPlainTextEdit* text = host_.text_box();
    // Remembered before anything is hidden, so that restore brings back what was there and does
    // not show a text or strip that was already hidden.
    const bool text_was_shown = !text->isHidden();
    const bool strip_was_shown = host_.strip_shown();
    const auto hide = [&]() {
        text->hide();
        host_.show_strip(false);
        host_.main_widget()->update();
    };
    // Refused starts leave the main window as it was.
    const auto restore = [&]() {
        text->setVisible(text_was_shown);
        host_.show_strip(strip_was_shown);
        host_.main_widget()->update();
    };

    // An exercise whose window does not exist yet leaves everything in place.
    if (!plan.refused() && !registry_.has(plan.exercise)) {
        // Comes before hide, so there is nothing to restore. A refused plan passes by this test
        // and gives its own reason below.
        refuse(exercise_not_available.toString(), Icon::Information);
        return false;
    }
    // The strip and the tutor hide the text before the checks; the menu checks first.
    if (!from_menu)
        hide();
    if (plan.refused()) {
        refuse(plan.refusal, plan.refusal_icon);
        restore();
        return false;
    }
    if (from_menu)
        hide();
    // The settings go into the state before the instructions and the exercise window, which both
    // receive that same state through the context.
    apply_launch_settings(plan, ctx_.state);
    if (!plan.instructions.isEmpty())
        registry_.show_instructions(ctx_, host_, plan.instructions);

    QPointer<QWidget> window;
    {
        // The inner block ends the wait cursor as soon as open returns. The QPointer turns null if
        // the window is destroyed, so a window already gone counts as not started.
        const WaitCursor hourglass;
        window = registry_.open(plan.exercise, ctx_, host_);
    }
    if (window == nullptr) {
        // The exercise refused to start and has said why.
        restore();
        return false;
    }
    return true;
}

} // namespace dorvel
