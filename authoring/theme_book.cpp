/*
 * Keeps the numbered themes of a word file in memory and prints such a file. One theme is open at
 * a time: its words live in words_, while texts_ holds each theme as a line, and changes to the
 * list reach texts_ only through store(). Moving stores the open list before show() replaces it,
 * and a refused move changes nothing. Printing stands apart: it receives finished lines and lays
 * them out character by character.
 */
#include "authoring/theme_book.h"

#include "formats/theme_file.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring {

ThemeBook::ThemeBook()
    : texts_(theme_book_places + 1)
{
}

QString ThemeBook::theme_text(int k) const
{
    return k >= 1 && k <= theme_book_places ? texts_.at(k) : QString();
}

bool ThemeBook::has_work() const
{
    // The open list is looked at first because its words may not be in texts_ yet.
    if (!words_.isEmpty())
        return true;
    for (const QString& text : texts_)
        if (!text.isEmpty())
            return true;
    return false;
}

QStringList ThemeBook::typed_words(QStringView typed)
{
    // A word ends only at a separator: the closing blank ends the last one.
    return cut_theme_list(QString(typed.toString() + u' '));
}

bool ThemeBook::add(QStringView typed)
{
    if (count_ >= theme_book_places)
        return false;
    const QStringList added = typed_words(typed);
    if (added.isEmpty())
        return false;
    words_ += added;
    return true;
}

bool ThemeBook::replace(int index, QStringView typed)
{
    if (index < 0 || index >= words_.size())
        return false;
    const QStringList put = typed_words(typed);
    // Tested before the removal, so typing only separators does not lose the old word.
    if (put.isEmpty())
        return false;
    words_.removeAt(index);
    // One word may become several, in order: with "rose lis iris", index 1 replaced by "thym
    // sauge" gives "rose thym sauge iris".
    for (qsizetype i = 0; i < put.size(); ++i)
        words_.insert(index + i, put.at(i));
    return true;
}

bool ThemeBook::remove(int index)
{
    if (index < 0 || index >= words_.size())
        return false;
    words_.removeAt(index);
    return true;
}

void ThemeBook::store()
{
    texts_[current_] = theme_line(words_);
}

// Overwrites the open list without storing it; a caller that wants to keep it calls store() first.
void ThemeBook::show(int k)
{
    current_ = k;
    words_ = cut_theme_list(texts_.at(k));
}

ThemeCheck ThemeBook::move_to(int k)
{
    if (words_.size() < theme_minimum_words)
        return ThemeCheck::too_short;
    store();
    show(k);
    return ThemeCheck::ok;
}

ThemeCheck ThemeBook::next()
{
    // Wraps round: with 4 themes, 4 leads to 1; a single theme is stored and shown again.
    return move_to(current_ >= count_ ? 1 : current_ + 1);
}

ThemeCheck ThemeBook::previous()
{
    return move_to(current_ <= 1 ? count_ : current_ - 1);
}

ThemeCheck ThemeBook::new_theme()
{
    if (count_ >= theme_book_places)
        return ThemeCheck::full;
    if (words_.size() < theme_minimum_words)
        return ThemeCheck::too_short;
    store();
    ++count_;
    texts_[count_].clear();
    show(count_);
    return ThemeCheck::ok;
}

bool ThemeBook::remove_theme()
{
    if (count_ <= 1)
        return false;
    // The open list is dropped unstored. The appended empty text keeps the 50 slots; removing 2 of
    // 5 shows the former 3, removing 5 shows 1.
    texts_.removeAt(current_);
    texts_.append(QString());
    --count_;
    if (current_ > count_)
        current_ = 1;
    show(current_);
    return true;
}

ThemeCheck ThemeBook::check_save()
{
    if (count_ < theme_file_minimum_themes)
        return ThemeCheck::too_few_themes;
    if (words_.size() < theme_minimum_words)
        return ThemeCheck::too_short;
    store();
    return ThemeCheck::ok;
}

QStringList ThemeBook::file_lists() const
{
    return texts_.mid(1, count_);
}

QStringList ThemeBook::lists_with_current() const
{
    QStringList lists = file_lists();
    // The lists start at theme 1, hence the index one lower. Nothing is stored, so the book is
    // unchanged.
    lists[current_ - 1] = theme_line(words_);
    return lists;
}

void ThemeBook::load(const QStringList& lists)
{
    *this = ThemeBook();
    const QStringList kept = lists.mid(0, theme_book_places);
    for (qsizetype i = 0; i < kept.size(); ++i)
        texts_[i + 1] = theme_line(cut_theme_list(kept.at(i)));
    count_ = std::max<int>(1, int(kept.size()));
    show(1);
}

bool print_theme_file(CharPrinter& printer, const QString& path, const QStringList& lists)
{
    const int width = printer.page_width();
    const int last_row = printer.page_height() - 2;
    const int line_limit = width - 25;
    printer.set_font_size(10);
    printer.move_to(1, 1);
    printer.print_line(QString(u"Mots du fichier Intrus "_s + path));
    printer.print_line(QString(width, u'_'));
    // A new page only when something is still to be printed on it.
    auto room = [&] {
        if (printer.row() > last_row) {
            const int column = printer.column();
            printer.new_page();
            printer.move_to(1, column);
        }
    };
    for (qsizetype k = 0; k < lists.size(); ++k) {
        const QString& text = lists.at(k);
        room();
        printer.set_column(1);
        printer.print(QString(QString::number(k + 1) + u' '));
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == u' ') {
                qsizetype end = i + 1;
                while (end < text.size() && text.at(end) != u' ')
                    ++end;
                const qsizetype word = end - i - 1;
                // With a width of 80 the limit is 55: a blank at column 48 before 7 letters gives
                // 56 and breaks the line. The blank itself is dropped, and a trailing blank, with
                // no word after it, never breaks.
                if (word > 0 && printer.column() + 1 + word > line_limit) {
                    printer.print_line();
                    printer.set_column(5);
                    continue;
                }
            }
            // A break above may have passed the last row; room() keeps the column, so the
            // continued line still starts at 5 on the new page.
            room();
            printer.print(QString(c));
        }
        printer.print_line();
        printer.print_line();
    }
    return printer.end_document();
}

} // namespace dorvel::authoring
