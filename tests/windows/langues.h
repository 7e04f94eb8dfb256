// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// The languages the tests take as examples, chosen from those the game was
// built with, so that no test has to change when a catalogue is added.

#include "windows/bureau/langue.h"

#include <QLocale>

namespace korvane::test {

// The languages of the game other than French.
inline QStringList Traductions() { return LanguesDuJeu().mid(1); }

// A language desktops have that the game has no catalogue for.
inline QString LangueInconnue()
{
    for (const QString langue : {"de", "it", "es", "nl", "pl", "pt", "sv", "cs", "da", "fi"})
        if (!LanguesDuJeu().contains(langue))
            return langue;
    return "eo";
}

// A language with its region, as a desktop's LANG names it: en_US.
inline QString AvecRegion(const QString& langue)
{
    const QString nom = QLocale(langue).name();
    return nom.startsWith(langue + "_") ? nom : langue + "_ZZ";
}

} // namespace korvane::test
