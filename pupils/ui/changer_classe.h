#pragma once
// changer_classe: the list of the groups. A click shows the group, "Ok" or a double click
// makes it current; "Annuler" keeps the group.

#include <QDialog>
#include <QStringList>

class QLabel;
class QListView;

namespace dorvel {

class GroupDesk;

class changer_classe : public QDialog {
    Q_OBJECT

public:
    changer_classe(GroupDesk& desk, const QStringList& group_files, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override; // "Annuler", Escape

private:
    void on_clicked(const QModelIndex& index);
    void on_double_clicked(const QModelIndex& index);
    void on_ok();

    GroupDesk& desk_;
    QLabel* etiquette1_ = nullptr;
    QListView* fichier1_ = nullptr;
};

} // namespace dorvel
