#pragma once
// The instructions editor consignes: the teacher picks a group in the list of group files,
// reads its instructions file (cm1.lec: cm1.cns), and modifies, saves or deletes it.
// A save offer's "Yes" checks the text as "Enregistrer" does; an offer whose save did not
// happen (a text refused, a file that could not be written) keeps the window, the group
// and the text as they were.

#include "authoring/ui/authoring_editor.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace dorvel::authoring {

class consignes : public AuthoringEditor {
    Q_OBJECT
public:
    explicit consignes(AuthoringContext context, QWidget* parent = nullptr);

    const QString& cns_name() const { return cns_name_; }
    bool editing() const { return editing_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool may_close() override;

private:
    void build_controls();
    void choose_group(int row);
    void modify();
    // "Enregistrer": true when the text was valid and written.
    bool save();
    void remove_file();
    void copy(bool cut);
    void paste();
    // The question of an unsaved text; false when the teacher said Yes and the save failed.
    bool offer_to_save();
    bool save_offered() const;
    void show_editing_buttons(bool shown);

    QListWidget* file1_ = nullptr;
    QLabel* etiquette1_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QLabel* message_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* command4_ = nullptr;
    QToolButton* couper_ = nullptr;
    QToolButton* copier_ = nullptr;
    QToolButton* coller_ = nullptr;
    QString presse_papier_;
    QString cns_name_;
    int group_row_ = -1;
    bool editing_ = false;
};

} // namespace dorvel::authoring
