#!/usr/bin/env bash
# Builds the Debian package from a finished build tree, unpacks it into a scratch root with
# dpkg-deb, and checks what a desktop user gets: each menu entry valid and pointing at an installed
# executable and icons, a manual page and AppStream metadata for each program, the file types
# eulerpath opens (GraphML defined with the package, CSV), dependencies computed from the linked
# libraries, Qt's translations recommended, and no lintian errors.
#
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
deb=$(echo "$work"/out/*.deb)
root=$work/root
dpkg-deb -x "$deb" "$root"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-wine; do
  [[ $depends == *"$package"* ]] || fail "Depends lacks $package: $depends"
done
# Qt's Russian texts for the context menus and standard buttons.
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ $recommends == *qt6-translations-l10n* ]] ||
  fail "Recommends lacks qt6-translations-l10n: $recommends"

for program in eulerpath timestable; do
  entry=$root/usr/share/applications/$program.desktop
  if [[ ! -f $entry ]]; then
    fail "no menu entry for $program"
    continue
  fi
  desktop-file-validate "$entry" || fail "$entry is not a valid desktop entry"
  grep -q '^Categories=Education;' "$entry" || fail "$program is not under Education"
  grep -q '^Name\[ru\]=' "$entry" || fail "$program has no Russian name"
  grep -q '^Comment=' "$entry" && grep -q '^Comment\[ru\]=' "$entry" ||
    fail "$program lacks an English or Russian comment"

  executable=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [[ -x $root/usr/bin/$executable ]] || fail "Exec=$executable is not in /usr/bin"
  file -b "$root/usr/bin/$executable" | grep -q 'ELF .*executable' ||
    fail "/usr/bin/$executable is not an executable program"

  icon=$(sed -n 's/^Icon=//p' "$entry")
  [[ -f $root/usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "no scalable icon $icon"
  png=$root/usr/share/icons/hicolor/48x48/apps/$icon.png
  file -b "$png" 2>/dev/null | grep -q 'PNG image data, 48 x 48' || fail "no 48-pixel icon $icon"

  manual=$root/usr/share/man/man1/$executable.1.gz
  zcat "$manual" 2>/dev/null | grep -q '^\.SH OPTIONS' || fail "no manual page for $executable"

  metainfo=$(grep -l "<launchable type=\"desktop-id\">$program.desktop<" \
    "$root"/usr/share/metainfo/*.metainfo.xml 2>/dev/null || true)
  if [[ -z $metainfo ]]; then
    fail "no AppStream metadata launches $program.desktop"
  else
    appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
      { cat "$work/appstream.log" >&2; fail "AppStream metadata of $program does not validate"; }
  fi
done

# The files eulerpath opens: GraphML, whose type the package defines, and CSV, which the desktop's
# own database knows.
mime=$root/usr/share/mime/packages/eulerpath-graphml.xml
if [[ ! -f $mime ]]; then
  fail "no MIME definition of GraphML"
else
  mkdir -p "$work/mime/packages"
  cp "$mime" "$work/mime/packages/"
  update-mime-database "$work/mime" >"$work/mime.log" 2>&1 ||
    { cat "$work/mime.log" >&2; fail "the MIME definition of GraphML does not load"; }
  grep -qx 'application/graphml+xml:\*\.graphml' "$work/mime/globs" 2>/dev/null ||
    fail "*.graphml is not application/graphml+xml"
fi
opened=$(sed -n 's/^MimeType=//p' "$root/usr/share/applications/eulerpath.desktop")
for type in application/graphml+xml text/csv; do
  [[ ";$opened" == *";$type;"* ]] || fail "eulerpath.desktop does not name $type: $opened"
done

lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian reports errors"; }

if ((failures)); then
  echo "$failures failed" >&2
  exit 1
fi
echo "package $(basename "$deb"): all checks passed"
