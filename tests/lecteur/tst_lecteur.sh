#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KORVANE developers
# SPDX-License-Identifier: MIT
#
# What a blind player hears, from Orca itself: the game and the screen reader
# on a private X server with a window manager and a private session bus
# (tests/serveurs/lancer --wm --bus), the accessibility bus started here, the
# keys pressed as the player presses them, and Orca's speech read from its
# debug log. Through door 1 and its dark room to the madman's picture:
#   - each question's paragraph is spoken once, before its focused answer;
#   - nothing of the map is spoken between two windows of one scene.
#
#   tst_lecteur.sh GAME
set -uo pipefail

jeu=$1
for outil in orca xdotool dbus-send /usr/libexec/at-spi-bus-launcher; do
  command -v "$outil" >/dev/null ||
    { echo "tst_lecteur: $outil is missing (scripts/setup installs it)" >&2; exit 1; }
done
[ -n "${DISPLAY:-}" ] && [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] ||
  { echo "tst_lecteur: run it under tests/serveurs/lancer --wm --bus" >&2; exit 1; }

dossier=$(mktemp -d "${TMPDIR:-/tmp}/korvane-lecteur.XXXXXX")
pids=()
arreter() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  [ -n "${KORVANE_GARDER:-}" ] || rm -rf "$dossier"
}
trap arreter EXIT
echouer() {
  echo "tst_lecteur: $1" >&2
  [ -f "$dossier/orca.log" ] && grep -a 'SPEECH OUTPUT' "$dossier/orca.log" | sed 's/^/  | /' >&2
  exit 1
}

export HOME="$dossier/home"
mkdir -p "$HOME"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$dossier/bus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done || echouer "the accessibility bus did not start"

journal="$dossier/orca.log"
# Orca loads orca-customizations.py from its settings folder: there its debug
# log is made to write each line as it comes, to be read while Orca runs.
mkdir -p "$dossier/orca"
echo 'import orca.debug; orca.debug.debugFile and orca.debug.debugFile.reconfigure(line_buffering=True)' \
  >"$dossier/orca/orca-customizations.py"
orca --debug-file="$journal" -u "$dossier/orca" >"$dossier/orca.out" 2>&1 &
pids+=($!)

# parole: Orca's speech so far, one line per utterance.
parole() { grep -a 'SPEECH OUTPUT' "$journal" 2>/dev/null | sed "s/.*SPEECH OUTPUT: '//; s/'{'established.*//"; }
# attendre TEXT: waits until Orca has said TEXT (20 s at most).
attendre() {
  for _ in $(seq 200); do parole | grep -qF -- "$1" && return 0; sleep 0.1; done
  echouer "Orca never said \"$1\""
}
# touche KEY: presses a key, once the last thing said has been said.
touche() { sleep 0.3; xdotool key "$1"; }

attendre "Screen reader on."
"$jeu" >"$dossier/jeu.log" 2>&1 &
pids+=($!)

attendre "C'est parti! push button"
touche Return
attendre "Lieu 1, rez-de-chaussée"
debut=$(parole | wc -l)
touche space                                   # map button 1: door 1
attendre "Vous continuez de marcher push button"
touche Tab
attendre "Vous entrez push button"
touche Return                                  # the dark room
attendre "Vous sortez de la pièce push button"
touche Return                                  # the madman's picture
attendre "Le fou"
sleep 1
touche Return                                  # back to the map
attendre "KORVANE - © 2026"
sleep 1

scene=$(parole | tail -n +"$((debut + 1))")
# Up to the picture's name: the scene, before the map comes back.
avant=$(printf '%s\n' "$scene" | sed '/Le fou/q')
statut=0
for paragraphe in "Sur cette porte entrouverte" "Il fait noir comme dans un four"; do
  n=$(printf '%s\n' "$scene" | grep -cF "$paragraphe")
  [ "$n" = 1 ] || { echo "tst_lecteur: \"$paragraphe...\" spoken $n times" >&2; statut=1; }
done
if printf '%s\n' "$avant" | grep -E '^[0-9]+ push button|KORVANE - ©|Lieu [0-9]' >&2; then
  echo "tst_lecteur: the map was spoken between two windows of the scene" >&2
  statut=1
fi
if [ "$statut" != 0 ]; then
  printf '%s\n' "$scene" | sed 's/^/  | /' >&2
  exit 1
fi
printf '%s\n' "$scene"
