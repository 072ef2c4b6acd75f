#pragma once
// The word list offered to a pupil who is stuck on a word (the window aide_exo): which
// words it shows, where it stands, and the word it gives back. Used by the exercises where
// a covered word is typed back (the cloze, the reconstruction).

#include <QString>
#include <QStringList>

namespace dorvel {

// The window holds ten word labels; words past the tenth are not shown.
inline constexpr int hint_word_labels = 10;

struct WordListHint {
    QStringList words;    // in the order shown
    QString message;      // empty: the window's own message
    int top_twips = -1;   // the window's top from the top of the exercise window; -1: centred
    int height_twips = 0; // 0: the window's own height
};

// A word as its label shows it: with a space on each side.
QString hint_label_text(const QString& word);

// The word a clicked label gives back: its text without the surrounding spaces.
QString hint_label_word(const QString& label_text);

} // namespace dorvel
