/*
 * Lets the user choose the reading face and the ruler, shows a sample, and carries an accepted
 * choice to the station's file and then to the display in force. The buttons themselves hold the
 * choice: choice() reads it from them, both for the sample and for choose_reading_display. The
 * file is written before the display in force changes, so a failed write leaves that display as it
 * was.
 */
#include "shell/ui/affichage.h"

#include "core/ui/reading_font.h"
#include "core/ui/window_look.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

const QString window_title = u"Affichage"_s;

QString face_object_name(ReadingFace face)
{
    // The usual face leaves the switch and shares the final return, which also gives a name to a
    // value outside the enumeration.
    switch (face) {
    case ReadingFace::open_dyslexic:
        return u"police_opendyslexic"_s;
    case ReadingFace::andika:
        return u"police_andika"_s;
    case ReadingFace::usual:
        break;
    }
    return u"police_habituelle"_s;
}

constexpr double sample_points = 14;

} // namespace

ReadingDisplayWindow::ReadingDisplayWindow(const ReadingDisplay& current, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"affichage"_s);
    setWindowTitle(window_title);
    setModal(true);

    auto* faces_box = new QGroupBox(u"Police des textes à lire"_s, this);
    faces_box->setObjectName(u"polices"_s);
    auto* faces_layout = new QVBoxLayout(faces_box);
    auto* group = new QButtonGroup(this);
    // The index k ties together the face, its button and the button's id in the group, so faces
    // and face_buttons_ must keep the same order and length.
    for (std::size_t k = 0; k < faces.size(); ++k) {
        const ReadingFace face = faces.at(k);
        const bool installed = reading_face_installed(face);
        QString caption = reading_face_caption(face);
        if (!installed)
            caption += u" (police absente de ce poste)"_s;
        auto* button = new QRadioButton(caption, faces_box);
        button->setObjectName(face_object_name(face));
        button->setAccessibleName(caption);
        // A missing face stays in the list, greyed, and its tooltip tells which package would
        // bring it.
        if (!installed) {
            button->setEnabled(false);
            button->setToolTip(u"La police "_s + reading_face_family(face)
                + u" n'est pas installée sur ce poste : installez le paquet Debian "_s
                + reading_face_package(face) + u"."_s);
        }
        group->addButton(button, static_cast<int>(k));
        faces_layout->addWidget(button);
        face_buttons_.at(k) = button;
    }
    // A face that went missing since it was chosen shows the usual font, as the texts do.
    const ReadingFace shown
        = reading_face_installed(current.face) ? current.face : ReadingFace::usual;
    for (std::size_t k = 0; k < faces.size(); ++k)
        face_buttons_.at(k)->setChecked(faces.at(k) == shown);
    // Connected after the first button is checked, because show_sample() needs sample_, which does
    // not exist yet. A change of face toggles two buttons, one off and one on, and just the second
    // redraws the sample.
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            show_sample();
    });

    ruler_ = new QCheckBox(u"Règle de lecture : la ligne sous la souris est surlignée"_s, this);
    ruler_->setObjectName(u"regle"_s);
    ruler_->setAccessibleName(ruler_->text());
    ruler_->setChecked(current.ruler);

    sample_ = new QLabel(this);
    sample_->setObjectName(u"exemple"_s);
    sample_->setText(u"Le petit lutin vert lit un album\nplus grand que lui."_s);
    sample_->setAccessibleName(u"Exemple de texte"_s);
    sample_->setFrameShape(QFrame::Box);
    sample_->setMargin(8);
    // A label does not fill its background by itself; without this the white of the palette below
    // would not show.
    sample_->setAutoFillBackground(true);
    QPalette white = sample_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    sample_->setPalette(white);

    auto* note = new QLabel(u"Le texte principal change tout de suite ; les autres fenêtres\n"
                            u"prennent cet affichage à leur prochaine ouverture."_s,
        this);
    note->setObjectName(u"remarque"_s);

    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"ok"_s);
    ok->setAccessibleName(u"OK, garder cet affichage"_s);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(u"Annuler"_s, this);
    cancel->setObjectName(u"annuler"_s);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);
    layout->addWidget(faces_box);
    layout->addWidget(ruler_);
    layout->addWidget(sample_);
    layout->addWidget(note);
    layout->addLayout(buttons);
    // The window follows its layout's size hint, so it adapts when the sample changes font, and
    // the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Draws the first sample, since the initial check happened before the signal was connected.
    show_sample();
}

ReadingDisplay ReadingDisplayWindow::choice() const
{
    // Starts from the default display, whose face stands if no button is checked. The group is
    // exclusive, so the loop finds one checked button at most.
    ReadingDisplay display;
    for (std::size_t k = 0; k < faces.size(); ++k)
        if (face_buttons_.at(k)->isChecked())
            display.face = faces.at(k);
    display.ruler = ruler_->isChecked();
    return display;
}

void ReadingDisplayWindow::show_sample()
{
    sample_->setFont(face_font(choice().face, sample_points));
}

bool choose_reading_display(AppContext& context, QWidget* parent)
{
    // The window starts from the file and not from the display in force, as the two may differ.
    const ReadingDisplay stored = read_reading_display(context.state.station_dir);
    ReadingDisplayWindow window(stored, parent);
    centre_on_screen(window);
    // Blocks until the window closes; "Annuler", Escape and the close box all end here with
    // nothing written.
    if (window.exec() != QDialog::Accepted)
        return false;
    const ReadingDisplay chosen = window.choice();
    // An unchanged choice costs no write. If the stored face is not installed, the window shows
    // the usual one, so "OK" counts as a change and stores the usual face.
    if (chosen != stored) {
        QString error;
        if (!write_reading_display(context.state.station_dir, chosen, &error)) {
            context.services.prompter.inform(u"L'affichage n'a pas pu être enregistré : "_s + error,
                Icon::Exclamation, window_title);
            return false;
        }
    }
    // Compared with the display in force, not with the file: a choice equal to the stored one is
    // still applied when the program is showing something else.
    if (chosen == reading_display())
        return false;
    set_reading_display(chosen);
    return true;
}

} // namespace dorvel
