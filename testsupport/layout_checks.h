#pragma once
// Checks every exercise window's test makes at the design size: no two visible controls
// overlap, and every control a pupil reaches has a French accessible name.

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <set>

namespace dorvel::test {

// The design size of the exercise windows.
inline constexpr int design_width = 634;
inline constexpr int design_height = 472;

// "a / b" for each pair of visible direct children of window that overlap, leaving out the
// widgets meant to lie under or over the others (the band, the cover).
inline QStringList overlapping_controls(QWidget* window, const std::set<const QWidget*>& behind)
{
    QList<QWidget*> shown;
    for (QWidget* c : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->isVisibleTo(window) && !behind.contains(c) && !c->geometry().isEmpty())
            shown.append(c);
    QStringList pairs;
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown.at(i)->geometry().intersects(shown.at(j)->geometry()))
                pairs.append(
                    shown.at(i)->objectName() + QStringLiteral(" / ") + shown.at(j)->objectName());
    return pairs;
}

// The visible buttons (every control a pupil clicks or reaches with Tab) whose accessible
// name (or, without one, caption) holds no letter: none, blanks, or digits only.
inline QStringList unnamed_controls(QWidget* window)
{
    QStringList names;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(window))
            continue;
        // Without a name of its own a button is read out by its caption.
        const QString name
            = (b->accessibleName().isEmpty() ? b->text() : b->accessibleName()).trimmed();
        bool letters = false;
        for (const QChar c : name)
            letters = letters || c.isLetter();
        if (!letters)
            names.append(b->objectName());
    }
    return names;
}

} // namespace dorvel::test
