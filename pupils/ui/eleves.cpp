/*
 * Shows a group's names in a QuickChooser and hands the picked one to PupilDesk::choose, whose
 * outcome decides whether the window closes. The names pass through a PupilNameModel that sorts
 * them, so a row number is not a position in the list received by the constructor.
 */
#include "pupils/ui/eleves.h"

#include "pupils/ui/pupil_desk.h"
#include "pupils/ui/pupil_name_list.h"

#include <QLabel>
#include <QListView>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

eleves::eleves(PupilDesk& desk, const QStringList& names, QWidget* parent)
    : QuickChooser(desk.host(), u"eleves"_s, desk.context().strings[Str::liste_eleves], parent)
    , desk_(desk)
{
    listenoms_ = make_pupil_list(u"listenoms"_s, this);
    listenoms_->setAccessibleName(u"Noms des élèves"_s);
    listenoms_->setAccessibleDescription(u"Entrée choisit le nom."_s);
    pupil_names_of(listenoms_)->set_names(names);

    etiquette2_ = new QLabel(this);
    etiquette2_->setObjectName(u"etiquette2"_s);
    etiquette2_->hide();

    lay_out(listenoms_, desk_.context().strings[Str::annuler]);
}

void eleves::choose(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The model answers this role with the name as it is stored, and the desk receives it
    // unaltered.
    const QString name = index.data(Qt::UserRole).toString();
    etiquette2_->setText(name);
    switch (desk_.choose(name)) {
    case ChooseOutcome::chosen:
        accept();
        return;
    case ChooseOutcome::vanished:
        // The group is read again, so the window stays open on fresh names instead of the stale
        // list.
        pupil_names_of(listenoms_)->set_names(desk_.group_names());
        break;
    default:
        break;
    }
    // Reached for each outcome except chosen: the name is dropped and the window waits for another
    // pick.
    etiquette2_->clear();
}

} // namespace dorvel
