#pragma once
// The group's results as a real spreadsheet, "<group>.xlsx", beside the tab-separated
// export: the same table (header, then one row per record of the group file in file
// order), that an office suite opens without an import dialog. Figures are numbers, the
// name is text without its padding, the header row is bold and stays in view with the
// names' column when the sheet scrolls, and every column is as wide as its widest text.

#include "pupils/group_export.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace dorvel {

// The workbook's bytes, with one sheet named sheet_name (or "Résultats" when a
// spreadsheet would refuse that name); nothing when the library could not make it,
// *error then says so in French.
std::optional<QByteArray> workbook_bytes(const ExportHeader& header,
    const QList<PupilRecord>& records, const QString& sheet_name, QString* error);

// Makes the workbook and writes it to a temporary file renamed over path, so a
// spreadsheet holding the old file, or a full disk, leaves the old workbook whole and
// *error says why in French.
bool write_workbook(const QString& path, const ExportHeader& header,
    const QList<PupilRecord>& records, const QString& sheet_name, QString* error);

} // namespace dorvel
