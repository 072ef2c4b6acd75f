#pragma once
// What happens to every text that becomes current (start text, opened, library or saved
// text): reading it with its messages, the spacing, sentence and token pipeline, the
// refusal of a text without a sentence, and the group's own library of texts.

#include "platform/prompter.h"
#include "shell/common/interface_strings.h"
#include "shell/common/program_state.h"

#include <QString>

namespace dorvel {

// Font size of the displayed text, chosen on the stored text (CR LF counted as two
// characters), never on what a widget holds.
inline constexpr qsizetype long_text_characters = 600;
int display_font_size(const QString& text_content);

// The text as a text box shows it: CR LF (and a lone CR) become one line break.
QString display_form(const QString& text);

// Reads a text file into text_content (emptied first) and shows the message that goes
// with what was found: too long (nothing read), short (read after the warning) or
// unreadable (silent for the missing start text "intro.txt"). True when a text was read.
bool read_current_text(
    const QString& path, ProgramState& state, const InterfaceStrings& strings, Prompter& prompter);

// The pipeline: normalise_spacing, then count_sentences (its message shown when the text
// has no sentence), then build_token_list, all into state. Returns the normalised text,
// which becomes the displayed text.
QString run_text_pipeline(
    const QString& text, ProgramState& state, const InterfaceStrings& strings, Prompter& prompter);

struct TextChange {
    bool accepted = false;
    QString display_text; // what the text box shows now (CR LF kept)
};

// Makes state.text_content current through the pipeline. A text without a sentence is
// refused: the previous displayed text comes back as text_content, with its sentence
// count and a token list rebuilt from it, so the counts describe what is shown.
TextChange make_text_current(const QString& previous_display, ProgramState& state,
    const InterfaceStrings& strings, Prompter& prompter);

// The group's name: group_file without its last 4 characters (".lec").
QString group_name_of(const QString& group_file);

// Sets group_library: 1 when a folder named after the group exists in program_dir
// (whatever its letter case). A group name that is empty or not a plain file name never
// names a library, so the library can only be a folder of the program directory.
void find_group_library(ProgramState& state);

// Where the library lists its texts: program_dir, or the group's own folder (ending "/").
QString library_folder(const ProgramState& state);

// "Bibliothèque", followed by ": " and the group name when the group has its library.
QString library_caption(const ProgramState& state, const InterfaceStrings& strings);

} // namespace dorvel
