#pragma once
// Who the current pupil is: choosing a pupil from the group's list (which takes the
// pupil's in-use flag), adding and deleting pupils, printing the list with the pupil
// codes, and saving the current pupil's results with the questions that go with it.
//
// The rules work on the fields of the program state they are handed (PupilSession) and
// ask their questions through the Prompter; the windows only turn clicks into calls.

#include "platform/char_printer.h"
#include "platform/prompter.h"
#include "pupils/group_file.h"
#include "pupils/pupil_flags.h"
#include "pupils/pupil_record.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace dorvel {

// The texts these rules show. The first group comes from the interface texts; the others
// are the rules' own.
struct PupilTexts {
    QString nouveau;         // "nouveau": no pupil chosen
    QString save_question;   // "Veux-tu enregistrer tes résultats ?"
    QString name_prompt;     // "nom de l'élève:"
    QString name_taken;      // "ce nom est déjà enregistré !"
    QString pupil_code;      // "Code élève: "
    QString code_wrong;      // "Code incorrect! Encore "
    QString tries;           // " essai(s)"
    QString saved;           // "Tes résultats sont enregistrés!"
    QString password_wrong;  // "Mot de passe incorrect!"
    QString delete_question; // "Voulez-vous vraiment supprimer les résultats de:"
    QString group_of;        // "Elèves du groupe "

    QString in_use = QStringLiteral("Cet élève est entrain de travailler! \r");
    QString group_busy = QStringLiteral(
        "Le groupe est occupé par un autre poste, réessaie dans un instant. Tes résultats sont "
        "gardés.");
    QString group_unwritable = QStringLiteral(
        "Le fichier du groupe ne peut pas être écrit. Tes résultats sont gardés : préviens ton "
        "professeur.");
    QString group_unreadable = QStringLiteral("Le fichier du groupe ne peut pas être lu.");
    QString list_busy = QStringLiteral(
        "Le groupe est occupé par un autre poste : rien n'a été changé, réessayez dans un "
        "instant.");
    QString list_unwritable
        = QStringLiteral("Le fichier du groupe ne peut pas être écrit : rien n'a été changé.");
    QString group_full
        = QStringLiteral("Le groupe est complet (32767 élèves au plus) : rien n'a été changé.");
    QString group_too_large = QStringLiteral(
        "Le fichier du groupe est trop grand pour être un groupe (plus de 32767 élèves) : il "
        "n'est pas lu. Préviens ton professeur.");
    QString group_not_a_file = QStringLiteral(
        "Le fichier du groupe n'est pas un fichier ordinaire (c'est un lien, un tube ou un "
        "dossier) : il n'est pas lu. Préviens ton professeur.");
    QString group_torn = QStringLiteral(
        "Le fichier du groupe n'a pas pu être écrit en entier (le disque est peut-être plein) : "
        "il se termine par un élève incomplet. Préviens ton professeur.");
    QString name_unsafe = QStringLiteral(
        "Ce nom ne peut pas être enregistré : il ne doit contenir aucun des signes / \\ : * ? "
        "\" < > | ni deux points qui se suivent (..), ni commencer par = + - ou @.");
    QString name_reserved = QStringLiteral("Ce nom est réservé : choisis un autre nom.");
    QString name_unencodable = QStringLiteral(
        "Ce nom contient une lettre que le programme ne sait pas enregistrer : choisis un autre "
        "nom.");
    QString name_gone = QStringLiteral(
        "Cet élève n'est plus dans le groupe (il a été supprimé à un autre poste).");
    QString progression_failed = QStringLiteral(
        "Le point de progression n'a pas pu être ajouté au fichier de progression du groupe.");
};

// The fields of the program state that choosing and saving pupils read and change.
struct PupilSession {
    const QString& program_dir; // ends with "/"
    const QString& group_file;
    QString& pupil_name; // texts.nouveau while no pupil is chosen
    PupilRecord& pupil;
    std::int32_t& pupil_record_no;
    std::int32_t& pupil_count;
    bool& results_dirty;
    std::int16_t& exercises_done;
    bool& advice_suppressed;
    FlagHolder flag;
    std::int16_t results_saving_protected;
    std::int32_t site_number;
    const QString& site_name;
    std::int16_t readability; // of the current text
    LockRetry retry = {};     // waits for another station's lock on the group's files
};

// What the rules need from the windows around them.
struct PupilPrompts {
    Prompter& prompter;
    // The teacher password window with that caption; what was typed, empty when the
    // window was closed another way than with its button.
    std::function<QString(const QString& caption)> password_window;
    // The teacher password asked and checked; false when wrong.
    std::function<bool()> teacher_password_ok;
    // Shows (true) and hides (false) the note "mise à jour des fichiers..." around the
    // write of a pupil's record; may be empty.
    std::function<void(bool shown)> writing_note;
};

QString group_file_path(const PupilSession& session);

// pupil_count for a list of names: their number.
std::int32_t names_counted(const QStringList& names);

// The pupil code: the sum of the Windows-1252 codes of the text formed by the name (cut
// and padded to 20), group_file and the site number as text with its sign space, minus
// the code of its first character, plus the code of the site name's last character. A
// character the code page cannot hold counts as "?".
std::int32_t pupil_code(const QString& pupil_name, const QString& group_file,
    std::int32_t site_number, const QString& site_name);

// A typed pupil name, judged before it is stored. A name becomes part of a flag's file
// name and of the spreadsheet export, so some characters and starts are refused.
enum class NameCheck {
    ok,
    empty,       // nothing but spaces
    unsafe,      // / \ : * ? " < > |, "..", a control character, or a start of = + - @
    reserved,    // "nouveau", the name of no pupil
    unencodable, // a character Windows-1252 cannot hold
};
NameCheck check_typed_pupil_name(const QString& typed, const QString& nouveau);

// The numeric value a pupil typed for a code: an optional sign and digits, spaces around
// them ignored; empty for anything else.
std::optional<qint64> typed_number(const QString& typed);

// How save_results ended. The command that asked for the save goes on after declined,
// saved and code_refused; after unnamed and failed the results are still in memory,
// results_dirty stays set and the command stops, so the results are offered again.
enum class SaveOutcome {
    declined,     // "No": results_dirty cleared, nothing written
    saved,        // written (and the progression point appended)
    code_refused, // three wrong pupil codes: nothing written, the results are dropped
    unnamed,      // no name given at the naming prompt: nothing written
    failed,       // the group file was busy or could not be written: nothing written
};
inline bool command_may_go_on(SaveOutcome outcome)
{
    return outcome == SaveOutcome::declined || outcome == SaveOutcome::saved
        || outcome == SaveOutcome::code_refused;
}

// Asks whether to save and writes the in-memory record over the pupil's record (a pupil
// named at the prompt is appended). The pupil's flag is released once the record is
// written, so no other station can take the pupil while the questions are open; it is
// released too when the save is declined or refused, and kept when the write failed
// (the pupil goes on working).
SaveOutcome save_results(PupilSession& session, const PupilTexts& texts, PupilPrompts& prompts);

// "nouveau": no flag, the record reset, nothing dirty, no exercise behind the figures.
void reset_to_new_pupil(PupilSession& session, const PupilTexts& texts);

// Before a pupil list shows: saves when results_dirty is set, releases the flag, goes back
// to "nouveau" and lists the group's names (pupil_count becomes their number). Empty when
// the save could not be made: the current pupil stays and the list does not open. Empty
// too, after a message, when the group file is too large to be a group or is not a regular
// file: it is not read.
std::optional<QStringList> open_pupil_list(
    PupilSession& session, const PupilTexts& texts, PupilPrompts& prompts);

enum class ChooseOutcome {
    chosen,
    in_use,      // another station works with that pupil: the pupil stays "nouveau"
    flag_failed, // the flag could not be written: the pupil stays "nouveau"
    vanished,    // the name is no longer in the group file: the list should be refreshed
    file_error,
};

// Takes the pupil's flag and makes the pupil current: the record loaded, the current
// text's readability folded into slot 15, advice allowed again.
ChooseOutcome choose_pupil(
    PupilSession& session, const PupilTexts& texts, Prompter& prompter, const QString& name);

enum class ListChange {
    done,
    cancelled, // an empty answer, or the teacher password was wrong
    refused,   // a name that cannot be stored, or already in the group
    in_use,    // another station works with that pupil
    not_found, // deleted meanwhile at another station
    failed,    // the group file was busy or could not be written
};

struct AddedPupil {
    ListChange outcome = ListChange::cancelled;
    QString name; // padded to 20 when added
    // The group as this change left it, from the one read it made of the group (the
    // added record last); empty when it did not read the group.
    std::optional<GroupRecords> group;
};

// "Ajouter": asks the name and appends a new record with every figure 0 (the current
// pupil's record is left alone); pupil_count follows the group file, read once for the
// check of the name. With protected saving, shows the new pupil's code.
AddedPupil add_pupil(PupilSession& session, const PupilTexts& texts, PupilPrompts& prompts);

// "Supprimer": teacher password, the pupil's flag checked (a missing flag is not
// created), the question, then the record removed. A flag taken over for the check is
// deleted afterwards, whatever the answer. pupil_count follows the group file. When the
// removal was tried, group_after (when given) receives the group as it left it, from the
// read the removal made under its lock.
ListChange delete_pupil(PupilSession& session, const PupilTexts& texts, PupilPrompts& prompts,
    const QString& name, std::optional<GroupRecords>* group_after = nullptr);

// The list with the codes: a rule, the heading in 8 points, a rule, then from row 6 one
// line per name in the given order, "name (code )"; a new page when the names pass the
// page's foot.
void print_pupil_list(CharPrinter& printer, const QStringList& names, const QString& group_file,
    std::int32_t site_number, const QString& site_name, const PupilTexts& texts);

} // namespace dorvel
