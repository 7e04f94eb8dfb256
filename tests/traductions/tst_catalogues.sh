#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KORVANE developers
# SPDX-License-Identifier: MIT
#
# Every language's catalogues are whole: for each translations/korvane_CODE.ts
# (CODE in the form the game reads: de, pt_BR), lupdate finds no text of the
# windows it lacks, and none it holds that the windows no longer have; it has
# its scenes_CODE.ts beside it (and no scenes_CODE.ts is without one);
# lrelease finds no translation unfinished or missing in either; and it has
# its own drawing (resources/pictures/CODE/) of each picture with words
# another language has one of.
#
#   tst_catalogues.sh LUPDATE LRELEASE SOURCES
set -euo pipefail
lupdate=$1 lrelease=$2 sources=$3
dossier=$(mktemp -d "${TMPDIR:-/tmp}/korvane-catalogues.XXXXXX")
trap 'rm -rf "$dossier"' EXIT
echec=0

langues=()
for catalogue in "$sources"/translations/korvane_*.ts; do
  [ -e "$catalogue" ] || continue
  langue=${catalogue##*/korvane_}
  langue=${langue%.ts}
  # The form the game looks the desktop's languages up in: de, pt_BR, sr_Latn.
  if ! [[ $langue =~ ^[a-z]{2,3}(_[A-Z][a-z]{3})?(_([A-Z]{2}|[0-9]{3}))?$ ]]; then
    echo "korvane_$langue.ts: $langue is not a language's code as the game reads it (de, pt_BR, sr_Latn)"
    echec=1
  fi
  langues+=("$langue")
done
if [ "${#langues[@]}" = 0 ]; then
  echo "no catalogue in translations/"
  exit 1
fi
for catalogue in "$sources"/translations/scenes_*.ts; do
  langue=${catalogue##*/scenes_}
  langue=${langue%.ts}
  if [ ! -e "$sources/translations/korvane_$langue.ts" ]; then
    echo "scenes_$langue.ts has no korvane_$langue.ts beside it"
    echec=1
  fi
done

# Each language's drawings with words, as a list of names; and those of all
# languages, which each must have.
dessins() { (cd "$sources/resources/pictures/$1" 2>/dev/null && ls -- *.svg) || true; }
tous=$(for langue in "${langues[@]}"; do dessins "$langue"; done | sort -u)

for langue in "${langues[@]}"; do
  cp "$sources/translations/korvane_$langue.ts" "$dossier/"
  (cd "$sources/src" && "$lupdate" -tr-function-alias translate+=Traduire -no-obsolete \
    windows -ts "$dossier/korvane_$langue.ts") >"$dossier/lupdate.txt" 2>&1
  if ! grep -q '(0 new and' "$dossier/lupdate.txt" || grep -q 'Removed' "$dossier/lupdate.txt"; then
    echo "korvane_$langue.ts is not up to date with the windows' texts (build the target update_translations):"
    cat "$dossier/lupdate.txt"
    echec=1
  fi

  for catalogue in "korvane_$langue" "scenes_$langue"; do
    if [ ! -e "$sources/translations/$catalogue.ts" ]; then
      echo "translations/$catalogue.ts is missing (build the target update_translations)"
      echec=1
      continue
    fi
    "$lrelease" "$sources/translations/$catalogue.ts" -qm "$dossier/$catalogue.qm" \
      >"$dossier/$catalogue.txt" 2>&1
    if ! grep -Eq 'Generated [1-9][0-9]* translation\(s\) \([0-9]+ finished and 0 unfinished\)' \
      "$dossier/$catalogue.txt" || grep -q 'Ignored' "$dossier/$catalogue.txt"; then
      echo "$catalogue.ts has unfinished or missing translations:"
      cat "$dossier/$catalogue.txt"
      echec=1
    fi
  done

  manquants=$(comm -23 <(echo "$tous") <(dessins "$langue" | sort) | tr '\n' ' ')
  if [ -n "${manquants// /}" ]; then
    echo "resources/pictures/$langue/ lacks the drawings with words other languages have: $manquants"
    echec=1
  fi
done
exit $echec
