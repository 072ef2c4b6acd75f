#pragma once
// eleves: the quick pupil chooser of the picture strip, a list of the group's names near
// the strip; a click on a name makes that pupil current.

#include <QDialog>
#include <QStringList>

class QLabel;
class QListView;
class QModelIndex;

namespace dorvel {

class PupilDesk;

class eleves : public QDialog {
    Q_OBJECT

public:
    eleves(PupilDesk& desk, const QStringList& names, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void on_name_clicked(const QModelIndex& index);

    PupilDesk& desk_;
    QListView* listenoms_ = nullptr;
    QLabel* etiquette2_ = nullptr;
};

} // namespace dorvel
