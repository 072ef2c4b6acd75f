#pragma once
// What the windows of every subsystem may ask of the main text window and its frame:
// its menu items by name, the text box, the strip, titles, and making a text current.
// The main window (shell/ui/feuille1.h) implements it; the text document, the pupil
// lists and the exercises receive it, so none of them depends on the shell's windows.

#include <QString>

class QAction;
class QMainWindow;
class QMdiArea;
class QPlainTextEdit;
class QWidget;

namespace dorvel {

class MainWindowHost {
public:
    virtual ~MainWindowHost() = default;

    virtual QWidget* main_widget() = 0;      // Feuille1: parent of its dialogs
    virtual QMainWindow* frame_window() = 0; // MDI1
    virtual QMdiArea* mdi_area() = 0;        // where exercise windows open

    // A menu item (or a menu's own action) by its name: "nouveau", "exo", "tuteur"...
    virtual QAction* menu_action(const QString& name) = 0;

    // The checkable switches of the menus, by what they switch rather than by their
    // item's name: the tutor ("tuteur"), printing the exercise sheets ("imp_exo") and the
    // strip's bubbles ("Info-bulles", "bulleaide"). Null, or off, where a host lacks one.
    QAction* tutor_switch();
    QAction* print_exercises_switch();
    QAction* tooltips_switch();
    bool tutor_on();
    void set_tutor_on(bool on);
    bool print_exercises_on();
    bool tooltips_on();

    virtual QPlainTextEdit* text_box() = 0; // Texte1
    // The displayed text as the pipeline made it, CR LF kept.
    virtual const QString& display_text() const = 0;
    virtual void set_display_text(const QString& text) = 0;
    // Makes state.text_content current through the pipeline; when it has a sentence,
    // shows it with the strip and the menus of a loaded text. False when refused (the
    // previous text, its counts and its token list are back).
    virtual bool load_text() = 0;

    virtual void set_swallow_keys(bool swallow) = 0;
    virtual void set_background_shown(bool shown) = 0;
    virtual void show_strip(bool shown) = 0;
    virtual bool strip_shown() const = 0;

    // Feuille1's title; the frame shows it as "DORVEL 32 bits  - [title]".
    virtual void set_main_title(const QString& title) = 0;
    // The frame's own caption (before the child's title).
    virtual void set_frame_caption(const QString& caption) = 0;
};

} // namespace dorvel
