#pragma once
// The group windows as the main window sees them: the quick chooser `classes` (the
// strip's group icon), the list `changer_classe` ("Liste des groupes") and the management
// window `creer_groupe` ("Gestion des groupes"), with what is done before and after them
// (the pupil saved and let go, the group's averages) and choose_group, which makes a
// group current.

#include "core/app_context.h"
#include "core/ui/main_window_host.h"
#include "pupils/group_management.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QListView;
class QWidget;

namespace dorvel {

class PupilDesk;

// A list of group files, filled in one batch; the names are its model's rows.
QListView* group_file_list(QWidget* parent, const QString& name, const QStringList& files);
// The file name of a row, empty when none.
QString group_file_at(const QListView* list, int row);
void refill_group_file_list(QListView* list, const QStringList& files);

GroupTexts group_texts(const InterfaceStrings& strings);

class GroupDesk : public QObject {
    Q_OBJECT

public:
    // group_changed runs after a chooser closes (the group's averages); password_ok asks
    // and checks the teacher password.
    GroupDesk(AppContext context, MainWindowHost& host, PupilDesk& pupils,
        std::function<void()> group_changed, std::function<bool()> password_ok,
        QObject* parent = nullptr);

    void open_classes();
    void open_changer_classe();
    void open_creer_groupe();
    // "Exporter résultats du groupe": asks, writes "<group>.xls" from the group file as
    // stored, then ends the current pupil's work (saved after the export).
    void export_group();
    // "Résultats du groupe": ends the current pupil's work, then shows resultats_groupe.
    void show_group_results();

    // Makes the group current: the pupil "nouveau" with a fresh record, the menus, the
    // group's library.
    void choose_group(const QString& file_name);
    // "Annuler" of a chooser: the group stays, the pupil is "nouveau" with a fresh record.
    void cancel_choice();

    AppContext& context() { return ctx_; }
    MainWindowHost& host() { return host_; }
    const GroupTexts& texts() const { return texts_; }

private:
    // Saves and lets the pupil go; false when the save could not be made.
    bool end_pupil_work();
    void back_to_new_pupil();
    // What the group results and the export do once the group is read: the pupil saved
    // and let go, the record started afresh, the tutor on when no instructions show.
    bool end_current_pupil();

    AppContext ctx_;
    MainWindowHost& host_;
    PupilDesk& pupils_;
    std::function<void()> group_changed_;
    std::function<bool()> password_ok_;
    GroupTexts texts_;
};

} // namespace dorvel
