#!/usr/bin/env bash
# Builds the Debian package of an already built tree, unpacks it into a scratch
# root and checks that every file lands where the desktop looks for it, and
# that the package depends on the Qt libraries and the fonts.
# Usage: check_deb_package.sh CPACK_CONFIG SCRATCH_DIR APP_ID
# Exits 77 (skipped) without cpack, dpkg-deb or dpkg-shlibdeps.
set -euo pipefail
config=$1
scratch=$2
app_id=$3

for tool in cpack dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed (packages cmake and dpkg-dev)"
        exit 77
    fi
done

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch"
cpack -G DEB --config "$config" -B "$scratch" >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=("$scratch"/drel_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack made no single drel_*.deb: ${debs[*]}"
fi
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6svg6 libc6 fonts-noto-cjk fonts-dejavu-core qt6-translations-l10n; do
    grep -qE "(^|, )${package}( |,|\$)" <<<"$depends" || fail "Depends lacks $package"
done

root=$scratch/root
dpkg -x "$deb" "$root"
[ -x "$root/usr/bin/drel" ] || fail "no executable usr/bin/drel"
desktop=$root/usr/share/applications/$app_id.desktop
icon=$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
for file in "$desktop" "$icon" "$metainfo"; do
    [ -f "$file" ] || fail "missing ${file#"$root"/}"
done
grep -q '<svg' "$icon" || fail "the icon is not an SVG picture"
# The desktop starts the program by its name on PATH and finds the icon by name.
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/bin/$exec_program" ] || fail "Exec=$exec_program is not in usr/bin"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$app_id" ] || fail "the desktop entry's icon is not $app_id"
# Nothing else: no headers, libraries or test programs in the package.
unexpected=$(cd "$root" && find . -type f ! -path ./usr/bin/drel ! -path "./usr/share/applications/$app_id.desktop" \
    ! -path "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" ! -path "./usr/share/metainfo/$app_id.metainfo.xml" \
    ! -path "./usr/share/mime/packages/$app_id.xml")
[ -z "$unexpected" ] || fail "unexpected files in the package: $unexpected"
if command -v appstreamcli >/dev/null; then
    # Checks the installed tree as a software centre reads it: metainfo, its launchable and icon.
    appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"
fi
echo "ok: $(basename "$deb")"
