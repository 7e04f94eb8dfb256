#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KORVANE developers
# SPDX-License-Identifier: MIT
#
# The English catalogues are whole: lupdate finds no text of the windows that
# korvane_en.ts lacks, and none it holds that the windows no longer have;
# lrelease finds no translation unfinished or missing in either catalogue.
#
#   tst_catalogues.sh LUPDATE LRELEASE SOURCES
set -euo pipefail
lupdate=$1 lrelease=$2 sources=$3
dossier=$(mktemp -d "${TMPDIR:-/tmp}/korvane-catalogues.XXXXXX")
trap 'rm -rf "$dossier"' EXIT
echec=0

cp "$sources/translations/korvane_en.ts" "$dossier/"
(cd "$sources/src" && "$lupdate" -tr-function-alias translate+=Traduire -no-obsolete \
  windows -ts "$dossier/korvane_en.ts") >"$dossier/lupdate.txt" 2>&1
if ! grep -q '(0 new and' "$dossier/lupdate.txt" || grep -q 'Removed' "$dossier/lupdate.txt"; then
  echo "korvane_en.ts is not up to date with the windows' texts (build the target windows_lupdate):"
  cat "$dossier/lupdate.txt"
  echec=1
fi

for catalogue in korvane_en scenes_en; do
  "$lrelease" "$sources/translations/$catalogue.ts" -qm "$dossier/$catalogue.qm" \
    >"$dossier/$catalogue.txt" 2>&1
  if ! grep -Eq 'Generated [1-9][0-9]* translation\(s\) \([0-9]+ finished and 0 unfinished\)' \
    "$dossier/$catalogue.txt" || grep -q 'Ignored' "$dossier/$catalogue.txt"; then
    echo "$catalogue.ts has unfinished or missing translations:"
    cat "$dossier/$catalogue.txt"
    echec=1
  fi
done
exit $echec
