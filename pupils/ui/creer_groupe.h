#pragma once
// creer_groupe ("Gestion des groupes"): creates a group (empty, or with the names of the
// clicked group), deletes the clicked group or sets its results back to zero. The current
// group never changes here.

#include <QDialog>

class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QRadioButton;

namespace dorvel {

class GroupDesk;

class creer_groupe : public QDialog {
    Q_OBJECT

public:
    explicit creer_groupe(GroupDesk& desk, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refill();
    void forget_choice();
    void on_clicked(const QModelIndex& index);
    void on_create();
    void on_delete();
    void on_reset();

    GroupDesk& desk_;
    QLabel* etiquette1_ = nullptr;
    QListView* fichier1_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QGroupBox* frame2_ = nullptr;
};

} // namespace dorvel
