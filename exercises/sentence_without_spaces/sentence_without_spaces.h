#pragma once
// The rules of the sentence without spaces (exercise 7): the sentences of the text (a line
// end also ends one), those that suit (4 words or more), the sentence shown without its
// spaces and commas, the pupil's editing (only spaces go in and out), the correction and
// the score. The window (ui/wespaces.h) turns clicks and keys into these calls.

#include <QString>
#include <QStringList>

namespace dorvel {

inline constexpr int spaces_min_words = 4;

// The sentences: a sentence ends at ".", "?", "!", ";" and at a carriage return, which stays
// as its last character; line feeds are dropped and leading spaces removed; a segment of one
// character or less is none; a segment that begins with a small letter is joined, with one
// space, to the sentence before it when that one ends with a mark or a carriage return. The
// first segment stands alone.
QStringList spaces_sentences(const QString& text);

// Whether a sentence suits: 4 words or more.
bool suits_spaces(const QString& sentence);

// What the box shows: the sentence without its spaces, its commas and its carriage return.
QString without_spaces(const QString& sentence);

// The last character the correction draws after the words: the sentence's last, none for a
// carriage return.
QString spaces_last_char(const QString& sentence);

// The pupil's text and the caret after an edit.
struct SpacedText {
    QString text;
    qsizetype caret = 0;
    friend bool operator==(const SpacedText&, const SpacedText&) = default;
};

// A click before character p: a space there is removed, otherwise one is inserted; the
// caret then stands one place right of p.
SpacedText click_at(const QString& text, qsizetype p);
// The space bar: a space at the caret, the caret past it.
SpacedText insert_space(const QString& text, qsizetype caret);
// Backspace: the space just before the caret goes, the caret where it was; anything else
// stays.
SpacedText remove_space_before(const QString& text, qsizetype caret);

// The correction of the pupil's text against the sentence.
struct SpacesCorrection {
    QStringList pupil_words;
    QList<bool> right; // each pupil word is one of the sentence's words, wherever it stands
    QStringList true_words;
    int right_count = 0;
    int score = 0; // right / words x 10, nearest with halves to even, at most 10
};
SpacesCorrection correct_spaces(const QString& sentence, const QString& pupil_text);

} // namespace dorvel
