// Fuzz target: installation.dat read from any bytes. The values kept always follow their
// rules, what the program would write reads back the same, and reading through the
// program directory never rewrites an existing file.

#include "fuzz/fuzz_support.h"
#include "platform/files.h"
#include "shell/installation_settings.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using namespace dorvel;

void check_settings(const InstallationSettings& settings)
{
    // A default password is a hash as the program writes them, or none.
    FUZZ_CHECK(settings.default_password_hash.isEmpty()
        || is_password_hash(settings.default_password_hash));
    FUZZ_CHECK(!settings.site_name.isEmpty());
    FUZZ_CHECK(settings.site_name == settings.site_name.trimmed());
    FUZZ_CHECK(!settings.site_name.contains(u'\n'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes = fuzz::bytes_of(data, size);
    const InstallationSettings settings = decode_installation_settings(bytes);
    check_settings(settings);
    FUZZ_CHECK(decode_installation_settings(encode_installation_settings(settings)) == settings);

    const QString dir = fuzz::scratch_dir();
    const QString path = dir + u"installation.dat"_s;
    fuzz::put_file(path, bytes);
    FUZZ_CHECK(read_installation_settings(dir)
        == (bytes.size() <= installation_file_max_bytes ? settings : InstallationSettings {}));
    FUZZ_CHECK(*files::read_all(path, 1 << 30) == bytes);

    // A missing file is created with the defaults and a new hash of "maitre": once, since a
    // hash takes far too long for every input.
    static bool created = false;
    if (!created) {
        created = true;
        fuzz::remove_file(path);
        const InstallationSettings fresh = read_installation_settings(dir);
        FUZZ_CHECK(password_accepts({0, fresh.default_password_hash}, u"maitre"));
        FUZZ_CHECK(fresh.site_number == 1 && fresh.site_name == u"ECOLE"_s);
        FUZZ_CHECK(decode_installation_settings(*files::read_all(path, 1 << 30)) == fresh);
    }
    return 0;
}
