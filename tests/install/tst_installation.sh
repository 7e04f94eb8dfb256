#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KORVANE developers
# SPDX-License-Identifier: MIT
#
# Installs a build into a temporary prefix and checks the files a desktop reads:
# the desktop entry and the metainfo pass their validators, the launchable,
# the icon name and Exec= all point at installed files, and every icon size is
# a PNG of that size.
#   tst_installation.sh BUILD_DIR
set -euo pipefail
build=$1
id=org.korvane.Korvane
racine=$(mktemp -d)
trap 'rm -rf "$racine"' EXIT

echec=0
faux() { echo "FAIL: $*" >&2; echec=1; }

cmake --install "$build" --prefix "$racine" >/dev/null

bureau=$racine/share/applications/$id.desktop
meta=$racine/share/metainfo/$id.metainfo.xml
[ -f "$bureau" ] || faux "no desktop entry $bureau"
[ -f "$meta" ] || faux "no metainfo $meta"
[ "$echec" = 0 ] || exit 1

desktop-file-validate "$bureau" || faux "desktop-file-validate"
# The developer is named as AppStream 1.0 (Debian 13) has it, <developer>; 0.16
# (Debian 12) does not know that tag yet and says so in a note of its own:
# there a note passes, a warning still fails.
strict=(--strict)
appstreamcli --version | grep -q 'version: 0\.' && strict=()
appstreamcli validate --no-net "${strict[@]}" "$meta" || faux "appstreamcli validate"
# The tree as a software centre reads it: the launchable's desktop entry must be found.
appstreamcli validate-tree --no-net "${strict[@]}" "$racine" || faux "appstreamcli validate-tree"

cle() { sed -n "s/^$1=//p" "$bureau"; }
[ "$(cle Name)" = KORVANE ] || faux "Name=$(cle Name)"
[ "$(cle Categories)" = "Game;AdventureGame;" ] || faux "Categories=$(cle Categories)"
[ "$(cle Icon)" = "$id" ] || faux "Icon=$(cle Icon), not $id"
programme=$(cle Exec | cut -d' ' -f1)
[ -x "$racine/games/$programme" ] || faux "Exec=$(cle Exec): no $racine/games/$programme"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" ||
    faux "the metainfo does not launch $id.desktop"
grep -q '<release version="1.0.0" date="2026-12-22"' "$meta" || faux "no release 1.0.0"

icones=$racine/share/icons/hicolor
[ -s "$icones/scalable/apps/$id.svg" ] || faux "no scalable icon"
for cote in 16 32 48 64 128 256; do
    png=$icones/${cote}x${cote}/apps/$id.png
    if [ ! -s "$png" ]; then
        faux "no ${cote}x${cote} icon"
        continue
    fi
    # The PNG signature, then the IHDR chunk: width and height, big-endian.
    signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
    [ "$signature" = 89504e470d0a1a0a ] || faux "$png is no PNG"
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
    largeur=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
    hauteur=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
    [ "$largeur"x"$hauteur" = "$cote"x"$cote" ] ||
        faux "the ${cote}x${cote} icon is ${largeur}x${hauteur}"
done

[ "$echec" = 0 ] && echo "PASS: installed files"
exit "$echec"
