#pragma once
// Reading aloud, seen from the program: a speaker speaks one text at a time, tells which
// word of it it is speaking and when it stops. The station's speech engine is one back end
// (QtSpeaker, platform/ui/qt_speaker.h), a scripted one stands in for it in the tests, so
// no test needs a sound card.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace dorvel {

// A part of a text: its first character and its length.
struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;

    bool operator==(const TextSpan&) const = default;
};

// The words of a text as a speaker reads them one after another: the runs of letters,
// digits, apostrophes and hyphens ("l'école", "arc-en-ciel" are one word each, so the
// elision is spoken as it is written); punctuation and spaces between them are not words.
QList<TextSpan> spoken_words(QStringView text);

class Speaker : public QObject {
    Q_OBJECT

public:
    enum class Availability {
        searching,       // the engine is being started (never waited for)
        ready,           // a French voice is there
        no_engine,       // no speech engine on this station
        no_french_voice, // an engine without a French voice
    };

    using QObject::QObject;

    virtual Availability availability() const = 0;
    // Speaks the text, in place of whatever was being spoken (which ends first, with
    // speaking_changed(false)). With follow_words the speaker
    // says each word it reaches (word_started, offsets in text); without, it speaks the text
    // as one sentence. Does nothing while the speaker is not ready.
    virtual void speak(const QString& text, bool follow_words) = 0;
    virtual void stop() = 0;
    virtual bool speaking() const = 0;

    // The French voices the engine offers, by name; empty while it has none.
    virtual QStringList voices() const = 0;
    // The voice (one of voices(); any other name keeps the engine's French default) and the
    // rate, from -1 (slowest) to 1 (fastest), 0 the engine's own.
    virtual void set_voice(const QString& name) = 0;
    virtual void set_rate(double rate) = 0;

Q_SIGNALS:
    void availability_changed();
    // The word of the text being spoken now.
    void word_started(qsizetype start, qsizetype length);
    void speaking_changed(bool speaking);
};

// Why the reading aloud cannot be used, in French, for a tooltip; empty when it can.
QString unavailable_reason(Speaker::Availability availability);

// The reading aloud of a station without any engine at all (and before one is composed).
class SilentSpeaker : public Speaker {
    Q_OBJECT

public:
    using Speaker::Speaker;
    Availability availability() const override { return Availability::no_engine; }
    void speak(const QString&, bool) override { }
    void stop() override { }
    bool speaking() const override { return false; }
    QStringList voices() const override { return {}; }
    void set_voice(const QString&) override { }
    void set_rate(double) override { }
};

// The speaker of the services, or a silent one when none was given.
Speaker& speaker_or_silent(Speaker* speaker);

} // namespace dorvel
