#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KORVANE developers
# SPDX-License-Identifier: MIT
#
# Starts the real game on the X server that tests/serveurs/lancer started,
# with one variable changed, and plays it as far as the map:
#
#   tst_demarrage.sh KORVANE [--message TEXT]... [--fin STATUS] [--sortie FILE]
#                    [--limite ULIMIT] [--sans-privilege] [--argument ARG]...
#                    [--option-longue N] [--porte] [--memoire-courte]
#                    [--sans-greffon PLATFORM]
#                    [VARIABLE=VALUE]...
#
# Within a few seconds the introduction must be on screen, centred when it
# fits, its top-left corner (title bar included) on the screen when it does
# not; standard error must hold each French line given by --message, and no
# other line of the game's, each of a readable length; Return must start the
# game and Ctrl+Q end it with status 0. Then no process started by the game
# may be left, and the game must have written nothing in its home.
#
#   --fin       the game must end by itself with this status instead, within a
#               few seconds and without a window
#   --sortie    its standard output goes to this file (/dev/full: a full disk)
#   --limite    a limit of the shell's ulimit for the game alone ("-v 120000")
#   --sans-privilege  the game runs as a user id of no account, which has no
#               other process: root is not held to a limit of processes (-u)
#   --argument  an argument on its command line
#   --option-longue  an unknown option of N characters on its command line
#   --porte     on the map, door 1 is played before Ctrl+Q: the question, the
#               room, the picture of the madman, each answered from the keyboard
#   --memoire-courte  memory may run short (a limit given by --limite): the
#               game may end by itself at any point instead, but only with
#               status 1 and its one line that says so, the line alone; and
#               Qt never says it was given a picture it cannot paint into
#   --sans-greffon  Qt's plugin for that platform missing ("wayland": Debian's
#               qt6-wayland not installed): a copy of the game runs, its
#               qt.conf giving it Qt's plugins but that one
set -uo pipefail

korvane=$1; shift
messages=()
variables=()
arguments=()
fin='' sortie=/dev/null limite='' privilege=1 porte=0 memoire=0 greffon='' sans=()
while [ $# -gt 0 ]; do
  case "$1" in
    --message) messages+=("$2"); shift ;;
    --fin) fin=$2; shift ;;
    --sortie) sortie=$2; shift ;;
    --limite) limite=$2; shift ;;
    --sans-privilege) privilege=0 ;;
    --argument) arguments+=("$2"); shift ;;
    --option-longue) arguments+=("--$(head -c "$(($2 - 2))" /dev/zero | tr '\0' x)"); shift ;;
    --porte) porte=1 ;;
    --memoire-courte) memoire=1 ;;
    --sans-greffon) greffon=$2; shift ;;
    *) variables+=("$1") ;;
  esac
  shift
done

dossier=$(mktemp -d "${TMPDIR:-/tmp}/korvane-demarrage.XXXXXX")
mkdir "$dossier/home"
# Every process the game starts inherits this mark, even one that leaves its
# session: that is how those left behind are found.
marque="KORVANE_DEMARRAGE=$$-$RANDOM"
jeu=
finir() {
  [ -n "$jeu" ] && kill -9 "$jeu" 2>/dev/null
  rm -rf "$dossier"
}
trap finir EXIT

echouer() {
  echo "FAIL: $*" >&2
  if [ -s "$dossier/erreurs" ]; then
    echo "the game's standard error:" >&2
    sed 's/^/  | /' "$dossier/erreurs" >&2
  fi
  exit 1
}

# attendre SECONDS COMMAND...: true once the command succeeds; once the game
# is gone, whatever the command then says (it may have gone between the two
# looks, as it does when its going is what is waited for).
attendre() {
  local limite=$(($1 * 10)); shift
  for _ in $(seq "$limite"); do
    "$@" >/dev/null 2>&1 && return 0
    if [ -n "$jeu" ] && ! kill -0 "$jeu" 2>/dev/null; then
      "$@" >/dev/null 2>&1
      return
    fi
    sleep 0.1
  done
  return 1
}

fenetre() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
visible() { [ -n "$(fenetre "$1")" ]; }
absente() { [ -z "$(fenetre "$1")" ]; }
# The game's window of that title given the keyboard, as a click on it would.
activer() {
  local w
  w=$(fenetre "$1")
  [ -n "$w" ] || return 1
  xdotool windowactivate --sync "$w" >/dev/null 2>&1 || xdotool windowfocus --sync "$w"
}

# The line the game ends with when memory runs short.
sansMemoire="korvane: mémoire insuffisante; le jeu s'arrête."
# Under --memoire-courte, once the game is gone by itself at the step named:
# it must have ended for want of memory, with its line alone and status 1.
finFauteDeMemoire() {
  [ "$memoire" = 1 ] && ! kill -0 "$jeu" 2>/dev/null || return 1
  wait "$jeu"
  statut=$?
  jeu=
  [ "$statut" -lt 128 ] || echouer "the game was killed by signal $((statut - 128)) $1"
  [ "$statut" = 1 ] || echouer "the game ended by itself with status $statut $1"
  messages=("$sansMemoire")
  verifierErreurs
  verifierPeintures
  verifierRestes
  echo "memory ran short $1: the game ended with its line"
  echo "PASS"
  exit 0
}

# Standard error: each line asked for, and none other of the game's own, none
# longer than a line of a terminal or two.
verifierErreurs() {
  local m propres
  for m in "${messages[@]}"; do
    grep -qF -- "$m" "$dossier/erreurs" || echouer "standard error does not say: $m"
  done
  propres=$(grep -c '^korvane:' "$dossier/erreurs")
  [ "$propres" = "${#messages[@]}" ] ||
    echouer "standard error holds $propres lines of the game's, not ${#messages[@]}"
  ! grep '^korvane:' "$dossier/erreurs" | grep -q '.\{300\}' ||
    echouer "a line of the game's on standard error is longer than 300 characters"
}

# Every picture Qt was given could be painted into: none it could not
# allocate, painted anyway with no engine (and a crash after).
verifierPeintures() {
  ! grep -q 'Paint device returned engine == 0' "$dossier/erreurs" ||
    echouer "Qt was given a picture it could not paint into"
}

# Nothing left behind: no process with the mark, no file in the home (the
# font library's cache aside).
verifierRestes() {
  local restants ecrits
  restants=$(grep -lz -- "^$marque\$" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3)
  if [ -n "$restants" ]; then
    ps -o pid,args -p "$(echo $restants | tr ' ' ,)" >&2
    kill -9 $restants 2>/dev/null
    echouer "the game left processes running"
  fi
  ecrits=$(find "$dossier/home" -mindepth 1 -not -path "$dossier/home/.cache*")
  [ -z "$ecrits" ] || echouer "the game wrote in its home: $ecrits"
}

if [ -n "$greffon" ]; then
  greffons=$(/usr/lib/qt6/bin/qtpaths6 --plugin-dir 2>/dev/null) && [ -d "$greffons/platforms" ] ||
    echouer "Qt's plugin folder is not found (qtpaths6, from qt6-base-dev-tools)"
  mkdir -p "$dossier/jeu/greffons/platforms"
  for d in "$greffons"/*; do [ "${d##*/}" = platforms ] || ln -s "$d" "$dossier/jeu/greffons/"; done
  for f in "$greffons"/platforms/*; do
    case "${f##*/}" in "libq$greffon"*) ;; *) ln -s "$f" "$dossier/jeu/greffons/platforms/" ;; esac
  done
  cp "$korvane" "$dossier/jeu/korvane"
  printf '[Paths]\nPlugins=%s\n' "$dossier/jeu/greffons" >"$dossier/jeu/qt.conf"
  korvane=$dossier/jeu/korvane
  sans=(-u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH)
fi

debut=$(date +%s%N)
limiter=()
if [ "$privilege" = 0 ]; then
  command -v setpriv >/dev/null || echouer "setpriv is not installed (util-linux)"
  utilisateur=$((60000 + $$ % 5000))
  while [ -n "$(ps -o pid= -u "$utilisateur")" ]; do utilisateur=$((utilisateur + 1)); done
  chmod 711 "$dossier"
  mkdir -m 700 "$dossier/run"
  chown "$utilisateur:$utilisateur" "$dossier/home" "$dossier/run"
  variables=(XDG_RUNTIME_DIR="$dossier/run" "${variables[@]}")
  limiter=(setpriv --reuid="$utilisateur" --regid="$utilisateur" --clear-groups)
  # A build in a folder closed to others (root's home, a home of mode 700,
  # where scripts/release clones too) cannot be run by that user: a copy of
  # the program in the test's own folder, which it can reach, is run instead.
  if ! "${limiter[@]}" test -x "$korvane"; then
    mkdir -m 755 "$dossier/jeu"
    cp "$korvane" "$dossier/jeu/korvane"
    echo "the game's folder is closed to user $utilisateur: a copy of it is run"
    korvane=$dossier/jeu/korvane
  fi
fi
# shellcheck disable=SC2016 # ($@ is the inner shell's)
[ -z "$limite" ] || limiter+=(bash -c "ulimit $limite && exec \"\$@\"" limiter)
# The game in French, whatever the desktop's language: the lines checked are
# the French ones.
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "${sans[@]}" LANG=C.UTF-8 HOME="$dossier/home" "$marque" \
  "${variables[@]}" "${limiter[@]}" "$korvane" "${arguments[@]}" >"$sortie" 2>"$dossier/erreurs" &
jeu=$!

if [ -n "$fin" ]; then
  for _ in $(seq 100); do
    kill -0 "$jeu" 2>/dev/null || break
    [ -z "$(fenetre '^KORVANE')" ] || echouer "the game showed a window"
    sleep 0.1
  done
  ! kill -0 "$jeu" 2>/dev/null || echouer "the game did not end by itself within 10 s"
  wait "$jeu"
  statut=$?
  jeu=
  [ "$statut" = "$fin" ] || echouer "the game ended with status $statut, not $fin"
  verifierErreurs
  verifierRestes
  echo "PASS"
  exit 0
fi

attendre 10 visible '^KORVANE$' || finFauteDeMemoire "before the introduction" ||
  echouer "no introduction on screen within 10 s (${variables[*]})"
echo "the introduction is up after $((($(date +%s%N) - debut) / 1000000)) ms (${variables[*]})"
intro=$(fenetre '^KORVANE$')

# Where it is: its frame's top-left on the screen; centred when it fits.
valeur() { sed -n "s/^ *$1: *//p" "$dossier/geometrie" | head -n1; }
xwininfo -root >"$dossier/geometrie"
largeurEcran=$(valeur Width) hauteurEcran=$(valeur Height)
xwininfo -id "$intro" >"$dossier/geometrie"
x=$(valeur 'Absolute upper-left X') y=$(valeur 'Absolute upper-left Y')
largeur=$(valeur Width) hauteur=$(valeur Height)
read -r gauche _ haut _ < <(xprop -id "$intro" _NET_FRAME_EXTENTS 2>/dev/null |
  sed -n 's/.*= *//p' | tr -d ',') || true
gauche=${gauche:-0} haut=${haut:-0}
echo "introduction ${largeur}x${hauteur} at $x,$y (frame $gauche,$haut) on a ${largeurEcran}x${hauteurEcran} screen"
if [ $((x - gauche)) -lt 0 ] || [ $((y - haut)) -lt 0 ] ||
   [ "$x" -ge "$largeurEcran" ] || [ "$y" -ge "$hauteurEcran" ]; then
  echouer "the introduction's top-left corner is off the screen"
fi
if [ "$largeur" -le "$largeurEcran" ] && [ "$hauteur" -le "$hauteurEcran" ]; then
  ecart() { local d=$(($1 - $2)); echo ${d#-}; }
  [ "$(ecart "$x" $(((largeurEcran - largeur) / 2)))" -le 1 ] &&
    [ "$(ecart "$y" $(((hauteurEcran - hauteur) / 2)))" -le 1 ] ||
    echouer "the introduction fits the screen but is not centred"
fi

# It plays: Return presses "C'est parti!", the map comes, Ctrl+Q ends the game.
activer '^KORVANE$'
xdotool key --clearmodifiers Return
attendre 10 visible '^KORVANE - ' || finFauteDeMemoire "after the introduction" ||
  echouer "Return on the introduction shows no map"
if [ "$porte" = 1 ]; then
  # Door 1, the map's first button, which has the focus: "Vous entrez" (the
  # left answer, before the right one that has the focus), the room's one
  # answer, then the picture that follows, closed by Escape.
  activer '^KORVANE - '
  xdotool key --clearmodifiers space
  attendre 10 visible '^Porte 1$' || finFauteDeMemoire "at door 1" ||
    echouer "Space on the map's first button shows no question"
  activer '^Porte 1$' || finFauteDeMemoire "at door 1" || echouer "door 1's question went"
  xdotool key --clearmodifiers shift+Tab space
  attendre 10 visible '^Pièce 1$' || finFauteDeMemoire "in room 1" ||
    echouer "«Vous entrez» shows no room"
  activer '^Pièce 1$' || finFauteDeMemoire "in room 1" || echouer "room 1's question went"
  xdotool key --clearmodifiers Return
  # The picture, which has no title, comes as the room's question goes.
  attendre 10 absente '^Pièce 1$' || finFauteDeMemoire "in room 1" ||
    echouer "the room's question did not go"
  sleep 1
  finFauteDeMemoire "at the picture"
  xdotool key --clearmodifiers Escape
  sleep 0.5
  finFauteDeMemoire "back on the map"
fi
activer '^KORVANE - ' || finFauteDeMemoire "on the map" || echouer "the map went"
xdotool key --clearmodifiers ctrl+q
attendre 10 sh -c "! kill -0 $jeu" || echouer "Ctrl+Q did not end the game within 10 s"
wait "$jeu"
statut=$?
jeu=
[ "$statut" = 0 ] || echouer "the game ended with status $statut"

verifierErreurs
verifierPeintures
verifierRestes
echo "PASS"
