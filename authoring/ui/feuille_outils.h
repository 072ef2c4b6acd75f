#pragma once
// The tool-word list maker feuille_outils: a text opened read-only, words picked in it by
// double-click (the run between blanks, as the rules of authoring_rules.h cut it; Return picks
// the run at the cursor), the sorted list of at most 39 words, saved as a .da1-.da3 list.

#include "authoring/ui/authoring_editor.h"

#include <QStringList>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace dorvel::authoring {

class feuille_outils : public AuthoringEditor {
    Q_OBJECT
public:
    explicit feuille_outils(AuthoringContext context, QWidget* parent = nullptr);

    const QStringList& picked_words() const { return words_; }
    // Picks the run of the text around this character position, as a double-click does.
    void pick_at(qsizetype position);
    // Puts the list back as it was before or after an edit (the undo stack's commands).
    void set_words(const QStringList& words);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool may_close() override;

private:
    void build_controls();
    void open_text();
    // "Sauver fichier": true when the list was written.
    bool save();
    void remove_selected();
    // The question before the list is left; false when Yes was said and nothing was saved.
    bool offer_to_save();
    void show_hint(QLabel* hint);

    QStringList words_;
    QListWidget* mots_ = nullptr;
    QLabel* nbmot_label_ = nullptr;
    QPlainTextEdit* texte_ = nullptr;
    QLabel* label4_ = nullptr;
    QPushButton* supp_mot_ = nullptr;
    QPushButton* enr_mot_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label5_ = nullptr;
    QString text_name_;
};

} // namespace dorvel::authoring
