/*
 * Takes a text from its file into the program state and derives its sentence count and token list.
 * read_current_text has to succeed first, because make_text_current works on the content it leaves
 * in the state. make_text_current then runs the pipeline, which overwrites count and tokens, and
 * either keeps the result or puts the previous text back.
 */
#include "core/text_pipeline.h"

#include "text/text_file.h"
#include "text/token_list.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

bool read_current_text(
    const QString& path, ProgramState& state, const InterfaceStrings& strings, Prompter& prompter)
{
    // Cleared before the read, so each failing return leaves no text content; the sentence count
    // and tokens keep their earlier values.
    state.text_content.clear();
    const TextRead read = read_text_file(path);
    switch (read.status) {
    case TextReadStatus::too_long:
        prompter.inform(strings[Str::texte_trop_long]);
        return false;
    case TextReadStatus::ok_short:
        // A short text only draws a warning and is still loaded.
        prompter.inform(strings[Str::texte_tres_court]);
        break;
    case TextReadStatus::ok:
        break;
    case TextReadStatus::not_text:
        prompter.inform(not_text_message(read.bad_byte));
        return false;
    case TextReadStatus::unreadable:
        // A start text that cannot be read fails without a message.
        if (!is_start_text_name(path))
            prompter.inform(u"Erreur lors d'une tentative d'ouverture de fichier."_s);
        return false;
    }
    state.text_content = read.content;
    // An empty file reads as nothing: there is no text to make current.
    return !state.text_content.isEmpty();
}

QString run_text_pipeline(
    const QString& text, ProgramState& state, const InterfaceStrings& strings, Prompter& prompter)
{
    const QString normalised = normalise_spacing(text);
    const SentenceCount sentences = count_sentences(normalised);
    // Stored before the token list is built, since build_token_list receives the state as well.
    state.sentence_count = sentences.count;
    switch (sentences.problem) {
    case SentenceProblem::no_punctuation:
        prompter.inform(strings[Str::ponctuation_absente]);
        break;
    case SentenceProblem::no_sentence:
        prompter.inform(strings[Str::texte_incorrect]);
        break;
    case SentenceProblem::none:
        break;
    }
    build_token_list(normalised, state.tokens, state);
    return normalised;
}

TextChange make_text_current(const QString& previous_display, ProgramState& state,
    const InterfaceStrings& strings, Prompter& prompter)
{
    const std::int16_t previous_sentences = state.sentence_count;
    TextChange change;
    change.display_text = run_text_pipeline(state.text_content, state, strings, prompter);
    // The count alone decides, whatever message the pipeline showed.
    if (state.sentence_count > 0) {
        change.accepted = true;
        return change;
    }
    // The sentence count goes back with the text: exercises that need two sentences
    // read it, and the readability of the rebuilt list depends on it.
    change.display_text = previous_display;
    state.text_content = previous_display;
    state.sentence_count = previous_sentences;
    // Rebuilt directly, not through run_text_pipeline, so the sentence check shows no second
    // message.
    build_token_list(previous_display, state.tokens, state);
    return change;
}

} // namespace dorvel
