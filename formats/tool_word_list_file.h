#pragma once
// Writing the teacher's tool-word lists (<text>.da1, .da2, .da3), which the tool-words
// exercise reads through the comma-field reader (exercises/tool_words/tool_words.h).
//
// Windows-1252 text: each word on a line of its own, CR LF, in the order given (the list
// maker keeps them in French alphabetical order), then one empty line:
//   la\r\n
//   le\r\n
//   les\r\n
//   \r\n
// A word never holds a line end or a double quote (the maker takes them out), so each line
// reads back as the word itself.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace dorvel {

// The bytes of a list of these words.
QByteArray encode_tool_word_list(const QStringList& words);

// Replaces the file at path with the list, in one rename. False, with *error saying why in
// French, when it cannot be written; the old file is then left whole.
bool write_tool_word_list(const QString& path, const QStringList& words, QString* error = nullptr);

} // namespace dorvel
