#pragma once
// resultats_groupe: the whole group's speed, comprehension and efficiency, one line per
// pupil of the group file in French order, in a fixed-width font so the columns line up,
// with the speed in words a minute and its grade level; beside the list the class chart
// of speed against comprehension. "Imprimer" prints the list in columns (with the profile's
// two columns when the page is wide enough for them), "Imprimer le graphique" the chart,
// "Ok" closes.

#include "core/app_context.h"

#include "pupils/pupil_record.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QListView;
class QPushButton;

namespace dorvel {

class ClassChartView;

class resultats_groupe : public QDialog {
    Q_OBJECT

public:
    // Reads the group file of the state and fills the list; pupil_count becomes the
    // number of records. An unreadable group file says so and leaves the list empty.
    resultats_groupe(AppContext context, QWidget* parent = nullptr);

    // The group results lines, and the lines as shown (with the two columns of the reading
    // profile), which are printed too where the page is wide enough.
    const QStringList& lines() const { return lines_; }
    const QStringList& shown_lines() const { return shown_lines_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    void on_print();
    void on_print_chart();

    AppContext ctx_;
    QStringList lines_;
    QStringList shown_lines_;
    QList<PupilRecord> records_;
    QListView* liste_eleves_ = nullptr;
    ClassChartView* chart_ = nullptr;
};

} // namespace dorvel
