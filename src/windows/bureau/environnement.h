// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace korvane {

// Makes the process's environment one the toolkit can start in, before the
// application is created: nothing outside the game may hang it or crash it.
//
// - A scale variable (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI)
//   with a value the toolkit cannot draw at is removed, with one line on
//   standard error: the game then takes the desktop's own scale.
// - A session bus that accepts the connection but does not answer would hold
//   the first window back for ever (the screen reader's bridge waits for it):
//   it is set aside, with one line on standard error.
//   With no session bus at all, none is launched: the game would leave a bus
//   daemon running behind it, and a screen reader always brings its own bus.
void PreparerEnvironnement();

// What PreparerEnvironnement checks, for the tests.

// The French line that says why a scale variable is set aside; empty when
// its value is one the game starts at.
std::string RefusDEchelle(const std::string& variable, const std::string& valeur);

enum class Bus {
    Repond,  // a bus answered
    Muet,    // a bus took the connection and has said nothing
    Absent,  // nothing listens at any of its addresses
    Inconnu, // an address of a kind the game cannot try: left to the toolkit
};

// Tries a D-Bus address list (a;b;...) as the bus library would, in order:
// the first address that takes the connection decides. Waits at most
// delaiMs for a bus's first answer.
Bus EssayerBus(const std::string& adresses, int delaiMs);

} // namespace korvane
