/*
 * Runs the exercise as a loop of choosing a sentence, letting the pupil space it, and showing the
 * marked result. choose() sets sentence_ and fills the box, correct() marks the box against it and
 * folds the score, and next_sentence() restores the editing view and chooses again. The two views
 * share the same area and only one is shown at a time. Whether the correction button is visible
 * and enabled also serves as the state: it decides if a correction may run, which keeps each
 * sentence to one result.
 */
#include "exercises/sentence_without_spaces/ui/wespaces.h"

#include "core/ui/window_look.h"
#include "exercises/frame/sentence_choice.h"
#include "exercises/sentence_without_spaces/ui/spaced_box.h"
#include "platform/numbers.h"
#include "pupils/result_slots.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

ExerciseFrame::Setup spaces_setup()
{
    ExerciseFrame::Setup s;
    s.exercise = 7;
    s.window_name = u"Wespaces"_s;
    s.title = Str::phrase_sans_espaces;
    s.help_window = u"phresp_aide"_s;
    s.band_name = u"Etiquette1"_s;
    s.timer_name = u"horloge"_s; // Minuterie1 gives the box the focus
    s.white_background = false;
    return s;
}

// An empty right list gives all words the one colour, as for the true sentence. Otherwise right
// must be as long as words, since it is read at the same index.
QString coloured(const QStringList& words, const QList<bool>& right, const QColor& all)
{
    QString html;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QColor c
            = right.isEmpty() ? all : (right.at(i) ? palette_colour(0) : palette_colour(12));
        // The words come from the loaded text, so "<" or "&" must be escaped or it would be read
        // as markup. The space stands inside the span, before each word.
        html += u"<span style=\"color:"_s + c.name() + u"\"> "_s + words.at(i).toHtmlEscaped()
            + u"</span>"_s;
    }
    return html;
}

} // namespace

Wespaces::Wespaces(AppContext& context, MainWindowHost& host)
    : ExerciseFrame(context, host, spaces_setup())
{
    setWindowTitle(text(Str::phrase_sans_espaces));

    texte1_ = new SpacedBox(this);
    texte1_->setObjectName(u"Texte1"_s);
    texte1_->setAccessibleName(
        u"Phrase sans espaces: clique entre deux mots pour mettre un espace"_s);
    connect(texte1_, &SpacedBox::enter_pressed, this, &Wespaces::correct);
    connect(texte1_, &SpacedBox::wrong_button, this,
        [this]() { inform(u"Utilisez le bouton de gauche svp!"_s); });

    // The correction: a long word the pupil left whole wraps anywhere, so none is cut off.
    image1_ = new QTextEdit(this);
    image1_->setObjectName(u"Image1"_s);
    image1_->setAccessibleName(u"Correction de la phrase"_s);
    image1_->setReadOnly(true);
    // The correction is only looked at, so it takes neither focus nor selection.
    image1_->setFocusPolicy(Qt::NoFocus);
    image1_->setTextInteractionFlags(Qt::NoTextInteraction);
    image1_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    image1_->setFrameShape(QFrame::NoFrame);
    image1_->viewport()->setCursor(Qt::ArrowCursor);
    image1_->setFont(arial(18, true));
    image1_->hide();

    correction_ = new QPushButton(text(Str::correction), this);
    correction_->setObjectName(u"correction"_s);
    correction_->setAccessibleName(u"Correction de la phrase"_s);
    // The button is reached by Tab but a click does not give it the focus, so the box does not
    // lose it that way.
    correction_->setFocusPolicy(Qt::TabFocus);
    connect(correction_, &QPushButton::clicked, this, &Wespaces::correct);
    suivante_ = new QPushButton(text(Str::suivante), this);
    suivante_->setObjectName(u"Suivante"_s);
    suivante_->setAccessibleName(u"Phrase suivante"_s);
    suivante_->hide();
    connect(suivante_, &QPushButton::clicked, this, &Wespaces::next_sentence);
    fin_ = add_end_button(u"Commande1"_s);
    fin_->setAccessibleName(u"Fin de l'exercice"_s);
    fin_->setFocusPolicy(Qt::TabFocus);

    found_caption_ = new QLabel(text(Str::tu_as_trouve), this);
    found_caption_->setObjectName(u"Etiquette2"_s);
    found_ = framed_digits(this, u"affscore"_s);
    found_->setAccessibleName(u"Mots trouvés"_s);
    of_caption_ = new QLabel(text(Str::mots_sur), this);
    of_caption_->setObjectName(u"Etiquette3"_s);
    total_ = framed_digits(this, u"totscore"_s);
    total_->setAccessibleName(u"Mots de la phrase"_s);
    show_results(false);

    focus_timer_ = new QTimer(this);
    focus_timer_->setObjectName(u"Minuterie1"_s);
    focus_timer_->setSingleShot(true);
    focus_timer_->setInterval(500);
    // The timeout can only run once control is back in the event loop, so after this constructor
    // has finished.
    connect(focus_timer_, &QTimer::timeout, this, [this]() { texte1_->setFocus(); });

    state().text_content = host.display_text();
    sentences_ = spaces_sentences(host.display_text());
    // Needs the list cut just above, as the starting number is drawn for its size.
    sentence_no_ = first_sentence(sentences_.size(), context.services.random.next());
    resize(634, 472);
    place_controls();
    // The focus timer runs only when there is a sentence to work on; otherwise the window stays
    // open with its correction disabled.
    if (choose(u"Ce texte ne permet pas de faire cet execice!"_s))
        focus_timer_->start();
}

Wespaces::~Wespaces() = default;

void Wespaces::show_results(bool shown)
{
    for (QLabel* l : {found_caption_, found_, of_caption_, total_})
        l->setVisible(shown);
}

// Chooses a sentence that suits and shows it in the box; returns false, after telling the pupil,
// when there is none.
bool Wespaces::choose(const QString& failure)
{
    context().services.random.seed(clock_seed());
    // Cleared before the search, so that a failure leaves no old sentence for correct() to mark.
    sentence_.clear();
    texte1_->set_text({});
    const std::optional<SentenceChoice> choice = choose_sentence(sentences_.size(), sentence_no_,
        [this](qsizetype i) { return suits_spaces(sentences_.at(i)); });
    if (!choice) {
        correction_->setEnabled(false);
        inform(failure);
        return false;
    }
    // Kept for the next call, so that the following search goes on from there.
    sentence_no_ = choice->next;
    sentence_ = sentences_.at(choice->index);
    // The box gets the squeezed form, while sentence_ keeps the full one that correct() needs.
    texte1_->set_text(without_spaces(sentence_));
    correction_->setEnabled(true);
    return true;
}

void Wespaces::correct()
{
    // After a correction the button is hidden until next_sentence(), so a second Enter cannot fold
    // the same sentence twice. An empty sentence, a disabled button or a closing window stops it
    // too.
    if (sentence_.isEmpty() || !correction_->isVisible() || !correction_->isEnabled() || ending())
        return;
    const SpacesCorrection c = correct_spaces(sentence_, texte1_->text());
    const QString last = spaces_last_char(sentence_).toHtmlEscaped();
    // The pupil's words come first, each coloured by its mark, then the true sentence in one
    // colour below. The last character is added to both by hand, having been kept apart from the
    // words.
    image1_->setHtml(coloured(c.pupil_words, c.right, palette_colour(0)) + last + u"<br><br><br>"_s
        + coloured(c.true_words, {}, palette_colour(2)) + u"<span style=\"color:"_s
        + palette_colour(2).name() + u"\">"_s + last + u"</span>"_s);
    texte1_->hide();
    image1_->show();
    image1_->raise();
    found_->setText(QString::number(c.right_count));
    // This is the number of words in the sentence, not of those typed, so the first figure can be
    // the larger one.
    total_->setText(QString::number(c.true_words.size()));
    show_results(true);

    ProgramState& s = state();
    s.exercise_score = saturate_i16(c.score);
    // The slot gets the score out of 10, not the count of words shown on screen.
    fold_slot_score(s.pupil, ResultSlot::sentence_without_spaces, c.score, SlotRounding::truncate);
    fold_readability(s.pupil, s.readability, ReadabilityTest::on_average);
    ++corrections_;
    // Hiding the button is what closes this sentence to further corrections; "Suivante" takes the
    // focus, so the keyboard can go on.
    correction_->hide();
    suivante_->show();
    suivante_->setFocus();
}

void Wespaces::next_sentence()
{
    if (ending())
        return;
    image1_->hide();
    texte1_->show();
    show_results(false);
    correction_->show();
    suivante_->hide();
    // The text is read and cut again each time, so a change in the host's text shows from the next
    // sentence on.
    sentences_ = spaces_sentences(host().display_text());
    // On failure the box stays empty and the correction button, though visible again, is disabled
    // by choose().
    if (choose(u"Ce texte ne permet pas de faire cet exercice!"_s)) {
        texte1_->setFocus();
        texte1_->set_caret(0);
    }
}

void Wespaces::keyPressEvent(QKeyEvent* event)
{
    // Every typed character is swallowed for the window's whole life.
    event->accept();
}

void Wespaces::fold_results()
{
    // The scores were folded at each correction, so only the mark is left to set, even when
    // nothing was corrected.
    state().results_dirty = true;
}

void Wespaces::place_controls()
{
    const int w = width();
    const int band_top = place_band(52);
    texte1_->setGeometry(16, 16, w - 32, 190);
    // Taller than the box, as it holds two sentences. It ends at band_top - 54, which leaves 14
    // pixels above the row of results.
    image1_->setGeometry(16, 16, w - 32, band_top - 70);
    const int y = band_top - 40;
    // The caption must have its final width first, because the figure after it is placed from its
    // right edge.
    found_caption_->adjustSize();
    found_caption_->move(16, y + 4);
    found_->setGeometry(found_caption_->geometry().right() + 6, y, 40, 24);
    of_caption_->adjustSize();
    of_caption_->move(found_->geometry().right() + 10, y + 4);
    total_->setGeometry(of_caption_->geometry().right() + 6, y, 40, 24);
    const int by = band_top + 12;
    correction_->setGeometry(16, by, 110, 28);
    // "correction" covers 16 to 126, so starting at 136 leaves a gap of 10 pixels.
    suivante_->setGeometry(136, by, 110, 28);
    fin_->setGeometry(w - 106, by, 90, 28);
}

QWidget* open_sentence_without_spaces(AppContext& context, MainWindowHost& host)
{
    // The constructor has already chosen the sentence, and may have shown its message, before the
    // window is opened in the frame.
    auto* window = new Wespaces(context, host);
    window->open_in_frame();
    window->start_exercise();
    return window;
}

ExerciseDescriptor sentence_without_spaces_exercise()
{
    // The number must match the one in spaces_setup(). The last member is left empty, so this
    // exercise gives no start check.
    return {7, open_sentence_without_spaces, {}};
}

} // namespace dorvel
