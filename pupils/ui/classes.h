#pragma once
// classes: the quick group chooser of the strip. A click on a group makes it current;
// "Annuler" keeps the group.

#include "pupils/ui/quick_chooser.h"

#include <QStringList>

class QLabel;
class QListView;

namespace dorvel {

class GroupDesk;

class classes : public QuickChooser {
    Q_OBJECT

public:
    classes(GroupDesk& desk, const QStringList& group_files, QWidget* parent = nullptr);

protected:
    void choose(const QModelIndex& index) override;
    void cancel() override;

private:
    GroupDesk& desk_;
    QListView* fichier1_ = nullptr;
    QLabel* etiquette1_ = nullptr;
};

} // namespace dorvel
