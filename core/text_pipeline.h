#pragma once
// What happens to every text that becomes current (start text, opened, library or saved
// text): reading it with its messages, the spacing, sentence and token pipeline, the
// refusal of a text without a sentence.

#include "core/interface_strings.h"
#include "core/program_state.h"
#include "platform/prompter.h"

#include <QString>

namespace dorvel {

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

} // namespace dorvel
