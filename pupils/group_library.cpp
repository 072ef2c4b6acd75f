#include "pupils/group_library.h"

#include "platform/files.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

QString group_name_of(const QString& group_file)
{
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
