#pragma once
// The printer in character units: what the program prints (texts, word lists, exercise
// sheets) is placed on a grid of character cells, as a teacher's printer was driven by
// rows and columns. Back ends: QtCharPrinter (platform/ui) and RecordingPrinter (tests).

#include <QString>
#include <QStringView>

namespace dorvel {

// The grid. One column is the advance of a character of the 12-point monospace font, one
// row its line height; changing the font size changes the glyphs, never the grid, so a
// line in 8 points sits on the same rows as the 12-point lines around it and the page
// keeps its size in characters for the whole job. Rows and columns count from 0 at the
// top-left corner of the printable area: "row 1, column 5" is the second line, sixth
// cell. Positions past the page are kept as given; what falls outside is clipped.
//
// The print position moves only as the program moves it: print() advances the column by
// the characters drawn, print_line() goes to column 0 of the next row. Control
// characters inside printed text (line feeds of a separator, carriage returns, tabs) are
// never drawn and take no column: a line feed does not move the print position; the
// caller decides where the next line starts. Every printed character takes one column,
// whatever the font size.
//
// After end_document() the job is over and further calls do nothing.
class CharPrinter {
public:
    static constexpr double grid_points = 12.0;

    virtual ~CharPrinter() = default;
    CharPrinter(const CharPrinter&) = delete;
    CharPrinter& operator=(const CharPrinter&) = delete;

    // Page size in grid cells.
    virtual int page_width() const = 0;
    virtual int page_height() const = 0;

    double font_size() const { return font_size_; }
    void set_font_size(double points);
    bool bold() const { return bold_; }
    void set_bold(bool on) { bold_ = on; }

    int row() const { return row_; }
    int column() const { return column_; }
    void set_row(int row);
    void set_column(int column);
    void move_to(int row, int column);
    // The page being printed, from 1.
    int page() const { return page_; }

    // Draws text at the print position; the column advances by the characters drawn.
    void print(QStringView text);
    // print(text), then column 0 of the next row.
    void print_line(QStringView text = {});
    // Moves to the given column; when the print position is already past it, to that
    // column of the next row, so nothing is printed over.
    void tab(int column);
    // A round circle centred on the point (row, column) of the grid (the top-left corner
    // of that cell; fractions allowed), its radius counted in column widths. The print
    // position does not move.
    void circle(double row, double column, double radius);
    // Starts the next page at row 0, column 0.
    void new_page();
    // Sends the document; true when the job succeeded. Further calls return the same.
    bool end_document();
    bool ended() const { return ended_; }

protected:
    CharPrinter() = default;

    // Back ends draw at grid positions with font_size() and bold() in force. text holds
    // no control character and is never empty.
    virtual void draw_text(int row, int column, const QString& text) = 0;
    virtual void draw_circle(double row, double column, double radius) = 0;
    // False when the page could not be started.
    virtual bool begin_next_page() = 0;
    // Ends the document; false when the job failed.
    virtual bool finish_document() = 0;
    // A back end that cannot print any more (a page or the device failed) says so; the
    // job then reports failure at its end.
    void mark_failed() { failed_ = true; }
    bool failed() const { return failed_; }

private:
    double font_size_ = grid_points;
    bool bold_ = false;
    int row_ = 0;
    int column_ = 0;
    int page_ = 1;
    bool ended_ = false;
    bool failed_ = false;
    bool result_ = false;
};

} // namespace dorvel
