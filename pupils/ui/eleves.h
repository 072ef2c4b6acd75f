#pragma once
// eleves: the quick pupil chooser of the picture strip, a list of the group's names near
// the strip; a click on a name makes that pupil current.

#include "pupils/ui/quick_chooser.h"

#include <QStringList>

class QLabel;
class QListView;

namespace dorvel {

class PupilDesk;

class eleves : public QuickChooser {
    Q_OBJECT

public:
    eleves(PupilDesk& desk, const QStringList& names, QWidget* parent = nullptr);

protected:
    void choose(const QModelIndex& index) override;

private:
    PupilDesk& desk_;
    QListView* listenoms_ = nullptr;
    QLabel* etiquette2_ = nullptr;
};

} // namespace dorvel
