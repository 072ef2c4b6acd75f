#pragma once
// The group results list: one line per pupil of the group file, sorted in French order,
// and its printout in columns.

#include "platform/char_printer.h"
#include "pupils/pupil_record.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace dorvel {

// The list lines (group_results_line) of every record, sorted in French order.
QStringList group_results_lines(const QList<PupilRecord>& records);

struct GroupResultsPrintTexts {
    QString title;         // "LISTE DES RESULTATS DES ELEVES DU GROUPE " + group_file
    QString name;          // "NOM:"
    QString words_an_hour; // "mots/heure"
    QString comprehension; // "Compréhension"
    QString efficiency;    // "Efficacité"
    // The heads of the reading profile's two columns, printed when the page is wide enough.
    QString words_a_minute = {}; // "mots/min"
    QString level = {};          // "Niveau"
};

// The printed list, in 12 points: at row 1, column 5 the title, then a line of "_" as
// wide as the page, the heading ("NOM:", 11 spaces, "mots/heure", "_", "Compréhension",
// "_", "Efficacité") at column 5 and another line of "_"; the lines from row 5, column 5,
// one below the other. Past the page height minus 5 rows the next column starts at row 5,
// further right by a list line's length plus 25; a column that would not fit the page
// width starts a new page at row 5, column 5. The document is not ended here.
//
// profile_lines (group_profile_lines: the same lines in the same order, followed by the
// reading profile's words a minute and level) are printed instead, with "_", "mots/min",
// "_" and "Niveau" after the heading, when the page is wide enough for the wider heading
// and the longest of them from column 5; on a narrower page the lines are printed.
void print_group_results(CharPrinter& printer, const GroupResultsPrintTexts& texts,
    const QStringList& lines, const QStringList& profile_lines = {});

} // namespace dorvel
