#include "platform/speaker.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

bool is_word_character(QChar c)
{
    return c.isLetterOrNumber() || c == u'\'' || c == u'\u2019' || c == u'-';
}

} // namespace

QList<TextSpan> spoken_words(QStringView text)
{
    QList<TextSpan> words;
    qsizetype i = 0;
    while (i < text.size()) {
        if (!is_word_character(text[i]) || !text[i].isLetterOrNumber()) {
            // A word starts with a letter or a digit: a hyphen of dialogue or a lone
            // apostrophe is punctuation.
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && is_word_character(text[i]))
            ++i;
        qsizetype end = i;
        // "arbre-" at a line's end, "chat'": the trailing marks are not spoken.
        while (end > start && !text[end - 1].isLetterOrNumber())
            --end;
        words.append({start, end - start});
    }
    return words;
}

QString unavailable_reason(Speaker::Availability availability)
{
    switch (availability) {
    case Speaker::Availability::ready:
        return {};
    case Speaker::Availability::searching:
        return u"La lecture à voix haute se prépare : la voix de synthèse démarre."_s;
    case Speaker::Availability::no_engine:
        return u"La lecture à voix haute n'est pas possible : aucune synthèse vocale n'est "
               u"installée sur cet ordinateur."_s;
    case Speaker::Availability::no_french_voice:
        return u"La lecture à voix haute n'est pas possible : la synthèse vocale de cet "
               u"ordinateur n'a pas de voix française."_s;
    }
    return {};
}

Speaker& speaker_or_silent(Speaker* speaker)
{
    static SilentSpeaker silent;
    return speaker != nullptr ? *speaker : silent;
}

} // namespace dorvel
