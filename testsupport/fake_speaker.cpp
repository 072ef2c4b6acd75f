/*
 * Plays the part of a speech engine one step at a time. speak queues the word spans, each
 * say_next_word call signals one of them, and end clears the state, whether the text ran out, was
 * stopped or lost its engine.
 */
#include "testsupport/fake_speaker.h"

namespace dorvel::test {

void FakeSpeaker::speak(const QString& text, bool follow_words)
{
    if (availability_ != Availability::ready)
        return;
    // Listeners hear false for the old text before true for the new one.
    if (speaking_)
        end();
    spoken.append({text, follow_words});
    words_ = follow_words ? spoken_words(text) : QList<TextSpan> {};
    next_ = 0;
    speaking_ = true;
    Q_EMIT speaking_changed(true);
}

void FakeSpeaker::stop()
{
    ++stops;
    if (speaking_)
        end();
}

QStringList FakeSpeaker::voices() const
{
    return availability_ == Availability::ready ? french_voices : QStringList {};
}

void FakeSpeaker::set_availability(Availability availability)
{
    availability_ = availability;
    if (availability != Availability::ready && speaking_)
        end();
    Q_EMIT availability_changed();
}

bool FakeSpeaker::say_next_word()
{
    if (!speaking_)
        return false;
    // The end takes a call of its own: two words need three calls, and a text spoken without
    // follow_words ends at the first.
    if (next_ >= words_.size()) {
        end();
        return true;
    }
    const TextSpan word = words_[next_++];
    Q_EMIT word_started(word.start, word.length);
    return true;
}

void FakeSpeaker::say_to_the_end()
{
    while (say_next_word()) { }
}

void FakeSpeaker::end()
{
    speaking_ = false;
    words_.clear();
    next_ = 0;
    Q_EMIT speaking_changed(false);
}

} // namespace dorvel::test
