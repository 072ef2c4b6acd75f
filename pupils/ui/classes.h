#pragma once
// classes: the quick group chooser of the strip. A click on a group makes it current;
// "Annuler" keeps the group.

#include <QDialog>
#include <QStringList>

class QLabel;
class QListView;

namespace dorvel {

class GroupDesk;

class classes : public QDialog {
    Q_OBJECT

public:
    classes(GroupDesk& desk, const QStringList& group_files, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void on_chosen(const QModelIndex& index);
    void on_cancel();

    GroupDesk& desk_;
    QListView* fichier1_ = nullptr;
    QLabel* etiquette1_ = nullptr;
};

} // namespace dorvel
