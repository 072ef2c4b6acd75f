#pragma once
// The program-wide record every window of the main program reads and writes: only what is
// shared between windows or outlives one of them (what one run of an exercise needs lives
// in that exercise's run object). Created at start with every field zero, false or empty;
// lives until the program ends. Plain data: no behaviour, no globals; windows receive it
// through their context. A field that a settings file stores keeps the width of its
// record; a switch that never reaches a file is a bool.

#include "pupils/group_averages.h"
#include "pupils/pupil_flags.h"
#include "pupils/pupil_record.h"
#include "text/token_list.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace dorvel {

struct ProgramState : TextCounts {
    // Program directory, always ending in "/"; every data file is program_dir + name.
    QString program_dir;
    QString program_drive; // no drives on Linux: always empty
    // This station's own settings folder (poste.dat), never the shared program directory.
    QString station_dir;
    QString version_text; // "1.02.0015" for version 1.2.15
    QString text_language;

    // The current text.
    QString text_content; // as read from its file (CR LF kept)
    QString text_name;    // whole file name of the current text
    TokenList tokens;     // the token list of the current text

    // The current group and pupil.
    QString pupil_name; // "nouveau" while no pupil is chosen
    PupilRecord pupil;
    std::int32_t pupil_record_no = 0;
    QString group_file; // "inconnue.lec", relative to program_dir
    std::int32_t pupil_count = 0;
    bool results_dirty = false;   // an exercise result not yet saved into the group file
    GroupAverages group_averages; // of the current group, shown beside the pupil's results

    // The result of the exercise just finished.
    std::int16_t exercise_score = 0;
    std::int16_t exercise_percent = 0;
    std::int32_t exercise_speed = 0;
    std::int16_t exercises_done = 0;

    // Settings files and preferences.
    QString default_group;
    bool group_library = false; // the group has a library folder of its own
    QString library_choice;
    std::int16_t instructions_mode = 0;
    bool instructions_open = false;
    bool advice_suppressed = false;
    std::int16_t advised_exercise = 0;
    std::int16_t tutor_efficiency = 0;
    std::int16_t results_saving_protected = 0;
    std::int16_t text_modification_protected = 0;
    std::int16_t error_correction = 0;
    std::int16_t error_type = 0;
    std::int16_t two_pupils = 0;
    std::int16_t intrus_list = 0;
    std::int16_t identical_external_list = 0;

    // Teacher password: never kept itself. Check a typed one with teacher_password_accepts.
    std::int32_t password_code = 0; // the default's or an older pw.dat's code; 0 under a hash
    QByteArray password_hash;       // the Argon2id hash of pw.dat in force; empty when none
    QString typed_password;
    std::int32_t typed_password_code = 0;

    // Installation settings.
    std::int32_t site_number = 0;
    QString site_name;

    bool network_mode = false;
    bool dictionary_upper = false;
    std::int16_t launch_mode = 0;
    bool strip_popup_open = false;
    std::int16_t memory_mode = 0;
    std::int16_t memory_level = 0;
    std::int16_t memory_over = 0; // the end window of a game against the computer was shown

    // Where the last exercise began picking its words in the text, and its step.
    std::int16_t pick_start = 0;
    std::int16_t pick_step = 0;

    // Pupil in-use flag.
    std::shared_ptr<PupilFlag> held_flag; // the flag this station holds; null when none
    std::int32_t flag_file_no = 0;        // descriptor of the held flag's file, 0 when none
    bool flag_check_pending = false;

    // The word the pupil clicked in the word-list hint (aide_exo); empty when none.
    QString transfert;

    // Set when the program runs on a text named on its command line.
    bool command_line_mode = false;

    // The cards of the flash words and the memory games have a speaker button (the
    // station's voix.dat, set by the teacher in the "Voix" window).
    bool card_words_aloud = false;
};

} // namespace dorvel
