/*
 * Leads the user through three rows: current password, new password, repetition. The first two OK
 * handlers check their box and reveal the next row; no other record of progress is kept, so
 * visibility alone enforces the order. The last handler writes the hash, then updates the running
 * state and closes the dialog. start_over() returns everything to the first row at construction
 * and at each showing.
 */
#include "shell/ui/mp.h"

#include "core/ui/window_look.h"
#include "shell/password.h"
#include "shell/ui/masked_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

void mp::Row::set_visible(bool visible)
{
    label->setVisible(visible);
    box->setVisible(visible);
    ok->setVisible(visible);
}

mp::mp(AppContext context, QWidget* parent)
    : QDialog(parent)
    , ctx_(context)
{
    setObjectName(u"mp"_s);
    setWindowTitle(ctx_.strings[Str::saisie_nouveau_mot_de_passe]);
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setVerticalSpacing(4);
    layout->setHorizontalSpacing(8);
    current_ = add_row(0, Str::mot_de_passe_actuel, u"Text1"_s, u"Command2"_s);
    new_ = add_row(1, Str::nouveau_mot_de_passe, u"Text2"_s, u"Command3"_s);
    again_ = add_row(2, Str::deuxieme_saisie, u"Text3"_s, u"Command1"_s);
    // Rows 0 to 5 hold the three label and box pairs; the empty row 6 takes the spare height,
    // keeping the cancel button in row 7 at the bottom.
    layout->setRowStretch(6, 1);

    auto* cancel = new QPushButton(ctx_.strings[Str::annuler], this);
    cancel->setObjectName(u"Command4"_s);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cancel, 7, 0, 1, 2, Qt::AlignCenter);

    connect(current_.ok, &QPushButton::clicked, this, &mp::on_current_ok);
    connect(new_.ok, &QPushButton::clicked, this, &mp::on_new_ok);
    connect(again_.ok, &QPushButton::clicked, this, &mp::on_again_ok);
    // 3915 x 4275 twips.
    setFixedSize(261, 285);
    start_over();
}

mp::Row mp::add_row(int row, Str caption, const QString& box_name, const QString& button_name)
{
    auto* layout = static_cast<QGridLayout*>(this->layout());
    Row r;
    r.label = new QLabel(ctx_.strings[caption], this);
    r.box = masked_box(this, box_name, false);
    r.label->setBuddy(r.box);
    r.ok = new QPushButton(u"OK"_s, this);
    r.ok->setObjectName(button_name);
    // Three "OK" side by side: each says which box it validates.
    r.ok->setAccessibleName(u"Valider : "_s + ctx_.strings[caption]);
    // Keeps the dialog from making this its default button, so Enter in a box clicks only that
    // box's own OK.
    r.ok->setAutoDefault(false);
    r.ok->setFixedWidth(44);
    connect(r.box, &QLineEdit::returnPressed, r.ok, &QPushButton::click);
    layout->addWidget(r.label, 2 * row, 0, 1, 2);
    layout->addWidget(r.box, 2 * row + 1, 0);
    layout->addWidget(r.ok, 2 * row + 1, 1);
    return r;
}

void mp::start_over()
{
    for (Row* r : {&current_, &new_, &again_})
        r->box->clear();
    current_.set_visible(true);
    new_.set_visible(false);
    again_.set_visible(false);
    current_.box->setFocus();
}

void mp::showEvent(QShowEvent* event)
{
    start_over();
    centre_on_screen(*this);
    QDialog::showEvent(event);
}

void mp::on_current_ok()
{
    const QString typed = current_.box->text();
    // A refusal gives no message and leaves the rows as they are.
    if (!teacher_password_accepts(ctx_.state, typed))
        return;
    new_.set_visible(true);
    new_.box->setFocus();
}

void mp::on_new_ok()
{
    // Counts code points, not UTF-16 units: three are refused, four pass, and a surrogate pair
    // counts once.
    if (new_.box->text().toUcs4().size() > 3) {
        again_.set_visible(true);
        again_.box->setFocus();
        return;
    }
    ctx_.services.prompter.inform(u"mot trop court!"_s);
}

void mp::on_again_ok()
{
    const QString typed = again_.box->text();
    if (typed != new_.box->text()) {
        ctx_.services.prompter.inform(ctx_.strings[Str::erreur_de_saisie]);
        return;
    }
    QString error;
    const std::optional<QByteArray> hash
        = write_password_hash(ctx_.state.program_dir, typed, &error);
    if (!hash) {
        // The old password stays, in the file and in force.
        ctx_.services.prompter.inform(error, Icon::Exclamation);
        return;
    }
    // Reached only once the write has succeeded, so the password in force changes after the stored
    // one.
    apply_teacher_password({0, *hash}, ctx_.state);
    accept();
}

} // namespace dorvel
