#pragma once
// Wanalyse: the teacher's information window on the current text (words, distinct words,
// sentences, words per sentence, readability).

#include "core/app_context.h"

#include <QDialog>
#include <QString>

class QLabel;

namespace dorvel {

class Wanalyse : public QDialog {
    Q_OBJECT

public:
    // display_text is the text as shown: its letters give the readability.
    Wanalyse(AppContext context, const QString& display_text, QWidget* parent);

private:
    QLabel* value_label(const QString& name, const QString& value);
};

} // namespace dorvel
