#!/usr/bin/env bash
# The Debian package as scripts/package makes it from a built tree: lintian finds no error;
# it installs under /usr, owned by root with plain permissions, stripped programs that run;
# the desktop entry, AppStream metadata and file type pass the desktop's own checkers and
# name each other, the icon and the programs consistently; the manual pages are clean and
# document exactly the options brg-render takes; copyright and changelog are complete; the
# installed window passes the end-to-end run.
# Usage: package_test.sh BUILD_DIR. Nothing is rebuilt; the package goes to a scratch folder.
set -euo pipefail

build=${1:?usage: package_test.sh BUILD_DIR}
build=$(cd "$build" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)

fail() {
    echo "FAIL: $*"
    exit 1
}
for tool in cpack dpkg-deb dpkg-parsechangelog lintian desktop-file-validate appstreamcli xmllint \
    update-mime-database file man groff readelf; do
    command -v "$tool" >/dev/null || fail "missing $tool (scripts/deps test installs it)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The checkers keep caches and settings; none of it may touch the user's own.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    XDG_CACHE_HOME=$work/cache XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime \
    XDG_DATA_DIRS=$work/xdg:/usr/share XDG_CONFIG_DIRS=$work/xdg-config
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" \
    "$XDG_RUNTIME_DIR" "$work/xdg" "$XDG_CONFIG_DIRS"
chmod 700 "$XDG_RUNTIME_DIR"
export LC_ALL=C.UTF-8

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"

# --- The package, and the build's own install list left as it was ---
manifest=$build/install_manifest.txt
before=$( [ -f "$manifest" ] && md5sum <"$manifest" || echo none)
if ! BUILD_DIR=$build DIST_DIR=$work/dist "$root/scripts/package" --no-build >"$work/package.log" 2>&1; then
    cat "$work/package.log"
    fail "scripts/package failed"
fi
after=$( [ -f "$manifest" ] && md5sum <"$manifest" || echo none)
[ "$before" = "$after" ] || fail "scripts/package changed $manifest"
shopt -s nullglob
debs=("$work"/dist/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one .deb, got ${#debs[@]}"
deb=${debs[0]}
[ "$(basename "$deb")" = "brg-form_${version}-1_$(dpkg --print-architecture).deb" ] ||
    fail "unexpected package name $(basename "$deb")"

lintian "$deb" >"$work/lintian.log" 2>&1 || true
grep -v 'running with root privileges' "$work/lintian.log" || true
if grep -q '^E:' "$work/lintian.log"; then fail "lintian reports errors"; fi

# --- Control fields ---
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = brg-form ] || fail "Package is $(field Package)"
[ "$(field Version)" = "${version}-1" ] || fail "Version is $(field Version), project is $version"
# Computed from the programs' libraries, so the Qt ones and QuaZip (spreadsheets) must be there.
# The SQLite driver of the guest journal is a plugin no program links, named by hand.
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6sql6 libqt6sql6-sqlite libquazip1-qt6-1 libc6; do
    field Depends | grep -qE "(^|, )$lib( |,|$)" || fail "Depends lacks $lib: $(field Depends)"
done
[ "$(field Description | wc -l)" -ge 3 ] || fail "no long description"

# --- Contents: all under /usr, root-owned, 0755 programs and folders, 0644 the rest ---
dpkg-deb -c "$deb" >"$work/contents"
while read -r mode owner _ _ _ path _; do
    [ "$owner" = root/root ] || fail "$path is owned by $owner"
    case "$path" in ./usr/*) ;; *) fail "$path is outside /usr" ;; esac
    case "$mode:$path" in
        d*) [ "$mode" = drwxr-xr-x ] || fail "folder $path is $mode" ;;
        *:./usr/bin/*) [ "$mode" = -rwxr-xr-x ] || fail "$path is $mode" ;;
        *) [ "$mode" = -rw-r--r-- ] || fail "$path is $mode" ;;
    esac
done <"$work/contents"

dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr

# --- Programs: stripped, no search path into the build, and they run on the system's Qt ---
for program in brg-form brg-render; do
    [ -x "$usr/bin/$program" ] || fail "no usr/bin/$program"
    file -b "$usr/bin/$program" | grep -q ', stripped' || fail "$program is not stripped: $(file -b "$usr/bin/$program")"
    if readelf -d "$usr/bin/$program" | grep -qE 'RPATH|RUNPATH'; then fail "$program has a library search path"; fi
done
out=$(env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen "$usr/bin/brg-render" --version)
[ "$out" = "brg-render $version" ] || fail "brg-render --version said: $out"

# --- Desktop entry, metadata, file type and icon agree ---
share=$usr/share
desktop=("$share"/applications/*.desktop)
[ ${#desktop[@]} -eq 1 ] || fail "expected one desktop entry, got ${#desktop[@]}"
id=$(basename "${desktop[0]}" .desktop)
desktop-file-validate "${desktop[0]}" || fail "desktop-file-validate"
entry() { sed -n "s/^$1=//p" "${desktop[0]}"; }
[ "$(entry Exec)" = "brg-form %f" ] || fail "Exec=$(entry Exec)"
[ "$(entry Icon)" = "$id" ] || fail "Icon=$(entry Icon), id $id"
mimetype=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$share/mime/packages/$id.xml")
[ -n "$mimetype" ] || fail "no mime-type in share/mime/packages/$id.xml"
[ "$(entry MimeType)" = "$mimetype;" ] || fail "MimeType=$(entry MimeType), the file type is $mimetype"

metainfo=$share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no $metainfo"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$work/root" || fail "appstreamcli validate-tree"
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launchable"
grep -q "<mediatype>$mimetype</mediatype>" "$metainfo" || fail "metainfo does not provide $mimetype"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"

xmllint --noout "$share/mime/packages/$id.xml" || fail "xmllint on the MIME type"
# The desktop's MIME database built from our type alone; update-mime-database reports
# problems but exits 0 regardless, so any output is a failure.
mkdir -p "$work/xdg/mime/packages"
cp "$share/mime/packages/$id.xml" "$work/xdg/mime/packages/"
report=$(update-mime-database "$work/xdg/mime" 2>&1)
[ -z "$report" ] || fail "update-mime-database: $report"
# A case-sensitive glob is flagged ":cs" (and then listed once more without the flag).
grep -qx "[0-9]*:$mimetype:\*\.brg" "$work/xdg/mime/globs2" &&
    ! grep -q "^[0-9]*:$mimetype:.*:cs" "$work/xdg/mime/globs2" ||
    fail "globs2 has no case-insensitive *.brg alone: $(cat "$work/xdg/mime/globs2")"
grep -qx "$mimetype text/plain" "$work/xdg/mime/subclasses" || fail "not a subclass of text/plain"
grep -qx "$mimetype:$id" "$work/xdg/mime/icons" || fail "the file type's icon is not $id"

for size in 16 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x$size/apps/$id.png
    [ -f "$png" ] || fail "no $png"
    file -b "$png" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" || fail "$png: $(file -b "$png")"
done
svg=$share/icons/hicolor/scalable/apps/$id.svg
xmllint --noout "$svg" || fail "xmllint on the SVG icon"
file -b "$svg" | grep -q '^SVG' || fail "$svg: $(file -b "$svg")"

# --- Manual pages ---
for program in brg-form brg-render; do
    page=$share/man/man1/$program.1.gz
    [ -f "$page" ] || fail "no $page"
    gzip -t "$page" || fail "$page is not gzip"
    zcat "$page" >"$work/$program.1"
    warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$work/$program.1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns on $program.1: $warnings"
    warnings=$(groff -man -ww -z "$work/$program.1" 2>&1)
    [ -z "$warnings" ] || fail "groff warns on $program.1: $warnings"
    sed -n '/^\.SH NAME$/{n;s/\\-/-/g;p}' "$work/$program.1" | grep -q "^$program - ." ||
        fail "$program.1 has no NAME line for $program"
done
# The Russian pages, in UTF-8 as Debian keeps them.
for program in brg-form brg-render; do
    page=$share/man/ru/man1/$program.1.gz
    [ -f "$page" ] || fail "no $page"
    gzip -t "$page" || fail "$page is not gzip"
    zcat "$page" >"$work/$program.ru.1"
    warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$work/$program.ru.1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns on ru/$program.1: $warnings"
    warnings=$(groff -man -ww -z -K utf8 -Tutf8 "$work/$program.ru.1" 2>&1)
    [ -z "$warnings" ] || fail "groff warns on ru/$program.1: $warnings"
    sed -n '/^\.SH ИМЯ$/{n;s/\\-/-/g;p}' "$work/$program.ru.1" | grep -q "^$program - ." ||
        fail "ru/$program.1 has no ИМЯ line for $program"
done
# Every option brg-render lists is in its manual page, and every option the page gives is
# one brg-render takes.
sed 's/\\-/-/g' "$work/brg-render.1" >"$work/brg-render.txt"
for option in $(env -u LD_LIBRARY_PATH "$usr/bin/brg-render" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    grep -qF -- "$option" "$work/brg-render.txt" || fail "brg-render.1 does not document $option"
done
for option in $(grep -oE -- '--[a-z][a-z-]*' "$work/brg-render.txt" | sort -u); do
    err=$(env -u LD_LIBRARY_PATH "$usr/bin/brg-render" "$option" 2>&1 >/dev/null || true)
    if grep -qi 'unknown option' <<<"$err"; then fail "brg-render.1 documents $option, which brg-render refuses"; fi
done

# --- Copyright and changelog ---
doc=$share/doc/brg-form
copyright=$doc/copyright
head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright is not in the machine-readable format"
grep -q '^License: GPL-3.0-or-later$' "$copyright" || fail "no GPL-3.0-or-later licence paragraph"
grep -qF '"/usr/share/common-licenses/GPL-3"' "$copyright" || fail "copyright does not point to the GPL text"
[ -f /usr/share/common-licenses/GPL-3 ] || fail "/usr/share/common-licenses/GPL-3 is missing"
# The fonts' licence word for word as fonts-paratype gives it, and every embedded font named.
paratype() { sed -n '/^License: ParaType-Free-Font-License$/,/^$/p' "$1" | sed '/^$/d'; }
[ -f /usr/share/doc/fonts-paratype/copyright ] || fail "fonts-paratype's copyright file is missing"
[ -n "$(paratype "$copyright")" ] || fail "no ParaType-Free-Font-License paragraph"
diff <(paratype /usr/share/doc/fonts-paratype/copyright) <(paratype "$copyright") >&2 ||
    fail "the ParaType licence differs from fonts-paratype's"
fonts=$(find "$build" -name 'PT*.ttf' -not -path '*/cpack.*' -printf '%f\n' | sort -u)
[ -n "$fonts" ] || fail "no embedded PT fonts found under $build"
for font in $fonts; do grep -qF "$font" "$copyright" || fail "copyright does not name $font"; done

changelog=$doc/changelog.Debian.gz
gzip -t "$changelog" || fail "changelog.Debian.gz is not gzip"
zcat "$changelog" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "${version}-1" ] ||
    fail "the changelog's latest version is not ${version}-1"

# --- The installed program itself ---
# Driven as a person drives it, on a display of its own: started from a folder without
# scans with a declaration to open, its cells hold the file and Save as bitmap gives the
# bytes the build's scans give.
BRG_FORM="$usr/bin/brg-form" bash "$(dirname "$0")/e2e_test.sh" "$build" >"$work/e2e.log" 2>&1 ||
    { cat "$work/e2e.log"; fail "the installed brg-form failed the end-to-end run"; }

echo "PASS: $(basename "$deb"): lintian has no errors; desktop entry, metadata, file type, icons, manual pages, copyright and changelog check out"
