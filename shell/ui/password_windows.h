#pragma once
// The teacher password windows: motpasse, the prompt of the guarded commands (also used
// for the pupil code when saving is protected), and mp, which changes the password.

#include "core/app_context.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvel {

// motpasse: a masked box and "Ok". Only what was typed before "Ok" (or Enter) counts;
// closed any other way the window gives the empty text, which no password matches.
class motpasse : public QDialog {
    Q_OBJECT

public:
    static constexpr int max_length = 255;

    explicit motpasse(AppContext context, QWidget* parent = nullptr);

    // Shows the window modally under that caption, its box emptied first; the text typed
    // before "Ok", or empty.
    QString ask(const QString& caption);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* saisie_mp_ = nullptr;
    QString typed_;
};

// Shows motpasse and checks the typed text with teacher_password_accepts (typed_password
// and typed_password_code keep what was typed). The empty text is always refused.
bool ask_teacher_password(AppContext& context, QWidget* parent);

// mp: the current password, then the new one twice. Each row appears once the one above
// is right; "OK" of the last row writes the new password's hash to pw.dat and closes the
// window, or says why it could not and keeps the old password.
class mp : public QDialog {
    Q_OBJECT

public:
    explicit mp(AppContext context, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Row {
        QLabel* label = nullptr;
        QLineEdit* box = nullptr;
        QPushButton* ok = nullptr;
        void set_visible(bool visible);
    };
    Row add_row(int row, Str caption, const QString& box_name, const QString& button_name);
    void start_over();
    void on_current_ok();
    void on_new_ok();
    void on_again_ok();

    AppContext ctx_;
    Row current_; // Text1, Command2
    Row new_;     // Text2, Command3
    Row again_;   // Text3, Command1
};

} // namespace dorvel
