#include "testsupport/layout_check.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel::test {

namespace {

QString name_of(const QWidget* w)
{
    const QString name = w->objectName().isEmpty()
        ? QString::fromLatin1(w->metaObject()->className())
        : w->objectName();
    QString caption;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        caption = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        caption = button->text();
    return caption.isEmpty() ? name : name + u" \""_s + caption + u'"';
}

bool is_backdrop(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    return label != nullptr && label->text().isEmpty() && label->pixmap().isNull()
        && label->picture().isNull() && label->movie() == nullptr;
}

// A drawn box (a plain frame) around a control that lies wholly inside it: a frame drawn
// around figures, not two controls in each other's way.
bool frames(const QWidget* box, const QWidget* inside)
{
    return box->metaObject() == &QFrame::staticMetaObject
        && box->geometry().contains(inside->geometry());
}

QString rect_text(const QRect& r)
{
    return u"(%1,%2 %3x%4)"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A caption whose text needs more room than its control has.
bool caption_is_cut(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty())
            return false;
        if (label->wordWrap())
            return label->heightForWidth(label->width()) > label->height();
        const QSize needed = label->sizeHint();
        return needed.width() > label->width() || needed.height() > label->height();
    }
    if (qobject_cast<const QCheckBox*>(w) != nullptr
        || qobject_cast<const QRadioButton*>(w) != nullptr) {
        // The indicator and its gap come before the text.
        const QSize needed = w->sizeHint();
        return needed.width() > w->width() || needed.height() > w->height();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return false;
        const QFontMetrics metrics(button->font());
        const int margins = 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth)
            + button->style()->pixelMetric(QStyle::PM_ButtonMargin);
        const QString shown = QString(button->text()).remove(u'&');
        return metrics.horizontalAdvance(shown) + margins > button->width()
            || metrics.height() > button->height();
    }
    return false;
}

} // namespace

void save_layout_grab(QWidget* window)
{
    const QByteArray folder = qgetenv("DORVEL_LAYOUT_GRABS");
    if (folder.isEmpty())
        return;
    static int count = 0;
    const QString name = u"%1-%2x%3-%4.png"_s.arg(window->objectName())
                             .arg(window->window()->width())
                             .arg(window->window()->height())
                             .arg(++count);
    window->window()->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(name));
}

QStringList layout_faults(const QWidget* window)
{
    QList<const QWidget*> controls;
    for (const QObject* child : window->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (w == nullptr || w->isWindow() || !w->isVisibleTo(window) || w->size().isEmpty()
            || is_backdrop(w))
            continue;
        controls.append(w);
    }
    QStringList faults;
    const QRect inside = window->rect();
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* a = controls.at(i);
        if (!inside.contains(a->geometry()))
            faults.append(name_of(a) + u" " + rect_text(a->geometry()) + u" passes the edge of "_s
                + rect_text(inside));
        if (caption_is_cut(a))
            faults.append(name_of(a) + u" " + rect_text(a->geometry())
                + u" is cut: its text needs "_s + QString::number(a->sizeHint().width())
                + u" pixels"_s);
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget* b = controls.at(j);
            if (a->geometry().intersects(b->geometry()) && !frames(a, b) && !frames(b, a))
                faults.append(name_of(a) + u" " + rect_text(a->geometry()) + u" and "_s + name_of(b)
                    + u" " + rect_text(b->geometry()) + u" overlap"_s);
        }
    }
    return faults;
}

QStringList cut_captions(const QWidget* window)
{
    QStringList faults;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // The direct children are layout_faults' own.
        if (w->isWindow() || w->parentWidget() == window || !w->isVisibleTo(window)
            || w->size().isEmpty())
            continue;
        if (caption_is_cut(w))
            faults.append(name_of(w) + u" " + rect_text(w->geometry())
                + u" is cut: its text needs "_s + QString::number(w->sizeHint().width()) + u" x "_s
                + QString::number(w->sizeHint().height()) + u" pixels"_s);
    }
    return faults;
}

void expect_sound_layout(QWidget* window, const QList<QSize>& sizes)
{
    ASSERT_NE(window, nullptr);
    QWidget* top = window->window();
    const QSize before = top->size();
    for (const QSize& size : sizes) {
        top->resize(size);
        // The MDI area passes its new size on through events.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        save_layout_grab(window);
        const QStringList faults = layout_faults(window);
        EXPECT_TRUE(faults.isEmpty())
            << window->objectName().toStdString() << " in a frame of " << size.width() << " x "
            << size.height() << " (" << window->width() << " x " << window->height() << "):\n  "
            << faults.join(u"\n  "_s).toStdString();
    }
    top->resize(before);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace dorvel::test
