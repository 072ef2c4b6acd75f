/*
 * Shows the instructions of an exercise in a modal window filled from a table.
 * show_exercise_instructions looks up the window's name with find_aide, builds an AideWindow from
 * the entry found and blocks until it is closed. The table holds keys of interface strings, which
 * the constructor turns into text through the context; the keyboard hints are the exception,
 * written out in the table itself.
 */
#include "shell/ui/aide_windows.h"

#include "core/ui/child_pictures.h"
#include "core/ui/speak_button.h"
#include "core/ui/window_look.h"
#include "text/read_aloud.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

const std::vector<AideTexts>& aide_windows()
{
    // Built at the first call and constant afterwards, so the pointers that find_aide gives out
    // stay valid while the program runs. Entries that stop before the keyboard text get the empty
    // default, and their window has no keyboard paragraph.
    static const std::vector<AideTexts> windows = {
        {u"closure_aide"_s, Str::closure, Str::consigne_closure, std::nullopt,
            u"Au clavier : Entrée pour commencer, puis tape chaque mot et appuie sur Entrée "
            u"ou Tab pour passer au suivant. Échap pour finir."_s},
        {u"recons_aide"_s, Str::reconstitution, Str::consigne_reconstitution,
            Str::consigne_reconstitution_joker,
            u"Au clavier : Entrée pour commencer sans attendre, puis tape un mot et appuie sur "
            u"Entrée pour le proposer ; Tab va au joker. Échap pour finir."_s},
        {u"outils_aide"_s, Str::mots_outils, Str::consigne_mots_outils, std::nullopt},
        {u"flash_aide"_s, Str::mots_eclairs, Str::consigne_mots_eclairs,
            Str::consigne_mots_eclairs_duree},
        {u"phrmel_aide"_s, Str::phrase_melangee, Str::consigne_phrase_melangee, std::nullopt},
        {u"phrinc_aide"_s, Str::phrase_incomplete, Str::consigne_phrase_incomplete, std::nullopt},
        {u"phresp_aide"_s, Str::phrase_sans_espaces, Str::consigne_phrase_sans_espaces,
            std::nullopt},
        {u"vit_aide"_s, Str::lecture_rapide, Str::consigne_lecture_rapide, std::nullopt},
        {u"motid_aide"_s, Str::mots_identiques, Str::consigne_mots_identiques, std::nullopt},
        {u"intr_aide"_s, Str::intrus, Str::consigne_intrus, std::nullopt},
        {u"ordalph_aide"_s, Str::ordre_alphabetique, Str::consigne_ordre_alphabetique,
            std::nullopt},
        {u"mem_aide"_s, Str::memory, Str::consigne_memory, std::nullopt},
        {u"texte_mel_aide"_s, Str::texte_melange, Str::consigne_texte_melange, std::nullopt},
        {u"erreur_aide"_s, Str::texte_a_corriger, Str::consigne_texte_a_corriger, std::nullopt},
    };
    return windows;
}

const AideTexts* find_aide(const QString& window_name)
{
    // The name must match exactly, capitals included.
    for (const AideTexts& a : aide_windows()) {
        if (a.window == window_name)
            return &a;
    }
    return nullptr;
}

AideWindow::AideWindow(AppContext context, const AideTexts& texts, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(texts.window);
    setWindowTitle(context.strings[texts.title]);
    setModal(true);
    // The window paints its own background in the cream set below. The labels take their colours
    // from this palette, and the title and the keyboard hint change just the text colour in their
    // own copies.
    setAutoFillBackground(true);
    QPalette cream = palette();
    cream.setColor(QPalette::Window, QColor(255, 250, 230));
    cream.setColor(QPalette::WindowText, Qt::black);
    setPalette(cream);

    auto* picture = new QLabel(this);
    picture->setObjectName(u"Dessin1"_s);
    picture->setPixmap(pictures::owl_pixmap(pictures::Owl::reading, QSize(120, 120)));

    auto* title = new QLabel(context.strings[texts.title], this);
    title->setObjectName(u"titre"_s);
    title->setFont(arial(16, true));
    QPalette blue = title->palette();
    blue.setColor(QPalette::WindowText, QColor(30, 70, 170));
    title->setPalette(blue);

    auto* words = new QVBoxLayout;
    words->setSpacing(12);
    words->addWidget(title);
    // Numbers the labels actually made: an exercise with one text has Label1 alone, one with two
    // has Label1 and Label2.
    int n = 1;
    for (const std::optional<Str>& s : {std::optional<Str>(texts.first), texts.second}) {
        if (!s)
            continue;
        auto* label = new QLabel(context.strings[*s], this);
        label->setObjectName(u"Label"_s + QString::number(n++));
        label->setFont(arial(12));
        label->setWordWrap(true);
        // Wrapped text has no natural width. Fixing it settles where the lines break, and so the
        // height that the window's size is taken from at the end.
        label->setFixedWidth(440);
        words->addWidget(label);
    }
    // An empty text adds no label, which would otherwise leave a gap in the column.
    if (!texts.keyboard.isEmpty()) {
        auto* keys = new QLabel(texts.keyboard, this);
        keys->setObjectName(u"clavier"_s);
        keys->setFont(arial(11));
        keys->setWordWrap(true);
        keys->setFixedWidth(440);
        QPalette grey = keys->palette();
        grey.setColor(QPalette::WindowText, QColor(60, 60, 60));
        keys->setPalette(grey);
        words->addWidget(keys);
    }
    words->addStretch();

    // The instructions read aloud: the exercise's name, then its texts.
    QStringList spoken {context.strings[texts.title], context.strings[texts.first]};
    // The keyboard hint is not added, so the voice reads the title and the instructions but not
    // the keys.
    if (texts.second)
        spoken.append(context.strings[*texts.second]);
    // The function keeps its own copy of the texts, since it can be called long after the
    // constructor's local list is gone.
    auto* speak = new SpeakButton(
        speaker_or_silent(context.services.speaker),
        [spoken]() { return joined_for_speech(spoken); }, u"Écouter la consigne"_s, this);

    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"Command1"_s);
    // Enter closes the window, as a click on the button does.
    ok->setDefault(true);
    paint_button(*ok, QColor(40, 140, 60), 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(speak);
    buttons->addStretch();
    buttons->addWidget(ok);
    words->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 16);
    layout->setSpacing(18);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(words);
    // Must come after every widget is in the layout, because the size hint counts what is there at
    // that moment.
    setFixedSize(sizeHint());
}

void AideWindow::showEvent(QShowEvent* event)
{
    // Done at each showing, before the base class handles the event. The size was fixed in the
    // constructor, so the centre is worked out from the final dimensions.
    centre_on_screen(*this);
    QDialog::showEvent(event);
}

void show_exercise_instructions(AppContext context, QWidget* parent, const QString& window_name)
{
    const AideTexts* texts = find_aide(window_name);
    // An unknown name returns before a window is built, so the caller goes on as if the
    // instructions had been read.
    if (texts == nullptr)
        return;
    AideWindow window(context, *texts, parent);
    // The result is dropped: closing with Escape and pressing "OK" are the same to the caller.
    window.exec();
}

} // namespace dorvel
