#pragma once
// The speaker button of the windows that talk to the pupil (instructions, the tutor's
// verdict and advice, the cards): a click reads the window's text aloud, a second click,
// or Escape while it reads, stops it. Without a French voice on the station it is
// disabled, and its tooltip says why.

#include "platform/speaker.h"

#include <QPointer>
#include <QToolButton>

#include <functional>

namespace dorvel {

class SpeakButton : public QToolButton {
    Q_OBJECT

public:
    // text gives what is spoken when the button is pressed; name completes its accessible
    // name ("Écouter la consigne").
    SpeakButton(Speaker& speaker, std::function<QString()> text, const QString& name,
        QWidget* parent = nullptr);
    ~SpeakButton() override;

    // Whether what the speaker says now is this button's.
    bool reading() const { return reading_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void toggle();
    void update_availability();
    void on_speaking(bool speaking);

    QPointer<Speaker> speaker_;
    std::function<QString()> text_;
    bool reading_ = false;
};

// The speaker drawn for the buttons, in black on transparent, at that size in pixels; with
// waves while it speaks.
QPixmap speaker_pixmap(int size, bool waves);

} // namespace dorvel
