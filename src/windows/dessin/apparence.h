// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// The look of the game's windows: their colours, the fonts of their texts and
// the letters those texts are written with.

#include <QColor>
#include <QFont>
#include <QPalette>

namespace korvane {

// The background of the dialog-like windows: the question, the introduction,
// the information and the walkthrough.
inline const QColor CyanClair{192, 255, 255}; // &H00FFFFC0
// The band that crosses those windows behind their row of buttons.
inline const QColor BleuBande{0, 0, 255}; // &H00FF0000
// Behind the painting of the question window, and the face of the picture
// windows' frame.
inline const QColor GrisClair{192, 192, 192}; // &H00C0C0C0
// Behind the picture of the madman, and the light line of the picture
// windows' frame.
inline const QColor Blanc{255, 255, 255}; // &H00FFFFFF
// The lines of the picture windows' frame and the thin border of a picture.
inline const QColor Noir{0, 0, 0};            // &H00000000
inline const QColor GrisFonce{128, 128, 128}; // &H00808080

// Which colours are the game's and which the desktop's, decided here once.
//
// The game's own, under any desktop theme: the backgrounds of its windows
// (the light cyan of the dialog-like windows, the blue band, the grey frame
// of the picture windows, the white behind the madman) and the text written
// straight on them, the paragraphs and the labels, in black. They are the
// game's look; and the light text of a dark or high-contrast theme could not
// be read on the light cyan.
//
// The desktop's: what its style draws, which its theme, light, dark or
// high-contrast, makes readable together: the buttons (face, caption, greyed
// look; the focus frame takes the caption's colour), the menus, the restart
// box, the title bars; these follow the desktop when it changes its colours.
// And the window colour behind the pictures that do not cover their window,
// as it is when the window is made (FondDeFenetre).
//
// The palette of a control of the game's colours: its background and its
// text the game's, every other colour left to the desktop's.
QPalette PaletteDuJeu(const QColor& fond);

// Puts the desktop's style on the application, with the game's marks: the
// focused button wears a thick frame in its caption's colour, in every
// window and the restart box alike: round its edge where the caption is
// darker than the face, inside the face where it is lighter.
void PoserLeStyleDuJeu();

// The system's window background colour, behind the pictures that do not
// cover their window.
QColor FondDeFenetre();

// The paragraph's font: "MS Serif" 13.5 points, or the closest serif installed.
QFont PoliceDesQuestions();

// The font of the information and solution labels: a small sans serif, as
// the labels of the time had by default.
QFont PoliceDesEtiquettes();

// A text as a label shows it, its hyphenated words (bric-à-brac, peut-être)
// never broken at their hyphens at the end of a line: an invisible word
// joiner follows each hyphen between two letters. The label's accessible
// name keeps the text itself, for a screen reader.
QString SansCoupureAuxTraits(const QString& texte);

// Every letter and sign the game's texts are written with in a language (its
// code, as in langue.h), as the build gathered them from its catalogues;
// French's for a language the game was built without.
QString LettresDuJeu(const QString& langue);

// Draws every letter of the game in that language in a font, off screen, at
// a pixel ratio and at each of the fractions of a pixel that text is placed
// at: the glyphs are then cached, and a text's first paint does not wait for
// them to be drawn.
void DessinerLettres(const QString& langue, const QFont& police, qreal ratio);

} // namespace korvane
