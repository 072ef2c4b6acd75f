/*
 * Draws the speaker icon and ties a checkable tool button to a Speaker. A click goes through
 * toggle(), which either stops the reading or fetches the text and hands it to the speaker.
 * reading_ marks the current voice as this button's: toggle() sets it from the speaker's own
 * state, and on_speaking() clears it when the speaker reports an end. Escape, hiding and
 * destruction stop the speaker only while reading_ is true, so a voice started elsewhere goes on.
 */
#include "core/ui/speak_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

QPixmap speaker_pixmap(int size, bool waves)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shape is laid out on a 16 by 16 grid: at size 48, u is 3 and the cone's top corner falls
    // at (27, 7.5).
    const double u = size / 16.0;
    QPainterPath body;
    body.moveTo(2 * u, 6 * u);
    body.lineTo(5 * u, 6 * u);
    body.lineTo(9 * u, 2.5 * u);
    body.lineTo(9 * u, 13.5 * u);
    body.lineTo(5 * u, 10 * u);
    body.lineTo(2 * u, 10 * u);
    body.closeSubpath();
    painter.fillPath(body, QColor(0x20, 0x20, 0x20));
    QPen pen(QColor(0x20, 0x20, 0x20), 1.4 * u, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    // Qt counts arc angles in sixteenths of a degree from three o'clock, so this spans -50 to +50
    // degrees, opening to the right.
    painter.drawArc(QRectF(7 * u, 5 * u, 5 * u, 6 * u), -50 * 16, 100 * 16);
    if (waves) {
        painter.drawArc(QRectF(6 * u, 3 * u, 8.5 * u, 10 * u), -50 * 16, 100 * 16);
        painter.drawArc(QRectF(5 * u, 1 * u, 11.5 * u, 14 * u), -50 * 16, 100 * 16);
    }
    return pixmap;
}

SpeakButton::SpeakButton(
    Speaker& speaker, std::function<QString()> text, const QString& name, QWidget* parent)
    : QToolButton(parent)
    , speaker_(&speaker)
    , text_(std::move(text))
{
    setObjectName(u"voix_haute"_s);
    setAccessibleName(name);
    setIconSize(QSize(24, 24));
    setIcon(QIcon(speaker_pixmap(48, false)));
    setCheckable(true);
    setAutoRaise(false);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(34, 34);
    connect(this, &QToolButton::clicked, this, &SpeakButton::toggle);
    connect(&speaker, &Speaker::availability_changed, this, &SpeakButton::update_availability);
    connect(&speaker, &Speaker::speaking_changed, this, &SpeakButton::on_speaking);
    // Comes after setAccessibleName(), whose text becomes the tooltip, and gives the first state;
    // the signal connected above covers later changes.
    update_availability();
}

SpeakButton::~SpeakButton()
{
    // The window goes: so does its voice.
    if (reading_ && speaker_ != nullptr)
        speaker_->stop();
}

void SpeakButton::toggle()
{
    if (speaker_ == nullptr)
        return;
    if (reading_) {
        // reading_ stays true here; on_speaking() clears it when the speaker signals the end.
        speaker_->stop();
        return;
    }
    const QString text = text_ ? text_() : QString();
    if (speaker_->availability() != Speaker::Availability::ready || text.trimmed().isEmpty()) {
        // The click has already checked the button, so a refused reading must uncheck it.
        setChecked(false);
        return;
    }
    // If an earlier voice is reported as ended during this call, on_speaking() ignores it, because
    // reading_ is still false.
    speaker_->speak(text, false);
    // The speaker says it started; only then is the voice this button's.
    reading_ = speaker_->speaking();
    setChecked(reading_);
    setIcon(QIcon(speaker_pixmap(48, reading_)));
}

void SpeakButton::keyPressEvent(QKeyEvent* event)
{
    // An Escape outside a reading goes to the base class, so it keeps its usual effect in the
    // window.
    if (event->key() == Qt::Key_Escape && reading_) {
        speaker_->stop();
        event->accept();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void SpeakButton::hideEvent(QHideEvent* event)
{
    if (reading_ && speaker_ != nullptr)
        speaker_->stop();
    QToolButton::hideEvent(event);
}

void SpeakButton::update_availability()
{
    // The QPointer turns null when the speaker is destroyed; the button then reports the same
    // reason as a station without an engine.
    const QString why = speaker_ != nullptr ? unavailable_reason(speaker_->availability())
                                            : unavailable_reason(Speaker::Availability::no_engine);
    setEnabled(why.isEmpty());
    setToolTip(why.isEmpty() ? accessibleName() : why);
    setAccessibleDescription(
        why.isEmpty() ? u"Lit le texte à voix haute ; un second appui l'arrête."_s : why);
}

void SpeakButton::on_speaking(bool speaking)
{
    // Any end (the text is over, another button spoke, the engine went) frees the button.
    if (!speaking && reading_) {
        reading_ = false;
        setChecked(false);
        setIcon(QIcon(speaker_pixmap(48, false)));
    }
}

} // namespace dorvel
