#!/usr/bin/env bash
# Builds the Debian package from a configured build directory and checks
# what it holds and what it depends on: check-package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/areameter_*.deb)
fail=0
check() { if ! eval "$2"; then echo "FAILED: $1"; fail=1; fi; }

# The files: the program, its library of charts and printing, its desktop
# entry, its icon, its description for software centres, the type of its
# work files, and nothing else.
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ {print $NF}' <<<"$listing" | sort)
want=$(printf '%s\n' ./usr/bin/areameter ./usr/lib/areameter/areameter-charts.so \
         ./usr/share/applications/areameter.desktop \
         ./usr/share/icons/hicolor/scalable/apps/areameter.svg \
         ./usr/share/metainfo/invalid.school.areameter.metainfo.xml \
         ./usr/share/mime/packages/areameter-work.xml | sort)
check "the package holds exactly the program, its library of charts and printing, the desktop entry, the icon, the metainfo and the work file type (got: $files)" '[ "$files" = "$want" ]'
check "the program is executable" 'grep -Eq "^-rwxr-xr-x .* \./usr/bin/areameter$" <<<"$listing"'
check "the library of charts and printing is a plain file" \
  'grep -Eq "^-rw-r--r-- .* \./usr/lib/areameter/areameter-charts\.so$" <<<"$listing"'

# The dependencies: Debian's Qt 6, its Russian translations and the fonts.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6charts6 libqt6svg6 qt6-translations-l10n fonts-liberation fonts-liberation2 fonts-dejavu-core \
         fonts-dejavu-extra fonts-comfortaa libc6 libstdc++6; do
  check "depends on $p (got: $depends)" 'grep -Fxq -- "$p" <<<"$names"'
done
check "no development packages among the dependencies" '! grep -q -- "-dev" <<<"$depends"'
check "package name" '[ "$(dpkg-deb -f "$deb" Package)" = areameter ]'
check "section" '[ "$(dpkg-deb -f "$deb" Section)" = education ]'

# The chart, SVG, print-support and toolkit OpenGL libraries are the
# library's, loaded when first used; the program starts without them.
dpkg-deb -x "$deb" "$work/root"
needed() { objdump -p "$1" | awk '$1 == "NEEDED" {print $2}'; }
program_needs=$(needed "$work/root/usr/bin/areameter")
library_needs=$(needed "$work/root/usr/lib/areameter/areameter-charts.so")
check "the program loads no chart, SVG, print-support or toolkit OpenGL library (got: $program_needs)" \
  '! grep -Eq "libQt6(Charts|Svg|PrintSupport|OpenGL)" <<<"$program_needs"'
for lib in libQt6Charts libQt6Svg libQt6PrintSupport; do
  check "the library of charts and printing loads $lib (got: $library_needs)" 'grep -q "^$lib\.so" <<<"$library_needs"'
done

# The desktop entry: Russian name, the Education category, our program and icon.
entry="$work/root/usr/share/applications/areameter.desktop"
check "desktop entry name" 'grep -qx "Name=Площадь фигур" "$entry"'
check "desktop entry categories" 'grep -qx "Categories=Education;Math;" "$entry"'
check "desktop entry command, given the file opened" 'grep -qx "Exec=areameter %f" "$entry"'
check "desktop entry icon" 'grep -qx "Icon=areameter" "$entry"'
check "desktop entry type" 'grep -qx "Type=Application" "$entry"'
check "desktop entry is valid" 'desktop-file-validate "$entry"'
# The description for software centres: valid, and naming the program the
# package installs.
metainfo="$work/root/usr/share/metainfo/invalid.school.areameter.metainfo.xml"
check "metainfo is valid" 'appstreamcli validate --no-net "$metainfo" >"$work/validate.log" || { cat "$work/validate.log"; false; }'
check "metainfo launches the desktop entry" 'grep -q "<launchable type=\"desktop-id\">areameter.desktop</launchable>" "$metainfo"'
check "metainfo categories" 'grep -q "<category>Education</category>" "$metainfo" && grep -q "<category>Math</category>" "$metainfo"'
# The work file's type: a valid shared-mime-info description that maps
# *.ploshad to it, named by the desktop entry (so that the file manager opens
# work files with the program) and by the metainfo.
worktype=application/x-areameter-work
mime="$work/root/usr/share/mime"
check "the work file type is a valid shared-mime-info description" \
  'update-mime-database -V "$mime" >"$work/mime.log" 2>&1 && ! grep -Eqi "warning|error|invalid|unknown" "$work/mime.log" || { cat "$work/mime.log"; false; }'
check "*.ploshad is the work file type" 'grep -Fxq "50:$worktype:*.ploshad" "$mime/globs2"'
check "the work file type is described in Russian" 'grep -q "<comment xml:lang=\"ru\">" "$mime/packages/areameter-work.xml"'
check "the desktop entry takes the work file type" 'grep -qx "MimeType=$worktype;" "$entry"'
check "the desktop entry is the handler of the work file type" \
  'update-desktop-database "$work/root/usr/share/applications" && grep -Fxq "$worktype=areameter.desktop;" "$work/root/usr/share/applications/mimeinfo.cache"'
check "metainfo names the work file type" 'grep -q "<mediatype>$worktype</mediatype>" "$metainfo"'
check "the icon is an SVG picture" 'grep -q "<svg" "$work/root/usr/share/icons/hicolor/scalable/apps/areameter.svg"'
[ "$fail" -eq 0 ] && echo "package: 1 passed, 0 failed" || { echo "package: 0 passed, 1 failed"; exit 1; }
