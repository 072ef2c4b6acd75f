#pragma once
// resultats_groupe: the whole group's speed, comprehension and efficiency, one line per
// pupil of the group file in French order, in a fixed-width font so the columns line up;
// "Imprimer" prints the list in columns, "Ok" closes.

#include "core/app_context.h"

#include <QDialog>
#include <QStringList>

class QListView;
class QPushButton;

namespace dorvel {

class resultats_groupe : public QDialog {
    Q_OBJECT

public:
    // Reads the group file of the state and fills the list; pupil_count becomes the
    // number of records. An unreadable group file says so and leaves the list empty.
    resultats_groupe(AppContext context, QWidget* parent = nullptr);

    const QStringList& lines() const { return lines_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    void on_print();

    AppContext ctx_;
    QStringList lines_;
    QListView* liste_eleves_ = nullptr;
};

} // namespace dorvel
