#pragma once
// w_progression: the current pupil's efficiency at each save, drawn on a 0..300 scale in
// the window's 600 x 480 user units, with the number of values, the starting efficiency
// (mean of the first five), the current one and the gain, and under them the pupil's
// reading profile (speed against the grade norms, comprehension); "Imprimer" prints the
// window on one page, "Ok" closes it.

#include "core/app_context.h"
#include "core/ui/main_window_host.h"
#include "pupils/progression_chart.h"

#include <QByteArray>
#include <QDialog>

class QPainter;
class QPushButton;

namespace dorvel {

// Draws the shapes on painter, whose coordinates are the user units.
void paint_progression(QPainter& painter, const QList<ChartShape>& shapes);

class w_progression : public QDialog {
    Q_OBJECT

public:
    // file is the progression file's content; nothing is drawn and the figures stay
    // empty while the pupil is "nouveau".
    w_progression(AppContext context, const QByteArray& file, QWidget* parent = nullptr);

    const ProgressionChart& chart() const { return chart_; }
    const QList<ChartShape>& shapes() const { return shapes_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build_labels();
    void on_print();

    AppContext ctx_;
    ProgressionChart chart_;
    QList<ChartShape> shapes_;
    bool drawn_ = false;
    QPushButton* print_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// The "Progression" menu entry: opens (creating it when missing) and reads the group's
// progression file, or says "Il n'y a pas de fichier progression pour ce groupe!"; then
// shows w_progression modally.
void show_progression(AppContext& context, MainWindowHost& host);

} // namespace dorvel
