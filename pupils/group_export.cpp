/*
 * Turns pupil records into text, either one padded list line or a whole tab-separated table, which
 * is built as a QString, encoded once at the end and passed as bytes to the atomic file writer.
 */
#include "pupils/group_export.h"

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/numbers.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

QString group_results_line(const PupilRecord& r)
{
    // Padding never cuts: a speed of 250 becomes " 250" and four spaces, while a text over 8
    // characters pushes the later columns right.
    return r.name + number_text(r.speed).leftJustified(8, u' ')
        + number_text(r.comprehension).leftJustified(8, u' ') + number_text(r.efficiency);
}

QByteArray export_bytes(const ExportHeader& header, const QList<PupilRecord>& records)
{
    QString text;
    text.reserve((records.size() + 1) * 200);
    const auto field = [&text](const QString& f) {
        text += f;
        text += u'\t';
    };
    for (const QString& f : header.figures)
        field(f);
    // Each name heads two columns, so 4 figures and 14 names give 32 fields, the same 4 + 2 x 14
    // each record writes below; headings stand over their values only with those list lengths.
    for (const QString& name : header.slot_names) {
        field(name);
        field(u"fr"_s);
    }
    text += u"\r\n"_s;
    for (const PupilRecord& r : records) {
        field(r.name);
        field(number_text(r.speed));
        field(number_text(r.comprehension));
        field(number_text(r.efficiency));
        for (int slot = 0; slot < exported_slot_count; ++slot) {
            field(number_text(r.averages[slot]));
            field(number_text(r.counts[slot]));
        }
        text += u"\r\n"_s;
    }
    return cp1252::encode(text);
}

bool write_export(const QString& path, const QByteArray& bytes, QString* error)
{
    return files::write_atomically(path, bytes, error);
}

} // namespace dorvel
