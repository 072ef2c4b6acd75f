#pragma once
// The groups of the program directory: each group is a file "<name>.lec" of pupil
// records (group_file.h). Creating a group (empty, or with the names of another group),
// deleting one and setting its results back to zero, with the in-use flags as the guard:
// a group whose pupils work at another station is neither deleted nor reset.
//
// Flags: every entry of "flags/" that is a stale flag (nobody holds its lock) is deleted
// first; a flag whose lock cannot be taken belongs to a working pupil and stays. The
// group's flags are the entries whose name ends with the group's part of a flag name
// (pupil_flags.h), so "^anne.cm1.flg" belongs to "cm1.lec".

#include "platform/prompter.h"
#include "pupils/group_file.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace dorvel {

inline constexpr int group_name_max_length = 8;

// The texts the group rules show, from the interface texts.
struct GroupTexts {
    QString name_prompt;     // "nom du groupe" LF CR "8 caractères maximum"
    QString name_incorrect;  // "Nom de fichier incorrect!"
    QString name_taken;      // "ce nom est déjà enregistré !"
    QString delete_current;  // "Vous ne pouvez pas supprimer le groupe courant!"
    QString reset_current;   // "Vous ne pouvez pas initialiser les résultats du groupe courant!"
    QString reset_question;  // "initialiser résultats"
    QString delete_question; // "Supprimer"
    QString pupils_working = QStringLiteral("élève(s) entrain de travailler! ");
    QString there_are = QStringLiteral("Il y a");
    QString delete_impossible = QStringLiteral("Suppression impossible!");
    QString reset_working = QStringLiteral("Elève(s) entrain de travailler! ");
    QString group_busy = QStringLiteral(
        "Le groupe est occupé par un autre poste : rien n'a été changé, réessayez dans un "
        "instant.");
    QString reset_failed = QStringLiteral(
        "Les résultats du groupe n'ont pas pu être remis à zéro : le fichier du groupe est "
        "resté tel qu'il était.");
    QString flags_unreadable = QStringLiteral(
        "Le dossier des élèves au travail (flags) ne peut pas être lu : rien n'a été changé.");
};

// A typed group name: its first 8 characters, refused when they hold ".", a folder
// separator, ":", "*", "?", '"', "<", ">", "|", a control character, a character
// Windows-1252 cannot hold, or start or end with a space. Empty optional when refused;
// typed empty gives an empty name.
std::optional<QString> group_name_from(const QString& typed);

// Whether a file of the list bears that name, letter case ignored.
bool group_listed(const QStringList& group_files, const QString& file_name);

// The group files of the program directory ("*.lec" in any letter case), sorted.
QStringList list_group_files(const QString& program_dir);

enum class GroupResult {
    done,
    cancelled, // an empty name, or "No"
    refused,   // the rule's message was shown
    failed,    // a file could not be written: the message says which and why
};

// "Gestion des groupes": asks the name, refuses a bad or taken one, creates the group
// file with exclusive creation (an existing file is never opened, let alone overwritten)
// and, with a source group, writes into it the names of the source's pupils in order,
// every figure 0.
GroupResult create_group(const QString& program_dir, const QString& source_file,
    const GroupTexts& texts, Prompter& prompter);

// Deletes every stale flag of "flags/" and counts the flags of the group that are still
// there (their pupils work). Empty when the folder cannot be read.
std::optional<int> clear_stale_flags_and_count(
    const QString& program_dir, const QString& group_file);

// "Supprimer": refused for the current group and while pupils of the group work; asks,
// counts the working pupils again after "Yes", then deletes the group file and its
// progression file.
GroupResult delete_group(const QString& program_dir, const QString& group_file,
    const QString& current_group, const GroupTexts& texts, Prompter& prompter);

// "initialiser résultats": refused as deleting is; asks, counts again after "Yes", then
// rewrites the group with its names only under the group's lock (one rename, so a crash
// leaves the old group or the new one) and deletes its progression file. The group file
// is left untouched when any step before the rewrite fails.
GroupResult reset_group(const QString& program_dir, const QString& group_file,
    const QString& current_group, const GroupTexts& texts, Prompter& prompter,
    const LockRetry& retry = {});

} // namespace dorvel
