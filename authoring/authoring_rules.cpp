/*
 * Implements text rules as free functions that keep no state. blank_run_at finds the run around a
 * double-clicked position, and picked_word reduces selected text to one word in a fixed order:
 * trailing blanks, quotes, punctuation position, apostrophe, cut. Each step there relies on
 * positions left by the one before.
 */
#include "authoring/authoring_rules.h"

#include "platform/cp1252.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring {

namespace {

bool is_blank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0xA0);
}

bool is_apostrophe(QChar c)
{
    return c == u'\'' || c == QChar(0x2019);
}

} // namespace

QString util_dir_of(const QString& executable_dir)
{
    return executable_dir.endsWith(u'/') ? executable_dir : executable_dir + u'/';
}

bool instructions_text_valid(QStringView text)
{
    return !text.isEmpty() && text != u"..." && text.size() > 4;
}

std::pair<qsizetype, qsizetype> blank_run_at(QStringView text, qsizetype pos)
{
    // Outside the text or on a blank, both ends equal pos, even when pos itself is out of range.
    if (pos < 0 || pos >= text.size() || is_blank(text[pos]))
        return {pos, pos};
    qsizetype start = pos;
    while (start > 0 && !is_blank(text[start - 1]))
        --start;
    qsizetype end = pos;
    while (end < text.size() && !is_blank(text[end]))
        ++end;
    return {start, end};
}

QString picked_word(QStringView selection)
{
    QString word = selection.toString();
    while (!word.isEmpty() && is_blank(word.back()))
        word.chop(1);
    // Quotes go before any position is taken, since removing them later would shift cut.
    word.remove(u'"');
    qsizetype cut = -1;
    for (const QChar mark : {u',', u'.', u';', u'!', u'?', u':'}) {
        const qsizetype at = word.indexOf(mark);
        // Each mark found overwrites cut, so the test order decides: "oui!?" gives 3 for "!", then
        // 4 for "?", leaving "oui!".
        if (at >= 0)
            cut = at;
    }
    const QString small = cp1252::to_lower(word);
    qsizetype apostrophe = -1;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (is_apostrophe(word[i])) {
            apostrophe = i;
            break;
        }
    }
    // "aujourd'hui", "quelqu'un": the apostrophe is inside the word, not an elision.
    const bool whole = (apostrophe == 7 && small.startsWith(u"aujourd"_s))
        || (apostrophe == 6 && small.startsWith(u"quelqu"_s));
    const bool elided = apostrophe >= 0 && !whole;
    if (elided) {
        word = word.mid(apostrophe + 1);
        // cut counted from the start of the longer text, so it no longer fits: "l'école," keeps
        // its comma.
        cut = -1;
    }
    if (cut >= 0)
        word.truncate(cut);
    return word.trimmed();
}

QString text_file_label(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.right(12);
}

} // namespace dorvel::authoring
