/*
 * Shows the words of the current text as a sorted list that can be re-ordered, saved or printed.
 * The text's tokens become entries, and the entries become display lines in the chosen order;
 * build runs both steps or only the second. The lines last built are what the list shows and what
 * save and print send out, so these follow the order on screen. The capitals setting lives in the
 * shared state and has to be set before the entries are built.
 */
#include "text/ui/dictionn.h"

#include "core/ui/window_look.h"
#include "platform/files.h"
#include "platform/ui/wait_cursor.h"
#include "text/text_document.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

const QString text_filter = u"text files (*.txt)|*.txt"_s;

} // namespace

dictionn::dictionn(AppContext context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ctx_(context)
{
    setObjectName(u"dictionn"_s);
    setModal(true);
    const InterfaceStrings& strings = ctx_.strings;
    setWindowTitle(strings[Str::liste_des_mots_de] + ctx_.state.text_name);

    liste3_ = new QListWidget(this);
    liste3_->setObjectName(u"liste3"_s);
    liste3_->setAccessibleName(u"Mots du texte"_s);
    QFont courier(u"Courier New"_s);
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);
    courier.setPointSizeF(9.75);
    liste3_->setFont(courier);
    liste3_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The font is fixed-pitch, so 32 times the width of M gives room for about 32 characters, less
    // the frame and any scroll bar.
    liste3_->setMinimumWidth(QFontMetrics(courier).horizontalAdvance(QString(32, u'M')));

    auto* sort_box = new QGroupBox(this);
    sort_box->setAccessibleName(u"Ordre de la liste"_s);
    option1_ = new QRadioButton(strings[Str::par_ordre_alphabetique], sort_box);
    option1_->setObjectName(u"Option1"_s);
    option2_ = new QRadioButton(strings[Str::par_frequence_croissante], sort_box);
    option2_->setObjectName(u"Option2"_s);
    option3_ = new QRadioButton(strings[Str::par_longueur_croissante], sort_box);
    option3_->setObjectName(u"Option3"_s);
    auto* sort_layout = new QVBoxLayout(sort_box);
    for (QRadioButton* option : {option1_, option2_, option3_})
        sort_layout->addWidget(option);
    option1_->setChecked(true);
    // The order buttons pass false because the entries do not depend on the order. They listen to
    // clicked, which setChecked does not emit, so checking a button from code never starts a
    // build.
    connect(
        option1_, &QRadioButton::clicked, this, [this]() { build(false, DictionaryMode::alpha); });
    connect(option2_, &QRadioButton::clicked, this,
        [this]() { build(false, DictionaryMode::frequence); });
    connect(option3_, &QRadioButton::clicked, this,
        [this]() { build(false, DictionaryMode::longueur); });

    check1_ = new QCheckBox(strings[Str::majuscules], this);
    check1_->setObjectName(u"Check1"_s);
    check1_->setChecked(true);
    connect(check1_, &QCheckBox::clicked, this, &dictionn::on_capitals_clicked);

    etiquette1_ = new QLabel(strings[Str::mots_differents_deux_points], this);
    etiquette1_->setObjectName(u"Etiquette1"_s);
    md_ = new QLabel(this);
    md_->setObjectName(u"md"_s);
    QFont bold = md_->font();
    bold.setBold(true);
    md_->setFont(bold);
    auto* count_row = new QHBoxLayout;
    count_row->addWidget(etiquette1_);
    count_row->addWidget(md_);
    count_row->addStretch(1);

    commande2_ = new QPushButton(strings[Str::imprimer], this);
    commande2_->setObjectName(u"Commande2"_s);
    connect(commande2_, &QPushButton::clicked, this, &dictionn::print);
    commande3_ = new QPushButton(strings[Str::enregistrer], this);
    commande3_->setObjectName(u"Commande3"_s);
    connect(commande3_, &QPushButton::clicked, this, &dictionn::save);
    commande1_ = new QPushButton(u"Ok"_s, this);
    commande1_->setObjectName(u"Commande1"_s);
    commande1_->setDefault(true);
    connect(commande1_, &QPushButton::clicked, this, &QDialog::accept);

    auto* side = new QVBoxLayout;
    side->addWidget(sort_box);
    side->addWidget(check1_);
    side->addLayout(count_row);
    side->addStretch(1);
    side->addWidget(commande2_);
    side->addWidget(commande3_);
    side->addWidget(commande1_);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(liste3_, 1);
    layout->addLayout(side);

    md_->setText(QString::number(ctx_.state.distinct_word_count));
    // Must agree with the box checked above and come before build, which reads it.
    ctx_.state.dictionary_upper = true;
    build(true, DictionaryMode::alpha);

    // The size is set first because centring subtracts half of it: 280 across and 200 down from
    // the middle of the screen.
    resize(560, 400);
    centre_on_screen(*this);
}

// With rebuild true the entries are made again from the tokens, which a change of capitals
// requires. With false the existing entries are only laid out in another order, so a first call
// with true has to come before; the constructor makes it.
void dictionn::build(bool rebuild, DictionaryMode mode)
{
    const WaitCursor hourglass;
    if (rebuild) {
        entries_ = build_dictionary(ctx_.state.tokens, ctx_.state.dictionary_upper);
        ctx_.state.dictionary_built = 1;
    }
    lines_ = dictionary_lines(entries_, mode);
    liste3_->clear();
    liste3_->addItems(lines_);
}

// New entries are needed here, and the order falls back to alphabetical. If the list was sorted by
// length, the first button is checked again so that selected_mode and selected_caption still
// describe the lines shown.
void dictionn::on_capitals_clicked(bool checked)
{
    ctx_.state.dictionary_upper = checked;
    build(true, DictionaryMode::alpha);
    option1_->setChecked(true);
    md_->setText(QString::number(lines_.size()));
}

DictionaryMode dictionn::selected_mode() const
{
    if (option2_->isChecked())
        return DictionaryMode::frequence;
    if (option3_->isChecked())
        return DictionaryMode::longueur;
    return DictionaryMode::alpha;
}

// Tests the buttons in the same order as selected_mode, so the printed caption and the
// alphabetical flag cannot disagree.
QString dictionn::selected_caption() const
{
    if (option2_->isChecked())
        return option2_->text();
    if (option3_->isChecked())
        return option3_->text();
    return option1_->text();
}

void dictionn::save()
{
    Prompter& prompter = ctx_.services.prompter;
    const std::optional<QString> chosen = prompter.save_file(
        FileRequest {ctx_.strings[Str::enregistrer], ctx_.state.program_dir, text_filter, {}});
    if (!chosen)
        return;
    // The extension is settled before the existence test, so the file asked about is the one that
    // gets written.
    const QString path = with_text_extension(*chosen);
    if (files::exists(path)) {
        const Answer overwrite = prompter.ask(Message {ctx_.strings[Str::ecraser_fichier_existant],
            {}, Buttons::YesNo, Icon::Question, Answer::No});
        // Any answer other than Yes leaves the existing file as it is.
        if (overwrite != Answer::Yes)
            return;
    }
    if (!files::write_atomically(path, dictionary_file_bytes(lines_)))
        prompter.inform(u"Erreur lors d'une tentative de fermeture de fichier, réessayez."_s,
            Icon::Exclamation);
}

void dictionn::print()
{
    const QString name = ctx_.strings[Str::liste_des_mots_de] + ctx_.state.text_name;
    // Without a job, printing ends here with no message; the message below is for a job that
    // started and failed.
    std::unique_ptr<CharPrinter> job = ctx_.services.printers.open_job(name);
    if (!job)
        return;
    DictionaryPrintHeader header;
    header.text_name = ctx_.state.text_name;
    header.sort_caption = selected_caption();
    header.alphabetical = selected_mode() == DictionaryMode::alpha;
    header.token_count = ctx_.state.token_count;
    header.list_title = ctx_.strings[Str::liste_des_mots_de];
    header.total_words = ctx_.strings[Str::nombre_total_mots];
    header.distinct_words = ctx_.strings[Str::mots_differents_liste];
    bool printed = false;
    {
        // The inner block ends the wait cursor's life before the failure message can open.
        const WaitCursor hourglass;
        printed = print_dictionary(lines_, header, *job);
    }
    if (!printed)
        ctx_.services.prompter.inform(
            u"L'impression n'a pas pu se faire : vérifiez l'imprimante."_s, Icon::Exclamation);
}

} // namespace dorvel
