#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KORVANE developers
# SPDX-License-Identifier: MIT
#
# Builds the Debian package of a build into a temporary folder and checks its
# control fields and contents: installed under /usr, the libraries it links
# found by dpkg-shlibdeps, the font it needs named by hand.
#   tst_paquet.sh BUILD_DIR
set -euo pipefail
build=$1
id=org.korvane.Korvane
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT

echec=0
faux() { echo "FAIL: $*" >&2; echec=1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$dossier" >"$dossier/cpack.log" 2>&1 ||
    { cat "$dossier/cpack.log" >&2; exit 1; }
paquets=("$dossier"/korvane_*.deb)
[ -f "${paquets[0]}" ] || { faux "no korvane_*.deb"; exit 1; }
deb=${paquets[0]}

[ "$(dpkg-deb -f "$deb" Package)" = korvane ] || faux "Package: $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = 1.0.0 ] || faux "Version: $(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || faux "Section: $(dpkg-deb -f "$deb" Section)"
dependances=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $dependances"
for d in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libc6 fonts-liberation2; do
    grep -Eq "(^|, )$d( |,|$)" <<<"$dependances" || faux "does not depend on $d"
done

contenu=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/korvane ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
    ./usr/share/icons/hicolor/256x256/apps/$id.png ./usr/share/doc/korvane/copyright; do
    grep -qxF "$f" <<<"$contenu" || faux "the package lacks $f"
done
grep -v '^\./usr/' <<<"$contenu" | grep -v '^\./$' | grep . && faux "files outside /usr"

[ "$echec" = 0 ] && echo "PASS: Debian package"
exit "$echec"
