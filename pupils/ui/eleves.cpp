#include "pupils/ui/eleves.h"

#include "core/ui/window_look.h"
#include "pupils/ui/pupil_desk.h"
#include "pupils/ui/pupil_name_list.h"

#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

eleves::eleves(PupilDesk& desk, const QStringList& names, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , desk_(desk)
{
    setObjectName(u"eleves"_s);
    // No caption on the screen; a screen reader names the window all the same.
    setAccessibleName(desk_.context().strings[Str::liste_eleves]);
    setModal(true);
    setStyleSheet(u"QDialog#eleves { border: 2px solid #606060; background: white; }"_s);

    listenoms_ = make_pupil_list(u"listenoms"_s, this);
    listenoms_->setAccessibleName(u"Noms des élèves"_s);
    listenoms_->setAccessibleDescription(u"Entrée choisit le nom."_s);
    listenoms_->setFont(arial(14.25));
    pupil_names_of(listenoms_)->set_names(names);
    connect(listenoms_, &QListView::clicked, this, &eleves::on_name_clicked);
    connect(listenoms_, &QListView::activated, this, &eleves::on_name_clicked);

    etiquette2_ = new QLabel(this);
    etiquette2_->setObjectName(u"etiquette2"_s);
    etiquette2_->hide();

    auto* annuler = new QPushButton(desk_.context().strings[Str::annuler], this);
    annuler->setObjectName(u"Commande2"_s);
    annuler->setAutoDefault(false);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(listenoms_, 1);
    layout->addWidget(annuler);
    setFixedSize(240, 320);
}

void eleves::showEvent(QShowEvent* event)
{
    // Next to the strip's pupil icon, at the bottom right of the text.
    MainWindowHost& host = desk_.host();
    QWidget* frame = host.frame_window();
    QPlainTextEdit* text = host.text_box();
    if (frame != nullptr && text != nullptr) {
        const QRect f = frame->frameGeometry();
        const int left = text->width() - width() + f.left() + 28;
        const int top = text->height() - height() + f.top() + 70;
        // Kept inside the frame, whatever its size.
        move(std::clamp(left, f.left(), std::max(f.left(), f.right() - width())),
            std::clamp(top, f.top(), std::max(f.top(), f.bottom() - height())));
    }
    QDialog::showEvent(event);
    // No name looks chosen before the pupil clicks one.
    if (auto* annuler = findChild<QPushButton*>(u"Commande2"_s))
        annuler->setFocus();
}

void eleves::on_name_clicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString name = index.data(Qt::UserRole).toString();
    etiquette2_->setText(name);
    switch (desk_.choose(name)) {
    case ChooseOutcome::chosen:
        accept();
        return;
    case ChooseOutcome::vanished:
        pupil_names_of(listenoms_)->set_names(desk_.group_names());
        break;
    default:
        break;
    }
    etiquette2_->clear();
}

} // namespace dorvel
