#include "pupils/pupil_flags.h"

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/le_bytes.h"
#include "pupils/pupil_record.h"

#include <QDir>

#include <tuple>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace dorvel {

namespace {

// A path can be replaced under an open file: a station that releases a flag deletes the
// file, and another creates a new one at the same path. A few fresh tries find the file
// that the path leads to now.
constexpr int take_tries = 5;

// Letters, digits and signs that stay as they are in a flag file name.
bool kept_as_is(unsigned char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == ' '
        || byte == '-' || byte == '_';
}

QString name_part(const QByteArray& bytes)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    QString out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (kept_as_is(byte)) {
            out += QLatin1Char(c);
        } else if (byte >= 'A' && byte <= 'Z') {
            out += QLatin1Char('^');
            out += QLatin1Char(static_cast<char>(byte - 'A' + 'a'));
        } else {
            out += QLatin1Char('%');
            out += QLatin1Char(hex[byte >> 4]);
            out += QLatin1Char(hex[byte & 0x0F]);
        }
    }
    return out;
}

// The folder of a flag path and the flag's file name in it.
std::pair<QString, QString> split_flag_path(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return {path.left(std::max<qsizetype>(slash, 0)), path.mid(slash + 1)};
}

QString flags_folder(const QString& program_dir)
{
    QString dir = program_dir;
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return files::resolve(dir, flags_folder_name.toString());
}

const QString cannot_write_flag = u"Cet élève ne peut pas être réservé : le dossier flags du "
                                  u"programme ne peut pas être écrit."_s;

// What a take that could not open or write the flag tells, from what stood in the way.
QString flag_failure(files::FileProblem problem, bool in_folder)
{
    using files::FileProblem;
    if (problem == FileProblem::name_too_long)
        return u"Cet élève ne peut pas être réservé : le nom de son fichier de réservation "
               u"serait trop long pour le système de fichiers (le nom du groupe est trop long)."_s;
    if (problem == FileProblem::not_a_file || problem == FileProblem::folder) {
        if (!in_folder)
            return u"Cet élève ne peut pas être réservé : « flags », dans le dossier du "
                   u"programme, n'est pas un dossier ordinaire (c'est un lien ou un fichier). "
                   u"Préviens ton professeur."_s;
        return u"Cet élève ne peut pas être réservé : à la place de son fichier de réservation, "
               u"le dossier flags contient autre chose qu'un fichier ordinaire (un lien, un tube "
               u"ou un dossier). Préviens ton professeur."_s;
    }
    return cannot_write_flag;
}

void tell_failure(QString* error, files::FileProblem problem, bool in_folder)
{
    if (error)
        *error = flag_failure(problem, in_folder);
}

void clear_holder(FlagHolder& holder)
{
    holder.held.reset();
    holder.flag_file_no = 0;
}

} // namespace

QByteArray flag_file_content()
{
    QByteArray record(flag_record_size, '\0');
    const QByteArray text = "drapeau fichier";
    le::put_i16(record, 0, static_cast<std::int16_t>(text.size()));
    record.replace(2, text.size(), text);
    return record + record;
}

QString flag_file_name(const QString& pupil_name, const QString& group_file)
{
    QByteArray name = encode_pupil_name(pupil_name);
    while (name.endsWith(' '))
        name.chop(1);
    const QString base = group_file.left(std::max<qsizetype>(group_file.size() - 4, 0));
    return name_part(name) + u'.' + name_part(cp1252::encode(base)) + u".flg"_s;
}

QString flag_file_path(
    const QString& program_dir, const QString& pupil_name, const QString& group_file)
{
    return flags_folder(program_dir) + u'/' + flag_file_name(pupil_name, group_file);
}

PupilFlag::PupilFlag(const QString& path)
    : path_(path)
{
    std::tie(folder_, name_) = split_flag_path(path);
}

PupilFlag::~PupilFlag() = default;

std::shared_ptr<PupilFlag> PupilFlag::take(
    const QString& path, FlagOutcome& outcome, QString* error)
{
    using files::FileProblem;
    for (int attempt = 0; attempt < take_tries; ++attempt) {
        std::shared_ptr<PupilFlag> flag(new PupilFlag(path));
        FileProblem problem = FileProblem::none;
        const files::Folder folder = files::Folder::open(flag->folder_, &problem);
        if (folder.is_open())
            flag->file_ = folder.open_file(flag->name_, files::Access::create, &problem);
        if (!flag->file_.is_open()) {
            outcome = FlagOutcome::failed;
            tell_failure(error, problem, folder.is_open());
            return nullptr;
        }
        flag->lock_
            = ByteRangeLock::try_acquire(flag->file_.fd(), flag_lock_start, flag_lock_length);
        if (!flag->lock_.held()) {
            outcome = FlagOutcome::in_use;
            return nullptr;
        }
        if (!folder.holds(flag->name_, flag->file_.fd()))
            continue; // released meanwhile by its holder: the path's file is the one to take
        const QByteArray content = flag_file_content();
        if (::pwrite(flag->file_.fd(), content.constData(), std::size_t(content.size()), 0)
            != content.size()) {
            // Held by nobody but us: a file we could not write is deleted, not left as a
            // damaged flag.
            flag->remove();
            outcome = FlagOutcome::failed;
            tell_failure(error, FileProblem::other, true);
            return nullptr;
        }
        outcome = FlagOutcome::free;
        return flag;
    }
    outcome = FlagOutcome::in_use;
    return nullptr;
}

void PupilFlag::remove()
{
    if (lock_.held()) {
        // Through the folder as it is now: a link put in its place leads nowhere.
        const files::Folder folder = files::Folder::open(folder_);
        if (folder.holds(name_, file_.fd()))
            folder.remove(name_);
    }
    lock_.release();
    file_.close();
}

FlagOutcome take_pupil_flag(FlagHolder holder, const QString& program_dir,
    const QString& pupil_name, const QString& group_file, QString* error)
{
    const QString path = flag_file_path(program_dir, pupil_name, group_file);
    const bool check_only = holder.flag_check_pending;
    holder.flag_check_pending = false;

    if (holder.held && holder.held->path() == path)
        return FlagOutcome::free;
    if (holder.held) {
        holder.held->remove();
        clear_holder(holder);
    }

    if (!files::exists(path)) {
        if (check_only)
            return FlagOutcome::free;
        const QString folder = flags_folder(program_dir);
        if (!files::is_dir(folder))
            QDir().mkpath(folder);
    }
    FlagOutcome outcome = FlagOutcome::free;
    holder.held = PupilFlag::take(path, outcome, error);
    holder.flag_file_no = holder.held ? holder.held->descriptor() : 0;
    return outcome;
}

void release_pupil_flag(FlagHolder holder, const QString& program_dir, const QString& pupil_name,
    const QString& group_file)
{
    const QString path = flag_file_path(program_dir, pupil_name, group_file);
    if (holder.held) {
        const bool same = holder.held->path() == path;
        holder.held->remove();
        clear_holder(holder);
        if (same)
            return;
    }
    if (!files::exists(path))
        return;
    // A stale flag of that pupil: deleted only once its lock is ours, and only when it is a
    // regular file of the flags folder.
    const auto [folder_path, name] = split_flag_path(path);
    const files::Folder folder = files::Folder::open(folder_path);
    const files::FileHandle file = folder.open_file(name, files::Access::read_write);
    if (!file.is_open())
        return;
    ByteRangeLock lock = ByteRangeLock::try_acquire(file.fd(), flag_lock_start, flag_lock_length);
    if (lock.held() && folder.holds(name, file.fd()))
        folder.remove(name);
}

bool flag_is_held(const QString& path)
{
    if (!files::exists(path))
        return false;
    const auto [folder_path, name] = split_flag_path(path);
    const files::Folder folder = files::Folder::open(folder_path);
    const files::FileHandle file = folder.open_file(name, files::Access::read_write);
    // A flag that cannot be opened for writing cannot be checked: it counts as held.
    if (!file.is_open())
        return true;
    return !ByteRangeLock::try_acquire(file.fd(), flag_lock_start, flag_lock_length).held();
}

} // namespace dorvel
