#pragma once
// The group files the benchmarks run on: cm1.lec of n pupils in a temporary program
// directory, every pupil with a speed, a comprehension and some results.

#include "core/program_state.h"
#include "pupils/pupil_record.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

namespace dorvel::bench {

inline PupilRecord pupil_number(int i)
{
    PupilRecord r = new_pupil_record(QStringLiteral("Eleve %1").arg(i));
    r.speed = 6000 + i % 9000;
    r.comprehension = 40 + i % 60;
    r.efficiency = i % 200;
    for (std::size_t s = 0; s < r.averages.size(); ++s) {
        r.averages[s] = static_cast<std::int16_t>((i + s) % 11);
        r.counts[s] = static_cast<std::int16_t>((i * 7 + s) % 4);
    }
    return r;
}

// A program directory holding cm1.lec of n pupils and an empty flags folder.
class Group {
public:
    explicit Group(int n)
    {
        QDir(dir_.path()).mkdir(QStringLiteral("flags"));
        for (int i = 0; i < n; ++i)
            bytes_ += encode_pupil_record(pupil_number(i));
        restore();
        state.program_dir = dir_.path() + QLatin1Char('/');
        state.group_file = QStringLiteral("cm1.lec");
        state.pupil_name = QStringLiteral("nouveau");
        state.pupil = new_pupil_record(QStringLiteral("nouveau"));
        state.pupil_count = n;
        state.site_name = QStringLiteral("ECOLE");
    }

    QString path() const { return dir_.path() + QStringLiteral("/cm1.lec"); }
    QByteArray native_path() const { return QFile::encodeName(path()); }
    const QByteArray& bytes() const { return bytes_; }
    void restore() const
    {
        QFile f(path());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes_) != bytes_.size())
            std::abort();
    }

    ProgramState state;

private:
    QTemporaryDir dir_;
    QByteArray bytes_;
};

} // namespace dorvel::bench
