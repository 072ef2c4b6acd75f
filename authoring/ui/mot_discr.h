#pragma once
// The identical-words series editor mot_discr ("Mots identiques"): the series of the
// program directory's "discrim.lim", one at a time in six word boxes, browsed, added,
// deleted and written back whole. The boxes take word letters and blanks only; every edit,
// typed ones included, goes on the undo stack and counts as a change to save. "Fin" (and
// any other close) asks before unsaved series are left; a Yes whose save did not happen
// keeps the window with its series.

#include "authoring/identical_series.h"
#include "authoring/ui/authoring_editor.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvel::authoring {

class mot_discr : public AuthoringEditor {
    Q_OBJECT
public:
    explicit mot_discr(AuthoringContext context, QWidget* parent = nullptr);

    const SeriesEditorState& state() const { return state_; }

    // What the window holds, for its undo stack: the series, the one shown, the boxes.
    struct Snapshot {
        QStringList texts;
        int current = 1;
        SeriesBoxes boxes;
        bool operator==(const Snapshot&) const = default;
    };
    void restore(const Snapshot& snapshot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool may_close() override;

private:
    void build_controls();
    void load();
    SeriesBoxes boxes() const;
    Snapshot snapshot() const;
    // Puts what changed since the last record on the undo stack; merge: the box being typed
    // in, whose keys make one edit.
    void record(const QString& what, int merge = -1);
    void show_current();
    // Says what the state refused; true when it did nothing of the kind.
    bool accepted(const SeriesResult& result);
    void move(SeriesMove where);
    void add();
    void remove_current();
    // "Enregistrer": true when the file was written.
    bool save();
    void help();

    SeriesEditorState state_;
    Snapshot last_;
    QLabel* compteur_ = nullptr;
    std::array<QLineEdit*, series_boxes> text1_ {};
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPushButton* command5_ = nullptr;
    QPushButton* command6_ = nullptr;
    QPushButton* command7_ = nullptr;
    QPushButton* command8_ = nullptr;
};

} // namespace dorvel::authoring
