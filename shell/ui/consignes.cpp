#include "shell/ui/consignes.h"

#include "core/ui/keyboard_paths.h"
#include "core/ui/reading_font.h"
#include "core/ui/window_look.h"
#include "formats/instructions_file.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

const QString crlf = u"\r\n"_s;

// A key the window swallows: anything typed or pressed. The keys that only move (Tab, the
// arrows) pass, so the keyboard reads the whole text; Escape closes the window.
bool is_key(const QEvent* event)
{
    return (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && !is_navigation_key(*static_cast<const QKeyEvent*>(event));
}

} // namespace

consignes::consignes(AppContext context, MainWindowHost& host, QWidget* parent)
    : QWidget(parent)
    , ctx_(context)
    , host_(host)
{
    setObjectName(u"consignes"_s);
    const InterfaceStrings& strings = ctx_.strings;
    ProgramState& state = ctx_.state;
    setWindowTitle(strings[Str::consignes]);
    state.instructions_open = true;

    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::WindowText, Qt::black);
    setPalette(grey);

    const GroupInstructions instructions
        = read_group_instructions(state.program_dir, state.group_file);
    const Str second = instructions.present ? Str::consignes_du_groupe : Str::pas_de_consignes;
    // The greeting keeps its CR LF line ends; the label shows one line break for each.
    const QString greeting
        = strings[Str::bonjour] + u", "_s + state.pupil_name + crlf + strings[second] + crlf;

    auto* label1 = new QLabel(this);
    label1->setObjectName(u"Label1"_s);
    label1->setText(QString(greeting).replace(crlf, u"\n"_s).trimmed());
    label1->setFont(arial(14, true));

    text1_ = new QPlainTextEdit(this);

    attach_reading_ruler(*text1_);
    text1_->setObjectName(u"Text1"_s);
    text1_->setAccessibleName(strings[Str::consignes]);
    text1_->setReadOnly(true);
    text1_->setFont(arial(12));
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setContextMenuPolicy(Qt::NoContextMenu);
    text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Shown as it was written; the stored text keeps its CR LF, the box its lines.
    text1_->setPlainText(QString(instructions.text).replace(crlf, u"\n"_s));

    auto* command1 = new QPushButton(strings[Str::fermer], this);
    command1->setObjectName(u"Command1"_s);
    paint_button(*command1, QColor(60, 110, 200));
    connect(command1, &QPushButton::clicked, this, &consignes::on_close_clicked);
    // Shortcuts come before the keys the window swallows.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, command1, &QPushButton::click);
    command1->setAccessibleDescription(u"Échap"_s);

    for (QObject* o : {static_cast<QObject*>(text1_), static_cast<QObject*>(text1_->viewport()),
             static_cast<QObject*>(command1), static_cast<QObject*>(label1)})
        o->installEventFilter(this);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(command1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(label1);
    layout->addWidget(text1_, 1);
    layout->addLayout(bottom);

    // Opening the window is what ends the instructions timer's work.
    if (auto* timer1 = host_.main_widget()->findChild<QTimer*>(u"Timer1"_s))
        timer1->stop();
    if (QAction* file = host_.menu_action(u"file"_s))
        file->setEnabled(true);
}

consignes::~consignes()
{
    ctx_.state.instructions_open = false;
}

bool consignes::event(QEvent* event)
{
    if (is_key(event))
        return true;
    return QWidget::event(event);
}

bool consignes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::WindowStateChange) {
        // Restored or minimised anyhow (the frame's window menu, a double click on the
        // title): maximised again once the change is over.
        auto* sub = static_cast<QWidget*>(watched);
        if (!sub->isMaximized())
            QTimer::singleShot(0, sub, [sub]() { sub->showMaximized(); });
        return false;
    }
    if (is_key(event))
        return true;
    if (watched == text1_->viewport() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        ctx_.services.prompter.inform(ctx_.strings[Str::texte_protege]);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void consignes::closeEvent(QCloseEvent* event)
{
    ctx_.state.instructions_open = false;
    QWidget::closeEvent(event);
}

void consignes::on_close_clicked()
{
    ctx_.state.instructions_open = false;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

consignes* show_instructions(AppContext context, MainWindowHost& host)
{
    QMdiArea* area = host.mdi_area();
    for (QMdiSubWindow* sub : area->subWindowList()) {
        if (auto* open = qobject_cast<consignes*>(sub->widget())) {
            sub->showMaximized();
            area->setActiveSubWindow(sub);
            return open;
        }
    }
    auto* window = new consignes(context, host);
    // Maximised and kept so: no minimise or restore button (a restored window would hide
    // behind the text, out of the pupil's reach); the close box stays.
    QMdiSubWindow* sub = area->addSubWindow(window,
        Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(u"consignes_cadre"_s);
    sub->installEventFilter(window);
    sub->showMaximized();
    area->setActiveSubWindow(sub);
    return window;
}

} // namespace dorvel
