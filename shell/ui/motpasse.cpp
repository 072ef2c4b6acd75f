/*
 * Asks for one masked text in a modal dialog and hands it back as a string. Ok copies the box into
 * typed_, the only value ask() returns, so closing the window otherwise yields the empty text set
 * beforehand. ask_teacher_password() wraps this in a temporary dialog, stores the answer in the
 * shared state and has it checked.
 */
#include "shell/ui/motpasse.h"

#include "core/ui/window_look.h"
#include "shell/password.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

motpasse::motpasse(AppContext context, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"motpasse"_s);
    setWindowTitle(context.strings[Str::mot_de_passe]);
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    saisie_mp_ = masked_box(this, u"saisie_mp"_s, true);
    // The caption says what is asked ("Mot de passe", "Code élève: "); its label names the
    // box for a screen reader too.
    etiquette_ = new QLabel(windowTitle(), this);
    etiquette_->setObjectName(u"etiquette_mp"_s);
    etiquette_->setBuddy(saisie_mp_);
    auto* ok = new QPushButton(u"Ok"_s, this);
    ok->setObjectName(u"Commande1"_s);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, [this]() {
        typed_ = saisie_mp_->text();
        accept();
    });
    connect(saisie_mp_, &QLineEdit::returnPressed, ok, &QPushButton::click);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(etiquette_);
    layout->addWidget(saisie_mp_, 1);
    layout->addWidget(ok);
    // 4560 x 1110 twips.
    setFixedSize(304, 74);
}

QString motpasse::ask(const QString& caption)
{
    setWindowTitle(caption);
    // Trimmed for the label only: "Code élève: " shows as "Code élève:", while the title is given
    // the caption unchanged.
    etiquette_->setText(caption.trimmed());
    typed_.clear();
    exec();
    return typed_;
}

// Runs inside exec(), before the user can type, so emptying typed_ here cannot lose an answer.
void motpasse::showEvent(QShowEvent* event)
{
    // What the previous person typed is never shown to the next one.
    typed_.clear();
    saisie_mp_->clear();
    saisie_mp_->setFocus();
    centre_on_screen(*this);
    QDialog::showEvent(event);
}

bool ask_teacher_password(AppContext& context, QWidget* parent)
{
    motpasse window(context, parent);
    const QString typed = window.ask(context.strings[Str::mot_de_passe]);
    // Stored before the check, so a refused or cancelled attempt also replaces the previous
    // values.
    context.state.typed_password = typed;
    context.state.typed_password_code = password_code_of(typed);
    return teacher_password_accepts(context.state, typed);
}

} // namespace dorvel
