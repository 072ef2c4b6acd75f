#pragma once
// The progression chart of the current pupil, from the group's progression file: which
// points are the pupil's, where they stand on the window's 600 x 480 user scale, the
// figures beside the chart, and the shapes the window draws.
//
// A point belongs to the pupil when its 20-character name is the pupil's, exactly, and its
// 12-character group name without its trailing spaces is group_file cut to 12 (a group
// file name of more than 12 characters is stored cut). Only whole 36-byte records count: a
// cut-short last record (a save that never finished) is left out.

#include <QByteArrayView>
#include <QList>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>

namespace dorvel {

struct ProgressionChart {
    int count = 0;                       // the pupil's points
    int step = 10;                       // horizontal units between points
    QList<QPoint> points;                // in user units, y growing downwards
    QString start = QStringLiteral("-"); // mean of the first five values, floor; "-" before five
    QString current;                     // the last value, or the record's own when it differs
    QString gain = QStringLiteral("-");  // current - start when positive, else 0; "-" before five
};

// The chart of pupil_name (padded to 20) in group_file, from the file's bytes;
// memory_efficiency is the in-memory record's efficiency, shown as the current value when
// it differs from the file's last record (results not yet saved).
ProgressionChart progression_chart(QByteArrayView file, const QString& pupil_name,
    const QString& group_file, std::int32_t memory_efficiency);

// The window's drawing in user units: the axes, the dotted lines, the scale texts, the
// chart's blue segments and the black circle on the first point.
struct ChartShape {
    enum class Kind { axis, dotted, segment, circle, text };
    Kind kind = Kind::axis;
    QPoint from;     // a line's start; a circle's centre; a text's top right corner
    QPoint to;       // a line's end
    double size = 1; // a line's width, a circle's radius
    QString text;

    bool operator==(const ChartShape&) const = default;
};

inline constexpr int progression_width = 600;
inline constexpr int progression_height = 480;

QList<ChartShape> progression_drawing(const ProgressionChart& chart);

} // namespace dorvel
