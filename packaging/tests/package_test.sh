#!/usr/bin/env bash
# The Debian package made by CPack from the build tree as it is (nothing is rebuilt): its
# files, its control fields and scripts, and the programs unpacked from it.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail

build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log" >&2
    exit 1
}
deb="$(find "$work/out" -maxdepth 1 -name 'dorvel_*.deb' | head -1)"
[[ -n $deb ]] || {
    echo "FAIL: cpack made no dorvel_*.deb" >&2
    exit 1
}

contents="$(dpkg-deb -c "$deb" | awk '{print $6 $7 $8}')"
for f in ./usr/bin/Dorvel32'->'../lib/dorvel/Dorvel32 ./usr/bin/Fabrimot'->'../lib/dorvel/Fabrimot \
    ./usr/lib/dorvel/Dorvel32 ./usr/lib/dorvel/Fabrimot ./usr/lib/dorvel/intro.txt \
    ./usr/lib/dorvel/cm1/foret.txt ./usr/lib/dorvel/aide/index.html \
    ./usr/lib/dorvel/aide/images/bande.png \
    ./usr/share/applications/org.dorvel.Dorvel32.desktop \
    ./usr/share/applications/org.dorvel.Fabrimot.desktop \
    ./usr/share/metainfo/org.dorvel.Dorvel32.metainfo.xml \
    ./usr/share/metainfo/org.dorvel.Fabrimot.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.dorvel.Dorvel32.svg \
    ./usr/share/icons/hicolor/scalable/apps/org.dorvel.Fabrimot.svg \
    ./etc/xdg/dorvel/dorvel.conf; do
    grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
for size in 16 22 24 32 48 64 128 256; do
    for id in org.dorvel.Dorvel32 org.dorvel.Fabrimot; do
        grep -qxF "./usr/share/icons/hicolor/${size}x${size}/apps/$id.png" <<<"$contents" ||
            fail "the package lacks the ${size}x${size} icon of $id"
    done
done
# Nothing of the build tree, and no file outside the places the package fills.
allowed='^\./(usr/bin/|usr/lib/dorvel/|usr/share/(applications|metainfo|icons/hicolor)/|etc/xdg/dorvel/)'
unexpected="$(grep -v '/$' <<<"$contents" | grep -vE "$allowed" || true)"
[[ -z $unexpected ]] || fail "unexpected files: $unexpected"
if grep -qE 'CMakeFiles|\.a$|_tests$|\.ninja' <<<"$contents"; then
    fail "build files in the package"
fi

# Control: the libraries found by dpkg-shlibdeps, the conffile, the script that makes the
# shared folder.
mkdir "$work/control"
dpkg-deb -e "$deb" "$work/control"
grep -q '^Depends:.*libqt6widgets6' "$work/control/control" || fail "no dependency on Qt Widgets"
grep -q '^Depends:.*qt6-qpa-plugins' "$work/control/control" || fail "no dependency on Qt's display plugins"
grep -qx '/etc/xdg/dorvel/dorvel.conf' "$work/control/conffiles" || fail "dorvel.conf is no conffile"
[[ -x $work/control/postinst ]] || fail "postinst is not executable"
sh -n "$work/control/postinst" || fail "postinst does not parse"

# The files unpacked: the desktop entries and the metainfo validate, the setting names the
# package's folder, the programs run.
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root"/usr/share/applications/*.desktop || fail "desktop entries"
appstreamcli validate --no-net "$work/root"/usr/share/metainfo/*.metainfo.xml >"$work/as.log" 2>&1 ||
    fail "metainfo: $(cat "$work/as.log")"
grep -qx 'dossier_programme=/var/lib/dorvel' "$work/root/etc/xdg/dorvel/dorvel.conf" ||
    fail "the setting does not name /var/lib/dorvel"
for p in Dorvel32 Fabrimot; do
    out="$(env -u DISPLAY "$work/root/usr/bin/$p" --version)" || fail "$p from the package does not run"
    [[ $out == "$p "* ]] || fail "$p --version said: $out"
done

if ((failures > 0)); then
    echo "$failures failures" >&2
    exit 1
fi
echo "The package holds the programs, the sample data and the desktop files."
