/*
 * Lays out a modal, frameless list window and places it over the text area each time it shows. A
 * subclass calls lay_out once with its own list; after that a clicked or activated line goes to
 * its choose, and the button goes to cancel. The host supplies the frame and the text box from
 * which showEvent works out the position.
 */
#include "pupils/ui/quick_chooser.h"

#include "core/ui/main_window_host.h"
#include "core/ui/window_look.h"

#include <QListView>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

QuickChooser::QuickChooser(MainWindowHost& host, const QString& window_name,
    const QString& accessible_name, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , host_(host)
{
    setObjectName(window_name);
    setAccessibleName(accessible_name);
    setModal(true);
    setStyleSheet(
        u"QDialog#%1 { border: 2px solid #606060; background: white; }"_s.arg(window_name));
}

void QuickChooser::lay_out(QListView* list, const QString& cancel_caption)
{
    list->setFont(arial(14.25));
    connect(list, &QListView::clicked, this, &QuickChooser::choose);
    connect(list, &QListView::activated, this, &QuickChooser::choose);

    annuler_ = new QPushButton(cancel_caption, this);
    annuler_->setObjectName(u"Commande2"_s);
    annuler_->setAccessibleName(cancel_caption);
    // Otherwise the dialog could take this button as its default and press it on an Enter typed in
    // the list.
    annuler_->setAutoDefault(false);
    connect(annuler_, &QPushButton::clicked, this, &QuickChooser::cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(list, 1);
    layout->addWidget(annuler_);
    setFixedSize(240, 320);
}

void QuickChooser::showEvent(QShowEvent* event)
{
    // Next to the strip's icon, at the bottom right of the text.
    QWidget* frame = host_.frame_window();
    QPlainTextEdit* text = host_.text_box();
    if (frame != nullptr && text != nullptr) {
        const QRect f = frame->frameGeometry();
        // With f.left() at 100, a text box 800 wide and this window 240 wide, left is 800 - 240 +
        // 100 + 28 = 688. The std::max below keeps std::clamp's upper bound from falling under its
        // lower one when the frame is smaller than this window.
        const int left = text->width() - width() + f.left() + 28;
        const int top = text->height() - height() + f.top() + 70;
        // Kept inside the frame, whatever its size.
        move(std::clamp(left, f.left(), std::max(f.left(), f.right() - width())),
            std::clamp(top, f.top(), std::max(f.top(), f.bottom() - height())));
    }
    QDialog::showEvent(event);
    if (annuler_ != nullptr)
        annuler_->setFocus();
}

} // namespace dorvel
