/*
 * Runs the modal dialog that lists the pupils of the current group and lets one be chosen, added
 * or deleted, or the list printed. A click or a move of the current row copies the name into
 * etiquette2_ and the record number into the shared state. "Ok" and delete act on the name in that
 * label, while a double click or Enter passes the name of the row straight to PupilDesk::choose().
 * Add and delete work on a session made from the shared state, and refill() then renews the list
 * and the count together.
 */
#include "pupils/ui/changer_eleve.h"

#include "pupils/ui/pupil_desk.h"
#include "pupils/ui/pupil_name_list.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

changer_eleve::changer_eleve(PupilDesk& desk, const QStringList& names, QWidget* parent)
    : QDialog(parent)
    , desk_(desk)
{
    const AppContext& ctx = desk_.context();
    setObjectName(u"changer_eleve"_s);
    setWindowTitle(ctx.strings[Str::eleves_du_groupe] + ctx.state.group_file);
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* etiquette1 = new QLabel(ctx.strings[Str::eleve_deux_points], this);
    etiquette1->setObjectName(u"Etiquette1"_s);
    etiquette2_ = new QLabel(this);
    etiquette2_->setObjectName(u"Etiquette2"_s);
    etiquette2_->setAutoFillBackground(true);
    etiquette2_->setFrameShape(QFrame::Panel);
    etiquette2_->setFrameShadow(QFrame::Sunken);
    etiquette2_->setStyleSheet(u"QLabel { background: white; padding: 2px; }"_s);
    etiquette2_->setMinimumWidth(200);
    auto* etiquette3 = new QLabel(ctx.strings[Str::eleves_existants], this);
    etiquette3->setObjectName(u"Etiquette3"_s);
    nenr_ = new QLabel(this);
    nenr_->setObjectName(u"nenr"_s);

    listenoms_ = make_pupil_list(u"listenoms"_s, this);
    // The spoken name is the caption of Etiquette3 without its last character, so that caption has
    // to end in a character that can be dropped.
    listenoms_->setAccessibleName(ctx.strings[Str::eleves_existants].chopped(1));
    listenoms_->setAccessibleDescription(u"Entrée choisit le nom."_s);
    etiquette3->setBuddy(listenoms_);
    etiquette2_->setAccessibleName(u"Elève choisi"_s);
    QFont names_font = listenoms_->font();
    names_font.setPointSize(12);
    listenoms_->setFont(names_font);
    connect(listenoms_, &QListView::clicked, this, &changer_eleve::on_clicked);
    connect(listenoms_, &QListView::doubleClicked, this, &changer_eleve::on_double_clicked);
    // The keyboard's way: the arrows highlight a name as a click does, and Enter chooses
    // it as a double click does.
    connect(listenoms_->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& current) {
            // The current index is invalid when the list loses its current row; the label then
            // keeps its text.
            if (current.isValid())
                on_clicked(current);
        });
    // The filter sees Enter before the list view does.
    listenoms_->installEventFilter(this);

    const auto button = [this](Str caption, const QString& name) {
        auto* b = new QPushButton(desk_.context().strings[caption], this);
        b->setObjectName(name);
        // Keeps QDialog from making this button the default one, which Enter would press.
        b->setAutoDefault(false);
        return b;
    };
    auto* ok = new QPushButton(u"Ok"_s, this);
    ok->setObjectName(u"Commande1"_s);
    ok->setAutoDefault(false);
    QPushButton* annuler = button(Str::annuler, u"Commande2"_s);
    QPushButton* ajouter = button(Str::ajouter, u"Commande3"_s);
    QPushButton* supprimer = button(Str::supprimer, u"Commande4"_s);
    QPushButton* imprimliste = button(Str::imprimer_liste, u"imprimliste"_s);
    connect(ok, &QPushButton::clicked, this, &changer_eleve::on_ok);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(ajouter, &QPushButton::clicked, this, &changer_eleve::on_add);
    connect(supprimer, &QPushButton::clicked, this, &changer_eleve::on_delete);
    connect(imprimliste, &QPushButton::clicked, this, &changer_eleve::on_print);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setHorizontalSpacing(12);
    layout->addWidget(etiquette1, 0, 0);
    layout->addWidget(etiquette2_, 0, 1);
    layout->addWidget(etiquette3, 1, 0);
    layout->addWidget(nenr_, 1, 1);
    layout->addWidget(listenoms_, 2, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    for (QPushButton* b : {ok, annuler, ajouter, supprimer}) {
        b->setMinimumWidth(110);
        buttons->addWidget(b);
    }
    // The stretch takes up the spare height and so holds the print button at the bottom, apart
    // from the other four.
    buttons->addStretch(1);
    imprimliste->setMinimumWidth(110);
    buttons->addWidget(imprimliste);
    layout->addLayout(buttons, 0, 2, 3, 1);
    setFixedSize(470, 340);

    // Comes last because it writes to both listenoms_ and nenr_.
    refill(names);
}

void changer_eleve::showEvent(QShowEvent* event)
{
    // Centres on the full screen area: a screen 1920 wide starting at 0 puts the 470 wide dialog
    // at (1920 - 470) / 2 = 725. The move comes before the base handler, since QDialog places a
    // dialog itself unless it has already been moved. Without a screen the placing is left to
    // QDialog.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move(s.left() + (s.width() - width()) / 2, s.top() + (s.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}

bool changer_eleve::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == listenoms_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter)
            && listenoms_->currentIndex().isValid()) {
            // Returning true ends the handling of the key here, so the list doesn't act on it as
            // well. Without a current row Enter takes its normal course.
            on_double_clicked(listenoms_->currentIndex());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void changer_eleve::refill(const QStringList& names)
{
    pupil_names_of(listenoms_)->set_names(names);
    // The count comes from the shared state and not from the length of names, so the state has to
    // be up to date before this is called.
    nenr_->setText(QString::number(desk_.context().state.pupil_count));
}

void changer_eleve::on_clicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The name to look up is stored under Qt::UserRole; the text drawn in the row is not used for
    // it.
    etiquette2_->setText(index.data(Qt::UserRole).toString());
    // Rows count from 0 and records from 1, so the third row, index 2, gives record 3. This relies
    // on the list keeping the order of the records.
    desk_.context().state.pupil_record_no = index.row() + 1;
}

void changer_eleve::on_double_clicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Only a successful choice closes the dialog. Any other outcome clears the label and leaves
    // the list open for another try, with fresh names if the pupil has vanished.
    const ChooseOutcome outcome = desk_.choose(index.data(Qt::UserRole).toString());
    if (outcome == ChooseOutcome::chosen) {
        accept();
        return;
    }
    etiquette2_->clear();
    if (outcome == ChooseOutcome::vanished)
        refill(desk_.group_names());
}

void changer_eleve::on_ok()
{
    const QString name = etiquette2_->text();
    // With no name picked, "Ok" just closes and the desk isn't asked for anything.
    if (name.isEmpty()) {
        accept();
        return;
    }
    const ChooseOutcome outcome = desk_.choose(name);
    etiquette2_->clear();
    if (outcome == ChooseOutcome::vanished) {
        // The list was out of date: show what the group holds now.
        refill(desk_.group_names());
        return;
    }
    // Reached for every outcome except a vanished pupil, so here, unlike after a double click, the
    // dialog also closes when the choice didn't succeed.
    accept();
}

void changer_eleve::on_add()
{
    PupilSession session = pupil_session(desk_.context().state);
    PupilPrompts prompts = desk_.prompts();
    const AddedPupil added = add_pupil(session, desk_.texts(), prompts);
    // A cancelled addition leaves the list and the label as they were.
    if (added.outcome == ListChange::cancelled)
        return;
    // The list shows the group as the one read of the addition found it, other
    // stations' changes included.
    refill(added.group ? added.group->names() : desk_.group_names());
}

void changer_eleve::on_delete()
{
    const QString name = etiquette2_->text();
    if (name.isEmpty())
        return;
    PupilSession session = pupil_session(desk_.context().state);
    PupilPrompts prompts = desk_.prompts();
    // Filled by delete_pupil() through the pointer. It stays empty when no group was handed back,
    // and the list is then left alone.
    std::optional<GroupRecords> group;
    const ListChange outcome = delete_pupil(session, desk_.texts(), prompts, name, &group);
    // The name is cleared once it no longer stands for a pupil in the group. After any other
    // outcome it stays, so the deletion can be tried again without a new click.
    if (outcome == ListChange::done || outcome == ListChange::not_found)
        etiquette2_->clear();
    if (group)
        refill(group->names());
}

void changer_eleve::on_print()
{
    AppContext& ctx = desk_.context();
    PupilPrompts prompts = desk_.prompts();
    // A password check that isn't set counts as a refusal, and testing for it first avoids calling
    // an empty function.
    if (!prompts.teacher_password_ok || !prompts.teacher_password_ok()) {
        ctx.services.prompter.inform(desk_.texts().password_wrong, Icon::Exclamation);
        return;
    }
    // Prints the names as the dialog shows them, without reading the group again.
    const QStringList names = pupil_names_of(listenoms_)->names();
    auto job
        = ctx.services.printers.open_job(ctx.strings[Str::eleves_du_groupe] + ctx.state.group_file);
    // Without a job there is nothing to print or to end, and no message is shown.
    if (!job)
        return;
    print_pupil_list(*job, names, ctx.state.group_file, ctx.state.site_number, ctx.state.site_name,
        desk_.texts());
    job->end_document();
}

} // namespace dorvel
