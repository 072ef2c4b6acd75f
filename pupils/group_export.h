#pragma once
// The group's results as text: the line of the group results list and the export file
// "<group>.xls", tab-separated text a spreadsheet opens.
//
// Export file: Windows-1252, CR LF after every line, a tab after every field (the last
// one included). Numbers are written with a leading space when 0 or more ("-" when
// negative). Header: "NOM:", "Vitesse", "Compréhension", "Efficacité", then for each of
// the 14 exercise slots its name and "fr". One line per record of the group file, in file
// order: the 20-character name, speed, comprehension, efficiency, then each slot's average
// and count.

#include "pupils/pupil_record.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace dorvel {

inline constexpr int exported_slot_count = 14;

// The list line: the name, the speed with its leading space padded to 8, the
// comprehension likewise, then the efficiency with its leading space.
QString group_results_line(const PupilRecord& record);

// The header's first four fields and the 14 slot names, from the interface texts.
struct ExportHeader {
    QStringList figures;    // "NOM:", "Vitesse", "Compréhension", "Efficacité"
    QStringList slot_names; // 14 names
};

QByteArray export_bytes(const ExportHeader& header, const QList<PupilRecord>& records);

// Writes the export to a temporary file renamed over path: a spreadsheet holding the old
// file, or a full disk, leaves the old export whole and *error says why in French.
bool write_export(const QString& path, const QByteArray& bytes, QString* error);

} // namespace dorvel
