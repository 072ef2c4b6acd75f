/*
 * Runs the modal dialog in which one of the given group files is picked. A click only copies the
 * file name into the label etiquette1_, and on_ok() reads it back from there, so the label is what
 * holds the choice until it is confirmed. Every way out tells GroupDesk before the dialog closes:
 * choose_group() with a name, cancel_choice() without one.
 */
#include "pupils/ui/changer_classe.h"

#include "core/ui/window_look.h"
#include "pupils/ui/group_desk.h"

#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

changer_classe::changer_classe(GroupDesk& desk, const QStringList& group_files, QWidget* parent)
    : QDialog(parent)
    , desk_(desk)
{
    const InterfaceStrings& s = desk_.context().strings;
    setObjectName(u"changer_classe"_s);
    setWindowTitle(s[Str::groupe]);
    setAccessibleName(s[Str::liste_groupes]);
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    etiquette1_ = new QLabel(this);
    etiquette1_->setObjectName(u"Etiquette1"_s);
    etiquette1_->setAccessibleName(s[Str::groupe_selectionne]);
    etiquette1_->setFrameShape(QFrame::Panel);
    etiquette1_->setFrameShadow(QFrame::Sunken);
    etiquette1_->setStyleSheet(u"QLabel { background: white; padding: 2px; }"_s);
    etiquette1_->setMinimumWidth(160);

    fichier1_ = group_file_list(this, u"Fichier1"_s, group_files);
    fichier1_->setAccessibleName(s[Str::groupes_existants]);
    connect(fichier1_, &QListView::clicked, this, &changer_classe::on_clicked);
    connect(fichier1_, &QListView::doubleClicked, this, &changer_classe::on_double_clicked);
    // activated is how the list reports Enter on a row, which then acts like a double click.
    connect(fichier1_, &QListView::activated, this, &changer_classe::on_double_clicked);

    auto* ok = new QPushButton(u"Ok"_s, this);
    ok->setObjectName(u"Commande1"_s);
    ok->setAccessibleName(u"Ok"_s);
    // QDialog would otherwise let Enter press one of its buttons, whatever row is current.
    ok->setAutoDefault(false);
    auto* annuler = new QPushButton(s[Str::annuler], this);
    annuler->setObjectName(u"Commande2"_s);
    annuler->setAccessibleName(s[Str::annuler]);
    annuler->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &changer_classe::on_ok);
    connect(annuler, &QPushButton::clicked, this, &changer_classe::reject);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(etiquette1_, 0, 0);
    layout->addWidget(fichier1_, 1, 0, 3, 1);
    layout->addWidget(ok, 1, 1);
    layout->addWidget(annuler, 2, 1);
    layout->setRowStretch(3, 1);
    setFixedSize(340, 300);
}

void changer_classe::showEvent(QShowEvent* event)
{
    centre_on_screen(*this);
    QDialog::showEvent(event);
}

void changer_classe::reject()
{
    // Escape and the close button of the title bar also end in this override, so the desk hears of
    // those cancels too.
    etiquette1_->clear();
    desk_.cancel_choice();
    QDialog::reject();
}

void changer_classe::on_clicked(const QModelIndex& index)
{
    etiquette1_->setText(group_file_at(fichier1_, index.row()));
}

void changer_classe::on_double_clicked(const QModelIndex& index)
{
    // Fills the label first, since on_ok() takes the name from it and not from the index.
    on_clicked(index);
    on_ok();
}

void changer_classe::on_ok()
{
    const QString file = etiquette1_->text();
    if (file.isEmpty())
        desk_.cancel_choice(); // no name chosen: Progression stays off, the group stays
    else
        desk_.choose_group(file);
    accept();
}

} // namespace dorvel
