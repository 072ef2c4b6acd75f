/*
 * Shows every record of the group file as one line of a fixed-width list, beside a chart made from
 * the same records. The constructor builds the list first, then fill() reads the file into
 * records_ and derives two sets of lines from it, and the chart is created last because it takes
 * those records. The column offsets below place the heads over the list's text, so they have to
 * agree with how the lines are laid out. The two print commands work from what fill() left in
 * memory and do not read the file again.
 */
#include "pupils/ui/resultats_groupe.h"

#include "core/ui/window_look.h"
#include "platform/files.h"
#include "platform/ui/qt_char_printer.h"
#include "pupils/group_file.h"
#include "pupils/group_results.h"
#include "pupils/reading_profile.h"
#include "pupils/ui/reading_profile_view.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// Courier 9.75, or the system's fixed-width font where there is no Courier.
QFont list_font()
{
    // The style hint and fixed pitch guide Qt's font matching when Courier is missing, but do not
    // guarantee a fixed-width result. QFontInfo reports the font really in use, hence the test
    // below.
    QFont font(u"Courier"_s);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(9.75);
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // The system font replaces the whole QFont, its size included, so the size is set a second
        // time.
        font.setPointSizeF(9.75);
    }
    return font;
}

// Where each column of a list line starts, in characters.
constexpr int speed_at = pupil_name_width;
// Offsets count characters, not pixels, and each builds on the one before: efficiency starts 16
// characters after the speed column and words a minute 24 after it. Changing one width moves every
// column to its right, heads and minimum list width included.
constexpr int comprehension_at = speed_at + 8;
constexpr int efficiency_at = comprehension_at + 8;
constexpr int minute_at = efficiency_at + 8;
constexpr int level_at = minute_at + profile_wpm_column_width + 1;
constexpr int line_width = level_at + 8;

} // namespace

// CustomizeWindowHint drops the default title bar, so the window is left through Ok or the Escape
// key that QDialog handles.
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
    // In a fixed-width font any character's advance will do, so the width of one digit turns
    // character offsets into pixels.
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
    // The reading profile's two columns: words a minute and the grade level reached.
    const struct {
        const char16_t* name;
        QString text;
        int at;
        int row;
    } profile_heads[]
        = {{u"Label5", u"mots/min"_s, minute_at, 0}, {u"Label6", u"Niveau"_s, level_at, 1}};
    // The list's frame plus a small margin, so that the heads start about where the text of the
    // items does.
    const int inset = liste_eleves_->frameWidth() + 4;
    for (const auto& h : head_texts) {
        auto* label = new QLabel(s[h.text], heads);
        label->setObjectName(QString::fromUtf16(h.name));
        label->setAccessibleName(s[h.text]);
        label->setStyleSheet(u"QLabel { color: blue; }"_s);
        label->adjustSize();
        // Row 0 is the upper line of heads and row 1 the lower one. The efficiency head, for
        // example, lands at inset + (speed_at + 16) * cell, one label height down. adjustSize()
        // has to run first, since the height used here is the label's own.
        label->move(inset + h.at * cell, h.row * label->height());
    }
    for (const auto& h : profile_heads) {
        auto* label = new QLabel(h.text, heads);
        label->setObjectName(QString::fromUtf16(h.name));
        label->setAccessibleName(h.text);
        label->setStyleSheet(u"QLabel { color: blue; }"_s);
        label->adjustSize();
        label->move(inset + h.at * cell, h.row * label->height());
    }
    // The labels are placed by hand without a layout, so the container has no size of its own to
    // offer the grid; its height is taken from the labels once they are all in place.
    heads->setFixedHeight(heads->childrenRect().height());

    auto* print = new QPushButton(s[Str::imprimer], this);
    print->setObjectName(u"Command2"_s);
    print->setAccessibleName(s[Str::imprimer]);
    // Push buttons in a QDialog are auto-default, so a focused one would take over Enter. Turning
    // that off here and on the chart's button leaves Ok as the default.
    print->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &resultats_groupe::on_print);
    // Needs the list's model, set above, and must come before the chart, which is built from
    // records_. After a failed read the chart gets an empty list.
    fill();
    chart_ = new ClassChartView(records_, this);
    auto* note = new QLabel(class_chart_note(chart_->chart()), this);
    note->setObjectName(u"note_graphique"_s);
    note->setWordWrap(true);
    note->setMaximumWidth(ClassChartView::chart_width);
    auto* print_chart = new QPushButton(u"Imprimer le graphique"_s, this);
    print_chart->setObjectName(u"imprimer_graphique"_s);
    print_chart->setAccessibleName(u"Imprimer le graphique"_s);
    print_chart->setAutoDefault(false);
    connect(print_chart, &QPushButton::clicked, this, &resultats_groupe::on_print_chart);
    auto* chart_column = new QVBoxLayout;
    chart_column->addWidget(chart_);
    chart_column->addWidget(note);
    chart_column->addStretch(1);

    auto* ok = new QPushButton(u"Ok"_s, this);
    ok->setObjectName(u"Command1"_s);
    ok->setAccessibleName(u"Ok"_s);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &resultats_groupe::accept);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(heads, 0, 0, 1, 3);
    layout->addWidget(liste_eleves_, 1, 0, 1, 3);
    // The chart column spans the rows of the heads and of the list; the buttons sit in the row
    // beneath. Column 0 takes the spare width, which pushes the print and Ok buttons to the right
    // edge of the list.
    layout->addLayout(chart_column, 0, 3, 2, 1);
    layout->addWidget(print_chart, 2, 3, Qt::AlignRight);
    layout->addWidget(print, 2, 1);
    layout->addWidget(ok, 2, 2);
    layout->setHorizontalSpacing(10);
    layout->setColumnStretch(0, 1);
    // Room for a full line plus two spare characters, the inset on both sides and a vertical
    // scroll bar, so that a long group does not force horizontal scrolling.
    const int list_width = 2 * inset + (line_width + 2) * cell
        + liste_eleves_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    liste_eleves_->setMinimumSize(list_width, 18 * metrics.height());
    setTabOrder(liste_eleves_, print);
    setTabOrder(print, ok);
    setTabOrder(ok, chart_);
    setTabOrder(chart_, print_chart);
    liste_eleves_->setFocus();
}

// Loads the records, then both sets of lines, then the model. On a failed read the message is
// shown, the lists are emptied and pupil_count keeps its previous value.
void resultats_groupe::fill()
{
    ProgramState& state = ctx_.state;
    const GroupFile group(files::resolve(state.program_dir, state.group_file));
    const std::optional<QList<PupilRecord>> records = group.read_all();
    if (!records) {
        ctx_.services.prompter.inform(
            u"Le fichier du groupe ne peut pas être lu : la liste est vide."_s, Icon::Exclamation);
        lines_.clear();
        records_.clear();
    } else {
        records_ = *records;
        lines_ = group_results_lines(*records);
        // pupil_count is a 16-bit field: a count of 40000 is stored as 32767 instead of wrapping
        // to a negative number.
        state.pupil_count = static_cast<std::int16_t>(std::clamp(group.count(), 0, 32767));
    }
    shown_lines_ = group_profile_lines(records_);
    static_cast<QStringListModel*>(liste_eleves_->model())->setStringList(shown_lines_);
    // Selecting the first line gives the arrow keys a starting point; an empty list has no row 0
    // to select.
    if (!shown_lines_.isEmpty())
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
    // The title comes first, then the six column heads from left to right. Both sets of lines are
    // passed, so that the printing code can use the one that suits the page width.
    print_group_results(*job,
        {s[Str::liste_resultats_groupe] + ctx_.state.group_file, s[Str::nom_deux_points],
            s[Str::mots_par_heure], s[Str::comprehension], s[Str::efficacite], u"mots/min"_s,
            u"Niveau"_s},
        lines_, shown_lines_);
    if (!job->end_document())
        ctx_.services.prompter.inform(u"L'impression n'a pas pu se faire."_s, Icon::Exclamation);
}

} // namespace dorvel

namespace dorvel {

void resultats_groupe::on_print_chart()
{
    auto job = ctx_.services.printers.open_job(u"Graphique de la classe"_s);
    if (!job)
        return;
    job->set_font_size(CharPrinter::grid_points);
    job->move_to(1, 5);
    job->print_line(
        QString(u"VITESSE ET COMPREHENSION DES ELEVES DU GROUPE "_s + ctx_.state.group_file));
    job->print_line({});
    const bool printed = print_window_on(*chart_, *job);
    // The job is ended even when drawing the chart failed. Keeping both results in variables
    // matters: calling end_document() inside the || below would skip it after a failed drawing.
    const bool ended = job->end_document();
    if (!printed || !ended)
        ctx_.services.prompter.inform(u"L'impression n'a pas pu se faire."_s, Icon::Exclamation);
}

} // namespace dorvel
