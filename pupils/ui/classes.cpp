#include "pupils/ui/classes.h"

#include "core/ui/window_look.h"
#include "pupils/ui/group_desk.h"

#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

classes::classes(GroupDesk& desk, const QStringList& group_files, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , desk_(desk)
{
    const InterfaceStrings& s = desk_.context().strings;
    setObjectName(u"classes"_s);
    setAccessibleName(s[Str::liste_groupes]);
    setModal(true);
    setStyleSheet(u"QDialog#classes { border: 2px solid #606060; background: white; }"_s);

    fichier1_ = group_file_list(this, u"Fichier1"_s, group_files);
    fichier1_->setAccessibleName(s[Str::groupes_existants]);
    fichier1_->setFont(arial(14.25));
    connect(fichier1_, &QListView::clicked, this, &classes::on_chosen);
    connect(fichier1_, &QListView::activated, this, &classes::on_chosen);

    etiquette1_ = new QLabel(this);
    etiquette1_->setObjectName(u"Etiquette1"_s);
    etiquette1_->hide();

    auto* annuler = new QPushButton(s[Str::annuler], this);
    annuler->setObjectName(u"Commande2"_s);
    annuler->setAccessibleName(s[Str::annuler]);
    annuler->setAutoDefault(false);
    connect(annuler, &QPushButton::clicked, this, &classes::on_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(fichier1_, 1);
    layout->addWidget(annuler);
    setFixedSize(240, 320);
}

void classes::showEvent(QShowEvent* event)
{
    // Next to the strip's group icon, at the bottom right of the text, as the quick pupil
    // chooser.
    MainWindowHost& host = desk_.host();
    QWidget* frame = host.frame_window();
    QPlainTextEdit* text = host.text_box();
    if (frame != nullptr && text != nullptr) {
        const QRect f = frame->frameGeometry();
        const int left = text->width() - width() + f.left() + 28;
        const int top = text->height() - height() + f.top() + 70;
        move(std::clamp(left, f.left(), std::max(f.left(), f.right() - width())),
            std::clamp(top, f.top(), std::max(f.top(), f.bottom() - height())));
    }
    QDialog::showEvent(event);
    if (auto* annuler = findChild<QPushButton*>(u"Commande2"_s))
        annuler->setFocus();
}

void classes::on_chosen(const QModelIndex& index)
{
    const QString file = group_file_at(fichier1_, index.row());
    if (file.isEmpty())
        return;
    etiquette1_->setText(file);
    desk_.choose_group(file);
    accept();
}

void classes::on_cancel()
{
    etiquette1_->clear();
    desk_.cancel_choice();
    reject();
}

} // namespace dorvel
