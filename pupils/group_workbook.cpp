/*
 * Builds the results workbook with libxlsxwriter in a temporary folder and hands it back as bytes,
 * which write_workbook then puts in place of the target. The target is not touched until the whole
 * workbook has been made and read back. The header, the width calculation and the data rows each
 * walk the same column order: name, three figures, then an average and a count for each slot; a
 * change to one must be made in all three.
 */
#include "pupils/group_workbook.h"

#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

constexpr int figure_columns = 3;

// The columns' widths in characters: the widest text of each, plus a margin.
std::vector<double> column_widths(const QStringList& head_texts, const QList<PupilRecord>& records)
{
    // One entry per heading, starting from the heading's own length. widen does not check its
    // index, so head_texts must have a heading for the name, each figure and both columns of every
    // exported slot.
    std::vector<qsizetype> widest(static_cast<std::size_t>(head_texts.size()), 0);
    for (std::size_t c = 0; c < widest.size(); ++c)
        widest[c] = head_texts[static_cast<qsizetype>(c)].size();
    const auto widen = [&widest](std::size_t column, qsizetype length) {
        widest[column] = std::max(widest[column], length);
    };
    for (const PupilRecord& r : records) {
        widen(0, r.name.trimmed().size());
        const std::int32_t figures[figure_columns] = {r.speed, r.comprehension, r.efficiency};
        for (std::size_t k = 0; k < figure_columns; ++k)
            widen(1 + k, QString::number(figures[k]).size());
        for (std::size_t slot = 0; slot < exported_slot_count; ++slot) {
            // After the name in column 0 and the figures in 1 to 3, slot 0 takes columns 4 and 5,
            // slot 1 takes 6 and 7, and so on.
            widen(1 + figure_columns + 2 * slot, QString::number(r.averages[slot]).size());
            widen(2 + figure_columns + 2 * slot, QString::number(r.counts[slot]).size());
        }
    }
    std::vector<double> widths;
    widths.reserve(widest.size());
    // Two characters of margin: a longest text of 13 characters gives a width of 15.
    for (const qsizetype w : widest)
        widths.push_back(static_cast<double>(w) + 2.0);
    return widths;
}

QString failure(const QString& reason)
{
    return u"Le classeur des résultats n'a pas pu être fait : "_s + reason;
}

} // namespace

std::optional<QByteArray> workbook_bytes(const ExportHeader& header,
    const QList<PupilRecord>& records, const QString& sheet_name, QString* error)
{
    // The folder and its contents are deleted when this object goes out of scope, on every return
    // path, so the result has to be read into memory before the function ends.
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        if (error)
            *error = failure(u"aucun dossier temporaire n'a pu être créé."_s);
        return std::nullopt;
    }
    const QByteArray file = QFile::encodeName(scratch.filePath(u"classeur.xlsx"_s));
    // options receives a bare pointer into this array, so the array has to outlive its use. The
    // library's own intermediate files then land in the scratch folder and disappear with it.
    QByteArray scratch_dir = QFile::encodeName(scratch.path());
    lxw_workbook_options options {};
    options.tmpdir = scratch_dir.data();
    // Once the book exists, nothing may return before workbook_close, which also frees the book
    // with its sheet and formats.
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    if (book == nullptr) {
        if (error)
            *error = failure(u"la mémoire a manqué."_s);
        return std::nullopt;
    }

    QByteArray name = sheet_name.toUtf8();
    // The library refuses, among others, names longer than 31 characters or holding any of [ ] : *
    // ? / \, which a group's name may not respect.
    if (name.isEmpty() || workbook_validate_sheet_name(book, name.constData()) != LXW_NO_ERROR)
        name = u"Résultats"_s.toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(book, name.constData());
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);

    // header.figures must supply the name's heading as well as those of the three figures;
    // otherwise the slot headings shift away from their values.
    QStringList head_texts = header.figures;
    for (const QString& slot_name : header.slot_names) {
        head_texts.append(slot_name);
        head_texts.append(u"fr"_s);
    }
    const std::vector<double> widths = column_widths(head_texts, records);
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const auto column = static_cast<lxw_col_t>(c);
        worksheet_set_column(sheet, column, column, widths[c], nullptr);
    }
    for (qsizetype c = 0; c < head_texts.size(); ++c) {
        worksheet_write_string(
            sheet, 0, static_cast<lxw_col_t>(c), head_texts[c].toUtf8().constData(), bold);
    }
    // Row 1 and column 1 are the first that scroll, counted from 0.
    worksheet_freeze_panes(sheet, 1, 1);

    // Row 0 is the header. Records are written without filtering, so the sheet's row n holds the
    // nth record.
    lxw_row_t row = 1;
    for (const PupilRecord& r : records) {
        worksheet_write_string(sheet, row, 0, r.name.trimmed().toUtf8().constData(), nullptr);
        const std::int32_t figures[figure_columns] = {r.speed, r.comprehension, r.efficiency};
        lxw_col_t column = 1;
        for (const std::int32_t figure : figures)
            worksheet_write_number(sheet, row, column++, figure, nullptr);
        for (std::size_t slot = 0; slot < exported_slot_count; ++slot) {
            worksheet_write_number(sheet, row, column++, r.averages[slot], nullptr);
            worksheet_write_number(sheet, row, column++, r.counts[slot], nullptr);
        }
        ++row;
    }

    // The library assembles and writes the file only at this call, so a full disk shows up here
    // rather than in the cell writes above.
    if (workbook_close(book) != LXW_NO_ERROR) {
        if (error)
            *error = failure(u"son écriture dans le dossier temporaire a échoué."_s);
        return std::nullopt;
    }
    // Our own file in a private temporary folder; a workbook of 32767 pupils stays far below.
    std::optional<QByteArray> bytes = files::read_all(QFile::decodeName(file), 256 * 1024 * 1024);
    if (!bytes && error)
        *error = failure(u"il n'a pas pu être relu dans le dossier temporaire."_s);
    return bytes;
}

bool write_workbook(const QString& path, const ExportHeader& header,
    const QList<PupilRecord>& records, const QString& sheet_name, QString* error)
{
    const std::optional<QByteArray> bytes = workbook_bytes(header, records, sheet_name, error);
    // When no bytes were made, the write is skipped and *error keeps the reason workbook_bytes
    // gave.
    return bytes && files::write_atomically(path, *bytes, error);
}

} // namespace dorvel
