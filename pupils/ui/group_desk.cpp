/*
 * Opens the group windows and exports a group, and settles the current pupil's work around these
 * commands. The two choosers and the results window open only once end_pupil_work has saved the
 * pupil and released the flag, whereas the export ends that work after writing its files. The
 * management window skips this step and asks for the password instead. Saving and the flag are
 * left to PupilDesk, while the current group, the menus and the pupil count are updated here. The
 * free functions build, read and refill the lists of group files.
 */
#include "pupils/ui/group_desk.h"

#include "platform/files.h"
#include "pupils/group_export.h"
#include "pupils/group_library.h"
#include "pupils/group_workbook.h"
#include "pupils/ui/changer_classe.h"
#include "pupils/ui/classes.h"
#include "pupils/ui/creer_groupe.h"
#include "pupils/ui/pupil_desk.h"
#include "pupils/ui/resultats_groupe.h"

#include <QAction>
#include <QListView>
#include <QStringListModel>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

QListView* group_file_list(QWidget* parent, const QString& name, const QStringList& files)
{
    auto* list = new QListView(parent);
    list->setObjectName(name);
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // setModel does not take ownership, so the model is made a child of the view and is deleted
    // with it.
    list->setModel(new QStringListModel(files, list));
    return list;
}

QString group_file_at(const QListView* list, int row)
{
    const QAbstractItemModel* model = list->model();
    // A row of -1, which an invalid QModelIndex reports, ends here too. The empty result means
    // that no file was picked.
    if (model == nullptr || row < 0 || row >= model->rowCount())
        return {};
    return model->index(row, 0).data().toString();
}

void refill_group_file_list(QListView* list, const QStringList& files)
{
    // The existing model is kept and its rows are replaced in one go. A view whose model is
    // missing or of another type is left unchanged.
    if (auto* model = qobject_cast<QStringListModel*>(list->model()))
        model->setStringList(files);
}

GroupTexts group_texts(const InterfaceStrings& s)
{
    GroupTexts t;
    t.name_prompt = s[Str::nom_du_groupe] + u"\n\r"_s + s[Str::huit_caracteres_maximum];
    t.name_incorrect = s[Str::nom_fichier_incorrect];
    t.name_taken = s[Str::nom_deja_enregistre];
    t.delete_current = s[Str::supprimer_groupe_courant_refuse];
    t.reset_current = s[Str::initialiser_groupe_courant_refuse];
    t.reset_question = s[Str::initialiser_resultats];
    t.delete_question = s[Str::supprimer];
    return t;
}

// Both functions may be empty: without group_changed nothing runs after a chooser closes, and
// without password_ok the management window is refused.
GroupDesk::GroupDesk(AppContext context, MainWindowHost& host, PupilDesk& pupils,
    std::function<void()> group_changed, std::function<bool()> password_ok, QObject* parent)
    : QObject(parent)
    , ctx_(context)
    , host_(host)
    , pupils_(pupils)
    , group_changed_(std::move(group_changed))
    , password_ok_(std::move(password_ok))
    , texts_(group_texts(context.strings))
{
}

bool GroupDesk::end_pupil_work()
{
    // Saving comes before the release, because the flag is released with the pupil name and group
    // file still held in the state. If the save cannot be made, the flag is kept and the pupil
    // stays current.
    if (!pupils_.save_if_dirty())
        return false;
    pupils_.release_flag();
    return true;
}

void GroupDesk::back_to_new_pupil()
{
    PupilSession session = pupil_session(ctx_.state);
    // The record starts afresh, so no earlier pupil's figures are ever saved under
    // another name.
    reset_to_new_pupil(session, pupils_.texts());
    // The caption reads pupil_name from the state, so it has to follow the reset. A menu entry
    // that the host does not have is skipped.
    if (QAction* eleve = host_.menu_action(u"eleve"_s))
        eleve->setText(ctx_.strings[Str::eleve_deux_points] + ctx_.state.pupil_name);
    if (QAction* progression = host_.menu_action(u"progression"_s))
        progression->setEnabled(false);
}

void GroupDesk::choose_group(const QString& file_name)
{
    // The new group is set before the reset, because the pupil session is built from this field.
    // The former pupil's flag must already be gone by now: release_flag reads the same field and
    // would be given the new group with the old pupil. The choosers meet this by calling
    // end_pupil_work before they open.
    ctx_.state.group_file = file_name;
    back_to_new_pupil();
    if (QAction* groupe = host_.menu_action(u"groupe"_s))
        groupe->setText(ctx_.strings[Str::groupe_deux_points] + file_name);
    ctx_.state.group_library = has_group_library(ctx_.state.program_dir, file_name);
}

void GroupDesk::cancel_choice()
{
    back_to_new_pupil();
}

void GroupDesk::open_classes()
{
    if (!end_pupil_work())
        return;
    classes window(*this, list_group_files(ctx_.state.program_dir), host_.main_widget());
    window.exec();
    // Runs however the window was closed, since the result of exec() is not looked at.
    if (group_changed_)
        group_changed_();
}

void GroupDesk::open_changer_classe()
{
    if (!end_pupil_work())
        return;
    changer_classe window(*this, list_group_files(ctx_.state.program_dir), host_.main_widget());
    window.exec();
    if (group_changed_)
        group_changed_();
}

void GroupDesk::open_creer_groupe()
{
    // An empty password function counts as a wrong password, so the window does not open without a
    // check.
    if (!password_ok_ || !password_ok_()) {
        ctx_.services.prompter.inform(ctx_.strings[Str::mot_de_passe_incorrect], Icon::Exclamation);
        return;
    }
    // The group is remembered here and put back once the inner block has destroyed the window,
    // which undoes any change of group_file made in between.
    const QString group_at_open = ctx_.state.group_file;
    {
        creer_groupe window(*this, host_.main_widget());
        window.exec();
    }
    ctx_.state.group_file = group_at_open;
}

void GroupDesk::export_group()
{
    const InterfaceStrings& s = ctx_.strings;
    const QString file_name = group_name_of(ctx_.state.group_file) + u".xls"_s;
    // No is given as the default answer. Anything but Yes returns before the group is read, and
    // the pupil's work goes on untouched.
    if (ctx_.services.prompter.ask(Message {
            s[Str::export_question] + file_name, {}, Buttons::YesNo, Icon::Question, Answer::No})
        != Answer::Yes)
        return;
    const GroupFile group(files::resolve(ctx_.state.program_dir, ctx_.state.group_file));
    const std::optional<QList<PupilRecord>> records = group.read_all();
    // One header serves the text export and the workbook, so both tables get the same titles: four
    // in the first list, fourteen in the second.
    const ExportHeader header {
        {s[Str::nom_deux_points], s[Str::vitesse], s[Str::comprehension], s[Str::efficacite]},
        {s[Str::closure], s[Str::reconstitution], s[Str::mots_outils], s[Str::mots_eclairs],
            s[Str::phrase_melangee], s[Str::phrase_incomplete], s[Str::phrase_sans_espaces],
            s[Str::lecture_rapide], s[Str::mots_identiques], s[Str::intrus],
            s[Str::ordre_alphabetique], s[Str::memory], s[Str::texte_melange],
            s[Str::texte_a_corriger]}};
    // Without records neither file is written and pupil_count keeps its value, but the pupil's
    // work is still ended below.
    if (!records) {
        ctx_.services.prompter.inform(
            u"Le fichier du groupe ne peut pas être lu : rien n'a été exporté."_s,
            Icon::Exclamation);
    } else {
        // The text export, then the same table as a spreadsheet beside it; each failure
        // is told, and each old file stays whole.
        QString error;
        if (!write_export(files::resolve(ctx_.state.program_dir, file_name),
                export_bytes(header, *records), &error)) {
            ctx_.services.prompter.inform(error
                    + u" L'export précédent est resté tel qu'il était (un tableur l'a "
                      u"peut-être ouvert)."_s,
                Icon::Exclamation);
        }
        const QString book_name = group_name_of(ctx_.state.group_file) + u".xlsx"_s;
        // The workbook is tried even when the text export has failed, and has its own message.
        if (!write_workbook(files::resolve(ctx_.state.program_dir, book_name), header, *records,
                group_name_of(ctx_.state.group_file), &error)) {
            ctx_.services.prompter.inform(error + u" ("_s + book_name
                    + u") Le classeur précédent est resté tel qu'il était."_s,
                Icon::Exclamation);
        }
        // The count is brought into the 16-bit range before the cast: 40000 is stored as 32767,
        // where a bare cast would wrap it to -25536.
        ctx_.state.pupil_count = static_cast<std::int16_t>(std::clamp(group.count(), 0, 32767));
    }
    // The current pupil's work ends after the export, so unsaved results are not in it.
    end_current_pupil();
}

bool GroupDesk::end_current_pupil()
{
    if (!end_pupil_work())
        return false;
    back_to_new_pupil();
    // The tutor is switched on only in mode 0; in other modes its state is left alone.
    if (ctx_.state.instructions_mode == 0)
        host_.set_tutor_on(true);
    return true;
}

void GroupDesk::show_group_results()
{
    // When the save cannot be made the results stay closed, and the pupil and the unsaved record
    // remain current.
    if (!end_current_pupil())
        return;
    resultats_groupe window(ctx_, host_.main_widget());
    window.exec();
}

} // namespace dorvel
