/*
 * Builds the about window and centres it on the primary screen. The constructor reads the version
 * and the text language from the program state once, so the labels do not follow later changes;
 * showEvent sets the position alone.
 */
#include "shell/ui/apropos.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

apropos::apropos(AppContext context, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"apropos"_s);
    setWindowTitle(context.strings[Str::a_propos]);
    setModal(true);

    auto* title = new QLabel(u"DORVEL 32 bits"_s, this);
    title->setObjectName(u"Label1"_s);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);

    auto* version = new QLabel(context.state.version_text, this);
    version->setObjectName(u"Label2"_s);
    auto* language = new QLabel(context.state.text_language, this);
    language->setObjectName(u"Label3"_s);
    auto* platform = new QLabel(u"Version 32 bits for Windows 95-98-XP"_s, this);
    platform->setObjectName(u"Label4"_s);

    auto* ok = new QPushButton(u"Ok"_s, this);
    ok->setObjectName(u"Command1"_s);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 14);
    layout->setSpacing(8);
    // The order of this list is the order of the lines from top to bottom.
    for (QLabel* label : {title, version, language, platform}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    layout->addSpacing(6);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    // Takes the larger of each dimension: a hint of 240 by 180 gives 300 by 180.
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

void apropos::showEvent(QShowEvent* event)
{
    // Without a primary screen the window keeps the position it has.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        // A window 300 wide on a screen 1920 wide starting at 0 goes to x = 810.
        move(s.left() + (s.width() - width()) / 2, s.top() + (s.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}

} // namespace dorvel
