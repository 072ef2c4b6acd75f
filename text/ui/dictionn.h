#pragma once
// dictionn: the dictionary of the current text, every distinct word with its count and
// length in one of three orders, which the teacher can save as a text file or print.

#include "core/app_context.h"
#include "text/text_info.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace dorvel {

class dictionn : public QDialog {
    Q_OBJECT

public:
    dictionn(AppContext context, QWidget* parent);

    // The lines shown, in order.
    const QStringList& lines() const { return lines_; }

private:
    // "ini" (rebuild) shows the alphabetical order.
    void build(bool rebuild, DictionaryMode mode);
    void on_capitals_clicked(bool checked);
    void save();
    void print();
    DictionaryMode selected_mode() const;
    QString selected_caption() const;

    AppContext ctx_;
    QList<DictionaryEntry> entries_;
    QStringList lines_;

    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QRadioButton* option3_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QListWidget* liste3_ = nullptr;
    QLabel* md_ = nullptr;
    QLabel* etiquette1_ = nullptr;
    QPushButton* commande1_ = nullptr;
    QPushButton* commande2_ = nullptr;
    QPushButton* commande3_ = nullptr;
};

} // namespace dorvel
