// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// Makes the process's environment one the toolkit can start in, before the
// application is created: nothing outside the game may hang it or crash it.
//
// - A scale variable (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI)
//   with a value the toolkit cannot draw at (0, a negative one, nan, 1e9: it
//   hangs or crashes) is removed, with one line on standard error: the game
//   then takes the desktop's own scale. Players set these by hand in a
//   profile, and Plasma's display settings write QT_SCREEN_SCALE_FACTORS.
// - A session bus that takes the connection and never answers (its daemon
//   stopped or hung) would hold the first window back for ever, the screen
//   reader's bridge waiting for it: it is set aside, with one line.
//   With no session bus at all (a bare X session started by startx, ssh -X),
//   none is launched: the bus library would leave a daemon running behind
//   the game, and a screen reader always brings its own bus.
// - So is an accessibility bus (the screen reader's) whose daemon hung after
//   its launcher announced it, wherever the toolkit would find it:
//   AT_SPI_BUS_ADDRESS, the launcher on the session bus (org.a11y.Bus), the X
//   screen's root window. The game then starts without the screen reader's
//   bridge, with one line.
struct EcranX;
void PreparerEnvironnement(const EcranX* ecran);

// A text the player or the desktop gave, cut to a length a message can show
// (40 characters).
std::string Abreger(std::string_view texte);

// What the start-up reads of an X screen before the toolkit opens it.
struct Visuel {
    unsigned id = 0;
    int profondeur = 0;
    int classe = 0; // as X numbers them: 4 is TrueColor
};
struct EcranX {
    bool ouvert = false;          // the server answered
    std::string busAccessibilite; // the address on its root window (AT_SPI_BUS)
    Visuel racine;                // the root window's visual
    std::vector<Visuel> visuels;  // every visual of the screen
};
// The X screen of a display name ("" for DISPLAY's), read as the toolkit would.
EcranX LireEcranX(const std::string& affichage);

// The visual the game asks the toolkit for on an X screen: 0 when the root
// window's will do (the toolkit draws at 15 bits per pixel and more), else a
// 24-bit TrueColor one; -1 when the screen has none the toolkit can draw on.
long VisuelAChoisir(const EcranX& ecran);

} // namespace korvane
