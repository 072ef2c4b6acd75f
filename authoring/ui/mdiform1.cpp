/*
 * Builds the frame window of the authoring program and the start window that lies maximised inside
 * it. A click on a start button leaves intro as a signal, which MDIForm1 connects to the same
 * open_ method that the matching menu entry calls. Those methods go through show_editor, which
 * places the editor in the MDI area and brings back the menu and the start window once the editor
 * reports that it has closed. The guarded pointer editor_ ties this together: while it is set,
 * requests for another editor are ignored, and closing the frame first tries to close that editor.
 */
#include "authoring/ui/mdiform1.h"

#include "authoring/ui/consignes.h"
#include "authoring/ui/feuille1.h"
#include "authoring/ui/feuille_outils.h"
#include "authoring/ui/form_intrus.h"
#include "authoring/ui/mot_discr.h"
#include "core/ui/window_look.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::authoring {

namespace {

// The height of the band at the top of the start window where the title, the subtitle and
// the logo are drawn.
constexpr int band_height = 108;

// One twip is 1/15 of a pixel at 96 dots an inch.
constexpr int twips(int t)
{
    // Integer division drops any remainder. twips(45) is 3 and twips(30) is 2, so the red title is
    // drawn at (57, 60) over the grey one at (60, 62).
    return t / 15;
}

// The picture of a start button: a rounded tile of its colour with a sign of the editor.
QIcon button_picture(const QColor& colour, const QString& sign)
{
    QPixmap picture(40, 40);
    // A new QPixmap has undefined content, so without this fill the corners outside the rounded
    // tile could show garbage.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(QPen(colour.darker(150), 2));
    // The 2-pixel pen straddles the edge of the rectangle, so the outline reaches from 1 to 39 and
    // stays inside the 40-pixel picture.
    p.drawRoundedRect(QRectF(2, 2, 36, 36), 7, 7);
    p.setPen(Qt::white);
    p.setFont(arial(14, true));
    p.drawText(QRect(0, 0, 40, 40), Qt::AlignCenter, sign);
    return QIcon(picture);
}

} // namespace

// strings is kept by reference, because paintEvent reads the title and subtitle from it at each
// repaint, so it must outlive the window.
intro::intro(const UtilStrings& strings, QWidget* parent)
    : QWidget(parent)
    , strings_(strings)
{
    setObjectName(u"intro"_s);
    setWindowTitle(strings.utilitaire);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(7);
    struct Row {
        const char* name;
        QString label;
        QColor colour;
        QString sign;
        void (intro::*signal)();
    };
    // The order of the rows sets the place on screen and the label number, while the buttons keep
    // their own numbering: the second row holds SSCommand3 beside Label2.
    const Row rows[] = {
        {"SSCommand1", strings.bouton_quiz, QColor(40, 120, 200), u"?"_s, &intro::quiz_asked},
        {"SSCommand3", strings.bouton_intrus, QColor(200, 110, 30), u"≠"_s, &intro::intrus_asked},
        {"SSCommand2", strings.bouton_outils, QColor(40, 150, 80), u"le"_s, &intro::outils_asked},
        {"SSCommand4", strings.bouton_identiques, QColor(140, 70, 170), u"="_s,
            &intro::identiques_asked},
        {"SSCommand5", strings.bouton_consignes, QColor(190, 50, 60), u"!"_s,
            &intro::consignes_asked},
    };
    int r = 0;
    for (const Row& row : rows) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setIcon(button_picture(row.colour, row.sign));
        button->setIconSize(QSize(40, 40));
        button->setFixedSize(52, 52);
        // The button face is only an icon, so its text is given here for screen readers and as the
        // tooltip.
        button->setAccessibleName(row.label);
        button->setToolTip(row.label);
        connect(button, &QPushButton::clicked, this, row.signal);
        auto* label = new QLabel(row.label, this);
        label->setObjectName(u"Label"_s + QString::number(r + 1));
        label->setFont(arial(11, true));
        label->setBuddy(button);
        grid->addWidget(button, r, 0);
        grid->addWidget(label, r, 1);
        ++r;
    }
    grid->setColumnStretch(1, 1);

    aide_activer_ = new QCheckBox(strings.aide_activer, this);
    aide_activer_->setObjectName(u"aide_activer"_s);
    // Though hidden, the box still counts: MDIForm1 reads it through help_hints_on, so help
    // messages start switched on.
    aide_activer_->setChecked(true);
    aide_activer_->hide();

    auto* version = new QLabel(strings.version, this);
    version->setObjectName(u"version"_s);
    version->setFont(arial(10, true));
    QPalette red = version->palette();
    red.setColor(QPalette::WindowText, QColor(200, 0, 0));
    version->setPalette(red);

    auto* outer = new QVBoxLayout(this);
    // The title, the subtitle and the logo are drawn in the band above the buttons. The
    // whole window fits the frame at its design size, 634 x 472.
    outer->setContentsMargins(48, band_height, 36, 24);
    outer->addLayout(grid);
    outer->addStretch(1);
    outer->addWidget(version, 0, Qt::AlignRight);
}

void intro::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The background picture: a pale sky over rows of ruled lines, like an exercise book.
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(235, 244, 255));
    sky.setColorAt(1, QColor(255, 252, 235));
    p.fillRect(rect(), sky);
    p.setPen(QPen(QColor(200, 215, 240), 1));
    // The first ruled line lies at y = 110, just under the band, then come 134, 158 and so on, so
    // none crosses the title.
    for (int y = band_height + 2; y < height(); y += 24)
        p.drawLine(0, y, width(), y);
    p.setPen(QPen(QColor(240, 170, 170), 2));
    p.drawLine(40, band_height - 10, 40, height());

    // The frame drawn round the window.
    p.setPen(QPen(QColor(120, 120, 160), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(8, 8, width() - 16, height() - 16));

    // The title twice: grey, then red a little to the left and higher.
    const QFont title = arial(24, true);
    p.setFont(title);
    p.setPen(QColor(128, 128, 128));
    p.drawText(QPoint(60, 62), strings_.utilitaire);
    p.setPen(QColor(200, 0, 0));
    p.drawText(QPoint(60 - twips(45), 62 - twips(30)), strings_.utilitaire);
    QFont subtitle = arial(9.75);
    subtitle.setItalic(true);
    p.setFont(subtitle);
    p.setPen(Qt::black);
    p.drawText(QPoint(62, 88), strings_.sous_titre);

    // The logo: a large red italic initial, the rest of the word small, bold and italic.
    const QString word = u"Dorvel"_s;
    QFont initial = arial(40, true);
    initial.setItalic(true);
    QFont rest = arial(14, true);
    rest.setItalic(true);
    const int right = width() - 60;
    const QFontMetrics mi(initial);
    const QFontMetrics mr(rest);
    // The logo is placed from its right end: both text widths are taken off the right limit, so
    // the word ends about 60 pixels from the edge whatever the fonts measure.
    const int x = right - mi.horizontalAdvance(word.left(1)) - mr.horizontalAdvance(word.mid(1));
    p.setFont(initial);
    p.setPen(QColor(200, 0, 0));
    p.drawText(QPoint(x, 90), word.left(1));
    p.setFont(rest);
    p.setPen(QColor(30, 30, 110));
    p.drawText(QPoint(x + mi.horizontalAdvance(word.left(1)), 90), word.mid(1));
}

MDIForm1::MDIForm1(const UtilStrings& strings, Services services, const QString& util_dir,
    std::function<void()> quit, QWidget* parent)
    : QMainWindow(parent)
    , ctx_ {strings, services, util_dir, nullptr}
    , quit_(std::move(quit))
{
    setObjectName(u"MDIForm1"_s);
    setWindowTitle(u"Util_dorvel"_s);
    area_ = new QMdiArea(this);
    area_->setBackground(Qt::white);
    setCentralWidget(area_);

    intro_ = new intro(strings);
    // Without a frame there is no title bar to close this window by. That matters because
    // intro_window_ is a bare pointer, used again each time an editor closes.
    intro_window_ = area_->addSubWindow(intro_, Qt::FramelessWindowHint);
    intro_window_->showMaximized();
    QCheckBox* aide = intro_->aide_activer();
    // This can only be set once the start window exists, and must be set before an editor opens,
    // since mot_discr takes the context by value. The lambda is valid as long as the check box
    // lives.
    ctx_.help_hints_on = [aide] { return aide->isChecked(); };

    fichier_ = menuBar()->addMenu(strings.fichier);
    fichier_->setObjectName(u"Fichier"_s);
    fichier_->addAction(strings.quizz, this, &MDIForm1::open_quiz);
    fichier_->addAction(strings.intrus, this, &MDIForm1::open_intrus);
    fichier_->addAction(strings.mots_outils, this, &MDIForm1::open_outils);
    fichier_->addAction(strings.mots_identiques, this, &MDIForm1::open_identiques);
    fichier_->addAction(strings.consignes, this, &MDIForm1::open_consignes);
    fichier_->addSeparator();
    // The frame asks no open editor here before calling quit_. quit_ must hold a function, as
    // calling an empty std::function throws.
    fichier_->addAction(strings.quitter, this, [this] { quit_(); });

    connect(intro_, &intro::quiz_asked, this, &MDIForm1::open_quiz);
    connect(intro_, &intro::intrus_asked, this, &MDIForm1::open_intrus);
    connect(intro_, &intro::outils_asked, this, &MDIForm1::open_outils);
    connect(intro_, &intro::identiques_asked, this, &MDIForm1::open_identiques);
    connect(intro_, &intro::consignes_asked, this, &MDIForm1::open_consignes);
    resize(800, 600);
}

bool MDIForm1::fichier_shown() const
{
    // The entry in the menu bar belongs to menuAction(); the QMenu itself is visible only while it
    // is dropped down.
    return fichier_->menuAction()->isVisible();
}

void MDIForm1::open_consignes()
{
    // A second request does nothing, because editor_ stays set until the editor object is
    // destroyed. The other open_ methods keep the same rule.
    if (!editor_)
        show_editor(new consignes(ctx_), false);
}

void MDIForm1::open_quiz()
{
    if (!editor_)
        show_editor(new Feuille1(ctx_), true);
}

void MDIForm1::open_outils()
{
    if (!editor_)
        show_editor(new feuille_outils(ctx_), true);
}

void MDIForm1::open_identiques()
{
    if (!editor_)
        show_editor(new mot_discr(ctx_), false);
}

void MDIForm1::open_intrus()
{
    if (!editor_)
        show_editor(new Form_intrus(ctx_), true);
}

void MDIForm1::show_editor(AuthoringEditor* editor, bool hide_menu)
{
    editor_ = editor;
    if (hide_menu)
        fichier_->menuAction()->setVisible(false);
    QMdiSubWindow* sub = area_->addSubWindow(editor);
    // The sub-window is the parent of the editor, so deleting it on close destroys the editor too
    // and turns the QPointer editor_ null. Without that, no further editor could be opened.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // hide_menu need not be tested here, since showing a menu that is already visible changes
    // nothing.
    connect(editor, &AuthoringEditor::closed, this, [this] {
        fichier_->menuAction()->setVisible(true);
        intro_window_->showMaximized();
    });
    sub->showMaximized();
    editor->setFocus();
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    // An editor with work in it asks first, as its "Fin" does.
    if (editor_ && !editor_->close()) {
        // A close event is accepted by default, so without ignore() the frame would go although
        // the editor had refused, for instance after a failed save.
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace dorvel::authoring
