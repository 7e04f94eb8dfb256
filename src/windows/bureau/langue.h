// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// The player's language. The game is written in French; every other language
// it plays in is the pair of catalogues it was built with for it
// (translations/korvane_CODE.ts for the windows' texts, scenes_CODE.ts for the
// scenes'), in which each text is looked up by its French words. A text a
// catalogue lacks is shown in French.

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

namespace korvane {

// A language, by the code of its catalogues: "en", "pt_BR"...
using Langue = QString;
// French, the language the game is written in: it has no catalogue.
inline const Langue Francais = QStringLiteral("fr");

// The languages the game plays in: French, then those it has catalogues for,
// by their codes.
QStringList LanguesDuJeu();

// The language a desktop's list of languages asks for, as Qt reads it from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG: the first of the list the game plays
// in (French among them), French when there is none (C and POSIX included).
Langue LangueDesLangues(const QStringList& langues);
// The same, for this desktop.
Langue LangueDuBureau();

// The language of the game a name on the command line means: its code, with a
// region or a script of its own or not, in any case ("en", "en_GB", "EN",
// "pt-BR" for a game in pt_BR or in pt); nothing for a language the game does
// not play in.
std::optional<Langue> LangueNommee(const QString& nom);

// Plays the game in that language from now on: its texts and the pictures'
// words. Can be called before the application exists (the command line's
// messages). French loads no catalogue.
void InstallerLangue(const Langue& langue);
Langue LangueDuJeu();

// A text of the game in the player's language: the French itself, or its
// translation from the catalogue, found under the window or part it belongs to
// (its context, "Carte", "Scenes"...); the French when the catalogue has none.
QString Traduire(const char* contexte, const char* francais);
QString Traduire(const char* contexte, std::string_view francais);

// The name of a language of the game in the player's language, as its
// catalogues give it ("anglais", "English"; the language's own name where the
// player's catalogue cannot know it); with its article, for a French player,
// where French puts one ("l'anglais").
QString NomDeLangue(const Langue& langue, bool avecArticle = false);

} // namespace korvane
