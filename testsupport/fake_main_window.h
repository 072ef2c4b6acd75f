#pragma once
// A stand-in for the main window in window tests: the frame "MDI1" with its menu bar and
// MDI area, the main child "Feuille1" with its text box "Texte1", the tutor's timer
// "Minuterie1" and the instructions' timer "Timer1", the menu items the windows read, and
// the strip as a flag.

#include "core/ui/main_window_host.h"

// What the tests do with its parts.
#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QString>
#include <QTimer>

#include <map>

namespace dorvel::test {

class FakeMainWindow final : public MainWindowHost {
public:
    // The frame is shown, titled as with the text conte.txt, the text box and the strip
    // shown. Menus: "Texte" (file, with "modifier"), "Exercices" (exo), "Elève:nouveau"
    // (eleve, with its disabled "Progression"), "Groupe: inconnue.lec" (groupe), and
    // "Options" with the unchecked switches "tuteur", "imp_exo" and "bulleaide".
    FakeMainWindow();
    FakeMainWindow(const FakeMainWindow&) = delete;
    FakeMainWindow& operator=(const FakeMainWindow&) = delete;

    QWidget* main_widget() override { return main_; }
    QMainWindow* frame_window() override { return &frame_; }
    QMdiArea* mdi_area() override { return area_; }
    QAction* menu_action(const QString& name) override;
    QPlainTextEdit* text_box() override { return text_box_; }
    const QString& display_text() const override { return display_text_; }
    // Also shows the text in the text box.
    void set_display_text(const QString& text) override;
    bool load_text() override { return true; }
    void set_swallow_keys(bool swallow) override { swallow_keys_ = swallow; }
    void set_background_shown(bool shown) override { background_shown_ = shown; }
    void show_strip(bool shown) override { strip_shown_ = shown; }
    bool strip_shown() const override { return strip_shown_; }
    void set_main_title(const QString& title) override;
    void set_frame_caption(const QString& caption) override;

    // What the launcher does before it opens an exercise: the strip and the text go.
    void hide_for_exercise();

    QMainWindow& frame() { return frame_; }
    QTimer* advice_timer() const { return advice_timer_; }             // Minuterie1
    QTimer* instructions_timer() const { return instructions_timer_; } // Timer1
    bool swallows_keys() const { return swallow_keys_; }
    bool background_shown() const { return background_shown_; }

private:
    QAction* add(QAction* action, const QString& name);

    QMainWindow frame_;
    QMdiArea* area_ = nullptr;
    QWidget* main_ = nullptr;
    QMdiSubWindow* main_child_ = nullptr;
    QPlainTextEdit* text_box_ = nullptr;
    QTimer* advice_timer_ = nullptr;
    QTimer* instructions_timer_ = nullptr;
    std::map<QString, QAction*> actions_;
    QString display_text_;
    bool swallow_keys_ = true;
    bool background_shown_ = false;
    bool strip_shown_ = true;
};

} // namespace dorvel::test
