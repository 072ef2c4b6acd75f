/*
 * Builds a small real Qt window behind the MainWindowHost interface, so that tests can read and
 * change it without the program. The constructor makes the widgets, timers and menus, and records
 * each menu action under its object name, which is how menu_action finds it later. The setters
 * then change the widgets directly, while the strip exists only as a flag.
 */
#include "testsupport/fake_main_window.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::test {

FakeMainWindow::FakeMainWindow()
{
    frame_.setObjectName(u"MDI1"_s);
    area_ = new QMdiArea(&frame_);
    frame_.setCentralWidget(area_);
    // Made without a parent: addSubWindow below puts it inside the sub-window, which then belongs
    // to the area and so to frame_.
    main_ = new QWidget;
    main_->setObjectName(u"Feuille1"_s);
    auto* layout = new QVBoxLayout(main_);
    text_box_ = new QPlainTextEdit(main_);
    text_box_->setObjectName(u"Texte1"_s);
    layout->addWidget(text_box_);
    // The intervals of the main window's own timers; nothing here answers their ticks.
    advice_timer_ = new QTimer(main_);
    advice_timer_->setObjectName(u"Minuterie1"_s);
    // Neither timer is started here. Both belong to main_ and go with it.
    advice_timer_->setInterval(500);
    instructions_timer_ = new QTimer(main_);
    instructions_timer_->setObjectName(u"Timer1"_s);
    instructions_timer_->setInterval(600);
    main_child_ = area_->addSubWindow(main_, Qt::FramelessWindowHint);

    QMenu* texte = frame_.menuBar()->addMenu(u"Texte"_s);
    add(texte->menuAction(), u"file"_s);
    add(texte->addAction(u"Modifier le texte"_s), u"modifier"_s);
    QMenu* exo = frame_.menuBar()->addMenu(u"Exercices"_s);
    add(exo->menuAction(), u"exo"_s);
    QMenu* eleve = frame_.menuBar()->addMenu(u"Elève:nouveau"_s);
    add(eleve->menuAction(), u"eleve"_s);
    add(eleve->addAction(u"Progression"_s), u"progression"_s)->setEnabled(false);
    QMenu* groupe = frame_.menuBar()->addMenu(u"Groupe: inconnue.lec"_s);
    add(groupe->menuAction(), u"groupe"_s);
    QMenu* options = frame_.menuBar()->addMenu(u"Options"_s);
    add(options->addAction(u"Assistant pédagogique"_s), u"tuteur"_s)->setCheckable(true);
    add(options->addAction(u"Impression d'exercices"_s), u"imp_exo"_s)->setCheckable(true);
    add(options->addAction(u"Info-bulles"_s), u"bulleaide"_s)->setCheckable(true);

    frame_.setWindowTitle(u"DORVEL 32 bits  - [Dorvel: conte.txt]"_s);
    frame_.resize(634, 472);
    frame_.show();
    // Comes after the frame is resized and shown, because the viewport has its final size only
    // once the frame has laid out its central widget.
    main_child_->setGeometry(area_->viewport()->rect());
    main_child_->show();
}

QAction* FakeMainWindow::menu_action(const QString& name)
{
    // Looked up with find, since operator[] would add a null entry for an unknown name.
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

void FakeMainWindow::set_display_text(const QString& text)
{
    // Kept apart from the box: typing in the box leaves display_text_ as it was.
    display_text_ = text;
    text_box_->setPlainText(text);
}

void FakeMainWindow::set_main_title(const QString& title)
{
    main_->setWindowTitle(title);
}

void FakeMainWindow::set_frame_caption(const QString& caption)
{
    frame_.setWindowTitle(caption);
}

void FakeMainWindow::hide_for_exercise()
{
    strip_shown_ = false;
    text_box_->hide();
}

QAction* FakeMainWindow::add(QAction* action, const QString& name)
{
    // Returns the action so that the constructor can go on to disable it or make it checkable in
    // the same statement.
    action->setObjectName(name);
    actions_[name] = action;
    return action;
}

} // namespace dorvel::test
