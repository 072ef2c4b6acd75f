/*
 * Pads a word with one space on each side for its label, and strips every leading and trailing
 * space when the label is read back.
 */
#include "exercises/hints/word_list_hint.h"

namespace dorvel {

QString hint_label_text(const QString& word)
{
    return QLatin1Char(' ') + word + QLatin1Char(' ');
}

QString hint_label_word(const QString& label_text)
{
    qsizetype from = 0;
    qsizetype to = label_text.size();
    while (from < to && label_text.at(from) == u' ')
        ++from;
    while (to > from && label_text.at(to - 1) == u' ')
        --to;
    return label_text.mid(from, to - from);
}

} // namespace dorvel
