#pragma once
// The preferences window's rules: what its controls show, the check of the external
// odd-one-out lists, and "OK", which applies the controls to the program state and writes
// the four settings files (see settings_files.h for their bytes).
//
// "OK" after a change needs the teacher password. A right password sets every preference
// field from the form, both protections and the error type included, then writes
// passe.dat, consigne.dat, traduc.dat and defaut.dat in that order; each is replaced whole
// (a crash leaves the old file or the new one), and a file that cannot be written is named
// with its reason while the others are still written. A wrong password applies and writes
// nothing; "OK" with nothing changed asks nothing and writes nothing.

#include "core/program_state.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace dorvel {

// What the controls of the preferences window hold.
struct PreferenceForm {
    std::int16_t results_saving_protected = 0;
    std::int16_t text_modification_protected = 0;
    std::int16_t error_correction = 0;
    std::int16_t error_type = 0; // 0 anagrams, 1 one or two wrong letters
    std::int16_t two_pupils = 0;
    std::int16_t intrus_list = 1; // 1 internal, 2 3 4 external lists A B C
    std::int16_t instructions_mode = 0;
    std::int16_t identical_external_list = 0;
    QString default_group;

    bool operator==(const PreferenceForm&) const = default;
};

// The form as the window shows it on opening: the fields of the state (an intrus_list
// outside 1..4 shows the internal list).
PreferenceForm preference_form(const ProgramState& state);

// Every preference field from the form; the default group only when the form names one.
void apply_preference_form(const PreferenceForm& form, ProgramState& state);

// Writes the four files from the state, each in turn; one French line per file that could
// not be written, naming it and saying why. Empty when all four were written.
QStringList write_preference_files(const QString& program_dir, const ProgramState& state);

// "liste externe A" to "C": the list file of the option (2 "listea.itr", 3 "listeb.itr",
// 4 "listec.itr"), in any letter case.
QString external_list_name(std::int16_t intrus_list);
// Whether that list can be opened in the program directory.
bool external_list_present(const QString& program_dir, std::int16_t intrus_list);

enum class PreferencesOutcome {
    unchanged,      // nothing was changed: nothing asked, nothing written
    wrong_password, // nothing applied, nothing written
    saved,          // applied; failures lists the files that could not be written
};

struct PreferencesSave {
    PreferencesOutcome outcome = PreferencesOutcome::unchanged;
    QStringList failures;
};

// "OK": changed tells whether the password prompt shows; password_ok is the teacher
// password check of what was typed (asked only after a change).
PreferencesSave save_preferences(const QString& program_dir, bool changed,
    const PreferenceForm& form, bool password_ok, ProgramState& state);

} // namespace dorvel
