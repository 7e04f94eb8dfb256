// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// The player's language. The game is written in French, and every text of it,
// the scenes' included, is looked up in the English catalogue by its French
// words when the player plays in English.

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

namespace korvane {

enum class Langue { Francais, Anglais };

// The language a desktop's list of languages asks for, as Qt reads it from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG: English when it names English
// before French, French in every other case (C and POSIX included).
Langue LangueDesLangues(const QStringList& langues);
// The same, for this desktop.
Langue LangueDuBureau();

// The language named on the command line: "fr" or "en" (a region or a case
// of its own is allowed: "en_GB", "FR"); nothing for any other word.
std::optional<Langue> LangueNommee(const QString& nom);

// Plays the game in that language from now on: its texts and the pictures'
// words. Can be called before the application exists (the command line's
// messages).
void InstallerLangue(Langue langue);
Langue LangueDuJeu();

// A text of the game in the player's language: the French itself, or its
// English from the catalogue, found under the window or part it belongs to
// (its context, "Carte", "Scenes"...).
QString Traduire(const char* contexte, const char* francais);
QString Traduire(const char* contexte, std::string_view francais);

} // namespace korvane
