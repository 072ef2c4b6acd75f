#include "text/read_aloud.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

qsizetype shown_offset(const QString& stored, qsizetype stored_offset)
{
    const qsizetype end = std::clamp<qsizetype>(stored_offset, 0, stored.size());
    qsizetype shown = 0;
    for (qsizetype i = 0; i < end; ++i) {
        // The LF of a CR LF is the line break the CR already gave.
        if (stored[i] == u'\n' && i > 0 && stored[i - 1] == u'\r')
            continue;
        ++shown;
    }
    // Inside a CR LF: the place of its line break.
    if (end > 0 && end < stored.size() && stored[end - 1] == u'\r' && stored[end] == u'\n')
        --shown;
    return shown;
}

TextSpan shown_span(const QString& stored, TextSpan stored_span)
{
    const qsizetype start = shown_offset(stored, stored_span.start);
    const qsizetype end = shown_offset(stored, stored_span.start + stored_span.length);
    return {start, std::max<qsizetype>(0, end - start)};
}

QString joined_for_speech(const QStringList& parts)
{
    QString spoken;
    for (const QString& raw : parts) {
        const QString part = raw.simplified();
        if (part.isEmpty())
            continue;
        if (!spoken.isEmpty())
            spoken += u' ';
        spoken += part;
        if (!QStringView(u".!?:;…").contains(part.back()))
            spoken += u'.';
    }
    return spoken;
}

ReadAloud::ReadAloud(Speaker& speaker, QObject* parent)
    : QObject(parent)
    , speaker_(&speaker)
{
    connect(&speaker, &Speaker::word_started, this, &ReadAloud::on_word);
    connect(&speaker, &Speaker::speaking_changed, this, &ReadAloud::on_speaking);
    // An engine that goes away in the middle of a text ends the reading.
    connect(&speaker, &Speaker::availability_changed, this, [this]() {
        if (reading_ && speaker_->availability() != Speaker::Availability::ready)
            finish();
    });
}

void ReadAloud::toggle(const QString& stored)
{
    if (reading_) {
        stop();
        return;
    }
    if (speaker_ == nullptr || speaker_->availability() != Speaker::Availability::ready
        || spoken_words(stored).isEmpty())
        return;
    text_ = stored;
    reading_ = true;
    started_ = false;
    speaker_->speak(text_, true);
}

void ReadAloud::stop()
{
    if (!reading_)
        return;
    if (speaker_ != nullptr)
        speaker_->stop(); // which may end the reading already, through speaking_changed
    if (reading_)
        finish();
}

void ReadAloud::on_word(qsizetype start, qsizetype length)
{
    // A word of another text (a window's button spoke meanwhile) is not ours.
    if (!reading_ || start < 0 || length <= 0 || start + length > text_.size())
        return;
    Q_EMIT word_reached({start, length});
}

void ReadAloud::on_speaking(bool speaking)
{
    if (!reading_)
        return;
    if (speaking)
        started_ = true;
    else if (started_)
        finish();
}

void ReadAloud::finish()
{
    reading_ = false;
    started_ = false;
    Q_EMIT ended();
}

} // namespace dorvel
