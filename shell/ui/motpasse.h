#pragma once
// motpasse: the teacher password prompt of the guarded commands (also used for the pupil
// code when saving is protected), and the check of what was typed in it.

#include "core/app_context.h"
#include "shell/ui/masked_box.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

namespace dorvel {

// motpasse: a masked box under its label (the window's caption) and "Ok". Only what was typed
// before "Ok" (or Enter) counts; closed any other way the window gives the empty text, which no
// password matches.
class motpasse : public QDialog {
    Q_OBJECT

public:
    static constexpr int max_length = password_max_length;

    explicit motpasse(AppContext context, QWidget* parent = nullptr);

    // Shows the window modally under that caption, its box emptied first; the text typed
    // before "Ok", or empty.
    QString ask(const QString& caption);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* etiquette_ = nullptr;
    QLineEdit* saisie_mp_ = nullptr;
    QString typed_;
};

// Shows motpasse and checks the typed text with teacher_password_accepts (typed_password
// and typed_password_code keep what was typed). The empty text is always refused.
bool ask_teacher_password(AppContext& context, QWidget* parent);

} // namespace dorvel
