#pragma once
// The odd-one-out list editor Form_intrus ("Intrus"): the themes of a .itr file one at a time,
// the words of the current one in a list (the first names the theme), a box where words are
// typed, the arrows between themes and the buttons of the themes and of the file. The rules
// are ThemeBook's (authoring/theme_book.h); every edit is a command of the undo stack.

#include "authoring/theme_book.h"
#include "authoring/ui/authoring_editor.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace dorvel::authoring {

class Form_intrus : public AuthoringEditor {
    Q_OBJECT
public:
    explicit Form_intrus(AuthoringContext context, QWidget* parent = nullptr);

    const ThemeBook& book() const { return book_; }
    // The file opened or saved last.
    const QString& itr_path() const { return itr_path_; }
    // Shows the themes as they were before or after an edit (the undo stack's commands).
    void set_book(const ThemeBook& book);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool may_close() override;

private:
    void build_controls();
    // Pushes the change from the book shown to after, when there is one.
    void edit(const ThemeBook& after, const QString& what);
    // False, after saying which character, when typed holds one the file cannot hold.
    bool can_hold(const QString& typed);
    void add_word();
    void replace_word();
    void remove_word();
    void choose_word(int row);
    void move(ThemeCheck (ThemeBook::*step)());
    void new_theme();
    void remove_theme();
    // "Sauver fichier Intrus": true when the file was written.
    bool save();
    // The question before the themes are left; false when Yes was said and nothing was saved.
    bool offer_to_save();
    void open_itr();
    void create_itr();
    void print();
    // The file buttons, the theme buttons and the arrows, once a file is open or created.
    void enable_file_buttons(bool on);
    void refresh();
    void show_hint(QLabel* hint);
    void tell(const QString& text);

    ThemeBook book_;
    int selected_word_ = -1;
    QString itr_path_;

    QToolButton* precedente_ = nullptr;
    QToolButton* suivante_ = nullptr;
    QLabel* theme_ = nullptr;
    QLabel* lig_courante_ = nullptr;
    QLabel* nombre_lig_ = nullptr;
    QListWidget* listmot_ = nullptr;
    QLabel* nombre_mots_ = nullptr;
    QLineEdit* mot_saisi_ = nullptr;
    QPushButton* ajouter_ = nullptr;
    QPushButton* modifier_ = nullptr;
    QPushButton* supprimer_ = nullptr;
    QPushButton* nouveau_theme_ = nullptr;
    QPushButton* sup_theme_ = nullptr;
    QPushButton* ouvrir_ = nullptr;
    QPushButton* creer_ = nullptr;
    QPushButton* sauver_ = nullptr;
    QPushButton* imprimer_ = nullptr;
    QPushButton* fin_ = nullptr;
    QLabel* hints_[6] = {}; // Label3 .. Label8
};

} // namespace dorvel::authoring
