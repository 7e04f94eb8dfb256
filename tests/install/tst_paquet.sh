#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KORVANE developers
# SPDX-License-Identifier: MIT
#
# Builds the Debian package of a build into a temporary folder and checks it as
# Debian would take it: lintian finds no error and no warning; its control
# fields; the program in /usr/games with its manual pages, changelog and
# copyright; the libraries it links found by dpkg-shlibdeps, the font it needs
# named by hand; the program hardened; and its command line, with no display.
#   tst_paquet.sh BUILD_DIR [sanitize]
# With "sanitize" (an AddressSanitizer build) the hardening is not checked:
# that build goes without FORTIFY.
set -euo pipefail
build=$1
sanitize=${2:-}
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

# Debian's checker: every tag is shown, an error or a warning fails.
lintian --display-info --pedantic "$deb" 2>/dev/null >"$dossier/lintian.log" || true
cat "$dossier/lintian.log"
grep -E '^[EW]: ' "$dossier/lintian.log" && faux "lintian: errors or warnings above"
grep -q '^korvane' <(dpkg-deb -f "$deb" Package) || faux "lintian did not run"

champ() { dpkg-deb -f "$deb" "$1"; }
[ "$(champ Package)" = korvane ] || faux "Package: $(champ Package)"
version=$(champ Version)
[ "$version" = 1.0.0 ] || faux "Version: $version"
[ "$(champ Section)" = games ] || faux "Section: $(champ Section)"
# The project's address, no person's.
[ "$(champ Maintainer)" = "L'équipe KORVANE <equipe@korvane.org>" ] ||
    faux "Maintainer: $(champ Maintainer)"
dependances=$(champ Depends)
echo "Depends: $dependances"
# The packages that ship the libraries the program loads, under this
# release's names (Debian 13 renamed Qt's for 64-bit time: libqt6core6t64).
paquets=()
for bib in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libQt6Svg.so.6 libc.so.6; do
    chemin=$(ldd "$build/korvane" | awk -v b="$bib" '$1 == b { print $3 }')
    # (dpkg knows a library by the path its package put it at: /lib or /usr/lib.)
    paquet=$( (dpkg -S "$chemin" || dpkg -S "$(readlink -f "$chemin")") 2>/dev/null | head -n 1 | cut -d: -f1)
    [ -n "$paquet" ] && paquets+=("$paquet") || faux "no package ships $bib ($chemin)"
done
for d in "${paquets[@]}" fonts-liberation2; do
    grep -Eq "(^|, )$d( |,|$)" <<<"$dependances" || faux "does not depend on $d"
done
# What a Wayland desktop needs of Qt, which no library link shows: recommended
# (X11 desktops need it not).
recommandes=$(champ Recommends)
echo "Recommends: $recommandes"
grep -Eq "(^|, )qt6-wayland( |,|$)" <<<"$recommandes" || faux "does not recommend qt6-wayland"

contenu=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/games/korvane ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
    ./usr/share/icons/hicolor/256x256/apps/$id.png ./usr/share/man/man6/korvane.6.gz \
    ./usr/share/man/fr/man6/korvane.6.gz ./usr/share/doc/korvane/changelog.gz \
    ./usr/share/doc/korvane/copyright; do
    grep -qxF "$f" <<<"$contenu" || faux "the package lacks $f"
done
grep -v '^\./usr/' <<<"$contenu" | grep -v '^\./$' | grep . && faux "files outside /usr"
grep '^\./usr/bin/' <<<"$contenu" && faux "a game's program belongs in /usr/games"

racine=$dossier/racine
dpkg-deb -x "$deb" "$racine"
programme=$racine/usr/games/korvane
exec=$(sed -n 's/^Exec=//p' "$racine/usr/share/applications/$id.desktop" | cut -d' ' -f1)
[ -x "$racine/usr/games/$exec" ] || faux "the desktop entry's Exec=$exec is not in /usr/games"
grep -q "<binary>$exec</binary>" "$racine/usr/share/metainfo/$id.metainfo.xml" ||
    faux "the metainfo does not provide the binary $exec"
# The top entry of the changelog is this version.
zcat "$racine/usr/share/doc/korvane/changelog.gz" >"$dossier/changelog"
[ "$(dpkg-parsechangelog -l "$dossier/changelog" -S Version)" = "$version" ] ||
    faux "the changelog's top entry is not $version"
# Both manual pages render without a warning, the French one in French.
for page in man/man6 man/fr/man6; do
    sortie=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$racine/usr/share/$page/korvane.6.gz" 2>&1 >/dev/null)
    [ -z "$sortie" ] || faux "$page/korvane.6: $sortie"
done
LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$racine/usr/share/man/fr/man6/korvane.6.gz" 2>/dev/null |
    grep -q "jeu d'évasion en pointer-cliquer" || faux "the French manual page is not in French"

if [ "$sanitize" != sanitize ]; then
    # Every check but two, which Debian 12 cannot pass for any program:
    # FORTIFY, which fails whenever the compiler found no call it could check
    # (here only memcpy and memmove of sizes known at run time), and control
    # flow integrity, whose mark the linker drops because glibc's own start
    # files (Scrt1.o, crti.o, crtn.o) lack it. Those two are checked in the
    # build instead: each source compiled with them, main starting with endbr64.
    # Branch protection, which Debian 13's hardening-check adds, is AArch64's
    # (BTI and PAC): no amd64 program has it; there control flow protection
    # stands for it.
    sans_branches=()
    aide=$(hardening-check --help 2>&1 || true)
    if [ "$(dpkg --print-architecture)" != arm64 ] && grep -q -- --nobranchprotection <<<"$aide"; then
        sans_branches=(--nobranchprotection)
    fi
    hardening-check --nofortify --nocfprotection "${sans_branches[@]}" "$programme" || faux "hardening-check"
    commandes=$build/compile_commands.json
    for drapeau in -D_FORTIFY_SOURCE=2 -fcf-protection -fstack-protector-strong \
        -fstack-clash-protection; do
        grep -q "lancement.cpp" "$commandes" || { faux "no compile commands"; break; }
        grep '"command"' "$commandes" | grep -v -- "$drapeau" | grep -o '[^ ]*\.cpp"' &&
            faux "the sources above are compiled without $drapeau"
    done
    objdump --no-show-raw-insn --disassemble=main "$build/korvane" | grep -A1 '<main>:' |
        grep -q endbr64 || faux "main does not start with endbr64: no -fcf-protection"
fi

# The command line, with no display at all: help and version on standard
# output; a bad option, and every screen that cannot be opened, one French
# line on standard error and a plain exit, never an abort or a core. French
# whatever the contributor's desktop speaks: the C locale, and no LANGUAGE.
cd "$dossier"
ulimit -c unlimited 2>/dev/null || true
sans_ecran=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE
    -u LANGUAGE -u LC_MESSAGES LC_ALL=C.UTF-8)
lancer() { # EXPECTED_CODE NAME COMMAND...: runs it, its output in $out and $err
    local attendu=$1 nom=$2 code=0
    shift 2
    timeout 20 "$@" >"$dossier/out" 2>"$dossier/err" </dev/null || code=$?
    out=$(cat "$dossier/out")
    err=$(cat "$dossier/err")
    [ "$code" = "$attendu" ] || faux "$nom: exit code $code, not $attendu; stderr: $err"
}
lancer 0 --help "${sans_ecran[@]}" "$programme" --help
grep -q '^Utilisation: korvane \[options\]' <<<"$out" || faux "--help: $out"
grep -q -- '--version' <<<"$out" || faux "--help does not list --version"
grep -q '^Touches: ' <<<"$out" || faux "--help does not give the keys"
[ -z "$err" ] || faux "--help wrote on stderr: $err"
# The English catalogue is in the packaged program, and a desktop's English chooses it.
lancer 0 "-l en --help" "${sans_ecran[@]}" "$programme" -l en --help
grep -q '^Usage: korvane \[options\]' <<<"$out" || faux "-l en --help: $out"
grep -q '^Keys: ' <<<"$out" || faux "-l en --help does not give the keys in English"
lancer 0 "--help on an English desktop" "${sans_ecran[@]}" LANGUAGE=en_GB:fr "$programme" --help
grep -q '^Usage: korvane \[options\]' <<<"$out" || faux "LANGUAGE=en_GB:fr --help: $out"
lancer 0 --version "${sans_ecran[@]}" "$programme" --version
[ "$out" = "korvane $version" ] || faux "--version: $out"
# Qt's options are let through to Qt: known here, then taken by it.
lancer 0 "Qt's options" "${sans_ecran[@]}" "$programme" -platform offscreen -style=fusion -reverse -v
[ "$out" = "korvane $version" ] || faux "-platform offscreen -style=fusion -reverse -v: $out"

for option in --frob -x; do
    lancer 2 "$option" "${sans_ecran[@]}" "$programme" "$option"
    [ "$(sed -n 1p <<<"$err")" = "korvane: option inconnue «$option»" ] || faux "$option: $err"
    grep -q -- 'korvane --help' <<<"$err" || faux "$option: no hint to --help: $err"
    [ -z "$out" ] || faux "$option wrote on stdout: $out"
done
lancer 2 "-platform without its value" "${sans_ecran[@]}" "$programme" -platform
[ "$(sed -n 1p <<<"$err")" = "korvane: l'option «-platform» attend une valeur" ] || faux "-platform: $err"
lancer 2 "an argument" "${sans_ecran[@]}" "$programme" partie
[ "$(sed -n 1p <<<"$err")" = "korvane: argument inattendu «partie»" ] || faux "partie: $err"

ecran_libre=
for n in $(seq 990 999); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
        ecran_libre=:$n
        break
    fi
done
runtime=$(mktemp -d -p "$dossier")
pas_d_ecran() { # NAME WORDS COMMAND...: exit 1 with one French line holding WORDS
    local nom=$1 mots=$2
    shift 2
    lancer 1 "$nom" "$@"
    [ "$(wc -l <<<"$err")" = 1 ] || faux "$nom: more than one line: $err"
    grep -q "^korvane: impossible d'ouvrir une fenêtre: .*$mots" <<<"$err" || faux "$nom: $err"
}
pas_d_ecran "no display" "la variable DISPLAY n'est pas définie" "${sans_ecran[@]}" "$programme"
pas_d_ecran "DISPLAY=$ecran_libre" "aucun serveur X ne répond à DISPLAY=«$ecran_libre»" \
    "${sans_ecran[@]}" DISPLAY="$ecran_libre" "$programme"
pas_d_ecran "-display $ecran_libre" "aucun serveur X ne répond à -display «$ecran_libre»" \
    "${sans_ecran[@]}" "$programme" -display "$ecran_libre"
pas_d_ecran "Wayland without a compositor" \
    "aucun compositeur Wayland ne répond: WAYLAND_DISPLAY n'est pas définie (QT_QPA_PLATFORM=«wayland»)" \
    "${sans_ecran[@]}" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=wayland "$programme"
pas_d_ecran "-platform absente" "la plateforme Qt «absente» ne s'ouvre pas (-platform «absente»)" \
    "${sans_ecran[@]}" "$programme" -platform absente
ls "$dossier" | grep -q '^core' && faux "a core file was left"

[ "$echec" = 0 ] && echo "PASS: Debian package"
exit "$echec"
