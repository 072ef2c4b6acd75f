#pragma once
// The reading profile on screen: the speed bar with the grade bands drawn on it, the panel
// that puts it above the speed, the sentence and the comprehension (results and
// progression windows), and the class chart of the group results (speed against
// comprehension, one dot per pupil, the efficiency threshold).

#include "pupils/reading_profile.h"

#include <QWidget>

class QLabel;

namespace dorvel {

// The bar from 0 to 150 words a minute: one band per grade from its norm to the next
// (below CP, CP, CE1, CE2, CM1, CM2 and faster), named inside, and a mark at the pupil's
// speed (none while no speed is measured). Tab reaches it; its description says the
// speed and the sentence.
class ReadingProfileBar final : public QWidget {
public:
    ReadingProfileBar(const ReadingProfile& profile, const QString& description, QWidget* parent);

    // Where the mark stands, in the bar's pixels; -1 without a speed.
    int mark_x() const;
    // The left edge of the band of each norm, in the bar's pixels.
    int norm_x(std::size_t norm) const;
    QSize sizeHint() const override { return {360, 30}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int x_of(double words_per_minute) const;

    ReadingProfile profile_;
};

// The bar, then the speed in words per hour and a minute with the comprehension beside
// it, then the sentence about the pupil. Its controls are "profil_barre",
// "profil_vitesse", "profil_comprehension" and "profil_phrase".
class ReadingProfilePanel final : public QWidget {
public:
    ReadingProfilePanel(const QString& pupil_name, std::int32_t stored_speed,
        std::int32_t comprehension, QWidget* parent);

    const ReadingProfile& profile() const { return profile_; }
    // The height the panel needs at width: the sentence takes a second line only when the
    // speed was past 30000.
    int height_for(int width) const;
    // Room for the longest panel at any width a window gives it.
    static constexpr int panel_height = 96;

private:
    ReadingProfile profile_;
};

// The class chart: the axes (words a minute across, comprehension up), a dotted line at
// each grade norm, the efficiency threshold as a red dashed curve, and one dot per pupil
// with a speed: filled green for an efficient reader, a hollow red-brown ring otherwise.
// The pointer resting on a dot shows the pupil's name and figures; with the focus, the
// arrow keys (and Home, End) go from dot to dot in the names' order and say the same.
class ClassChartView final : public QWidget {
public:
    ClassChartView(const QList<PupilRecord>& records, QWidget* parent);

    const ClassChart& chart() const { return chart_; }
    int current_dot() const { return current_; } // -1 before the keys chose one
    QSize sizeHint() const override { return {chart_width, chart_height}; }
    static constexpr int chart_width = 360;
    static constexpr int chart_height = 310;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void choose(int dot);

    ClassChart chart_;
    int current_ = -1;
};

} // namespace dorvel
