#pragma once
// The commands of the text document on the main window: typing, opening, modifying and
// saving a text, the library, cutting and pasting, printing the text, and the
// information and dictionary windows. Connects itself to the main window's menu items.

#include "core/app_context.h"
#include "core/ui/main_window_host.h"

#include <QObject>
#include <QString>

class QLabel;
class QPlainTextEdit;

namespace dorvel {

class TextMenus : public QObject {
    Q_OBJECT

public:
    TextMenus(AppContext context, MainWindowHost& host, QObject* parent);

    // The menu items' commands, by their names.
    void nouveau();
    void open();
    void modifier();
    void enregistrer();
    void bib();
    void imprimer();
    void edition_opened();
    void couper();
    void copier();
    void coller();
    void nom_texte();
    void dico();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* item(const QString& name) const { return host_.menu_action(name); }
    void set_enabled(std::initializer_list<const char16_t*> names, bool enabled) const;
    bool editing() const;
    // While a typed or modified text differs from the text shown, asks whether to drop it
    // (Oui / Non, Non the default). True when there is nothing to lose or the answer is
    // Oui.
    bool may_discard_typed_text();
    // The length of the text being typed, in the bytes of its file, under the box.
    void show_typed_length();
    // Reads path and makes it the current text; a read or load that fails leaves the
    // current text, its counts, its token list and the text box as they were.
    bool read_and_load(const QString& path);
    // The text box shows a loaded text: locked, keys swallowed.
    void lock_text_box();
    void unlock_text_box();
    void show_titles(const QString& frame_name, const QString& window_name);
    bool right_button_on_text(QEvent* event);

    AppContext ctx_;
    MainWindowHost& host_;
    QPlainTextEdit* box_ = nullptr;
    QLabel* length_ = nullptr;
    // The box and its viewport (where the mouse goes) as the event filter compares them:
    // by address only, as the box may be half destroyed when its last events come.
    const QObject* box_object_ = nullptr;
    const QObject* viewport_ = nullptr;
    // The text being edited was displayed before (modifier), not typed anew (nouveau).
    bool modifying_ = false;
    // The text in the box when its editing began: empty after nouveau, the text shown
    // after modifier. What differs from it is lost if the box is given another text.
    QString unedited_;
};

} // namespace dorvel
