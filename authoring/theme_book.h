#pragma once
// The themes of an odd-one-out file as the editor holds them while the teacher writes it:
// up to 49 stored themes (each in the file's line form, formats/theme_file.h), the one being
// edited, and its words as the list shows them (the first word names the theme).
//
// A theme can be left (next, previous, new theme) or saved only with at least 12 words, the
// theme name included; a file is saved only with at least 4 themes. Typed words are cut into
// runs of word letters, so a comma, a quote or any other separator never reaches a list:
// "pomme, poire" is two words. With 49 themes the book is full: "Nouveau thème" does nothing
// and no word is added (the game's lists cannot be lengthened past the file's last place).

#include "platform/char_printer.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace dorvel::authoring {

inline constexpr int theme_book_places = 49;
inline constexpr int theme_minimum_words = 12;
inline constexpr int theme_file_minimum_themes = 4;

enum class ThemeCheck {
    ok,
    too_short,      // fewer than 12 words in the list: "Il faut au moins 12 mots par thème!"
    too_few_themes, // fewer than 4 themes: "Il faut au moins 4 thèmes par fichier!"
    full,           // 49 themes already: nothing happens
};

class ThemeBook {
public:
    ThemeBook();

    int theme_count() const { return count_; }
    int current_theme() const { return current_; }
    // Stored theme k (1..49) in the file's line form; empty outside.
    QString theme_text(int k) const;
    const QStringList& words() const { return words_; }
    // The first word of the list, or empty.
    QString theme_name() const { return words_.isEmpty() ? QString() : words_.first(); }
    // Something is written: a stored theme or a word in the list.
    bool has_work() const;

    // The words of a typed text: its runs of word letters.
    static QStringList typed_words(QStringView typed);
    // "Ajouter": the typed words at the end of the list. False when nothing changed (no
    // word typed, or 49 themes).
    bool add(QStringView typed);
    // "Remplacer": the word at index replaced by the typed words, in its place. False when
    // nothing changed (no word typed, no word at index).
    bool replace(int index, QStringView typed);
    // "Supprimer": the word at index removed. False when there is none.
    bool remove(int index);

    // The arrows and "Nouveau thème": the list stored, then the next (after the last, the
    // first), the previous (before the first, the last) or a new empty theme shown.
    ThemeCheck next();
    ThemeCheck previous();
    ThemeCheck new_theme();
    // "Supprimer thème" (after the question): the current theme removed, the following ones
    // moving up; after the last one, theme 1 is shown. False with only one theme.
    bool remove_theme();

    // Before a save: the two checks, then the list stored. ok: file_lists() is what to write.
    ThemeCheck check_save();
    // The lines of the file: stored themes 1..theme_count.
    QStringList file_lists() const;
    // The same with the list as it stands in place of the stored current theme.
    QStringList lists_with_current() const;

    // The lists of a file read (formats/theme_file.h), at most 49: each is cut and stored
    // again in the line form (what the field reading let through that is no word goes);
    // theme 1 is shown. No list gives one empty theme.
    void load(const QStringList& lists);

    friend bool operator==(const ThemeBook&, const ThemeBook&) = default;

private:
    void store();
    void show(int k);
    ThemeCheck move_to(int k);

    QStringList texts_; // index 0 unused
    int count_ = 1;
    int current_ = 1;
    QStringList words_;
};

// "Mots du fichier Intrus <path>", a rule, then each theme numbered, its lines broken at a
// blank before a word that would pass the page width less 25 columns, continued at column
// 5, an empty line after each; a new page when one is full. False when the job failed.
bool print_theme_file(CharPrinter& printer, const QString& path, const QStringList& lists);

} // namespace dorvel::authoring
