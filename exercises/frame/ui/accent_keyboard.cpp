#include "exercises/frame/ui/accent_keyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// Raised keys on a raised panel, as the classroom's 3D buttons looked: light yellow keys
// with a light top-left edge and a dark bottom-right edge that swap when pressed.
const QString panel_style
    = u"QFrame#SSPanel1 { background: #c0c0c0; border-style: solid;"
      " border-width: 2px; border-color: #ffffff #808080 #808080 #ffffff; }"_s;
const QString key_style = u"QToolButton { background: #ffffc0; color: black;"
                          " border-style: outset; border-width: 2px;"
                          " border-color: #ffffff #404040 #404040 #ffffff;"
                          " font-weight: bold; padding: 0px; }"
                          " QToolButton:pressed { border-style: inset;"
                          " border-color: #404040 #ffffff #ffffff #404040;"
                          " background: #f0f0a0; }"_s;

} // namespace

const QStringList& AccentKeyboard::letters()
{
    static const QStringList keys
        = {u"â"_s, u"ê"_s, u"ë"_s, u"î"_s, u"ï"_s, u"ô"_s, u"ö"_s, u"û"_s};
    return keys;
}

AccentKeyboard::AccentKeyboard(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(u"SSPanel1"_s);
    setAccessibleName(u"Lettres accentuées"_s);
    setAccessibleDescription(u"Un clic ajoute la lettre à la réponse."_s);
    setFixedSize(panel_width, panel_height);
    setStyleSheet(panel_style);
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < letters().size(); ++i) {
        auto* key = new QToolButton(this);
        key->setObjectName(u"clavier"_s + QString::number(i));
        key->setFocusPolicy(Qt::NoFocus);
        key->setStyleSheet(key_style);
        key->setGeometry(
            key_left + key_width * i, (panel_height - key_height) / 2, key_width, key_height);
        QFont font = key->font();
        font.setPointSize(11);
        key->setFont(font);
        connect(key, &QToolButton::clicked, this, [this, i]() { on_key(i); });
        keys_.append(key);
    }
    hide();
}

void AccentKeyboard::fill()
{
    // A screen reader says the letter with its accent in words.
    static const QStringList spoken = {u"a accent circonflexe"_s, u"e accent circonflexe"_s,
        u"e tréma"_s, u"i accent circonflexe"_s, u"i tréma"_s, u"o accent circonflexe"_s,
        u"o tréma"_s, u"u accent circonflexe"_s};
    for (int i = 0; i < keys_.size(); ++i) {
        keys_.at(i)->setText(letters().at(i));
        keys_.at(i)->setAccessibleName(spoken.value(i, letters().at(i)));
        // The keys never take the focus: the keyboard types the letter itself.
        keys_.at(i)->setAccessibleDescription(u"Ou tape la lettre au clavier."_s);
    }
}

QAbstractButton* AccentKeyboard::key(int index) const
{
    return keys_.value(index);
}

QWidget* AccentKeyboard::focused_in_window() const
{
    // The window's focus child, even while the frame window is not the active one.
    QWidget* focused = window()->focusWidget();
    if (focused == nullptr)
        focused = QApplication::focusWidget();
    const QWidget* owner = parentWidget();
    return owner != nullptr && owner->isAncestorOf(focused) ? focused : nullptr;
}

void AccentKeyboard::on_key(int index)
{
    const QString letter = keys_.at(index)->text();
    if (letter.isEmpty())
        return;
    if (answer_box_ != nullptr) {
        answer_box_->setText(answer_box_->text() + letter);
        answer_box_->setFocus();
        answer_box_->end(false);
    } else if (QWidget* focused = focused_in_window()) {
        // The text box of this window that has the focus: the letter goes at its end.
        if (auto* line = qobject_cast<QLineEdit*>(focused);
            line != nullptr && !line->isReadOnly()) {
            line->setText(line->text() + letter);
            line->end(false);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused);
                   plain != nullptr && !plain->isReadOnly()) {
            plain->moveCursor(QTextCursor::End);
            plain->insertPlainText(letter);
        } else if (auto* rich = qobject_cast<QTextEdit*>(focused);
                   rich != nullptr && !rich->isReadOnly()) {
            rich->moveCursor(QTextCursor::End);
            rich->insertPlainText(letter);
        }
    }
    Q_EMIT key_clicked(letter);
}

} // namespace dorvel
