/*
 * Gives code written against MainWindowHost real Qt widgets to act on, so that a test can read the
 * result from them afterwards. The constructor builds and shows the window and registers its menu
 * items by name, and menu_action finds them again under those names. Of the setters, only
 * set_display_text keeps its value; the others do nothing, and load_text and strip_shown answer
 * true.
 */
#pragma once
// A stand-in for the main window in pupil window tests: a frame with an MDI area, a main
// child with its text box and its two timers, and the pupil menu's items.

#include "core/ui/main_window_host.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <map>

namespace dorvel::test {

class PupilTestHost final : public MainWindowHost {
public:
    PupilTestHost()
    {
        using namespace Qt::Literals::StringLiterals;
        area_ = new QMdiArea(&frame_);
        frame_.setCentralWidget(area_);
        main_ = new QWidget;
        main_->setObjectName(u"Feuille1"_s);
        auto* layout = new QVBoxLayout(main_);
        text_box_ = new QPlainTextEdit(main_);
        text_box_->setObjectName(u"Texte1"_s);
        layout->addWidget(text_box_);
        // Both timers are left stopped, so isActive tells whether the code under test started
        // them. Once started, they first fire after a minute.
        minuterie1 = new QTimer(main_);
        minuterie1->setObjectName(u"Minuterie1"_s);
        minuterie1->setInterval(60000);
        timer1 = new QTimer(main_);
        timer1->setObjectName(u"Timer1"_s);
        timer1->setInterval(60000);
        // The area wraps main_ in a subwindow and takes it over, which is why main_ was made
        // without a parent.
        area_->addSubWindow(main_, Qt::FramelessWindowHint)->show();

        QMenu* eleve = frame_.menuBar()->addMenu(u"Elève:nouveau"_s);
        add(eleve->menuAction(), u"eleve"_s);
        add(eleve->addAction(u"Progression"_s), u"progression"_s)->setEnabled(false);
        QMenu* infos = frame_.menuBar()->addMenu(u"?"_s);
        QAction* tuteur = add(infos->addAction(u"Assistant pédagogique"_s), u"tuteur"_s);
        // Without this, setChecked would leave the item unchecked.
        tuteur->setCheckable(true);
        frame_.resize(634, 472);
        frame_.show();
    }

    QWidget* main_widget() override { return main_; }
    QMainWindow* frame_window() override { return &frame_; }
    QMdiArea* mdi_area() override { return area_; }
    QAction* menu_action(const QString& name) override
    {
        // Uses find because operator[] would insert a null entry for an unknown name.
        const auto it = actions_.find(name);
        return it == actions_.end() ? nullptr : it->second;
    }
    QPlainTextEdit* text_box() override { return text_box_; }
    const QString& display_text() const override { return display_text_; }
    void set_display_text(const QString& text) override { display_text_ = text; }
    bool load_text() override { return true; }
    void set_swallow_keys(bool) override { }
    void set_background_shown(bool) override { }
    void show_strip(bool) override { }
    bool strip_shown() const override { return true; }
    void set_main_title(const QString&) override { }
    void set_frame_caption(const QString&) override { }

    QTimer* minuterie1 = nullptr;
    QTimer* timer1 = nullptr;

private:
    // Returns the action so that the caller can go on configuring it. A name registered twice
    // would keep the later action.
    QAction* add(QAction* action, const QString& name)
    {
        action->setObjectName(name);
        actions_[name] = action;
        return action;
    }

    // Owns the widgets, timers and actions the pointers below and above refer to; they stay valid
    // as long as the host lives.
    QMainWindow frame_;
    QMdiArea* area_ = nullptr;
    QWidget* main_ = nullptr;
    QPlainTextEdit* text_box_ = nullptr;
    QString display_text_;
    std::map<QString, QAction*> actions_;
};

} // namespace dorvel::test
