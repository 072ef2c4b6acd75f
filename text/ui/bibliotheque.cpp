/*
 * Lets the user pick one text from a folder and hands the choice back through the shared state.
 * The constructor resets that choice before it fills the list. A click or Enter goes to choose,
 * which stores the name and accepts the dialog; the button rejects it, so the reset value stays.
 */
#include "text/ui/bibliotheque.h"

#include "core/text_pipeline.h"
#include "core/ui/window_look.h"
#include "platform/files.h"
#include "pupils/group_library.h"

#include <QFont>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

bibliotheque::bibliotheque(AppContext context, const QString& folder, QWidget* frame)
    : QDialog(frame, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ctx_(context)
{
    setObjectName(u"bibliotheque"_s);
    setWindowTitle(library_caption(
        ctx_.strings[Str::bibliotheque], ctx_.state.group_file, ctx_.state.group_library));
    setFixedSize(window_width, window_height);
    setModal(true);
    ctx_.state.library_choice = u".txt"_s;

    file1_ = new QListWidget(this);
    file1_->setObjectName(u"File1"_s);
    file1_->setAccessibleName(u"Textes de la bibliothèque"_s);
    file1_->setAccessibleDescription(u"Entrée ouvre le texte."_s);
    file1_->setFont(arial(12));
    QPalette yellow = file1_->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 0));
    yellow.setColor(QPalette::Text, Qt::black);
    file1_->setPalette(yellow);
    file1_->addItems(files::list_matching(folder, u"*.txt"_s));
    // Makes the first file current without selecting it, so that Enter has an item to act on at
    // once; an empty list has no row to set.
    if (file1_->count() > 0)
        file1_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    connect(file1_, &QListWidget::itemClicked, this,
        [this](const QListWidgetItem* item) { choose(item->text()); });
    connect(file1_, &QListWidget::itemActivated, this,
        [this](const QListWidgetItem* item) { choose(item->text()); });

    command1_ = new QPushButton(ctx_.strings[Str::annuler], this);
    command1_->setObjectName(u"Command1"_s);
    // A dialog can take an auto-default button as its default one, so Enter in the list would
    // otherwise also press this button and cancel.
    command1_->setAutoDefault(false);
    connect(command1_, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(file1_, 1);
    layout->addWidget(command1_, 0, Qt::AlignHCenter);

    // A frame whose corner is at (100, 80) puts the dialog at (147, 127).
    if (frame != nullptr)
        move(frame->frameGeometry().topLeft() + QPoint(offset, offset));
}

void bibliotheque::choose(const QString& name)
{
    ctx_.state.library_choice = name;
    accept();
}

} // namespace dorvel
