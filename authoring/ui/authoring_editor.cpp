/*
 * Ties an editor's undo history to its window title and its closing. Edits that a derived class
 * pushes on the stack change its clean state, which sets the modified mark that Qt shows in place
 * of [*] in the title. When the window is asked to close, closeEvent() consults may_close() and
 * emits closed() only after a yes.
 */
#include "authoring/ui/authoring_editor.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring {

namespace {

const QKeySequence undo_key(Qt::CTRL | Qt::Key_Z);
const QKeySequence redo_key(Qt::CTRL | Qt::Key_Y);

} // namespace

AuthoringEditor::AuthoringEditor(AuthoringContext context, QString caption, QWidget* parent)
    : QWidget(parent)
    , ctx_(std::move(context))
    , caption_(std::move(caption))
{
    auto* undo = new QAction(u"Annuler la modification"_s, this);
    undo->setShortcut(undo_key);
    // Limits the keys to this editor and its children, so that several open editors do not compete
    // for them.
    undo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(undo, &QAction::triggered, &undo_, &QUndoStack::undo);
    addAction(undo);
    auto* redo = new QAction(u"Rétablir la modification"_s, this);
    redo->setShortcut(redo_key);
    redo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(redo, &QAction::triggered, &undo_, &QUndoStack::redo);
    addAction(redo);
    connect(
        &undo_, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    update_title();
}

void AuthoringEditor::set_file_name(const QString& name)
{
    file_name_ = name;
    update_title();
}

void AuthoringEditor::update_title()
{
    QString title = caption_;
    if (!file_name_.isEmpty())
        title += u" - "_s + file_name_;
    setWindowTitle(title + u"[*]"_s);
}

void AuthoringEditor::close_window()
{
    // Closing the sub-window also closes the widget inside it, so closeEvent() still decides.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

bool AuthoringEditor::undo_redo_key(const QKeyEvent& key)
{
    const QKeySequence pressed(key.keyCombination());
    // True even with nothing to undo, so the caller can still withhold the key from its text box.
    if (pressed == undo_key || key.matches(QKeySequence::Undo)) {
        undo_.undo();
        return true;
    }
    if (pressed == redo_key || key.matches(QKeySequence::Redo)) {
        undo_.redo();
        return true;
    }
    return false;
}

void AuthoringEditor::closeEvent(QCloseEvent* event)
{
    if (!may_close()) {
        event->ignore();
        return;
    }
    event->accept();
    Q_EMIT closed();
}

} // namespace dorvel::authoring
