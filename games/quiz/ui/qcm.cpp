/*
 * Runs the quiz window: it lets the pupil pick a series when the text has none, asks its
 * questions, shows each verdict and records the score. load_series fills questions_ and order_ and
 * then calls ask, which draws a question and lays out its four answers. answer judges a click and
 * next_question calls ask again, with answered_ letting one answer through per showing. The quiz
 * ends when order_ is empty. Three timers animate the owl, one each for choosing, waiting and a
 * wrong answer, and each change of state must stop the timer of the state it leaves, or that timer
 * would replace the new pose.
 */
#include "games/quiz/ui/qcm.h"

#include "core/ui/child_pictures.h"
#include "core/ui/window_look.h"
#include "platform/files.h"
#include "platform/numbers.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// Runs while the base class is being built, before any member of qcm exists, so it can use nothing
// of the window.
ExerciseFrame::Setup quiz_setup()
{
    ExerciseFrame::Setup s;
    s.exercise = 14;
    s.window_name = u"qcm"_s;
    s.title = Str::quiz;
    // No instruction window of its own: its "Aide" opens the program's help document.
    s.help_window = QString();
    s.band_name = u"Etiquette1"_s;
    s.timer_name = u"horloge"_s;
    s.white_background = true;
    s.timed = false;
    return s;
}

void paint(QLabel* label, const QColor& background, const QColor& text, int points, bool bold)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    label->setPalette(p);
    // Qt::transparent has alpha 0 and so turns the fill off: the captions laid on the bubble let
    // its picture show through.
    label->setAutoFillBackground(background.alpha() > 0);
    label->setFont(arial(points, bold));
}

QLabel* caption(QWidget* parent, const QString& text, const QString& name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The speech bubble: a white rounded box with its tail towards the owl on its left.
QPixmap bubble_pixmap(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The box starts at x = 14 to leave room for the tail, whose tip is at x = 1.
    path.addRoundedRect(QRectF(14, 1, size.width() - 16, size.height() - 2), 14, 14);
    QPainterPath tail;
    tail.moveTo(15, size.height() * 0.45);
    tail.lineTo(1, size.height() * 0.7);
    tail.lineTo(15, size.height() * 0.65);
    // Joined into one outline, so that no line is drawn across the place where the tail meets the
    // box.
    path = path.united(tail);
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(path);
    return pixmap;
}

// A pointing hand, towards the right or the left; raised: drawn a little back, so the two
// pictures of the same hand seem to tap.
QPixmap hand_pixmap(bool left, bool raised)
{
    QPixmap pixmap(34, 34);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // With the origin at the centre of the 34 x 34 picture, the half turn leaves the hand in its
    // place.
    p.translate(17, 17);
    p.rotate(left ? 180 : 0);
    // Comes after the rotation, so the 3 pixels are counted along the hand's own axis: it draws
    // back from where it points, to the right or to the left.
    p.translate(raised ? -3 : 0, 0);
    p.setPen(QPen(QColor(150, 100, 50), 1.5));
    p.setBrush(QColor(250, 210, 160));
    p.drawRoundedRect(QRectF(-10, -7, 14, 14), 4, 4);
    p.drawRoundedRect(QRectF(2, -4, 13, 5), 2.5, 2.5);
    return pixmap;
}

} // namespace

// Emits on the press, without waiting for the release; other buttons emit nothing.
void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
}

// Gives the keyboard the same signal as a left click, for a label that has the focus. Keys other
// than Return, Enter and Space go on to QLabel.
void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space) {
        Q_EMIT clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

// Builds all the controls once and leaves the window in the choosing state. Loading a series later
// only shows, hides and fills them. The timers are created here but not started: open_quiz or
// load_series does that.
qcm::qcm(AppContext& context, MainWindowHost& host)
    : ExerciseFrame(context, host, quiz_setup())
{
    setWindowTitle(text(Str::quiz));
    question_ = new ClickLabel(this);
    question_->setObjectName(u"question"_s);
    question_->setAccessibleName(u"Question"_s);
    question_->setWordWrap(true);
    question_->setAlignment(Qt::AlignCenter);
    question_->setFocusPolicy(Qt::StrongFocus);
    paint(question_, QColor(255, 255, 0), Qt::black, 12, true);
    connect(question_, &ClickLabel::clicked, this, &qcm::next_question);
    for (int i = 0; i < 4; ++i) {
        auto* a = new ClickLabel(this);
        a->setObjectName(u"Etiquette10"_s + QString::number(i));
        a->setAccessibleName(u"Réponse "_s + QString::number(i + 1));
        a->setAlignment(Qt::AlignCenter);
        a->setWordWrap(true);
        a->setFocusPolicy(Qt::StrongFocus);
        a->setFrameShape(QFrame::Box);
        paint(a, Qt::white, Qt::black, 12, true);
        // The index is captured by value: it is the place of the label, 0 to 3, not the number of
        // the text it shows.
        connect(a, &ClickLabel::clicked, this, [this, i] { answer(i); });
        answers_.append(a);
    }
    files_ = new QListWidget(this);
    files_->setObjectName(u"Fichier1"_s);
    files_->setAccessibleName(u"Séries de questions"_s);
    // Activation covers the keyboard and itemClicked the single click. Where one click raises both
    // signals, load_series turns the second call away once the first has loaded the series.
    connect(files_, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* item) { load_series(item->text()); });
    connect(files_, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { load_series(item->text()); });

    bubble_ = new QLabel(this);
    bubble_->setObjectName(u"bulle"_s);
    // The four captions are children of the bubble and share one place in it, so whoever shows one
    // must hide the one before.
    choose_ = caption(bubble_, text(Str::choisis_serie), u"série"_s);
    click_ = caption(bubble_, text(Str::clique_sur_reponse), u"répondre"_s);
    yes_ = caption(bubble_, text(Str::oui), u"oui"_s);
    no_ = caption(bubble_, text(Str::non), u"non"_s);
    for (QLabel* l : {choose_, click_})
        paint(l, Qt::transparent, Qt::black, 11, true);
    paint(yes_, Qt::transparent, palette_colour(2), 18, true);
    paint(no_, Qt::transparent, palette_colour(12), 18, true);
    // Dessin1 sad, Dessin2 and Dessin4 waiting (they take turns), Dessin3 glad, Dessin5 the
    // second picture of the sad one.
    const pictures::Owl poses[] = {pictures::Owl::talking_down, pictures::Owl::winking,
        pictures::Owl::cheering_up, pictures::Owl::watching, pictures::Owl::sleeping};
    const QString names[] = {u"Le hibou est triste"_s, u"Le hibou attend"_s,
        u"Le hibou est content"_s, u"Le hibou attend"_s, u"Le hibou est triste"_s};
    for (int k = 0; k < 5; ++k) {
        QLabel* owl = caption(this, QString(), u"Dessin"_s + QString::number(k + 1));
        // Indexes in owl_ are one below the number in the object name: owl_.at(3) is Dessin4.
        owl->setPixmap(pictures::owl_pixmap(poses[k], QSize(80, 80)));
        owl->setFixedSize(80, 80);
        owl->setAccessibleName(names[k]);
        owl->hide();
        owl_.append(owl);
    }
    // hand_ and hand_bis_ lie at the same spot and are shown in turn; pointing_ is the separate
    // hand beside the answers.
    hand_ = caption(this, QString(), u"hand"_s);
    hand_->setPixmap(hand_pixmap(false, false));
    bubble_->setAccessibleName(u"Bulle du hibou"_s);
    hand_bis_ = caption(this, QString(), u"handbis"_s);
    hand_bis_->setPixmap(hand_pixmap(false, true));
    pointing_ = caption(this, QString(), u"mainh"_s);
    pointing_->setPixmap(hand_pixmap(true, false));
    for (QLabel* h : {hand_, hand_bis_, pointing_})
        h->setAccessibleName(u"La main montre où cliquer"_s);

    suite_ = new QPushButton(u">"_s, this);
    suite_->setObjectName(u"suite"_s);
    suite_->setAccessibleName(u"Question suivante"_s);
    connect(suite_, &QPushButton::clicked, this, &qcm::next_question);
    next_ = new QPushButton(text(Str::suivante), this);
    next_->setObjectName(u"Suivante"_s);
    connect(next_, &QPushButton::clicked, this, &qcm::next_question);
    fin_ = add_end_button(u"Commande1"_s);

    number_caption_ = caption(this, text(Str::question_numero), u"Etiquette7"_s);
    number_ = framed_digits(this, u"Etiquette5"_s);
    number_->setAccessibleName(u"Numéro de la question"_s);
    count_caption_ = caption(this, text(Str::serie_comporte), u"Etiquette8"_s);
    count_ = framed_digits(this, u"Etiquette6"_s);
    count_->setAccessibleName(u"Nombre de questions"_s);
    right_caption_ = caption(this, text(Str::reponses_exactes), u"Etiquette11"_s);
    right_ = framed_digits(this, u"score"_s);
    right_->setAccessibleName(u"Réponses exactes"_s);
    tries_caption_ = caption(this, text(Str::nombre_essais), u"Etiquette3"_s);
    tries_ = framed_digits(this, u"ncoup"_s);
    tries_->setAccessibleName(u"Nombre d'essais"_s);

    // In the order of timers_: choosing, waiting, wrong answer. The index is what the rest of the
    // code uses to start and stop them.
    const int intervals[] = {500, 400, 300};
    for (int k = 0; k < 3; ++k) {
        timers_[k] = new QTimer(this);
        timers_[k]->setObjectName(u"Minuterie"_s + QString::number(k + 1));
        timers_[k]->setInterval(intervals[k]);
    }
    connect(timers_[0], &QTimer::timeout, this, &qcm::animate_choosing);
    connect(timers_[1], &QTimer::timeout, this, &qcm::animate_waiting);
    connect(timers_[2], &QTimer::timeout, this, &qcm::animate_wrong);

    // The choosing state: the list, the bubble saying "Choisis la série", the hand.
    next_->hide();
    suite_->setEnabled(false);
    click_->hide();
    yes_->hide();
    no_->hide();
    pointing_->hide();
    hand_bis_->hide();
    owl_.at(3)->show();
    question_->hide();
    for (ClickLabel* a : std::as_const(answers_))
        a->hide();
    tries_->setText(u"1"_s);
    right_->setText(u"0"_s);
    fill_file_list();
    resize(634, 472);
    // A widget not yet shown gets no resize event from resize(), so the first layout is asked for
    // here, after the size is set.
    place_controls();
}

qcm::~qcm() = default;

// Reads the program's folder once, when the window is built. The list holds bare file names, the
// form load_series accepts, and takes the ending in capitals or small letters.
void qcm::fill_file_list()
{
    const QDir dir(state().program_dir);
    QStringList names;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        if (name.endsWith(u".qcm"_s, Qt::CaseInsensitive))
            names.append(name);
    files_->addItems(names);
}

void qcm::place_controls()
{
    const int w = width();
    const int band_top = place_band(92);
    // The question over the answers in the upper part; the owl, its bubble and the list on
    // the right.
    const int right_x = w - 196;
    question_->setGeometry(16, 12, right_x - 32, 64);
    for (int i = 0; i < answers_.size(); ++i)
        answers_.at(i)->setGeometry(16, 96 + i * 62, right_x - 32, 52);
    pointing_->move(right_x + 16, 114);
    bubble_->setGeometry(right_x + 70, 14, 118, 70);
    bubble_->setPixmap(bubble_pixmap(bubble_->size()));
    for (QLabel* l : {choose_, click_}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(20, 6, 94, 58);
    }
    for (QLabel* l : {yes_, no_}) {
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(20, 6, 94, 58);
    }
    for (QLabel* owl : std::as_const(owl_))
        owl->move(right_x - 14, 30);
    // The list fills the height down to the band but keeps at least 40 pixels in a low window.
    files_->setGeometry(right_x + 26, 150, 160, std::max(40, band_top - 160));
    hand_->move(right_x - 12, 170);
    hand_bis_->move(right_x - 12, 170);
    if (loaded())
        hand_->hide();

    const int y1 = band_top + 10;
    const int y2 = band_top + 50;
    // Shrinks a caption to its text, centres it on a counter 24 pixels high and returns where that
    // counter starts. A caption 100 wide at x = 14 ends at 113, so the counter goes to 119.
    const auto beside = [](QLabel* label, int x, int y) {
        label->adjustSize();
        label->move(x, y + (24 - label->height()) / 2);
        return label->geometry().right() + 6;
    };
    int x = beside(number_caption_, 14, y1);
    number_->setGeometry(x, y1, 36, 24);
    x = beside(count_caption_, number_->geometry().right() + 18, y1);
    count_->setGeometry(x, y1, 36, 24);
    x = beside(right_caption_, 14, y2);
    right_->setGeometry(x, y2, 36, 24);
    x = beside(tries_caption_, right_->geometry().right() + 18, y2);
    tries_->setGeometry(x, y2, 36, 24);
    // Captions in a wider reading face push the counts right: the arrows stay clear of them.
    const int arrows = std::max(w - 250, count_->geometry().right() + 12);
    suite_->setGeometry(arrows, y1, 40, 28);
    next_->setGeometry(arrows + 50, y1, 90, 28);
    fin_->setGeometry(w - 110, y2 - 4, 90, 28);
    for (QWidget* c : std::initializer_list<QWidget*> {number_caption_, number_, count_caption_,
             count_, right_caption_, right_, tries_caption_, tries_, suite_, next_, fin_})
        c->raise();
    if (QAbstractButton* imp = print_icon())
        imp->raise();
    // Raised last, so that a cover in use stays above the controls just raised.
    if (!cover()->isHidden())
        cover()->raise();
}

// Loads one series for the life of the window: once it has succeeded, further calls return false.
// A refused file leaves the list in place for another choice. The name must be a plain file name,
// since it is resolved in the program's folder.
bool qcm::load_series(const QString& name)
{
    if (ending() || loaded() || !files::is_plain_file_name(name))
        return false;
    timers_[0]->stop();
    const std::optional<QuizSeries> read
        = read_quiz_file(files::resolve(state().program_dir, name));
    if (!read || !read->usable()) {
        inform(quiz_refusal(name));
        // The choosing animation starts again after a refusal. This also starts it when open_quiz
        // tried the text's own series and it was refused.
        timers_[0]->start();
        return false;
    }
    if (read->cut())
        inform(quiz_cut_note(*read));
    // Asked again after the note and before any state changes, so that an exercise that ended
    // meanwhile is not set up with a series.
    if (ending())
        return false;
    quiz_file_ = name;
    questions_ = read->questions;
    setWindowTitle(text(Str::quiz) + u':' + quiz_file_);
    show_pose(owl_.at(3));
    timers_[1]->start();
    files_->hide();
    hand_->hide();
    hand_bis_->hide();
    choose_->hide();
    click_->show();
    pointing_->show();
    question_->show();
    for (ClickLabel* a : std::as_const(answers_))
        a->show();
    tries_->setText(QString::number(try_count_));
    if (host().print_exercises_on())
        print_icon()->show();
    // Must come before ask, which draws from order_ and looks the number up in questions_.
    order_.emplace(static_cast<int>(questions_.size()));
    ask();
    answers_.first()->setFocus(Qt::OtherFocusReason);
    return true;
}

// Shows one question drawn from those left. A question answered wrong can come back at once, with
// its answers shuffled anew. The first random number picks the question and the next four the
// order of the answers.
void qcm::ask()
{
    Random& random = context().services.random;
    random.seed(clock_seed());
    const int q = order_->draw(random.next());
    // draw gives 0 when no question is left; the labels then keep what they show.
    if (q < 1 || q > questions_.size())
        return;
    const QuizQuestion& question = questions_.at(q - 1);
    question_->setText(question.question());
    const std::array<int, 4> order = quiz_shuffle(random);
    for (int g = 0; g < 4; ++g) {
        ClickLabel* a = answers_.at(g);
        // The shuffle gives text numbers from 2 to 5, while texts counts from 0: number 4 is
        // texts[3]. The order is not kept, because answer compares the texts themselves.
        a->setText(
            question.texts[static_cast<std::size_t>(order[static_cast<std::size_t>(g)] - 1)]);
        // Wipes the red and green left by the answer before.
        paint(a, Qt::white, Qt::black, 12, true);
        a->setEnabled(true);
    }
    // The question's own number in the series, not a count of the questions asked: that is the
    // number of tries.
    number_->setText(QString::number(q));
    count_->setText(QString::number(questions_.size()));
}

// Judges the answer at place i and shows the verdict. The window then waits for next_question,
// except after the last right answer, which ends the exercise.
void qcm::answer(int i)
{
    // Nothing to answer before a series is loaded, nor twice.
    if (!loaded() || answered_ || ending() || i < 0 || i >= answers_.size())
        return;
    pointing_->hide();
    // Left running, the waiting timer would replace the verdict's owl at its next tick.
    timers_[1]->stop();
    owl_.at(1)->hide();
    owl_.at(3)->hide();
    click_->hide();
    const QString& right = questions_.at(order_->current() - 1).right_answer();
    ClickLabel* clicked = answers_.at(i);
    // Compared by text, not by place: if two answers of a question read the same as the right one,
    // either is accepted, and after a wrong click both turn green.
    if (clicked->text() != right) {
        paint(clicked, Qt::white, palette_colour(12), 12, true);
        no_->show();
        show_pose(owl_.at(0));
        timers_[2]->start();
        for (ClickLabel* a : std::as_const(answers_))
            if (a->text() == right)
                paint(a, Qt::white, palette_colour(2), 12, true);
    } else {
        // Takes the question out of the draw; the wrong branch leaves it in, so it will be asked
        // again.
        order_->answered_right();
        ++right_count_;
        yes_->show();
        show_pose(owl_.at(2));
        paint(clicked, Qt::white, palette_colour(2), 12, true);
    }
    next_->show();
    suite_->setEnabled(true);
    right_->setText(QString::number(right_count_));
    // Blocks further clicks on the answers until next_question clears it, and is set before the
    // closing message appears.
    answered_ = true;
    if (order_->done()) {
        inform(
            text(Str::tu_as_repondu_aux) + number_text(questions_.size()) + text(Str::questions));
        end_exercise();
        // The window is on its way out, so the focus is left alone.
        return;
    }
    next_->setFocus(Qt::OtherFocusReason);
}

// Moves on from a verdict, or from a question not answered yet, since a click on the question also
// leads here. Such a skip counts as a try and leaves the question in the draw, so it costs as much
// as a wrong answer.
void qcm::next_question()
{
    // Nothing to move on to before a series is loaded.
    if (!loaded() || ending() || order_->done())
        return;
    answered_ = false;
    for (QLabel* l : {yes_, no_, owl_.at(0), owl_.at(2), owl_.at(4)})
        l->hide();
    click_->show();
    pointing_->show();
    show_pose(owl_.at(3));
    timers_[1]->start();
    timers_[2]->stop();
    ask();
    next_->hide();
    suite_->setEnabled(false);
    // The count stops at 32767 instead of going on.
    try_count_ = std::min(try_count_ + 1, 32767);
    tries_->setText(QString::number(try_count_));
    // Hiding the button takes the focus from it, so the keyboard is sent back to the answers.
    answers_.first()->setFocus(Qt::OtherFocusReason);
}

// Keeps one owl visible at a time: the one given is shown and the others are hidden.
void qcm::show_pose(QLabel* shown)
{
    for (QLabel* owl : std::as_const(owl_))
        owl->setVisible(owl == shown);
}

// Swaps the two waiting owls and the two hands at each tick. What is on view is itself the state,
// so no counter is kept. While a message is open the pictures stand still.
void qcm::animate_choosing()
{
    if (ending() || loaded() || QApplication::activeModalWidget() != nullptr)
        return;
    show_pose(owl_.at(3)->isHidden() ? owl_.at(3) : owl_.at(1));
    // Read before either hand changes, so that exactly one of them is visible afterwards.
    const bool first = !hand_->isHidden();
    hand_->setVisible(!first);
    hand_bis_->setVisible(first);
}

void qcm::animate_waiting()
{
    if (ending() || QApplication::activeModalWidget() != nullptr)
        return;
    show_pose(owl_.at(3)->isHidden() ? owl_.at(3) : owl_.at(1));
}

void qcm::animate_wrong()
{
    if (ending() || QApplication::activeModalWidget() != nullptr)
        return;
    // Takes turns between the two sad owls; answer shows the first before it starts the timer.
    show_pose(owl_.at(0)->isHidden() ? owl_.at(0) : owl_.at(4));
}

// Records nothing for a quiz left on its first question. Otherwise the question on view counts as
// a try even when unanswered: one right answer, then leaving on the second question, gives 1 / 2
// and a score of 5. The same score goes to the program's state and the pupil's record.
void qcm::fold_results()
{
    if (!quiz_has_result(try_count_))
        return;
    ProgramState& s = state();
    s.results_dirty = true;
    const int score = quiz_score(right_count_, try_count_);
    s.exercise_score = saturate_i16(score);
    fold_quiz_result(s.pupil, score);
}

// Works on the text box of the main window, not on this one, and changes only its text colour.
void qcm::clear_drawing()
{
    QPlainTextEdit* box = host().text_box();
    QPalette p = box->palette();
    p.setColor(QPalette::Text, Qt::black);
    box->setPalette(p);
}

void qcm::print_clicked()
{
    // The series is printed only once one is loaded.
    if (!loaded())
        return;
    std::unique_ptr<CharPrinter> printer = context().services.printers.open_job(windowTitle());
    // Without a print job the icon stays, so the pupil can try again.
    if (printer == nullptr)
        return;
    // The answers are shuffled again for the sheet, so their order there need not match the
    // screen.
    print_quiz_series(*printer, text(Str::quiz), quiz_file_, questions_, context().services.random);
    print_icon()->hide();
}

QWidget* open_quiz(AppContext& context, MainWindowHost& host)
{
    auto* window = new qcm(context, host);
    window->open_in_frame();
    window->start_exercise();
    // The print icon waits for a series.
    window->print_icon()->hide();
    if (const auto name = quiz_series_name(context.state.text_name);
        name && files::exists(files::resolve(context.state.program_dir, *name)))
        window->load_series(*name);
    else
        window->findChild<QTimer*>(u"Minuterie1"_s)->start();
    return window;
}

ExerciseDescriptor quiz_exercise()
{
    // The same exercise number as in quiz_setup.
    return {14, open_quiz, {}};
}

} // namespace dorvel
