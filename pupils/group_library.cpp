/*
 * Turns a group's file name into the folder and caption of its library. The disk is looked at only
 * in has_group_library; library_folder and library_caption take that answer as has_library, so one
 * check can serve both and keep them in agreement.
 */
#include "pupils/group_library.h"

#include "platform/files.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

bool is_group_file_name(const QString& name)
{
    // Zero or negative for names of four characters or fewer, so base >= 1 has to be tested before
    // left(base).
    const qsizetype base = name.size() - 4;
    return files::is_plain_file_name(name) && name.endsWith(u".lec"_s, Qt::CaseInsensitive)
        && base >= 1 && base <= max_group_name_length && files::is_plain_file_name(name.left(base));
}

QString group_name_of(const QString& group_file)
{
    // QString::left returns the whole string for a negative length, hence the floor at 0.
    return group_file.left(std::max<qsizetype>(0, group_file.size() - 4));
}

bool has_group_library(const QString& program_dir, const QString& group_file)
{
    const QString name = group_name_of(group_file);
    if (!files::is_plain_file_name(name))
        return false;
    return files::is_dir(files::resolve(program_dir, name));
}

QString library_folder(const QString& program_dir, const QString& group_file, bool has_library)
{
    if (!has_library)
        return program_dir;
    return files::resolve(program_dir, group_name_of(group_file)) + u"/"_s;
}

QString library_caption(const QString& word, const QString& group_file, bool has_library)
{
    if (!has_library)
        return word;
    return word + u": "_s + group_name_of(group_file);
}

} // namespace dorvel
