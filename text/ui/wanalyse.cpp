/*
 * Builds a modal window of captions and figures for the current text. The constructor computes the
 * figures once from the state's tokens and the displayed text, lays them out in a two-column grid
 * and fixes the window's size, so nothing is refreshed while it is open.
 */
#include "text/ui/wanalyse.h"

#include "core/ui/window_look.h"
#include "text/text_info.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

// CustomizeWindowHint with only the title hint leaves the title bar without a close button, so Ok
// or the Escape key closes the window.
Wanalyse::Wanalyse(AppContext context, const QString& display_text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(u"Wanalyse"_s);
    setModal(true);
    const ProgramState& state = context.state;
    setWindowTitle(context.strings[Str::informations_sur_texte] + state.text_name);

    const TextInformation info = text_information(state.tokens, display_text, state);
    // The array order is the order of the rows on screen. The value labels are children of the
    // dialog, which deletes them.
    const std::pair<Str, QLabel*> rows[] = {
        {Str::nombre_de_mots, value_label(u"nmots"_s, QString::number(info.words))},
        {Str::nombre_de_mots_differents,
            value_label(u"ttr_l"_s, QString::number(info.distinct_words))},
        {Str::nombre_de_phrases, value_label(u"nph"_s, QString::number(info.sentences))},
        {Str::nombre_de_mots_par_phrase, value_label(u"mp"_s, info.words_per_sentence)},
        {Str::lisibilite, value_label(u"fl"_s, QString::number(info.readability))},
    };

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 20, 24, 16);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    int row = 0;
    for (const auto& [caption, value] : rows) {
        auto* label = new QLabel(context.strings[caption], this);
        label->setObjectName(u"Label"_s + QString::number(row + 1));
        grid->addWidget(label, row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }
    auto* ok = new QPushButton(u"Ok"_s, this);
    ok->setObjectName(u"Commande1"_s);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // After the loop row is one past the last figure, here 5, so the button gets its own line
    // across both columns.
    grid->addWidget(ok, row, 0, 1, 2, Qt::AlignHCenter);
    grid->setColumnMinimumWidth(1, 60);

    // Comes after the grid is filled, because the size hint depends on its contents. The width is
    // at least 340: a hint of 280 by 200 gives 340 by 200.
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
    centre_on_screen(*this);
}

QLabel* Wanalyse::value_label(const QString& name, const QString& value)
{
    auto* label = new QLabel(value, this);
    label->setObjectName(name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace dorvel
