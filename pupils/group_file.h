#pragma once
// A group: one file of 92-byte pupil records in the program directory.

#include <QString>

#include <cstdint>

namespace dorvel {

// Opens the group file (created empty when missing, never truncated) and returns its
// pupil count: file length / 92 rounded to the nearest integer, halves to even.
// -1 when the file can neither be opened nor created.
std::int32_t count_group_records(const QString& path);

} // namespace dorvel
