/*
 * The constructor builds the whole window and shows it, so a test can use the host at once. Later
 * calls work on that one window: titles and text go to its widgets, menu actions are found by
 * object name, and the strip, background and key settings are plain flags with no visible effect.
 * The display text is held twice, in a string and in the text box, and set_display_text writes
 * both. The advice timer gets its interval but is not started here.
 */
#pragma once
// A stand-in for the main window in exercise window tests: a frame with a menu bar and an
// MDI area, a main child "Feuille1" with its text box "Texte1" and advice timer
// "Minuterie1", the menu items the exercises read, and the strip as a flag.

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

class FrameTestHost final : public MainWindowHost {
public:
    FrameTestHost()
    {
        using namespace Qt::Literals::StringLiterals;
        frame_.setObjectName(u"MDI1"_s);
        area_ = new QMdiArea(&frame_);
        frame_.setCentralWidget(area_);
        main_ = new QWidget;
        main_->setObjectName(u"Feuille1"_s);
        auto* layout = new QVBoxLayout(main_);
        text_box_ = new QPlainTextEdit(main_);
        text_box_->setObjectName(u"Texte1"_s);
        layout->addWidget(text_box_);
        advice_timer_ = new QTimer(main_);
        advice_timer_->setObjectName(u"Minuterie1"_s);
        advice_timer_->setInterval(500);
        // The area wraps main_ in a sub-window and takes ownership of it, which is why main_ was
        // made without a parent.
        main_child_ = area_->addSubWindow(main_, Qt::FramelessWindowHint);

        QMenu* texte = frame_.menuBar()->addMenu(u"Texte"_s);
        add(texte->menuAction(), u"file"_s);
        QMenu* exo = frame_.menuBar()->addMenu(u"Exercices"_s);
        add(exo->menuAction(), u"exo"_s);
        QMenu* options = frame_.menuBar()->addMenu(u"Options"_s);
        add(options->addAction(u"Assistant pédagogique"_s), u"tuteur"_s)->setCheckable(true);
        add(options->addAction(u"Impression d'exercices"_s), u"imp_exo"_s)->setCheckable(true);

        frame_.setWindowTitle(u"DORVEL 32 bits  - [Dorvel: conte.txt]"_s);
        frame_.resize(634, 472);
        frame_.show();
        // The viewport has its real size only once the frame is laid out and shown, so the child
        // is fitted after show(). This is done once: a later resize of the frame does not refit
        // it.
        main_child_->setGeometry(area_->viewport()->rect());
        main_child_->show();
    }

    QWidget* main_widget() override { return main_; }
    QMainWindow* frame_window() override { return &frame_; }
    QMdiArea* mdi_area() override { return area_; }
    QAction* menu_action(const QString& name) override
    {
        // find() leaves the map alone for an unknown name and the caller gets nullptr; operator[]
        // would add an empty entry.
        const auto it = actions_.find(name);
        return it == actions_.end() ? nullptr : it->second;
    }
    QPlainTextEdit* text_box() override { return text_box_; }
    const QString& display_text() const override { return display_text_; }
    void set_display_text(const QString& text) override
    {
        display_text_ = text;
        text_box_->setPlainText(text);
    }
    bool load_text() override { return true; }
    void set_swallow_keys(bool swallow) override { swallow_keys_ = swallow; }
    void set_background_shown(bool shown) override { background_shown_ = shown; }
    void show_strip(bool shown) override { strip_shown_ = shown; }
    bool strip_shown() const override { return strip_shown_; }
    void set_main_title(const QString& title) override { main_->setWindowTitle(title); }
    void set_frame_caption(const QString& caption) override { frame_.setWindowTitle(caption); }

    // What the launcher does before it opens an exercise: the strip and the text go.
    void hide_for_exercise()
    {
        // Only the text box is hidden; main_ itself stays shown.
        strip_shown_ = false;
        text_box_->hide();
    }

    QMainWindow& frame() { return frame_; }
    QTimer* advice_timer() const { return advice_timer_; }

private:
    QAction* add(QAction* action, const QString& name)
    {
        action->setObjectName(name);
        // A name used twice keeps the later action.
        actions_[name] = action;
        return action;
    }

    // Held by value: it owns the widgets through Qt's parent links, so the pointers below must not
    // be deleted and die with the host.
    QMainWindow frame_;
    QMdiArea* area_ = nullptr;
    QWidget* main_ = nullptr;
    QMdiSubWindow* main_child_ = nullptr;
    QPlainTextEdit* text_box_ = nullptr;
    QTimer* advice_timer_ = nullptr;
    std::map<QString, QAction*> actions_;
    QString display_text_;
    bool swallow_keys_ = true;
    bool background_shown_ = false;
    bool strip_shown_ = true;
};

} // namespace dorvel::test
