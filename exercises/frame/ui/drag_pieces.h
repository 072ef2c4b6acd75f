#pragma once
// DragPieces: the pieces a pupil moves with the mouse onto their landing places (the words of
// the mixed sentence, the bars of the mixed text), in one place for every exercise that has
// them. A press on a piece and a move of a few pixels lift it: the piece itself follows the
// pointer above everything else, and the landing place under the pointer is outlined. The
// release over a landing place reports the drop; anywhere else, or when the exercise refuses
// it, the piece goes back to where it was. A piece with nowhere to go does not lift. Nothing but
// the piece and the outline moves, so a move repaints only the places they leave and reach.
//
// The keyboard does the same: Tab reaches a piece (outlined while it has the focus), the
// arrows walk the landing places in their order, Enter or the space bar drops the piece on
// the one outlined, Escape gives up.

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class QFrame;

namespace dorvel {

class DragPieces : public QObject {
    Q_OBJECT

public:
    // Whether piece may land on place; the outline shows only such places.
    using Accepts = std::function<bool(QWidget* piece, QWidget* place)>;

    // Pieces and places are children of area.
    explicit DragPieces(QWidget* area);
    ~DragPieces() override;

    void add_piece(QWidget* piece);
    void add_place(QWidget* place);
    // By default every visible place other than the piece itself.
    void set_accepts(Accepts accepts) { accepts_ = std::move(accepts); }

    // The piece being carried (mouse) or chosen (keyboard), and the place outlined.
    QWidget* carried() const { return carried_; }
    QWidget* outlined_place() const;
    // Gives up any carrying: the piece back home, no outline.
    void cancel();

    // The pixels a press must move before the piece lifts.
    static constexpr int lift_distance = 4;

Q_SIGNALS:
    // A drop of piece on place: the exercise decides what it means. The piece is already
    // back in its own place when this is emitted.
    void dropped(QWidget* piece, QWidget* place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mouse_event(QWidget* piece, QEvent* event);
    bool key_event(QWidget* piece, QKeyEvent* event);
    QWidget* place_at(QWidget* piece, QPoint area_pos) const;
    QList<QWidget*> open_places(QWidget* piece) const;
    bool accepts(QWidget* piece, QWidget* place) const;
    void outline(QFrame* frame, QWidget* around);
    void show_place(QWidget* place);
    void put_back();
    void drop(QWidget* piece, QWidget* place);

    QWidget* area_;
    Accepts accepts_;
    QList<QPointer<QWidget>> pieces_;
    QList<QPointer<QWidget>> places_;
    QFrame* place_outline_ = nullptr;
    QFrame* focus_outline_ = nullptr;

    QPointer<QWidget> pressed_;
    QPointer<QWidget> carried_;
    QPointer<QWidget> place_;
    QPoint press_pos_;   // in the area
    QPoint grab_offset_; // the pointer within the piece
    QPoint home_;        // the piece's place before it lifted
};

} // namespace dorvel
