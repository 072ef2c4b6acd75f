/*
 * Shows the pupil a modal window with an owl, a greeting and a verdict message, which can also be
 * read aloud. The verdict is taken once, when the window is constructed, and its cheerful flag
 * then decides both the first picture and the pair of pictures that animate() swaps on each tick
 * of the timer. show_tutor_verdict is the way in: it builds the window, runs it and returns once
 * it is closed.
 */
#include "shell/ui/tuteur.h"

#include "core/ui/child_pictures.h"
#include "core/ui/speak_button.h"
#include "core/ui/window_look.h"
#include "text/read_aloud.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

constexpr int picture_side = 128;

} // namespace

tuteur::tuteur(AppContext context, QWidget* parent)
    : QDialog(parent)
    , verdict_(apply_tutor_verdict(context.state))
{
    setObjectName(u"tuteur"_s);
    setWindowTitle(context.strings[Str::assistant_pedagogique]);
    setModal(true);
    setAutoFillBackground(true);
    QPalette green = palette();
    green.setColor(QPalette::Window, QColor(190, 235, 180));
    green.setColor(QPalette::WindowText, Qt::black);
    setPalette(green);

    // The four pictures share one place; one of them is visible at a time.
    auto* pictures = new QWidget(this);
    // The fixed size keeps the layout still while pictures are shown and hidden in turn.
    pictures->setFixedSize(picture_side, picture_side);
    auto* stack = new QGridLayout(pictures);
    stack->setContentsMargins(0, 0, 0, 0);
    // The order matters: 0 and 1 are the calm pair, 2 and 3 the cheerful one, and animate() steps
    // from the first of a pair to the next index.
    const pictures::Owl poses[] = {pictures::Owl::watching, pictures::Owl::winking,
        pictures::Owl::cheering_up, pictures::Owl::cheering_down};
    for (int i = 0; i < 4; ++i) {
        auto* d = new QLabel(pictures);
        d->setObjectName(u"Dessin"_s + QString::number(i + 1));
        d->setPixmap(pictures::owl_pixmap(poses[i], QSize(picture_side, picture_side)));
        // Hidden explicitly, or Qt would show all four together with their parent.
        d->hide();
        stack->addWidget(d, 0, 0);
        dessins_[static_cast<std::size_t>(i)] = d;
    }
    dessins_[verdict_.cheerful ? 2 : 0]->show();

    auto* etiquette1 = new QLabel(tutor_greeting(context.state.pupil_name), this);
    etiquette1->setObjectName(u"Etiquette1"_s);
    etiquette1->setFont(arial(12, true));
    // A copy of the label's own palette, so the blue stays with the greeting and the message keeps
    // the black of the window.
    QPalette blue = etiquette1->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 200));
    etiquette1->setPalette(blue);

    auto* etiquette2 = new QLabel(context.strings[verdict_.message], this);
    etiquette2->setObjectName(u"Etiquette2"_s);
    // A little larger than the 9 points of old screens: the readers are 6 to 11.
    etiquette2->setFont(arial(11));
    etiquette2->setWordWrap(true);
    etiquette2->setFixedWidth(240);

    auto* ok = new QPushButton(u"Ok"_s, this);
    ok->setObjectName(u"Command1"_s);
    // Enter closes the window too.
    ok->setDefault(true);
    paint_button(*ok, QColor(40, 140, 60));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // The greeting and the verdict read aloud.
    auto* speak = new SpeakButton(
        speaker_or_silent(context.services.speaker),
        [etiquette1, etiquette2]() {
            // The texts are taken from the labels when the function is called. The captured
            // pointers hold because labels and button belong to the same dialog.
            return joined_for_speech({etiquette1->text(), etiquette2->text()});
        },
        u"Écouter l'assistant"_s, this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(speak);
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* words = new QVBoxLayout;
    words->setSpacing(10);
    words->addWidget(etiquette1);
    words->addWidget(etiquette2);
    words->addStretch();
    words->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 14);
    layout->setSpacing(16);
    layout->addWidget(pictures, 0, Qt::AlignTop);
    layout->addLayout(words);
    // Comes after the whole layout is filled, as the size hint counts only what is already in it;
    // the window cannot be resized afterwards.
    setFixedSize(sizeHint());

    animation_ = new QTimer(this);
    animation_->setObjectName(u"animation"_s);
    animation_->setInterval(animation_interval_ms);
    connect(animation_, &QTimer::timeout, this, &tuteur::animate);
    animation_->start();
}

void tuteur::showEvent(QShowEvent* event)
{
    centre_on_screen(*this);
    QDialog::showEvent(event);
}

void tuteur::animate()
{
    // With a good efficiency the cheering owl jumps; otherwise the watching owl winks.
    const std::size_t first = verdict_.cheerful ? 2 : 0;
    // isHidden reports the label's own flag, whereas isVisible would also be false whenever the
    // window itself is not shown.
    const bool showing_first = !dessins_[first]->isHidden();
    dessins_[first]->setVisible(!showing_first);
    // Takes the opposite state of its partner, so exactly one of the pair is showing after each
    // tick.
    dessins_[first + 1]->setVisible(showing_first);
}

void show_tutor_verdict(AppContext context, QWidget* parent)
{
    tuteur window(context, parent);
    // Blocks in its own event loop, where the animation timer keeps running; the window and its
    // child widgets are destroyed on return.
    window.exec();
}

} // namespace dorvel
