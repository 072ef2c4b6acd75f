#pragma once
// changer_eleve: the pupil list of the group. Choose a pupil (double click or Enter, or a
// click or the arrows then "Ok"), add one, delete one or print the list with the pupil codes (both
// guarded by the teacher password).

#include <QDialog>
#include <QStringList>

class QLabel;
class QListView;
class QModelIndex;

namespace dorvel {

class PupilDesk;

class changer_eleve : public QDialog {
    Q_OBJECT

public:
    changer_eleve(PupilDesk& desk, const QStringList& names, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    // Enter in the list chooses the highlighted name.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refill(const QStringList& names);
    void on_clicked(const QModelIndex& index);
    void on_double_clicked(const QModelIndex& index);
    void on_ok();
    void on_add();
    void on_delete();
    void on_print();

    PupilDesk& desk_;
    QLabel* etiquette2_ = nullptr;
    QLabel* nenr_ = nullptr;
    QListView* listenoms_ = nullptr;
};

} // namespace dorvel
