/*
 * Shows the tutor's advice as a modal dialog and leaves the pupil's answer in the shared program
 * state. show_advice works out the advice and, when there is something to propose, runs the dialog
 * on the stack until it closes. The constructor first writes the advised exercise and the
 * efficiency into the state, then builds the widgets, lays them out and starts the owl's timer.
 * Yes keeps the advised exercise; no, sleep and any other way of closing set it back to 0. Every
 * answer also stops the tutor's timer, when there is one.
 */
#include "shell/ui/conseil.h"

#include "core/ui/child_pictures.h"
#include "core/ui/speak_button.h"
#include "core/ui/window_look.h"
#include "text/read_aloud.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

constexpr int picture_side = 150;

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QFont& font)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setWordWrap(true);
    return l;
}

void set_colour(QLabel& l, const QColor& colour)
{
    QPalette p = l.palette();
    p.setColor(QPalette::WindowText, colour);
    l.setPalette(p);
}

// The tally keeps its line ends as "line feed, carriage return"; a label shows one line
// break for each.
QString shown_lines(QString text)
{
    // "a\n\rb" becomes "a\nb". A carriage return outside such a pair is dropped as well, so CR LF
    // also ends as a single break.
    text.replace(u"\n\r"_s, u"\n"_s);
    text.remove(u'\r');
    return text;
}

} // namespace

conseil::conseil(
    AppContext context, const Advice& advice, QTimer* tutor_timer, QAction* tuteur, QWidget* parent)
    : QDialog(parent)
    , ctx_(context)
    , tutor_timer_(tutor_timer)
    , tuteur_(tuteur)
{
    setObjectName(u"conseil"_s);
    setWindowTitle(context.strings[Str::assistant_pedagogique]);
    setModal(true);

    ProgramState& state = ctx_.state;
    // Written before the pupil answers, so on_yes has nothing left to store and on_no only clears
    // the exercise. The efficiency stays whatever the answer.
    state.advised_exercise = static_cast<std::int16_t>(advice.advised);
    state.pupil.efficiency = advice.efficiency;

    QWidget* owl = build_owl();
    QLabel* tally = build_tally(advice.tally);
    // The texts must exist before the buttons: the read-aloud button keeps these four pointers.
    const std::array<QLabel*, 4> texts = build_texts(advice);
    QHBoxLayout* buttons = build_buttons(texts);
    lay_out(*owl, *tally, texts, buttons);
    start_animation();
}

QWidget* conseil::build_owl()
{
    // Two pictures of the owl at one place, taking turns.
    auto* pictures = new QWidget(this);
    pictures->setFixedSize(picture_side, picture_side);
    auto* stack = new QGridLayout(pictures);
    stack->setContentsMargins(0, 0, 0, 0);
    const pictures::Owl poses[] = {pictures::Owl::talking_up, pictures::Owl::talking_down};
    for (int i = 0; i < 2; ++i) {
        auto* d = new QLabel(pictures);
        d->setObjectName(u"Dessin"_s + QString::number(i + 1));
        d->setPixmap(pictures::owl_pixmap(poses[i], QSize(picture_side, picture_side)));
        // Both labels share cell (0, 0), so the owl does not move when they swap.
        stack->addWidget(d, 0, 0);
        dessins_[static_cast<std::size_t>(i)] = d;
    }
    // Exactly one picture is visible from here on; animate relies on it and only exchanges the
    // two.
    dessins_[1]->hide();
    return pictures;
}

QLabel* conseil::build_tally(const QString& tally)
{
    // 10 points at least: the pupil reads it.
    auto* liste = label(this, u"liste_exercises"_s, shown_lines(tally), arial(10));
    // label() turns wrapping on; off again here, so that each line of the tally stays whole and
    // the box takes the width of the longest one.
    liste->setWordWrap(false);
    liste->setAutoFillBackground(true);
    liste->setMargin(8);
    QPalette paper = liste->palette();
    // The alpha of 200 out of 255 lets the sky show through faintly. The colour is painted only
    // because autoFillBackground is on.
    paper.setColor(QPalette::Window, QColor(255, 255, 255, 200));
    liste->setPalette(paper);
    return liste;
}

std::array<QLabel*, 4> conseil::build_texts(const Advice& advice)
{
    auto* etiquette1 = label(this, u"Etiquette1"_s, advice.title, arial(16, true));
    set_colour(*etiquette1, QColor(0, 0, 190));
    auto* ma_vit = label(this, u"ma_vit"_s, advice.speed_line, arial(10));
    // An empty speed line is hidden, so it takes no room in the column and the read-aloud button
    // skips it.
    ma_vit->setVisible(!advice.speed_line.isEmpty());
    auto* etiquette2 = label(this, u"Etiquette2"_s, advice.verdict, arial(12));
    auto* etiquette3 = label(this, u"Etiquette3"_s, advice.proposed, arial(18, true));
    set_colour(*etiquette3, QColor(200, 40, 40));
    etiquette3->setAlignment(Qt::AlignCenter);
    etiquette3->setAutoFillBackground(true);
    etiquette3->setMargin(8);
    QPalette yellow = etiquette3->palette();
    yellow.setColor(QPalette::Window, QColor(255, 240, 150));
    etiquette3->setPalette(yellow);
    // This order is both the order down the column and the order of reading aloud.
    return {etiquette1, ma_vit, etiquette2, etiquette3};
}

QHBoxLayout* conseil::build_buttons(const std::array<QLabel*, 4>& texts)
{
    auto* oui = new QPushButton(ctx_.strings[Str::oui], this);
    oui->setObjectName(u"Commande1"_s);
    oui->setDefault(true);
    paint_button(*oui, QColor(40, 150, 60), 14);
    auto* non = new QPushButton(ctx_.strings[Str::non], this);
    non->setObjectName(u"Command1"_s);
    paint_button(*non, QColor(210, 70, 60), 14);
    auto* sleep = new QPushButton(this);
    sleep->setObjectName(u"SSCommand1"_s);
    sleep->setIcon(QIcon(pictures::owl_pixmap(pictures::Owl::sleeping, QSize(56, 56))));
    sleep->setIconSize(QSize(56, 56));
    sleep->setFixedSize(68, 68);
    sleep->setCursor(Qt::PointingHandCursor);
    sleep->setToolTip(u"Le hibou va dormir : il ne te proposera plus d'exercice."_s);
    // The button has only an icon, so a screen reader needs this name.
    sleep->setAccessibleName(u"Endormir le hibou"_s);
    sleep->setAccessibleDescription(sleep->toolTip());
    sleep->setStyleSheet(u"QPushButton { background: rgba(255,255,255,150); border: 2px solid "
                         u"#8aa0c8; border-radius: 12px; }"
                         u"QPushButton:hover { background: rgba(255,255,255,230); }"_s);
    connect(oui, &QPushButton::clicked, this, &conseil::on_yes);
    connect(non, &QPushButton::clicked, this, &conseil::on_no);
    connect(sleep, &QPushButton::clicked, this, &conseil::on_sleep);

    // The advice read aloud, its texts in the order they are shown.
    auto* speak = new SpeakButton(
        speaker_or_silent(ctx_.services.speaker),
        [texts]() {
            // Runs at each reading, so it takes the texts as they stand then. isHidden tells
            // whether the label itself was hidden; isVisible would also be false whenever the
            // whole dialog is not on screen.
            QStringList parts;
            for (const QLabel* l : texts) {
                if (!l->isHidden())
                    parts.append(l->text());
            }
            return joined_for_speech(parts);
        },
        u"Écouter le conseil"_s, this);

    // Made without a parent; it gets its owner when lay_out adds it to the right column.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(oui);
    buttons->addWidget(non);
    buttons->addStretch();
    buttons->addWidget(speak);
    buttons->addWidget(sleep);
    return buttons;
}

void conseil::lay_out(
    QWidget& owl, QLabel& tally, const std::array<QLabel*, 4>& texts, QHBoxLayout* buttons)
{
    auto* left = new QVBoxLayout;
    left->addWidget(&owl, 0, Qt::AlignHCenter);
    left->addWidget(&tally);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->setSpacing(12);
    for (QLabel* l : texts)
        right->addWidget(l);
    right->addStretch();
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setSpacing(20);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    // The width must be fixed before sizeHint is asked: the height of a wrapped text depends on
    // its width. The dialog is then frozen at the resulting size.
    for (QLabel* l : texts)
        l->setFixedWidth(360);
    setFixedSize(sizeHint());
}

void conseil::start_animation()
{
    animation_ = new QTimer(this);
    animation_->setObjectName(u"animation"_s);
    animation_->setInterval(animation_interval_ms);
    connect(animation_, &QTimer::timeout, this, &conseil::animate);
    animation_->start();
}

void conseil::showEvent(QShowEvent* event)
{
    // The constructor has already fixed the size, so the width and height used for centring are
    // final.
    centre_on_screen(*this);
    QDialog::showEvent(event);
}

void conseil::paintEvent(QPaintEvent* event)
{
    // The background: a morning sky over a meadow, with a few stars.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(170, 215, 255));
    sky.setColorAt(0.75, QColor(235, 245, 255));
    sky.setColorAt(1, QColor(255, 250, 225));
    p.fillRect(r, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 238, 190));
    // Only the top of this ellipse is inside the window. At a height of 400 its centre is at 500
    // and its vertical radius 168, so the meadow starts at 332 in the middle and falls away
    // towards the sides.
    p.drawEllipse(QPointF(r.width() * 0.5, r.height() * 1.25), r.width() * 0.85, r.height() * 0.42);
    p.setBrush(QColor(255, 255, 255, 210));
    // Centres follow the window's size but the radii are in pixels. At a width of 600 the centres
    // are 36 apart and each ellipse is 52 wide, so the three merge into one cloud.
    for (const QPointF& c : {QPointF(0.62, 0.07), QPointF(0.68, 0.05), QPointF(0.74, 0.08)})
        p.drawEllipse(QPointF(r.width() * c.x(), r.height() * c.y()), 26, 14);
    for (const QPointF& s : {QPointF(0.96, 0.04), QPointF(0.03, 0.03), QPointF(0.36, 0.03)})
        pictures::draw_star(
            p, QPointF(r.width() * s.x(), r.height() * s.y()), 7, QColor(255, 210, 60));
    QDialog::paintEvent(event);
}

void conseil::stop_tutor()
{
    if (tutor_timer_ != nullptr)
        tutor_timer_->stop();
}

void conseil::on_yes()
{
    // The timer stops before the dialog closes, so it cannot fire again between the answer and the
    // launch of the exercise.
    stop_tutor();
    accept();
}

void conseil::on_no()
{
    stop_tutor();
    ctx_.state.advised_exercise = 0;
    // done, not reject: reject is overridden to call on_no, and the two would call each other
    // without end.
    done(QDialog::Rejected);
}

void conseil::on_sleep()
{
    // Unchecks the menu's tutor item when there is one, marks advice as suppressed, then ends like
    // a no, so that no exercise is launched either.
    if (tuteur_ != nullptr)
        tuteur_->setChecked(false);
    ctx_.state.advice_suppressed = true;
    on_no();
}

void conseil::reject()
{
    on_no();
}

void conseil::animate()
{
    // Read before either label changes; both new states derive from this one value, which keeps
    // one picture shown and the other hidden.
    const bool first = !dessins_[0]->isHidden();
    dessins_[0]->setVisible(!first);
    dessins_[1]->setVisible(first);
}

void show_advice(AppContext context, MainWindowHost& host)
{
    // Only direct children of the main widget are searched, so a timer of that name deeper down is
    // not taken. The result may be null, which both paths below allow for.
    auto* timer
        = host.main_widget()->findChild<QTimer*>(u"Minuterie1"_s, Qt::FindDirectChildrenOnly);
    const Advice advice = advise(context.state.pupil, context.state.results_dirty, context.strings);
    if (advice.nothing_to_propose) {
        if (timer != nullptr)
            timer->stop();
        context.state.advised_exercise = 0;
        return;
    }
    // exec blocks until the pupil has answered. The result code is not used: callers read
    // advised_exercise from the state, which the dialog has settled by then.
    conseil window(context, advice, timer, host.tutor_switch(), host.main_widget());
    window.exec();
}

} // namespace dorvel
