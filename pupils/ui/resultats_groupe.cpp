#include "pupils/ui/resultats_groupe.h"

#include "core/ui/window_look.h"
#include "platform/files.h"
#include "pupils/group_file.h"
#include "pupils/group_results.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// Courier 9.75, or the system's fixed-width font where there is no Courier.
QFont list_font()
{
    QFont font(u"Courier"_s);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(9.75);
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSizeF(9.75);
    }
    return font;
}

// Where each column of a list line starts, in characters.
constexpr int speed_at = pupil_name_width;
constexpr int comprehension_at = speed_at + 8;
constexpr int efficiency_at = comprehension_at + 8;
constexpr int line_width = efficiency_at + 8;

} // namespace

resultats_groupe::resultats_groupe(AppContext context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint)
    , ctx_(context)
{
    const InterfaceStrings& s = ctx_.strings;
    setObjectName(u"resultats_groupe"_s);
    setAccessibleName(s[Str::resultats_groupe]);
    setModal(true);

    liste_eleves_ = new QListView(this);
    liste_eleves_->setObjectName(u"liste_eleves"_s);
    liste_eleves_->setAccessibleName(s[Str::resultats_groupe]);
    liste_eleves_->setUniformItemSizes(true);
    liste_eleves_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_eleves_->setFont(list_font());
    liste_eleves_->setModel(new QStringListModel(liste_eleves_));

    // The column heads stand over the list's columns, measured in its font; a head wider
    // than its 8-character column ("Compréhension") is raised by a row so none overlaps.
    const QFontMetrics metrics(liste_eleves_->font());
    const int cell = metrics.horizontalAdvance(u'0');
    auto* heads = new QWidget(this);
    const struct {
        const char16_t* name;
        Str text;
        int at;
        int row;
    } head_texts[]
        = {{u"Label1", Str::nom_deux_points, 0, 1}, {u"Label2", Str::mots_par_heure, speed_at, 1},
            {u"Label3", Str::comprehension, comprehension_at, 0},
            {u"Label4", Str::efficacite, efficiency_at, 1}};
    const int inset = liste_eleves_->frameWidth() + 4;
    for (const auto& h : head_texts) {
        auto* label = new QLabel(s[h.text], heads);
        label->setObjectName(QString::fromUtf16(h.name));
        label->setAccessibleName(s[h.text]);
        label->setStyleSheet(u"QLabel { color: blue; }"_s);
        label->adjustSize();
        label->move(inset + h.at * cell, h.row * (label->height() - 2));
    }
    heads->setFixedHeight(heads->childrenRect().height());

    auto* print = new QPushButton(s[Str::imprimer], this);
    print->setObjectName(u"Command2"_s);
    print->setAccessibleName(s[Str::imprimer]);
    print->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &resultats_groupe::on_print);
    auto* ok = new QPushButton(u"Ok"_s, this);
    ok->setObjectName(u"Command1"_s);
    ok->setAccessibleName(u"Ok"_s);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &resultats_groupe::accept);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(heads, 0, 0, 1, 3);
    layout->addWidget(liste_eleves_, 1, 0, 1, 3);
    layout->addWidget(print, 2, 1);
    layout->addWidget(ok, 2, 2);
    layout->setColumnStretch(0, 1);
    const int list_width = 2 * inset + (line_width + 2) * cell
        + liste_eleves_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    liste_eleves_->setMinimumSize(list_width, 18 * metrics.height());
    setTabOrder(liste_eleves_, print);
    setTabOrder(print, ok);
    liste_eleves_->setFocus();

    fill();
}

void resultats_groupe::fill()
{
    ProgramState& state = ctx_.state;
    const GroupFile group(files::resolve(state.program_dir, state.group_file));
    const std::optional<QList<PupilRecord>> records = group.read_all();
    if (!records) {
        ctx_.services.prompter.inform(
            u"Le fichier du groupe ne peut pas être lu : la liste est vide."_s, Icon::Exclamation);
        lines_.clear();
    } else {
        lines_ = group_results_lines(*records);
        state.pupil_count = static_cast<std::int16_t>(std::clamp(group.count(), 0, 32767));
    }
    static_cast<QStringListModel*>(liste_eleves_->model())->setStringList(lines_);
    if (!lines_.isEmpty())
        liste_eleves_->setCurrentIndex(liste_eleves_->model()->index(0, 0));
}

void resultats_groupe::showEvent(QShowEvent* event)
{
    centre_on_screen(*this);
    QDialog::showEvent(event);
}

void resultats_groupe::on_print()
{
    const InterfaceStrings& s = ctx_.strings;
    auto job = ctx_.services.printers.open_job(s[Str::resultats_groupe]);
    if (!job)
        return;
    print_group_results(*job,
        {s[Str::liste_resultats_groupe] + ctx_.state.group_file, s[Str::nom_deux_points],
            s[Str::mots_par_heure], s[Str::comprehension], s[Str::efficacite]},
        lines_);
    if (!job->end_document())
        ctx_.services.prompter.inform(u"L'impression n'a pas pu se faire."_s, Icon::Exclamation);
}

} // namespace dorvel
