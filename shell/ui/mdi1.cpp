#include "shell/ui/mdi1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

MDI1::MDI1(AppContext context, QWidget* parent)
    : QMainWindow(parent)
    , ctx_(context)
    , caption_(u"DORVEL 32 bits "_s)
{
    setObjectName(u"MDI1"_s);
    setAttribute(Qt::WA_DeleteOnClose, false);

    // The area and the strip keep their design size in the middle of a larger frame (a
    // maximised one): every window inside keeps the layout it was made for.
    auto* central = new QWidget(this);
    cadre_ = new QWidget(central);
    cadre_->setObjectName(u"cadre"_s);
    cadre_->setMaximumWidth(frame_width);
    cadre_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* across = new QHBoxLayout;
    across->addStretch(0);
    across->addWidget(cadre_, 1);
    across->addStretch(0);
    auto* centred = new QVBoxLayout(central);
    centred->setContentsMargins(0, 0, 0, 0);
    centred->setSpacing(0);
    centred->addStretch(0);
    centred->addLayout(across, 1);
    centred->addStretch(0);
    auto* layout = new QVBoxLayout(cadre_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    area_ = new QMdiArea(cadre_);
    area_->setBackground(Qt::white);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->viewport()->installEventFilter(this);
    layout->addWidget(area_, 1);

    strip_ = new PictureStrip(ctx_, this, cadre_);
    strip_->setFixedHeight(strip_height);
    strip_->hide();
    layout->addWidget(strip_);

    setCentralWidget(central);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setObjectName(u"touche_f10"_s);
    connect(f10, &QShortcut::activated, this, &MDI1::open_menu_bar);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    // Load: no icon pressed (a new strip has none), no strip menu open, centred on the
    // screen.
    ctx_.state.strip_popup_open = false;
    resize(frame_width, frame_height);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move(s.left() + (s.width() - frame_width) / 2, s.top() + (s.height() - frame_height) / 2);
    }
    update_title();
}

MDI1::~MDI1()
{
    // The children outlive this part of the frame: they must not call back into it.
    area_->viewport()->removeEventFilter(this);
    if (main_child_ != nullptr && main_child_->widget() != nullptr)
        main_child_->widget()->disconnect(this);
}

int MDI1::pressed_icon() const
{
    return strip_->pressed_icon();
}

void MDI1::open_menu_bar()
{
    QMenuBar* bar = menuBar();
    for (QAction* action : bar->actions()) {
        if (!action->isVisible() || !action->isEnabled() || action->isSeparator())
            continue;
        bar->setActiveAction(action);
        // A command without items is reached only with the bar's own focus.
        if (action->menu() == nullptr)
            bar->setFocus(Qt::MenuBarFocusReason);
        return;
    }
}

void MDI1::show_strip(bool shown)
{
    strip_->setVisible(shown);
}

void MDI1::set_caption(const QString& caption)
{
    caption_ = caption;
    update_title();
}

QMdiSubWindow* MDI1::add_main_child(QWidget* child)
{
    // The child is not maximised the MDI way (that would put its control box in the menu
    // bar); it is kept at the size of the area instead.
    main_child_ = area_->addSubWindow(child, Qt::FramelessWindowHint);
    connect(child, &QWidget::windowTitleChanged, this, &MDI1::update_title);
    fit_main_child();
    update_title();
    return main_child_;
}

void MDI1::update_title()
{
    const QString child_title = main_child_ != nullptr && main_child_->widget() != nullptr
        ? main_child_->widget()->windowTitle()
        : QString();
    if (child_title.isEmpty())
        setWindowTitle(caption_);
    else
        setWindowTitle(caption_ + u" - ["_s + child_title + u"]"_s);
}

void MDI1::fit_main_child()
{
    if (main_child_ != nullptr)
        main_child_->setGeometry(area_->viewport()->rect());
}

bool MDI1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == area_->viewport() && event->type() == QEvent::Resize)
        fit_main_child();
    return QMainWindow::eventFilter(watched, event);
}

void MDI1::showEvent(QShowEvent* event)
{
    // The design height of the area and the strip: the frame's, less its menu bar.
    cadre_->setMaximumHeight(frame_height - menuBar()->sizeHint().height());
    QMainWindow::showEvent(event);
}

void MDI1::closeEvent(QCloseEvent* event)
{
    Q_EMIT closing();
    event->accept();
}

} // namespace dorvel
