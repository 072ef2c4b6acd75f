/*
 * Speaks text through QTextToSpeech in a thread of its own, so that a slow engine does not hold up
 * the caller. QtSpeaker cuts a text into parts and queues calls to the worker, whose signals come
 * back queued. Parts go out one at a time, the next when the worker reports the last one done.
 * Each part has a number, and a report with a number other than the current one is dropped.
 * start_engine() has to come first, since speak() does nothing until the availability is ready.
 */
#include "platform/ui/qt_speaker.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

// Lives in the speaker's thread and owns the engine there.
class SpeechWorker : public QObject {
    Q_OBJECT

public:
    // Runs in the speech thread, so the engine is created there and not with the caller. Each way
    // out emits found() once.
    void start()
    {
        const QStringList engines = QTextToSpeech::availableEngines();
        if (engines.isEmpty()) {
            Q_EMIT found(int(Speaker::Availability::no_engine), {});
            return;
        }
        engine_ = new QTextToSpeech(
            engines.contains(u"speechd"_s) ? u"speechd"_s : engines.first(), this);
        if (engine_->state() == QTextToSpeech::Error) {
            Q_EMIT found(int(Speaker::Availability::no_engine), {});
            return;
        }
        QList<QLocale> french;
        for (const QLocale& locale : engine_->availableLocales()) {
            if (locale.language() == QLocale::French)
                french.append(locale);
        }
        if (french.isEmpty()) {
            Q_EMIT found(int(Speaker::Availability::no_french_voice), {});
            return;
        }
        // France is preferred: of fr_CA and fr_FR the second is taken, and fr_CA when it is the
        // only one.
        const auto france = std::find_if(french.begin(), french.end(),
            [](const QLocale& locale) { return locale.territory() == QLocale::France; });
        engine_->setLocale(france != french.end() ? *france : french.first());
        // Read after setLocale(), because the engine lists the voices of its current locale.
        voices_ = engine_->availableVoices();
        default_voice_ = engine_->voice();
        QStringList names;
        for (const QVoice& voice : std::as_const(voices_))
            names.append(voice.name());
        // State changes emitted before this point do not reach on_state().
        connect(engine_, &QTextToSpeech::stateChanged, this, &SpeechWorker::on_state);
        // What the program chose before the engine was there.
        if (wanted_voice_)
            set_voice(*wanted_voice_);
        if (wanted_rate_)
            set_rate(*wanted_rate_);
        // Comes last, so the chosen voice and rate are in place before speak() starts accepting
        // text.
        Q_EMIT found(int(Speaker::Availability::ready), names);
    }

    void say(quint64 utterance, const QString& text)
    {
        if (engine_ == nullptr)
            return;
        utterance_ = utterance;
        seen_speaking_ = false;
        engine_->say(text);
    }

    void stop()
    {
        // With 0 here, the Ready that follows a stop is not reported as the end of a part.
        utterance_ = 0;
        if (engine_ != nullptr)
            engine_->stop();
    }

    void set_voice(const QString& name)
    {
        wanted_voice_ = name;
        if (engine_ == nullptr)
            return;
        const auto voice = std::find_if(voices_.begin(), voices_.end(),
            [&name](const QVoice& candidate) { return candidate.name() == name; });
        // A name that is not in the list brings back the voice the engine had once its locale was
        // set.
        engine_->setVoice(voice != voices_.end() ? *voice : default_voice_);
    }

    void set_rate(double rate)
    {
        wanted_rate_ = rate;
        // Qt's rates run from -1 to 1: a rate of 1.5 is applied as 1.
        if (engine_ != nullptr)
            engine_->setRate(std::clamp(rate, -1.0, 1.0));
    }

Q_SIGNALS:
    // The availability travels as an int, and on_found() casts it back.
    void found(int availability, const QStringList& voices);
    void utterance_done(quint64 utterance);
    void engine_lost();

private:
    void on_state(QTextToSpeech::State state)
    {
        switch (state) {
        case QTextToSpeech::Speaking:
            seen_speaking_ = true;
            break;
        case QTextToSpeech::Ready:
            // The end of the part said last; a Ready left over from the part it replaced
            // comes before that part has started, and is no end.
            if (seen_speaking_ && utterance_ != 0) {
                // Cleared so that a second Ready for the same part reports nothing: Speaking,
                // Ready, Ready gives one utterance_done.
                seen_speaking_ = false;
                Q_EMIT utterance_done(utterance_);
            }
            break;
        case QTextToSpeech::Error:
            Q_EMIT engine_lost();
            break;
        default:
            break;
        }
    }

    // Null until start() has found an engine, so the other methods test it first.
    QTextToSpeech* engine_ = nullptr;
    // Empty means never chosen, which differs from a chosen empty name.
    std::optional<QString> wanted_voice_;
    std::optional<double> wanted_rate_;
    QList<QVoice> voices_;
    QVoice default_voice_;
    quint64 utterance_ = 0;
    bool seen_speaking_ = false;
};

QtSpeaker::QtSpeaker(QObject* parent)
    : Speaker(parent)
    , thread_(new QThread)
    , worker_(new SpeechWorker)
{
    // moveToThread() needs a worker without a parent. Sender and receiver then live in different
    // threads, which makes the signal connections to this object queued.
    worker_->moveToThread(thread_);
    // Deletes the worker as its thread finishes, and with it the engine, its child.
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(worker_, &SpeechWorker::found, this, &QtSpeaker::on_found);
    connect(worker_, &SpeechWorker::utterance_done, this, &QtSpeaker::on_utterance_done);
    connect(worker_, &SpeechWorker::engine_lost, this, &QtSpeaker::on_engine_lost);
    thread_->setObjectName(u"speech"_s);
    thread_->start();
}

void QtSpeaker::start_engine()
{
    // A second start would make the worker create another engine.
    if (engine_started_)
        return;
    engine_started_ = true;
    QMetaObject::invokeMethod(worker_, &SpeechWorker::start, Qt::QueuedConnection);
    // A speech server that does not answer leaves the engine starting for ever: after a
    // while the station is taken for one without an engine (an answer later still counts).
    QTimer::singleShot(engine_start_limit_ms, this, [this]() {
        // An answer that has already come stands; only a search still open is given up.
        if (availability_ == Availability::searching) {
            availability_ = Availability::no_engine;
            Q_EMIT availability_changed();
        }
    });
}

QtSpeaker::~QtSpeaker()
{
    QMetaObject::invokeMethod(worker_, &SpeechWorker::stop, Qt::QueuedConnection);
    // Deleting a QThread that still runs would abort the program, so it is deleted only when
    // wait() reports it finished.
    thread_->quit();
    // An engine that answers lets the thread end at once; one that hangs in its start
    // keeps it, and the thread is left to end with the program rather than waited for.
    if (thread_->wait(1000))
        delete thread_;
}

void QtSpeaker::speak(const QString& text, bool follow_words)
{
    if (availability_ != Availability::ready)
        return;
    // Listeners get the false of the old text before the true of the new one.
    if (speaking_)
        end();
    text_ = text;
    follow_words_ = follow_words;
    // Without follow_words the text is a single part: "un chat" gives start 0 and length 7.
    parts_ = follow_words ? spoken_words(text) : QList<TextSpan> {{0, text.size()}};
    next_ = 0;
    if (parts_.isEmpty() || text.trimmed().isEmpty())
        return;
    speaking_ = true;
    Q_EMIT speaking_changed(true);
    say_current();
}

void QtSpeaker::say_current()
{
    // next_ is a valid index here: speak() turns away an empty list, and on_utterance_done() ends
    // the text after its last part.
    const TextSpan part = parts_[next_];
    ++utterance_;
    if (follow_words_)
        Q_EMIT word_started(part.start, part.length);
    // Copied for the lambda, which runs later in the other thread, when the members may have moved
    // on.
    const quint64 utterance = utterance_;
    const QString said = text_.mid(part.start, part.length);
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, utterance, said]() { worker->say(utterance, said); },
        Qt::QueuedConnection);
}

void QtSpeaker::stop()
{
    if (!speaking_)
        return;
    QMetaObject::invokeMethod(worker_, &SpeechWorker::stop, Qt::QueuedConnection);
    // Does not wait for the engine: speaking is over for listeners at once.
    end();
}

void QtSpeaker::set_voice(const QString& name)
{
    // Queued calls run in the order they were made, so a voice set before speak() applies to that
    // text.
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, name]() { worker->set_voice(name); }, Qt::QueuedConnection);
}

void QtSpeaker::set_rate(double rate)
{
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, rate]() { worker->set_rate(rate); }, Qt::QueuedConnection);
}

void QtSpeaker::on_found(int availability, const QStringList& voices)
{
    availability_ = Availability(availability);
    voices_ = voices;
    Q_EMIT availability_changed();
}

void QtSpeaker::on_utterance_done(quint64 utterance)
{
    // If part 4 is being said and stop() raises the number to 5, a late report for 4 ends here.
    if (!speaking_ || utterance != utterance_)
        return;
    // With three parts, next_ going from 2 to 3 ends the text.
    if (++next_ >= parts_.size()) {
        end();
        return;
    }
    say_current();
}

void QtSpeaker::on_engine_lost()
{
    // Ended first, so listeners hear that speaking stopped before they hear that the engine is
    // gone.
    if (speaking_)
        end();
    availability_ = Availability::no_engine;
    voices_.clear();
    Q_EMIT availability_changed();
}

void QtSpeaker::end()
{
    // Raising the number makes a report still on its way for the last part out of date.
    ++utterance_;
    speaking_ = false;
    Q_EMIT speaking_changed(false);
}

} // namespace dorvel

#include "qt_speaker.moc"
