/*
 * Builds a modal, fixed-size window that lists the group files of the program directory and
 * creates, deletes or resets groups through create_group, delete_group and reset_group. Picking a
 * row copies its file name into etiquette1_, and the later commands read the choice from that
 * label, not from the list's selection. While a name is held there, frame2_ is shown and option2_
 * is enabled; forget_choice takes all of this back together. State, prompter and texts are reached
 * through the GroupDesk, held by reference, so the desk must outlive the window.
 */
#include "pupils/ui/creer_groupe.h"

#include "core/ui/window_look.h"
#include "pupils/ui/group_desk.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

creer_groupe::creer_groupe(GroupDesk& desk, QWidget* parent)
    : QDialog(parent)
    , desk_(desk)
{
    const InterfaceStrings& s = desk_.context().strings;
    setObjectName(u"creer_groupe"_s);
    setWindowTitle(s[Str::groupe]);
    setAccessibleName(s[Str::gestion_groupes]);
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* label1 = new QLabel(s[Str::groupe_selectionne], this);
    label1->setObjectName(u"Label1"_s);
    etiquette1_ = new QLabel(this);
    etiquette1_->setObjectName(u"Etiquette1"_s);
    etiquette1_->setAccessibleName(s[Str::groupe_selectionne]);
    etiquette1_->setFrameShape(QFrame::Panel);
    etiquette1_->setFrameShadow(QFrame::Sunken);
    etiquette1_->setStyleSheet(u"QLabel { background: white; padding: 2px; }"_s);
    auto* label2 = new QLabel(s[Str::groupes_existants], this);
    label2->setObjectName(u"Label2"_s);
    // The list starts without rows; refill() at the end of the constructor brings the files in, by
    // the same route as after a creation or a deletion.
    fichier1_ = group_file_list(this, u"Fichier1"_s, {});
    fichier1_->setAccessibleName(s[Str::groupes_existants]);
    label2->setBuddy(fichier1_);
    connect(fichier1_, &QListView::clicked, this, &creer_groupe::on_clicked);
    // A row activated from the keyboard counts as chosen, like a clicked one. When one gesture
    // sends both signals, the second run only sets the same values again.
    connect(fichier1_, &QListView::activated, this, &creer_groupe::on_clicked);

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(u"Frame1"_s);
    auto* command1 = new QPushButton(s[Str::gestion_groupes], frame1);
    command1->setObjectName(u"Command1"_s);
    command1->setAccessibleName(s[Str::gestion_groupes]);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one. This is turned off for each button of the window, so Enter on a row of the list does
    // not also start a command.
    command1->setAutoDefault(false);
    option1_ = new QRadioButton(s[Str::sans_transfert], frame1);
    option1_->setObjectName(u"Option1"_s);
    option1_->setAccessibleName(s[Str::sans_transfert]);
    // The two radio buttons share the parent frame1, which makes them exclusive in Qt: checking
    // this one unchecks option2_.
    option1_->setChecked(true);
    option2_ = new QRadioButton(s[Str::avec_transfert], frame1);
    option2_->setObjectName(u"Option2"_s);
    option2_->setAccessibleName(s[Str::avec_transfert]);
    // A transfer needs a source group, so this option waits until on_clicked has put a file name
    // in etiquette1_.
    option2_->setEnabled(false);
    auto* frame1_layout = new QVBoxLayout(frame1);
    frame1_layout->addWidget(command1);
    frame1_layout->addWidget(option1_);
    frame1_layout->addWidget(option2_);
    connect(command1, &QPushButton::clicked, this, &creer_groupe::on_create);

    frame2_ = new QGroupBox(s[Str::groupe_selectionne], this);
    frame2_->setObjectName(u"Frame2"_s);
    auto* command2 = new QPushButton(s[Str::supprimer], frame2_);
    command2->setObjectName(u"Command2"_s);
    command2->setAccessibleName(s[Str::supprimer]);
    command2->setAutoDefault(false);
    auto* command3 = new QPushButton(s[Str::initialiser_resultats], frame2_);
    command3->setObjectName(u"Command3"_s);
    command3->setAccessibleName(s[Str::initialiser_resultats]);
    command3->setAutoDefault(false);
    auto* frame2_layout = new QVBoxLayout(frame2_);
    frame2_layout->addWidget(command2);
    frame2_layout->addWidget(command3);
    connect(command2, &QPushButton::clicked, this, &creer_groupe::on_delete);
    connect(command3, &QPushButton::clicked, this, &creer_groupe::on_reset);
    frame2_->hide();

    auto* ok = new QPushButton(u"Ok"_s, this);
    ok->setObjectName(u"Commande1"_s);
    ok->setAccessibleName(u"Ok"_s);
    ok->setAutoDefault(false);
    auto* annuler = new QPushButton(s[Str::annuler], this);
    annuler->setObjectName(u"Commande2"_s);
    annuler->setAccessibleName(s[Str::annuler]);
    annuler->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Cancelling closes the window just as Ok does and undoes nothing: creations, deletions and
    // resets take effect when their own buttons are pressed.
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(label1, 0, 0);
    layout->addWidget(etiquette1_, 1, 0);
    layout->addWidget(label2, 2, 0);
    // The list spans rows 3 to 5 of the left column, beside frame2_ in row 3 and the Ok and cancel
    // buttons in row 5. Row 4 takes the stretch, so spare height falls between those two.
    layout->addWidget(fichier1_, 3, 0, 3, 1);
    layout->addWidget(frame1, 0, 1, 3, 1);
    layout->addWidget(frame2_, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(annuler);
    layout->addLayout(buttons, 5, 1);
    layout->setRowStretch(4, 1);
    setFixedSize(560, 360);
    refill();
}

void creer_groupe::showEvent(QShowEvent* event)
{
    centre_on_screen(*this);
    QDialog::showEvent(event);
}

void creer_groupe::refill()
{
    refill_group_file_list(fichier1_, list_group_files(desk_.context().state.program_dir));
}

void creer_groupe::forget_choice()
{
    etiquette1_->clear();
    frame2_->hide();
    option2_->setEnabled(false);
    // Disabling a radio button does not uncheck it. Without this line the window could show the
    // transfer option greyed out but still selected.
    option1_->setChecked(true);
}

void creer_groupe::on_clicked(const QModelIndex& index)
{
    const QString file = group_file_at(fichier1_, index.row());
    // A row outside the model gives an empty name; the earlier choice then stays as it was.
    if (file.isEmpty())
        return;
    etiquette1_->setText(file);
    option2_->setEnabled(true);
    frame2_->show();
}

void creer_groupe::on_create()
{
    AppContext& ctx = desk_.context();
    // With option1_ checked the source is empty even if the label shows a group, so a name picked
    // for deletion is not taken as a source by accident.
    const QString source = option2_->isChecked() ? etiquette1_->text() : QString();
    create_group(ctx.state.program_dir, source, desk_.texts(), ctx.services.prompter);
    // The list is read again whatever create_group returned. The label and frame2_ keep the
    // earlier choice, so the same source can serve for another creation.
    refill();
}

void creer_groupe::on_delete()
{
    AppContext& ctx = desk_.context();
    const QString file = etiquette1_->text();
    if (file.isEmpty())
        return;
    // Only a deletion that was done drops the choice and reads the list again. After any other
    // result the name stays in the label, ready for another try.
    if (delete_group(
            ctx.state.program_dir, file, ctx.state.group_file, desk_.texts(), ctx.services.prompter)
        == GroupResult::done) {
        forget_choice();
        refill();
    }
}

void creer_groupe::on_reset()
{
    AppContext& ctx = desk_.context();
    const QString file = etiquette1_->text();
    if (file.isEmpty())
        return;
    // Unlike a deletion, a reset does not refill the list: the choice is dropped, but the rows
    // stay as they are.
    if (reset_group(
            ctx.state.program_dir, file, ctx.state.group_file, desk_.texts(), ctx.services.prompter)
        == GroupResult::done)
        forget_choice();
}

} // namespace dorvel
