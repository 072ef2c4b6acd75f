#pragma once
// The one order of every sorted list of the program (word lists, the dictionary, pupil
// names): French, from ICU's collation tables, so every station sorts the same way
// whatever its system locale. Accents sort next to their letter, small letters before
// capitals, and spaces and punctuation count, so a padded "chat" comes before "chaton".

#include <QString>
#include <QStringList>

class QCollator;

namespace dorvel {

// The French collator, built once.
const QCollator& french_collator();

// a before b in French order.
bool french_less(const QString& a, const QString& b);

// Sorts in French order; equal entries keep their order.
void sort_french(QStringList& list);

} // namespace dorvel
