#include "exercises/frame/ui/exercise_frame.h"
#include "core/ui/reading_font.h"
#include "core/ui/window_look.h"
#include "platform/ui/wait_cursor.h"

#include "platform/random.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyleHints>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// 24 twips at 15 twips per pixel, rounded up so the band never stops short of the edge.
constexpr int band_overhang = 2;

QPixmap printer_picture()
{
    QPixmap picture(28, 28);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 2.5, 11, 9)); // the sheet going in
    p.setBrush(QColor(128, 128, 128));
    p.drawRoundedRect(QRectF(2.5, 10.5, 23, 10), 2, 2); // the body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7.5, 17.5, 13, 8)); // the printed sheet
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(10, 21), QPointF(18, 21));
    p.drawLine(QPointF(10, 23.5), QPointF(16, 23.5));
    p.setBrush(QColor(0, 128, 0));
    p.drawEllipse(QPointF(21.5, 13.5), 1.3, 1.3);
    return picture;
}

// Swallows the mouse presses a button gets within the double-click interval after it
// shows, and the releases and double clicks that go with them.
class LateClickGuard : public QObject {
public:
    explicit LateClickGuard(QAbstractButton* button)
        : QObject(button)
    {
        button->installEventFilter(this);
        if (button->isVisible())
            shown_.start();
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
            // Shown, or moved by a new layout, under a pointer that may be clicking.
            shown_.start();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            return shown_.isValid()
                && shown_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
        default:
            return false;
        }
    }

private:
    QElapsedTimer shown_;
};

void clear_selection(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->deselect();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        QTextCursor cursor = plain->textCursor();
        cursor.clearSelection();
        plain->setTextCursor(cursor);
    } else if (auto* rich = qobject_cast<QTextEdit*>(box)) {
        QTextCursor cursor = rich->textCursor();
        cursor.clearSelection();
        rich->setTextCursor(cursor);
    } else if (auto* label = qobject_cast<QLabel*>(box)) {
        label->setSelection(0, 0);
    }
}

} // namespace

QColor palette_colour(int number)
{
    static const QColor colours[16] = {{0, 0, 0}, {0, 0, 128}, {0, 128, 0}, {0, 128, 128},
        {128, 0, 0}, {128, 0, 128}, {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},
        {0, 255, 0}, {0, 255, 255}, {255, 0, 0}, {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    return number >= 0 && number < 16 ? colours[number] : colours[0];
}

QLabel* framed_digits(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(u"0"_s, parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
    // Figures, not words: the usual face, whose line fits the frame's counter boxes.
    label->setFont(face_font(ReadingFace::usual, 10));
    label->setAutoFillBackground(true);
    QPalette digits = label->palette();
    digits.setColor(QPalette::Window, palette_colour(15));
    digits.setColor(QPalette::WindowText, palette_colour(9));
    label->setPalette(digits);
    return label;
}

ExerciseFrame::ExerciseFrame(AppContext& context, MainWindowHost& host, Setup setup)
    : QWidget(nullptr)
    , ctx_(context)
    , host_(host)
    , setup_(std::move(setup))
    , main_widget_(host.main_widget())
{
    setObjectName(setup_.window_name);
    QPalette background = palette();
    background.setColor(
        QPalette::Window, setup_.white_background ? palette_colour(15) : palette_colour(7));
    setPalette(background);
    setAutoFillBackground(true);
    setWindowTitle(text(setup_.title) + u": "_s + ctx_.state.text_name);
    setAccessibleName(text(setup_.title));
    text_size_ = exercise_text_size(ctx_.state.text_content.size());

    aide_ = new QAction(text(Str::aide), this);
    aide_->setObjectName(u"aide"_s);
    connect(aide_, &QAction::triggered, this, &ExerciseFrame::show_help);

    if (!setup_.band_name.isEmpty()) {
        band_ = new QLabel(this);
        band_->setObjectName(setup_.band_name);
        band_->setFrameStyle(QFrame::Panel | QFrame::Raised);
        band_->setAutoFillBackground(true);
        QPalette grey = band_->palette();
        grey.setColor(QPalette::Window, palette_colour(7));
        band_->setPalette(grey);
        band_->lower();
    }

    keyboard_ = new AccentKeyboard(this);
    keyboard_->fill();

    auto* imp = new QToolButton(this);
    imp->setObjectName(u"imp"_s);
    imp->setIcon(QIcon(printer_picture()));
    imp->setIconSize(QSize(28, 28));
    imp->setAutoRaise(true);
    imp->setFocusPolicy(Qt::NoFocus);
    imp->setToolTip(text(Str::impression_exercices));
    imp->setAccessibleName(u"Imprimer la feuille d'exercice"_s);
    // Ctrl+P, while it shows: the frame's own menus, with their Ctrl+P, are hidden then.
    imp->setShortcut(QKeySequence::Print);
    // Default places at the top right; each exercise puts them where its layout wants.
    imp->setGeometry(580, 40, 34, 34);
    imp->hide();
    connect(imp, &QToolButton::clicked, this, [this]() { print_clicked(); });
    imp_ = imp;

    clock_ = new ExerciseClock(ctx_.services.clock, setup_.timer_name, this);
    clock_->set_limit(setup_.time_limit);
    connect(clock_, &ExerciseClock::ticked, this, &ExerciseFrame::on_tick);
    connect(clock_, &ExerciseClock::limit_passed, this, [this]() {
        say_time_is_up();
        end_exercise();
    });
    if (setup_.timed) {
        duree_ = framed_digits(this, u"duree"_s);
        duree_->setGeometry(540, 8, 50, 24);
        unit_ = new QLabel(text(Str::secondes), this);
        unit_->setObjectName(u"Etiquette3"_s);
        unit_->setGeometry(594, 8, 20, 24);
    }

    end_line_ = new QLabel(this);
    end_line_->setObjectName(u"fin_exercice"_s);
    end_line_->setFont(arial(10, true));
    end_line_->setWordWrap(true);
    end_line_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette green = end_line_->palette();
    green.setColor(QPalette::WindowText, palette_colour(2));
    end_line_->setPalette(green);
    end_line_->hide();

    // Over everything while the tutor's verdict is up.
    cache_ = new QLabel(this);
    cache_->setObjectName(u"cache"_s);
    cache_->setAutoFillBackground(true);
    cache_->hide();

    ctx_.services.random.seed(clock_seed());
    set_keys_lock(true);
}

ExerciseFrame::~ExerciseFrame()
{
    // The end steps gave the screen back. Without them the window dies with the frame
    // (the program ends), whose widgets may already be half destroyed: touch none.
    set_keys_lock(false);
}

QMdiSubWindow* ExerciseFrame::open_in_frame()
{
    QMdiArea* area = host_.mdi_area();
    frame_window_ = host_.frame_window();
    // Not maximised the MDI way (that would put a control box in the menu bar): kept at
    // the size of the area, without a frame, like the main window under it.
    sub_window_ = area->addSubWindow(this, Qt::FramelessWindowHint);
    sub_window_->setAttribute(Qt::WA_DeleteOnClose, false);
    sub_window_->installEventFilter(this);
    area_viewport_ = area->viewport();
    area_viewport_->installEventFilter(this);
    fit_to_area();
    take_frame_menus();
    if (frame_window_ != nullptr)
        saved_frame_title_ = frame_window_->windowTitle();
    connect(this, &QWidget::windowTitleChanged, this, &ExerciseFrame::update_frame_title);
    update_frame_title();
    sub_window_->show();
    sub_window_->raise();
    area->setActiveSubWindow(sub_window_);
    // The keyboard comes with the window, whatever had it in the main window (the strip).
    if (!isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
    return sub_window_;
}

void ExerciseFrame::update_frame_title()
{
    if (frame_window_ == nullptr || saved_frame_title_.isNull() || ending())
        return;
    // The frame shows the maximised child's title in brackets after its own caption.
    const qsizetype bracket = saved_frame_title_.lastIndexOf(u" - ["_s);
    const QString caption = bracket >= 0 ? saved_frame_title_.left(bracket) : saved_frame_title_;
    frame_window_->setWindowTitle(caption + u" - ["_s + windowTitle() + u"]"_s);
}

void ExerciseFrame::take_frame_menus()
{
    if (frame_window_ == nullptr)
        return;
    // The frame's menus give way to the exercise's own, as a child window's menu replaces
    // them: nothing else can be started while the exercise runs.
    QMenuBar* bar = frame_window_->menuBar();
    for (QAction* action : bar->actions()) {
        if (action->isVisible()) {
            action->setVisible(false);
            hidden_frame_menus_.append(action);
        }
    }
    bar->addAction(aide_);
}

void ExerciseFrame::give_back_frame_menus()
{
    if (frame_window_ != nullptr)
        frame_window_->menuBar()->removeAction(aide_);
    for (const QPointer<QAction>& action : std::as_const(hidden_frame_menus_)) {
        if (action != nullptr)
            action->setVisible(true);
    }
    hidden_frame_menus_.clear();
}

void ExerciseFrame::fit_to_area()
{
    if (sub_window_ != nullptr && area_viewport_ != nullptr)
        sub_window_->setGeometry(area_viewport_->rect());
}

void ExerciseFrame::set_band_top(int y)
{
    band_top_ = y;
    if (band_ != nullptr)
        band_->setGeometry(-band_overhang / 2, band_top_, width() + band_overhang, height());
}

void ExerciseFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    set_band_top(band_top_);
    cache_->setGeometry(rect());
    keyboard_->move(AccentKeyboard::key_left, height() - AccentKeyboard::panel_height - 4);
    place_controls();
}

int ExerciseFrame::place_band(int band_height)
{
    const int top = height() - band_height;
    set_band_top(top);
    return top;
}

bool ExerciseFrame::start_exercise()
{
    if (!life_.start())
        return false;
    set_keys_lock(false);
    if (setup_.accent_keyboard) {
        keyboard_->show();
        keyboard_->raise();
    }
    if (setup_.timed) {
        duree_->setText(u"0"_s);
        clock_->start();
    }
    if (host_.print_exercises_on())
        imp_->show();
    return true;
}

void ExerciseFrame::on_tick(std::int32_t elapsed_seconds)
{
    if (ending())
        return;
    if (duree_ != nullptr)
        duree_->setText(QString::number(elapsed_seconds));
    clock_ticked(elapsed_seconds);
}

void ExerciseFrame::end_exercise()
{
    if (!life_.begin_end())
        return;
    run_end_steps();
}

void ExerciseFrame::run_end_steps()
{
    EndPlan plan;
    plan.tutor_verdict = tutor_verdict_due();
    plan.advice_timer = enables_advice_timer();
    for (const EndStep step : end_steps(plan)) {
        switch (step) {
        case EndStep::stop_timers:
            clock_->stop();
            for (QTimer* timer : findChildren<QTimer*>())
                timer->stop();
            break;
        case EndStep::fold_score:
            fold_results();
            break;
        case EndStep::tutor_verdict:
            show_tutor_verdict();
            break;
        case EndStep::fold_after_verdict:
            fold_after_verdict();
            break;
        case EndStep::enable_advice_timer:
            enable_advice_timer();
            break;
        case EndStep::restore_main_window:
            clear_drawing();
            cache_->hide();
            update();
            restore_main_window();
            break;
        case EndStep::close_window:
            life_.finish();
            Q_EMIT closed();
            // Deferred: the end may run inside a handler of this window (a button, a tick).
            if (sub_window_ != nullptr) {
                sub_window_->hide();
                sub_window_->deleteLater();
            } else {
                hide();
                deleteLater();
            }
            break;
        }
    }
}

void ExerciseFrame::show_tutor_verdict()
{
    prepare_tutor_verdict();
    cache_->setGeometry(rect());
    cache_->show();
    cache_->raise();
    repaint();
    const ExerciseClock::Hold hold(*clock_);
    Q_EMIT tutor_verdict_requested();
}

void ExerciseFrame::enable_advice_timer()
{
    if (main_widget_ == nullptr)
        return;
    if (auto* advice = main_widget_->findChild<QTimer*>(u"Minuterie1"_s);
        advice != nullptr && !advice->isActive())
        advice->start();
}

void ExerciseFrame::restore_main_window()
{
    if (main_window_restored_)
        return;
    main_window_restored_ = true;
    give_back_frame_menus();
    if (frame_window_ != nullptr && !saved_frame_title_.isNull())
        frame_window_->setWindowTitle(saved_frame_title_);
    if (main_widget_ == nullptr)
        return;
    if (QPlainTextEdit* box = host_.text_box())
        box->show();
    host_.show_strip(true);
}

QFont ExerciseFrame::text_font() const
{
    return arial(text_size_);
}

namespace {

// The height text takes in a plain text box of this inner width at font: each paragraph
// wrapped as the box wraps it, line under line.
double text_height(const QString& text, const QFont& font, double width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    double height = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            height += line.height();
        }
        layout.endLayout();
    }
    return height;
}

} // namespace

double ExerciseFrame::fit_text_box(QPlainTextEdit* box) const
{
    const QString text = box->toPlainText();
    const double margin = box->document()->documentMargin();
    const QRect inside = box->contentsRect();
    // The box's lines are as wide as its inside less the margins and the caret.
    const double width = inside.width() - 2 * margin - 1;
    const double room = inside.height() - 2 * margin;
    QFont font = text_font();
    double points = text_size_;
    bool fits = false;
    for (;;) {
        font.setPointSizeF(points);
        fits = text_height(text, font, width) <= room;
        if (fits || points <= smallest_fitted_points)
            break;
        points -= 0.5;
    }
    box->setFont(font);
    // A text that fits needs no scroll bar: without this, a box that showed one for the
    // larger size would keep it, its narrower lines then one too many.
    box->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    return points;
}

QPushButton* ExerciseFrame::add_button(const QString& caption, const QString& name)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QPushButton* ExerciseFrame::add_end_button(const QString& name)
{
    QPushButton* button = add_button(text(Str::fin), name);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    connect(button, &QPushButton::clicked, this, &ExerciseFrame::end_exercise);
    // Escape, anywhere in the window, while the button shows: a shortcut comes before the
    // keys the window locks or takes for answers.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setObjectName(u"echap"_s);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    const QPointer<QPushButton> end = button;
    connect(escape, &QShortcut::activated, this, [end]() {
        if (end != nullptr && end->isVisible() && end->isEnabled())
            end->click();
    });
    button->setAccessibleDescription(u"Échap"_s);
    end_button_ = button;
    return button;
}

QString ExerciseFrame::default_end_line()
{
    return u"Bravo ! Clique sur Fin pour garder tes résultats."_s;
}

QString ExerciseFrame::time_up_message()
{
    return u"Le temps est écoulé : l'exercice est fini."_s;
}

void ExerciseFrame::announce_end(const QString& line)
{
    if (ending())
        return;
    end_announced_ = true;
    if (end_button_ != nullptr) {
        // The yellow of the box being answered, with a green frame: what to press now.
        end_button_->setStyleSheet(
            u"QPushButton { background: #ffff00; color: black; border: 2px solid #008000;"
            " border-radius: 4px; font-weight: bold; }"_s);
        end_button_->raise();
    }
    keyboard_->hide();
    end_line_->setText(line);
    end_line_->show();
    end_line_->raise();
    place_controls();
}

void ExerciseFrame::place_end_line(const QRect& room)
{
    const int height = std::min(room.height(), end_line_->heightForWidth(room.width()));
    end_line_->setGeometry(
        room.x(), room.y() + (room.height() - height) / 2, room.width(), std::max(height, 0));
    end_line_->raise();
}

void ExerciseFrame::say_time_is_up(const QString& message)
{
    if (!ending())
        inform(message);
}

void ExerciseFrame::guard_against_double_click(QAbstractButton* button)
{
    new LateClickGuard(button);
}

QPushButton* ExerciseFrame::add_start_button(std::function<void()> start)
{
    QPushButton* button = add_button(text(Str::commencer), u"commencer"_s);
    connect(button, &QPushButton::clicked, this, std::move(start));
    // Enter, while the button shows (it hides at the start, and Enter answers then).
    button->setShortcut(QKeySequence(Qt::Key_Return));
    return button;
}

void ExerciseFrame::show_help()
{
    const ExerciseClock::Hold hold(*clock_);
    Q_EMIT help_requested(setup_.help_window);
}

void ExerciseFrame::inform(const QString& message)
{
    const ExerciseClock::Hold hold(*clock_);
    ctx_.services.prompter.inform(message);
}

Answer ExerciseFrame::ask(const Message& message)
{
    const ExerciseClock::Hold hold(*clock_);
    return ctx_.services.prompter.ask(message);
}

int ExerciseFrame::exec_modal(QDialog& dialog)
{
    const ExerciseClock::Hold hold(*clock_);
    return dialog.exec();
}

bool ExerciseFrame::print_sheet(const SheetLayout& layout, const SheetGap& gap)
{
    std::unique_ptr<CharPrinter> job;
    {
        const ExerciseClock::Hold hold(*clock_);
        job = ctx_.services.printers.open_job(windowTitle());
    }
    if (!job)
        return false;
    const WaitCursor hourglass;
    const bool printed = print_exercise_sheet(*job, ctx_.state.tokens, layout, gap);
    imp_->hide();
    return printed;
}

void ExerciseFrame::protect_text_box(QWidget* box)
{
    protected_boxes_.append(box);
    box->installEventFilter(this);
    if (auto* scroll = qobject_cast<QAbstractScrollArea*>(box))
        scroll->viewport()->installEventFilter(this);
}

QWidget* ExerciseFrame::protected_box_of(QObject* watched) const
{
    for (const QPointer<QWidget>& box : protected_boxes_) {
        if (box == nullptr)
            continue;
        if (watched == box)
            return box;
        if (auto* scroll = qobject_cast<QAbstractScrollArea*>(box.data());
            scroll != nullptr && watched == scroll->viewport())
            return box;
    }
    return nullptr;
}

void ExerciseFrame::set_keys_lock(bool locked)
{
    // Keys go to the focused control first, so only a filter ahead of every widget can
    // keep them from the window's controls.
    if (locked && !key_filter_installed_) {
        qApp->installEventFilter(this);
        key_filter_installed_ = true;
    } else if (!locked && key_filter_installed_) {
        qApp->removeEventFilter(this);
        key_filter_installed_ = false;
    }
}

bool ExerciseFrame::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (key_filter_installed_ && keys_locked()
        && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && (widget == this || isAncestorOf(widget)))
            return true;
        return false;
    }
    // The event type first: the guarded pointers are read only for events a live widget
    // gets, never for those of a widget being destroyed.
    if (type == QEvent::Resize && watched == area_viewport_) {
        fit_to_area();
        return false;
    }
    if (type == QEvent::Close && watched == sub_window_) {
        // No control box: the window is left through its end button only.
        if (life_.phase() != ExercisePhase::ended) {
            event->ignore();
            return true;
        }
        return false;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
        || type == QEvent::ContextMenu) {
        if (QWidget* box = protected_box_of(watched)) {
            const bool other_button = type == QEvent::ContextMenu
                || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton;
            if (!other_button)
                return false;
            if (type != QEvent::ContextMenu) {
                clear_selection(box);
                inform(text(Str::texte_protege));
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace dorvel
