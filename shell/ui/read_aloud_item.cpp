/*
 * Adds a checkable menu item that reads the displayed text aloud, an Escape action that stops it,
 * and a highlight on the word being spoken. Events from the menu, the speaker, the text box and
 * the reader lead to update_item(), which works out the state of both actions afresh.
 */
#include "shell/ui/read_aloud_item.h"

#include "core/ui/main_window_host.h"
#include "text/text_display.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

ReadAloudItem::ReadAloudItem(MainWindowHost& host, Speaker& speaker, QObject* parent)
    : QObject(parent)
    , host_(host)
    , speaker_(speaker)
    , read_(speaker)
{
    QAction* file = host_.menu_action(u"file"_s);
    QMenu* menu = file != nullptr ? file->menu() : nullptr;
    // Without a file menu no action or connection is made and item_ stays null, which update_item
    // checks.
    if (menu == nullptr)
        return;
    item_ = new QAction(u"Lire à voix haute"_s, menu);
    item_->setObjectName(u"voix_haute"_s);
    item_->setCheckable(true);
    // After "Imprimer le texte", before "Quitter".
    menu->insertAction(host_.menu_action(u"quitter"_s), item_);
    // Menus hide tooltips by default, and the reason for a disabled item is given there.
    menu->setToolTipsVisible(true);
    connect(item_, &QAction::triggered, this, &ReadAloudItem::toggle);
    connect(menu, &QMenu::aboutToShow, this, &ReadAloudItem::update_item);

    stop_ = new QAction(u"Arrêter la lecture"_s, host_.main_widget());
    stop_->setObjectName(u"arret_voix_haute"_s);
    stop_->setShortcut(Qt::Key_Escape);
    stop_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Enabled only during a reading, so Escape keeps its usual effect otherwise.
    stop_->setEnabled(false);
    host_.main_widget()->addAction(stop_);
    connect(stop_, &QAction::triggered, &read_, &ReadAloud::stop);

    connect(&read_, &ReadAloud::word_reached, this, &ReadAloudItem::light);
    connect(&read_, &ReadAloud::ended, this, [this]() {
        clear_light();
        update_item();
    });
    connect(&speaker_, &Speaker::availability_changed, this, &ReadAloudItem::update_item);
    // A text shown, changed, typed or hidden by an exercise: the item follows, and a
    // reading of a text no longer shown stops.
    if (QPlainTextEdit* box = host_.text_box()) {
        connect(box, &QPlainTextEdit::textChanged, this, &ReadAloudItem::update_item);
        box->installEventFilter(this);
    }
    update_item();
}

bool ReadAloudItem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        update_item();
    return QObject::eventFilter(watched, event);
}

bool ReadAloudItem::text_shown() const
{
    QPlainTextEdit* box = host_.text_box();
    // A box open for typing does not count as showing a text, so it cannot be read.
    return box != nullptr && box->isVisible() && box->isReadOnly()
        && !host_.display_text().isEmpty();
}

void ReadAloudItem::update_item()
{
    if (item_ == nullptr)
        return;
    if (read_.reading() && (!text_shown() || host_.display_text() != read_.text()))
        read_.stop(); // ends through ended(), which comes back here
    const QString why = unavailable_reason(speaker_.availability());
    // Stays enabled during a reading so that a second choice can stop it.
    item_->setEnabled(why.isEmpty() && (read_.reading() || text_shown()));
    item_->setToolTip(why.isEmpty() ? u"Lit le texte à voix haute, un mot après l'autre ; "
                                      u"Échap ou un second choix arrête la lecture."_s
                                    : why);
    // Qt flips the check mark before toggle() runs; this sets it back to the real state.
    // setChecked() does not emit triggered, so toggle() is not called again.
    item_->setChecked(read_.reading());
    stop_->setEnabled(read_.reading());
}

void ReadAloudItem::toggle()
{
    if (!read_.reading() && text_shown())
        read_.toggle(host_.display_text());
    else
        read_.stop();
    update_item();
}

void ReadAloudItem::light(TextSpan stored)
{
    QPlainTextEdit* box = host_.text_box();
    // The text changed or an exercise took the screen: the reading is over.
    if (!text_shown() || host_.display_text() != read_.text()) {
        read_.stop();
        return;
    }
    const TextSpan shown = shown_span(read_.text(), stored);
    QTextCursor cursor(box->document());
    // characterCount() includes the final paragraph mark: "abc" counts 4, so the last position is
    // 3. A span from 2 to 7 is cut to 2 to 3.
    const int end = box->document()->characterCount() - 1;
    cursor.setPosition(std::min<int>(int(shown.start), end));
    cursor.setPosition(
        std::min<int>(int(shown.start + shown.length), end), QTextCursor::KeepAnchor);
    QTextEdit::ExtraSelection word;
    word.cursor = cursor;
    // Black on a light yellow, as a highlighter marks a word on paper.
    word.format.setBackground(QColor(0xff, 0xe8, 0x6b));
    word.format.setForeground(Qt::black);
    // Replaces the earlier list, so just one word is lit.
    box->setExtraSelections({word});
    // The word being read stays in sight in a long text.
    QTextCursor place(box->document());
    // A cursor without a selection, so scrolling to the word does not paint a selection over the
    // highlight.
    place.setPosition(cursor.position());
    box->setTextCursor(place);
    box->ensureCursorVisible();
}

void ReadAloudItem::clear_light()
{
    if (QPlainTextEdit* box = host_.text_box())
        box->setExtraSelections({});
}

} // namespace dorvel
