# SPDX-FileCopyrightText: 2026 The KORVANE developers
# SPDX-License-Identifier: MIT
#
# The test's own speech synthesizer for Orca: it makes no sound and opens no
# sound device nor speech server; each utterance Orca hands it is written as
# one line to the file named by KORVANE_PAROLE, as it comes. Orca imports it
# from its settings folder when orca-customizations.py names it as the
# speech server factory.

import os

from orca import speechserver

_journal = open(os.environ["KORVANE_PAROLE"], "a", buffering=1, encoding="utf-8")


def _ecrire(texte):
    texte = " ".join(str(texte or "").split())
    if texte:
        _journal.write(texte + "\n")


class SpeechServer(speechserver.SpeechServer):
    _seul = None

    @staticmethod
    def getFactoryName():
        return "KORVANE"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._seul is None:
            SpeechServer._seul = SpeechServer()
        return SpeechServer._seul

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["KORVANE", "korvane"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        _ecrire(text)

    def speakCharacter(self, character, acss=None):
        _ecrire(character)

    def speakKeyEvent(self, event, acss=None):
        _ecrire(getattr(event, "event_string", ""))

    def sayAll(self, utteranceIterator, progressCallback):
        for contexte, _ in utteranceIterator:
            _ecrire(contexte.utterance)
            progressCallback(contexte, speechserver.SayAllContext.COMPLETED)
