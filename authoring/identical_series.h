#pragma once
// The rules of the identical-words series editor, on plain values: the series of
// "discrim.lim" held in memory, the one shown in the six word boxes, and what each button
// does with them. The window (ui/mot_discr.h) shows the boxes and the messages.
//
// A series is "/" w1 "/" w2 "/" w3 "/" w4 "/" w5 "/" w6 "/". A box holds word letters and
// blanks only (a "/", a comma or a quote would break the line the game reads); its outer
// blanks are dropped when it is stored, so a box of blanks is an empty box.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace dorvel::authoring {

inline constexpr int series_boxes = 6;
using SeriesBoxes = std::array<QString, series_boxes>;

// The longest word a box takes: six of them and their slashes stay within the longest
// series the game's reader takes whole.
inline constexpr int series_word_max_length = 40;

// Whether a box takes this character: a word letter or the blank.
bool series_box_accepts(QChar c);
// Whether a box may hold this text: every character accepted, at most
// series_word_max_length of them.
bool series_box_text_valid(QStringView text);

// The words a series shows in the boxes: the runs of word letters and blanks, each ended by
// any other character ("/" among them), the first six, their outer blanks dropped; the boxes
// without a word are empty.
SeriesBoxes series_box_words(QStringView series);
// The series line of these boxes: "/", then each box's text (outer blanks dropped) and "/".
QString series_from_boxes(const SeriesBoxes& boxes);
// The boxes with nothing but blanks in them.
int missing_words(const SeriesBoxes& boxes);

// What an action did.
enum class SeriesOutcome {
    done,
    words_missing, // boxes empty: nothing stored or moved (missing gives their number)
    too_few,       // "Enregistrer" with fewer than 6 series: nothing to write
    full,          // "Ajouter" with 400 series: the shown one stored, nothing added
};
struct SeriesResult {
    SeriesOutcome outcome = SeriesOutcome::done;
    int missing = 0;
};

enum class SeriesMove { first, previous, next, last };

// The series in memory (series_texts, 1..series_count), the one shown (current_series) and
// whether anything changed since the file was last written (series_modified).
class SeriesEditorState {
public:
    // The series read from the file; none (a missing or empty file) gives one empty series.
    explicit SeriesEditorState(QStringList series = {});

    int count() const { return static_cast<int>(texts_.size()); }
    int current() const { return current_; }
    bool modified() const { return modified_; }
    const QStringList& texts() const { return texts_; }
    // The words the current series shows.
    SeriesBoxes shown() const { return series_box_words(texts_.at(current_ - 1)); }

    // A click or an edit in a box.
    void mark_modified() { modified_ = true; }
    // The file now holds the series.
    void mark_saved() { modified_ = false; }

    // "I<", "<", ">", ">I": checks and stores the boxes, then moves.
    SeriesResult move(SeriesMove where, const SeriesBoxes& boxes);
    // "Ajouter": checks and stores the boxes, then a new empty series last (not past 400).
    SeriesResult add(const SeriesBoxes& boxes);
    // "Supprimer" answered Yes: the current series goes, the one before it is shown.
    void remove_current();
    // "Enregistrer" up to the write: checks and stores the boxes, then needs 6 series.
    SeriesResult store_for_saving(const SeriesBoxes& boxes);

    // Puts back a state taken before (undo and redo).
    void restore(const QStringList& texts, int current);

private:
    SeriesResult store(const SeriesBoxes& boxes);

    QStringList texts_;
    int current_ = 1;
    bool modified_ = false;
};

} // namespace dorvel::authoring
