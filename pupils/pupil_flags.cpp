#include "pupils/pupil_flags.h"

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/le_bytes.h"
#include "pupils/pupil_record.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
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

// Whether the path still leads to the open file (nobody deleted or replaced it).
bool still_at_path(const QFile& file, const QString& path)
{
    struct stat held = {};
    struct stat named = {};
    if (::fstat(file.handle(), &held) != 0)
        return false;
    if (::stat(QFile::encodeName(path).constData(), &named) != 0)
        return false;
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

bool unlink_path(const QString& path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0;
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
    , file_(path)
{
}

PupilFlag::~PupilFlag() = default;

std::shared_ptr<PupilFlag> PupilFlag::take(
    const QString& path, FlagOutcome& outcome, QString* error)
{
    for (int attempt = 0; attempt < take_tries; ++attempt) {
        std::shared_ptr<PupilFlag> flag(new PupilFlag(path));
        if (!flag->file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
            outcome = FlagOutcome::failed;
            if (error)
                *error = cannot_write_flag;
            return nullptr;
        }
        flag->lock_
            = ByteRangeLock::try_acquire(flag->file_.handle(), flag_lock_start, flag_lock_length);
        if (!flag->lock_.held()) {
            outcome = FlagOutcome::in_use;
            return nullptr;
        }
        if (!still_at_path(flag->file_, path))
            continue; // released meanwhile by its holder: the path's file is the one to take
        const QByteArray content = flag_file_content();
        if (!flag->file_.seek(0) || flag->file_.write(content) != content.size()
            || !flag->file_.flush()) {
            // Held by nobody but us: a file we could not write is deleted, not left as a
            // damaged flag.
            flag->remove();
            outcome = FlagOutcome::failed;
            if (error)
                *error = cannot_write_flag;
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
    if (lock_.held() && still_at_path(file_, path_))
        unlink_path(path_);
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
    // A stale flag of that pupil: deleted only once its lock is ours.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return;
    ByteRangeLock lock
        = ByteRangeLock::try_acquire(file.handle(), flag_lock_start, flag_lock_length);
    if (lock.held() && still_at_path(file, path))
        unlink_path(path);
}

bool flag_is_held(const QString& path)
{
    if (!files::exists(path))
        return false;
    QFile file(path);
    // A flag that cannot be opened for writing cannot be checked: it counts as held.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return true;
    return !ByteRangeLock::try_acquire(file.handle(), flag_lock_start, flag_lock_length).held();
}

} // namespace dorvel
