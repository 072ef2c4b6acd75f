/*
 * Builds the masked line edit that the password windows share, as a child of parent, which owns
 * it.
 */
#include "shell/ui/masked_box.h"

#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

QLineEdit* masked_box(QWidget* parent, const QString& name, bool yellow)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(password_max_length);
    // Code 42 is the asterisk, set in both variants.
    box->setStyleSheet(yellow
            ? u"QLineEdit { lineedit-password-character: 42; background: #FFFFC0; }"_s
            : u"QLineEdit { lineedit-password-character: 42; }"_s);
    return box;
}

} // namespace dorvel
