#pragma once
// What Fabrimot's editors share: the undo stack of their edits (Ctrl+Z, Ctrl+Y), a title
// that names the file and carries an asterisk while there are unsaved changes, and a close
// that asks first (their "Fin", the frame's close and the window's own close all pass by
// may_close).

#include "authoring/ui/authoring_context.h"

#include <QUndoStack>
#include <QWidget>

namespace dorvel::authoring {

class AuthoringEditor : public QWidget {
    Q_OBJECT
public:
    QUndoStack& undo_stack() { return undo_; }

Q_SIGNALS:
    // The window closed (after its questions).
    void closed();

protected:
    AuthoringEditor(AuthoringContext context, QString caption, QWidget* parent);

    // The caption followed by the file the editor works on.
    void set_file_name(const QString& name);
    // Closes the window, or its sub-window in the frame.
    void close_window();
    // Asked before the window closes: true lets it close.
    virtual bool may_close() = 0;
    // Whether a key press is the undo or redo key, and then does it.
    bool undo_redo_key(const QKeyEvent& key);

    void closeEvent(QCloseEvent* event) override;

    AuthoringContext ctx_;

private:
    void update_title();

    QString caption_;
    QString file_name_;
    QUndoStack undo_;
};

} // namespace dorvel::authoring
