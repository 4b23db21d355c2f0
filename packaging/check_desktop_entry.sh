#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metainfo, and checks that they
# name one another: the entry's file name is the metainfo's id, the metainfo
# launches that entry, and the entry's icon has the same name.
# Usage: check_desktop_entry.sh DESKTOP_FILE METAINFO_FILE
# Exits 77 (skipped) when a validator is not installed.
set -euo pipefail
desktop=$1
metainfo=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

app_id=$(basename "$desktop" .desktop)
metainfo_id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$metainfo_id" = "$app_id" ] || fail "metainfo id '$metainfo_id' is not the desktop file id '$app_id'"
[ "$launchable" = "$app_id.desktop" ] || fail "metainfo launches '$launchable', not '$app_id.desktop'"
[ "$icon" = "$app_id" ] || fail "desktop entry names icon '$icon', not '$app_id'"
grep -qx 'Categories=Education;Science;Electronics;' "$desktop" || fail "categories are not Education;Science;Electronics;"
grep -q '^Comment=' "$desktop" || fail "no English comment"
# The lab file's type, installed beside the entry, is the one the entry opens.
mime_xml=$(dirname "$desktop")/$app_id.xml
mime_type=$(sed -n 's:.*<mime-type type="\([^"]*\)".*:\1:p' "$mime_xml")
[ -n "$mime_type" ] || fail "no lab file type in $mime_xml"
grep -qx "MimeType=$mime_type;" "$desktop" || fail "the desktop entry does not open '$mime_type'"
grep -q '^Comment\[zh_CN\]=' "$desktop" || fail "no Chinese comment"

skipped=0
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
else
    echo "desktop-file-validate is not installed (package desktop-file-utils)"
    skipped=1
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
else
    echo "appstreamcli is not installed (package appstream)"
    skipped=1
fi
[ "$skipped" -eq 0 ] || exit 77
