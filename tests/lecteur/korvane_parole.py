# SPDX-FileCopyrightText: 2026 The KORVANE developers
# SPDX-License-Identifier: MIT
#
# The test's own speech synthesizer for Orca: it makes no sound and opens no
# sound device nor speech server; each utterance Orca hands it is written as
# one line to the file named by KORVANE_PAROLE, as it comes. Orca imports it
# from its settings folder when orca-customizations.py names it as the
# speech server factory.
#
# Orca 43 (Debian 12) calls its speech servers' methods in camelCase, Orca 48
# (Debian 13) and 51 (testing) the same methods in snake_case, Orca 51 with a
# character's capitalisation style besides: the server answers to all.

import os

from orca import speechserver

_journal = open(os.environ["KORVANE_PAROLE"], "a", buffering=1, encoding="utf-8")


def _ecrire(texte):
    texte = " ".join(str(texte or "").split())
    if texte:
        _journal.write(texte + "\n")


def _nom_de_touche(event):
    # Orca 48's key events name themselves; Orca 43's carry their name.
    nom = getattr(event, "get_key_name", None)
    return nom() if callable(nom) else getattr(event, "event_string", "")


class SpeechServer(speechserver.SpeechServer):
    _seul = None

    @staticmethod
    def get_factory_name():
        return "KORVANE"

    getFactoryName = get_factory_name

    @staticmethod
    def get_speech_servers():
        return [SpeechServer.get_speech_server()]

    getSpeechServers = get_speech_servers

    @staticmethod
    def get_speech_server(info=None):
        if SpeechServer._seul is None:
            SpeechServer._seul = SpeechServer()
        return SpeechServer._seul

    getSpeechServer = get_speech_server

    @staticmethod
    def shutdown_active_servers():
        pass

    shutdownActiveServers = shutdown_active_servers

    def get_info(self):
        return ["KORVANE", "korvane"]

    getInfo = get_info

    def get_voice_families(self):
        return []

    getVoiceFamilies = get_voice_families

    def speak(self, text=None, acss=None, interrupt=True):
        _ecrire(text)

    def speak_character(self, character, acss=None, cap_style=None):
        _ecrire(character)

    speakCharacter = speak_character

    def speak_key_event(self, event, acss=None):
        _ecrire(_nom_de_touche(event))

    speakKeyEvent = speak_key_event

    def say_all(self, utterance_iterator, progress_callback):
        for contexte, _ in utterance_iterator:
            _ecrire(contexte.utterance)
            progress_callback(contexte, speechserver.SayAllContext.COMPLETED)

    sayAll = say_all
