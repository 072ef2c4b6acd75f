/*
 * Places a text token by token, as drawn pieces and empty boxes, with a pen that moves right and
 * down. lay_out_with_boxes walks the tokens and the covered indices side by side and hands each
 * token to one LayoutPass, whose position carries over from token to token.
 */
#include "exercises/frame/box_layout.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// x_ and y_ are where the next piece goes. line_full_ means nothing more may be put on this line,
// even if there is room. The metrics are held by reference and must outlive the pass.
class LayoutPass {
public:
    explicit LayoutPass(const BoxLayoutMetrics& metrics)
        : metrics_(metrics)
    {
    }

    void new_line()
    {
        line_full_ = false;
        x_ = box_layout_left;
        y_ += metrics_.line_height + metrics_.line_gap;
    }

    QRectF place_box(const QString& token)
    {
        const double w = metrics_.width(token);
        if (line_full_ || x_ + w > box_layout_right)
            new_line();
        // A token 60 wide at x = 400 would reach 460, so it moves down: its box runs from 7 to 68
        // and the pen stops at 67.
        const QRectF box(x_ + 1, y_, w + 1, metrics_.line_height);
        x_ += 1 + w;
        return box;
    }

    void place_token(const QString& token, BoxedText& layout)
    {
        if (!token.contains(u'\n') && !token.contains(u'\r')) {
            place_piece(token, layout);
            return;
        }
        // "\r\n" and "\n" both break once. Two line feeds in a row leave a blank line, since the
        // empty piece between them draws nothing.
        const QStringList lines = QString(token).remove(u'\r').split(u'\n');
        for (qsizetype n = 0; n < lines.size(); ++n) {
            if (n > 0)
                new_line();
            place_piece(lines.at(n), layout);
        }
    }

    double bottom() const { return y_ + metrics_.line_height; }

private:
    void place_piece(const QString& piece, BoxedText& layout)
    {
        // Returns before line_full_ is looked at, so a line feed after a full line breaks it once,
        // not twice.
        if (piece.isEmpty())
            return;
        if (line_full_)
            new_line();
        const double w = metrics_.width(piece);
        if (w > 10 && x_ + w > box_layout_right) {
            // Punctuation ends the line it follows, so no line starts with " !" or " :";
            // what comes after it (an opening guillemet) starts the next line.
            const qsizetype end = end_of_closing_marks(piece);
            // For ". « " the end is 1: the full stop is drawn past the limit, the space is skipped
            // and "« " opens the next line.
            if (end > 0) {
                draw(piece.left(end), layout);
                qsizetype from = end;
                while (from < piece.size() && piece.at(from) == u' ')
                    ++from;
                // If nothing follows the mark, the flag stays set and the next piece or box starts
                // the new line; otherwise new_line clears it.
                line_full_ = true;
                if (from < piece.size()) {
                    new_line();
                    draw(piece.mid(from), layout);
                }
                return;
            }
            new_line();
        }
        draw(piece, layout, w);
    }

    void draw(const QString& text, BoxedText& layout) { draw(text, layout, metrics_.width(text)); }

    // width: the text's own, already measured (measuring is most of the layout's time).
    void draw(const QString& text, BoxedText& layout, double width)
    {
        layout.texts.append({QPointF(x_, y_), text});
        x_ += width;
    }

    // The length of piece up to its last closing mark, or 0 when it has none.
    static qsizetype end_of_closing_marks(const QString& piece)
    {
        static const QString marks = u",;.:!?»)"_s;
        for (qsizetype i = piece.size(); i > 0; --i) {
            if (marks.contains(piece.at(i - 1)))
                return i;
        }
        return 0;
    }

    const BoxLayoutMetrics& metrics_;
    double x_ = box_layout_left;
    double y_ = 0;
    bool line_full_ = false;
};

} // namespace

BoxedText lay_out_with_boxes(const TokenList& tokens, qsizetype token_count,
    const QList<qsizetype>& covered, const BoxLayoutMetrics& metrics)
{
    BoxedText layout;
    layout.boxes.resize(covered.size());
    LayoutPass pass(metrics);
    const qsizetype end = std::min(token_count, tokens.count());
    qsizetype next_box = 0;
    for (qsizetype i = 0; i < end; ++i) {
        // Passes over indices already behind, such as a repeated one: with {3, 3} the first box is
        // placed and the second stays empty, and later boxes keep their positions in the list.
        while (next_box < covered.size() && covered.at(next_box) < i)
            ++next_box;
        if (next_box < covered.size() && covered.at(next_box) == i) {
            layout.boxes[next_box] = pass.place_box(tokens.at(i));
            ++next_box;
            continue;
        }
        // The text is drawn as it was written: "l'école", not "l' école".
        pass.place_token(written_token(tokens, i), layout);
    }
    // Even an empty text is one line high.
    layout.height = pass.bottom();
    return layout;
}

} // namespace dorvel
