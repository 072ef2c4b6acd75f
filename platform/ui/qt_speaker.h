#pragma once
// The station's speech engine as the program's speaker: Qt TextToSpeech (on Debian the
// speech-dispatcher engine with espeak-ng's French voice). The engine is started and
// driven in a thread of its own, since starting it can take seconds and the program never
// waits for speech; until it has started the speaker says it is searching. The engine
// starts when start_engine() is called, not when the speaker is made: loading it takes tens
// of megabytes and holds Qt's plugin loading, so the program starts it once its main window
// is shown. A voice or rate set before then is kept and given to the engine when it starts.
//
// Qt 6.4's engines say nothing of the word they are speaking, so a text followed word by
// word is spoken one word after another (spoken_words), each word given out as it starts:
// a beginner's word-by-word reading, at the station's rate.

#include "platform/speaker.h"

#include <QList>
#include <QThread>

namespace dorvel {

class SpeechWorker;

class QtSpeaker final : public Speaker {
    Q_OBJECT

public:
    static constexpr int engine_start_limit_ms = 20000;

    explicit QtSpeaker(QObject* parent = nullptr);
    ~QtSpeaker() override;

    // Starts the engine in the speaker's thread; once only, later calls do nothing.
    void start_engine();

    Availability availability() const override { return availability_; }
    void speak(const QString& text, bool follow_words) override;
    void stop() override;
    bool speaking() const override { return speaking_; }
    QStringList voices() const override { return voices_; }
    void set_voice(const QString& name) override;
    void set_rate(double rate) override;

private:
    void on_found(int availability, const QStringList& voices);
    void on_utterance_done(quint64 utterance);
    void on_engine_lost();
    void say_current();
    void end();

    // The engine's thread. Left running at the end when the engine does not answer (a
    // speech server that hangs holds it in its start): the program ends all the same.
    QThread* thread_ = nullptr;
    SpeechWorker* worker_ = nullptr;
    Availability availability_ = Availability::searching;
    bool engine_started_ = false;
    QStringList voices_;
    bool speaking_ = false;
    QString text_;
    QList<TextSpan> parts_; // what is said in turn: each word, or the whole text
    qsizetype next_ = 0;
    bool follow_words_ = false;
    quint64 utterance_ = 0; // the number of the part being said; older reports are stale
};

} // namespace dorvel
