#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The KORVANE developers
# SPDX-License-Identifier: MIT
#
# What a blind player hears, from Orca itself: the game and the screen reader
# on a private X server with a window manager and a private session bus
# (tests/serveurs/lancer --wm --bus), the accessibility bus started here, the
# keys pressed as the player presses them, and Orca's speech read from the
# test's own silent synthesizer (korvane_parole.py), all beside the player's
# own desktop, screen reader and speech, which it leaves alone. From the
# introduction through door 1 and its dark room to the madman's picture:
#   - each window's text (the introduction's, each question's paragraph) is
#     spoken once, before its focused button; the picture by what it shows,
#     once;
#   - nothing of the map is spoken between two windows of one scene.
# Run with Orca 43 (Debian 12), Orca 48 (Debian 13) and Orca 51 (testing).
#
# In the game's French, or in another of its languages with LANGUE CODE: then
# every text waited for is the one the game's catalogues give for it (its
# French where they have none).
#
#   tst_lecteur.sh GAME [LANGUE]
#
# KORVANE_GARDER=1 keeps its folder under TMPDIR (what Orca said, Orca's and
# the game's output); KORVANE_DEBUG_ORCA=1 has Orca write its debug log there
# too (orca.debug), which slows it down.
set -uo pipefail

jeu=$1
langue=${2:-fr}
catalogues="$(dirname "$0")/../../translations"
# dit CONTEXT TEXT: the text as the game shows it in the language of the test.
dit() {
  if [ "$langue" = fr ]; then
    printf '%s' "$2"
    return
  fi
  python3 - "$catalogues" "$langue" "$1" "$2" <<'FIN'
import sys, glob, xml.etree.ElementTree as ET
dossier, langue, contexte, texte = sys.argv[1:]
for chemin in sorted(glob.glob(dossier + "/*_" + langue + ".ts")):
    for c in ET.parse(chemin).getroot().iter("context"):
        if c.findtext("name") != contexte:
            continue
        for m in c.iter("message"):
            if m.findtext("source") == texte:
                traduction = m.find("translation")
                # The game shows the French of a text not yet translated.
                finie = not traduction.get("type") and traduction.text
                sys.stdout.write(traduction.text if finie else texte)
                sys.exit(0)
sys.exit("tst_lecteur: no " + contexte + " text in the catalogues of " + langue + ": " + texte)
FIN
}
# Orca comes with Debian (scripts/setup installs it): only where no package of
# it can be had is there nothing to test.
if ! command -v orca >/dev/null && ! apt-cache show orca >/dev/null 2>&1; then
  echo "tst_lecteur: skipped: Orca cannot be installed here (no orca package)"
  exit 77
fi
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
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  [ -n "${KORVANE_GARDER:-}" ] || rm -rf "$dossier"
}
trap arreter EXIT
parole="$dossier/parole"
echouer() {
  echo "tst_lecteur: $1" >&2
  if [ -s "$parole" ]; then
    echo "tst_lecteur: Orca said:" >&2
    sed 's/^/  | /' "$parole" >&2
  else
    echo "tst_lecteur: Orca said nothing" >&2
  fi
  [ -s "$dossier/orca.out" ] && { echo "tst_lecteur: Orca's output:" >&2; tail -n 20 "$dossier/orca.out" | sed 's/^/  | /' >&2; }
  if [ -n "${jeu_pid:-}" ]; then
    echo "tst_lecteur: the game's windows: $(xdotool search --pid "$jeu_pid" getwindowname %@ 2>/dev/null | tr '\n' ';')" >&2
    [ -s "$dossier/jeu.log" ] && { echo "tst_lecteur: the game's output:" >&2; tail -n 20 "$dossier/jeu.log" | sed 's/^/  | /' >&2; }
  fi
  exit 1
}

# Everything of this Orca is the test's own, beside the player's own screen
# reader if one runs: its home and settings, its runtime folder, settings kept
# in memory (the accessibility bus would write the desktop's otherwise), the
# display and session bus of tests/serveurs/lancer, and the accessibility bus
# started here: the game finds it on that session bus, and Orca is given its
# address (Qt 6.4 stays deaf when given it so).
export HOME="$dossier/home" XDG_CONFIG_HOME="$dossier/config" XDG_DATA_HOME="$dossier/data"
export XDG_CACHE_HOME="$dossier/cache" XDG_RUNTIME_DIR="$dossier/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export GSETTINGS_BACKEND=memory
unset AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$dossier/bus.log" 2>&1 &
pids+=($!)
bus=${pids[-1]}
adresse=
for _ in $(seq 600); do
  adresse=$(dbus-send --session --dest=org.a11y.Bus --print-reply=literal /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null) && [ -n "$adresse" ] && break
  kill -0 "$bus" 2>/dev/null || break
  sleep 0.1
done
[ -n "$adresse" ] || echouer "the accessibility bus did not start: $(cat "$dossier/bus.log")"
adresse=${adresse//[[:space:]]/}

# Orca speaks into tests/lecteur/korvane_parole.py, which writes down each
# utterance and makes no sound: no speech server, no sound device. Orca loads
# orca-customizations.py from its settings folder (XDG_DATA_HOME/orca; Orca 51
# takes no other). Orca 43 and 48 take their settings from its settings
# module, and import modules from that folder; Orca 51 has GSettings keys
# instead (here in memory, the desktop's left alone), which a value set while
# it runs overrides, as its --speech-system does, and it imports the factory
# it is named from Python's path (its --speech-system takes only its own).
orca_reglages="$XDG_DATA_HOME/orca"
mkdir -p "$orca_reglages"
cp "$(dirname "$0")/korvane_parole.py" "$orca_reglages/"
cat >"$orca_reglages/orca-customizations.py" <<'FIN'
import os
import sys

try:
    import orca.settings
except ImportError:
    from orca import gsettings_registry

    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    reglages = gsettings_registry.get_registry()
    reglages.set_runtime_value("speech", "speech-server-factory", "korvane_parole")
    reglages.set_runtime_value("sound", "enabled", False)
    reglages.set_runtime_value("braille", "enabled", False)
else:
    orca.settings.speechServerFactory = "korvane_parole"
    orca.settings.speechFactoryModules = ["korvane_parole"]
    orca.settings.enableSound = False
    orca.settings.enableBraille = False
FIN
: >"$parole"
export KORVANE_PAROLE=$parole
# Orca will not start while another Orca of the same user runs (it asks
# pgrep): the player's own, on their own display and buses, is no concern of
# this one's, which is told there is none.
mkdir "$dossier/bin"
printf '#!/bin/sh\nexit 1\n' >"$dossier/bin/pgrep"
chmod +x "$dossier/bin/pgrep"
AT_SPI_BUS_ADDRESS=$adresse PATH="$dossier/bin:$PATH" orca ${KORVANE_DEBUG_ORCA:+--debug-file "$dossier/orca.debug"} >"$dossier/orca.out" 2>&1 &
pids+=($!)
orca=${pids[-1]}
jeu_pid=

# parole: Orca's speech so far, one line per utterance.
parole() { cat "$parole"; }
# attendre TEXT [SECONDS]: waits until Orca has said TEXT, as long as Orca
# (and the game, once started) runs, 60 s at most: Orca and the game are slow
# to come up, and to answer, on a loaded machine.
attendre() { attendre_l_un "${2:-60}" "\"$1\"" "$1"; }
# attendre_bouton TEXT: the same for the button TEXT, said with its role:
# "push button" in Orca 43 (ATK's name for the role), "button" in Orca 48
# (AT-SPI's).
attendre_bouton() { attendre_l_un 60 "the button \"$1\"" "$1 push button" "$1 button"; }
# attendre_l_un SECONDS WHAT TEXT...: waits until Orca has said one of the texts.
attendre_l_un() {
  local limite=$(($1 * 10)) quoi=$2 motifs=() texte
  shift 2
  for texte; do motifs+=(-e "$texte"); done
  for _ in $(seq "$limite"); do
    grep -qF "${motifs[@]}" "$parole" && return 0
    kill -0 "$orca" 2>/dev/null || echouer "Orca ended before saying $quoi"
    [ -z "$jeu_pid" ] || kill -0 "$jeu_pid" 2>/dev/null ||
      echouer "the game ended before Orca said $quoi: $(cat "$dossier/jeu.log")"
    sleep 0.1
  done
  echouer "Orca never said $quoi within $((limite / 10)) s"
}
# touche KEY: presses a key, once the last thing said has been said, and
# holds it a tenth of a second, as a person does.
touche() {
  sleep 0.3
  xdotool keydown "$1"
  sleep 0.1
  xdotool keyup "$1"
}

attendre "Screen reader on." 120
"$jeu" --langue "$langue" >"$dossier/jeu.log" 2>&1 &
pids+=($!)
jeu_pid=${pids[-1]}

lieu=$(dit Carte "Lieu %1, %2")
lieu1=${lieu/\%1/1}
lieu1=${lieu1/\%2/$(dit Carte "rez-de-chaussée")}
fou=$(dit Fou "Le fou")
titre=$(dit Carte "KORVANE - © 2026 l'équipe KORVANE")
attendre_bouton "$(dit Intro "C'est parti!")"
touche Return
attendre "$lieu1"
debut=$(parole | wc -l)
touche space                                   # map button 1: door 1
attendre_bouton "$(dit Scenes "Vous continuez de marcher")"
touche Tab
attendre_bouton "$(dit Scenes "Vous entrez")"
touche Return                                  # the dark room
attendre_bouton "$(dit Scenes "Vous sortez de la pièce")"
touche Return                                  # the madman's picture
attendre "$fou"
sleep 1
touche Return                                  # back to the map
attendre "${titre:0:16}"
sleep 1

intro=$(parole | head -n "$debut")
scene=$(parole | tail -n +"$((debut + 1))")
# Up to the picture's name: the scene, before the map comes back.
avant=$(printf '%s\n' "$scene" | sed "/$fou/q")
statut=0
# une_fois SPEECH TEXT [BUTTON]: TEXT is spoken once in SPEECH and, with
# BUTTON, before Orca says that button.
une_fois() {
  local ligne bouton n
  n=$(printf '%s\n' "$1" | grep -cF -- "$2")
  if [ "$n" != 1 ]; then
    echo "tst_lecteur: \"$2...\" spoken $n times" >&2
    statut=1
    return
  fi
  [ -n "${3:-}" ] || return
  ligne=$(printf '%s\n' "$1" | grep -nF -- "$2" | cut -d: -f1)
  bouton=$(printf '%s\n' "$1" | grep -nF -e "$3 push button" -e "$3 button" | head -n 1 | cut -d: -f1)
  if [ -z "$bouton" ] || [ "$bouton" -lt "$ligne" ]; then
    echo "tst_lecteur: \"$2...\" not spoken before the button \"$3\"" >&2
    statut=1
  fi
}
# The first words of each text: the introduction's, the paragraphs of door 1
# and of its dark room, what the madman's picture shows.
texte=$(dit Intro "Introduction du jeu. Appuyez sur «C'est parti!» pour commencer.")
une_fois "$intro" "${texte:0:24}" "$(dit Intro "C'est parti!")"
texte=$(dit Scenes "Sur cette porte entrouverte, quelqu'un a peint en grosses lettres rouges: «Entrez sans frapper!» Voilà une invitation bien aimable...")
une_fois "$scene" "${texte:0:24}" "$(dit Scenes "Vous continuez de marcher")"
texte=$(dit Scenes "Il fait noir comme dans un four. Soudain, une voix caverneuse résonne: «Retiens bien ceci: au Quiz des Cancres, il faut toujours donner la mauvaise réponse!» Puis plus rien, le silence.")
une_fois "$scene" "${texte:0:24}" "$(dit Scenes "Vous sortez de la pièce")"
texte=$(dit Fou "En gros plan sur un fond gris clair, le héros, un entonnoir sur la tête, un œil énorme et injecté de sang, la bouche pleine d'eau, crie dans une bulle: «GARGL! GLOUGLOU BLBLBL!»")
une_fois "$scene" "${texte:0:24}"
if printf '%s\n' "$avant" | grep -E "^[0-9]+ (push )?button|${titre:0:9}|${lieu%%%1*}[0-9]" >&2; then
  echo "tst_lecteur: the map was spoken between two windows of the scene" >&2
  statut=1
fi
if [ "$statut" != 0 ]; then
  parole | sed 's/^/  | /' >&2
  exit 1
fi
printf '%s\n' "$scene"
