#pragma once
// eleves: the quick pupil chooser of the picture strip, a list of the group's names near
// the strip; a click on a name makes that pupil current.

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace dorvel {

class PupilDesk;

class eleves : public QDialog {
    Q_OBJECT

public:
    eleves(PupilDesk& desk, const QStringList& names, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void on_name_clicked(QListWidgetItem* item);

    PupilDesk& desk_;
    QListWidget* listenoms_ = nullptr;
    QLabel* etiquette2_ = nullptr;
};

// Fills a list with the names in that order; each item keeps the stored 20-character name.
void fill_pupil_list(QListWidget* list, const QStringList& names);

} // namespace dorvel
