/*
 * Picks a group in one step: choose() hands the file name to GroupDesk and closes at once, with no
 * separate "Ok", while cancel() tells the desk that the choice was dropped before it rejects.
 */
#include "pupils/ui/classes.h"

#include "pupils/ui/group_desk.h"

#include <QLabel>
#include <QListView>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

classes::classes(GroupDesk& desk, const QStringList& group_files, QWidget* parent)
    : QuickChooser(desk.host(), u"classes"_s, desk.context().strings[Str::liste_groupes], parent)
    , desk_(desk)
{
    const InterfaceStrings& s = desk_.context().strings;
    fichier1_ = group_file_list(this, u"Fichier1"_s, group_files);
    fichier1_->setAccessibleName(s[Str::groupes_existants]);

    etiquette1_ = new QLabel(this);
    etiquette1_->setObjectName(u"Etiquette1"_s);
    etiquette1_->hide();

    lay_out(fichier1_, s[Str::annuler]);
}

void classes::choose(const QModelIndex& index)
{
    const QString file = group_file_at(fichier1_, index.row());
    // A row without a file name is ignored, and the window stays open.
    if (file.isEmpty())
        return;
    etiquette1_->setText(file);
    desk_.choose_group(file);
    accept();
}

void classes::cancel()
{
    etiquette1_->clear();
    desk_.cancel_choice();
    reject();
}

} // namespace dorvel
