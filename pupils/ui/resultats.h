#pragma once
// resultats: the current pupil's results beside the group's averages, one bar pair per
// exercise, the reading figures, and a click on an exercise's row to start it (or Enter
// on the row the keyboard lit).

#include "core/app_context.h"
#include "core/ui/main_window_host.h"
#include "pupils/results_view.h"

#include <QDialog>
#include <QList>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace dorvel {

class resultats : public QDialog {
    Q_OBJECT

public:
    // Fills the window from the in-memory record and the group averages; the record
    // keeps what showing it sets (speed capped, negative averages 0, efficiency).
    resultats(AppContext context, MainWindowHost& host, QWidget* parent = nullptr);

    // The row the pupil clicked (0..13), -1 when the window was closed otherwise.
    int chosen_row() const { return chosen_row_; }
    const ResultsView& view() const { return view_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The window's controls, from the top: the heading and its legend, the chart, one
    // row per exercise, the chart's scale, the reading figures, then the buttons.
    void build();
    void build_legend();
    QWidget* build_chart();
    void build_rows(QWidget& chart);
    void build_scale();
    // The figures below the chart; gives the top of what follows.
    int build_figures();
    // The reading profile under the figures; gives the top of the button row.
    int build_profile(int y);
    void build_buttons(int y);
    void paint_row(int row, bool lit);
    // The row of a row label, -1 for anything else.
    int row_of(const QObject* watched) const;
    void on_row_clicked(int row);
    void on_print();

    AppContext ctx_;
    MainWindowHost& host_;
    ResultsView view_;
    std::int32_t stored_speed_ = 0; // the record's speed before it is capped for the window
    RowHighlight highlight_;
    int chosen_row_ = -1;
    std::array<QLabel*, exercise_slot_count> row_labels_ {};
    QList<QWidget*> background_; // the chart and its shapes: moving there is the background
    QPushButton* print_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// The "Résultats" command: shows resultats modally; when the pupil clicks a row, the
// window closes and, when the row's checks pass, the row's settings are applied and
// start_exercise is asked to start its exercise (a refused row shows its message).
void show_results(
    AppContext& context, MainWindowHost& host, const std::function<void(int)>& start_exercise);

// A click on row 0..13 after the window closed: the checks, the settings and the start.
void start_results_row(AppContext& context, MainWindowHost& host, int row,
    const std::function<void(int)>& start_exercise);

} // namespace dorvel
