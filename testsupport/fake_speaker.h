#pragma once
// A speaker without sound for the tests: it keeps what it was asked to say, in order, and
// the test says when it reaches each word and when it is done.

#include "platform/speaker.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace dorvel::test {

class FakeSpeaker : public Speaker {
    Q_OBJECT

public:
    struct Utterance {
        QString text;
        bool follow_words = false;

        bool operator==(const Utterance&) const = default;
    };

    explicit FakeSpeaker(Availability availability = Availability::ready)
        : availability_(availability)
    {
    }

    Availability availability() const override { return availability_; }
    void speak(const QString& text, bool follow_words) override;
    void stop() override;
    bool speaking() const override { return speaking_; }
    QStringList voices() const override;
    void set_voice(const QString& name) override { voice = name; }
    void set_rate(double value) override { rate = value; }

    // The engine starts, goes away, or is found without a French voice.
    void set_availability(Availability availability);
    // Speaks the next word of the current text (word_started with its place in the text);
    // past the last word, the text is over. False when nothing is being spoken.
    bool say_next_word();
    // Says every word left and ends.
    void say_to_the_end();

    QList<Utterance> spoken; // what was asked, in order
    int stops = 0;           // stop() calls
    QString voice;
    double rate = 0;
    QStringList french_voices
        = {QStringLiteral("French (France)"), QStringLiteral("French (France)+Annie")};

private:
    void end();

    Availability availability_;
    bool speaking_ = false;
    QList<TextSpan> words_;
    qsizetype next_ = 0;
};

} // namespace dorvel::test
