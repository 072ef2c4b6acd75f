#include "text/text_print.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

int print_token_class(const QString& token)
{
    int token_class = 0;
    if (token.contains(u'«') || token.contains(u'»') || token.contains(u'-'))
        token_class = 1;
    if (token.contains(u"\n«"))
        token_class = 2;
    if (token.contains(u"«\n"))
        token_class = 3;
    if (token.contains(u"\n»"))
        token_class = 4;
    if (token.contains(u"»\n"))
        token_class = 5;
    if (token.contains(u"\n-"))
        token_class = 6;
    return token_class;
}

bool holds_print_punctuation(const QString& token)
{
    static const QString marks = u"!:;.,?'"_s;
    return std::any_of(token.begin(), token.end(), [](QChar c) { return marks.contains(c); });
}

namespace {

class Flow {
public:
    Flow(CharPrinter& printer, const TokenFlow& flow)
        : printer_(printer)
        , flow_(flow)
        , row_(flow.start_row)
    {
    }

    int run(const TokenList& tokens)
    {
        tokens_ = &tokens;
        printer_.set_font_size(CharPrinter::grid_points);
        printer_.move_to(row_, 1);
        const int wrap_column = printer_.page_width() - 5;
        for (qsizetype i = 0; i < tokens.count(); ++i) {
            if (const std::optional<QString> gap = gap_at(i))
                printer_.print(*gap);
            else
                print_token(written_token(tokens, i), wrap_column);

            if (i + 1 == tokens.count())
                break;
            // A word that does not fit goes to the next line; punctuation stays. An elided
            // word and the word after it ("l'école") are one: they go to the next line
            // together, and never apart.
            const qsizetype next = i + 1;
            const QString next_text = printed(next);
            if (next_text.isEmpty() || glued_to_previous(next))
                continue;
            const bool elided = glued_to_previous(next + 2);
            const qsizetype width = next_text.size() + (elided ? printed(next + 2).size() : 0);
            if (next_text != u" "_s && !next_text.contains(u'\n')
                && (elided || !holds_print_punctuation(next_text))
                && printer_.column() + width >= wrap_column)
                new_line(1);
        }
        return row_;
    }

private:
    // What is printed for token i: its gap, or the token as the text writes it.
    QString printed(qsizetype i) const { return gap_at(i).value_or(written_token(*tokens_, i)); }

    // Token i is a word printed right after an elided word ("école" after "l'").
    bool glued_to_previous(qsizetype i) const
    {
        return i >= 2 && i < tokens_->count() && tokens_->is_word(i)
            && tokens_->at(i - 2).endsWith(u'\'') && printed(i - 1).isEmpty();
    }

    std::optional<QString> gap_at(qsizetype i) const
    {
        return flow_.gap ? flow_.gap(i) : std::nullopt;
    }

    void print_token(const QString& t, int wrap_column)
    {
        switch (print_token_class(t)) {
        case 0:
            printer_.print(t);
            if (t.contains(u'\n'))
                new_line(1);
            break;
        case 1:
            if (holds_print_punctuation(t) && printer_.column() + t.size() >= wrap_column) {
                // The last two characters (an opening mark and its space) start the
                // next line; everything before them ends this one.
                const qsizetype head = std::max<qsizetype>(1, t.size() - 2);
                printer_.print(QStringView(t).left(head));
                new_line(0);
                printer_.print(QStringView(t).mid(head));
                continue_at(3);
            } else {
                printer_.print(t);
            }
            break;
        case 2:
            mark_next_line(t, t.indexOf(u"\n«"), u"« ");
            break;
        case 4:
            mark_next_line(t, t.indexOf(u"\n»"), u"» ");
            break;
        case 6:
            mark_next_line(t, t.indexOf(u"\n-"), u"-");
            break;
        case 3: {
            const qsizetype at = t.indexOf(u"«\n");
            printer_.print(QStringView(t).left(at + 1));
            new_line(1);
            printer_.print(QStringView(t).mid(at + 2));
            continue_at(3);
            break;
        }
        case 5:
            printer_.print(t);
            new_line(1);
            break;
        }
    }

    // The part of t before the line feed at line_feed ends this line; mark starts the
    // next one at column 1 and the text goes on at column 3.
    void mark_next_line(const QString& t, qsizetype line_feed, QStringView mark)
    {
        printer_.print(QStringView(t).left(line_feed));
        new_line(1);
        printer_.print(mark);
        continue_at(3);
    }

    void continue_at(int column) { printer_.set_column(std::max(column, printer_.column())); }

    // Lines are double-spaced; a line below the foot of the page starts a new page.
    void new_line(int column)
    {
        row_ += 2;
        if (row_ > printer_.page_height() - flow_.bottom_margin) {
            printer_.new_page();
            row_ = flow_.continue_row;
        }
        printer_.move_to(row_, column);
    }

    CharPrinter& printer_;
    const TokenFlow& flow_;
    const TokenList* tokens_ = nullptr;
    int row_;
};

} // namespace

int print_token_flow(const TokenList& tokens, CharPrinter& printer, const TokenFlow& flow)
{
    return Flow(printer, flow).run(tokens);
}

bool print_text(const TokenList& tokens, const QString& text_name, CharPrinter& printer)
{
    printer.set_font_size(CharPrinter::grid_points);
    printer.set_bold(false);
    printer.move_to(1, 5);
    printer.print_line(text_name);
    printer.print_line(QString(printer.page_width(), u'_'));
    printer.print_line();
    print_token_flow(tokens, printer);
    return printer.end_document();
}

} // namespace dorvel
