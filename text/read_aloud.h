#pragma once
// Reading the current text aloud ("Lire à voix haute"): the stored text is spoken as it is
// written, one word after another, and each word reached is given back as a place of the
// stored text (CR LF counted as two characters) and of the text box (one line break), so
// the box can light it up. A second request while it reads stops it.

#include "platform/speaker.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace dorvel {

// The place in a text box of a place in the stored text: a line break of the stored text
// (CR LF, or a lone CR) is one character in the box. A place inside a CR LF is that of the
// line break.
qsizetype shown_offset(const QString& stored, qsizetype stored_offset);
// The span of the box that shows the span of the stored text.
TextSpan shown_span(const QString& stored, TextSpan stored_span);

// The texts of a window spoken one after another, as one: empty parts are left out, and a
// part that does not end a sentence gets a full stop, so the voice pauses between them.
QString joined_for_speech(const QStringList& parts);

class ReadAloud : public QObject {
    Q_OBJECT

public:
    explicit ReadAloud(Speaker& speaker, QObject* parent = nullptr);

    // Starts reading the stored text, or stops when it is already reading.
    void toggle(const QString& stored);
    void stop();
    bool reading() const { return reading_; }
    const QString& text() const { return text_; }

Q_SIGNALS:
    // The word being spoken, as a span of the stored text.
    void word_reached(TextSpan stored);
    // The reading is over: at its end, stopped, or the engine gone.
    void ended();

private:
    void on_word(qsizetype start, qsizetype length);
    void on_speaking(bool speaking);
    void finish();

    QPointer<Speaker> speaker_;
    QString text_;
    bool reading_ = false;
    bool started_ = false; // the speaker said it began
};

} // namespace dorvel
