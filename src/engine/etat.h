// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace korvane {

// A flag holds Faux or Vrai and nothing else.
inline constexpr std::int16_t Faux = 0;
inline constexpr std::int16_t Vrai = -1;

// The whole state of the game: fourteen integers that live for one run.
extern std::int16_t Reponse;         // the last answer: 1 left button, 2 right button
extern std::int16_t Niveau;          // the level whose map buttons are enabled: 1 or 2
extern std::int16_t CarteMagnetique; // the card from the dragon's cave
extern std::int16_t Vitamines;       // the agility vitamins from the infirmary
extern std::int16_t RegleQuiz;       // the voice behind door 1 told the quiz rule
extern std::int16_t SphinxVisite;    // the sphinx's room was entered
extern std::int16_t DragonDerange;   // the dragon was approached once
extern std::int16_t Propulseur;      // the coffee-maker turned propulsor
extern std::int16_t Cle;             // the key from behind the painting
extern std::int16_t EntrepotVisite;  // the warehouse was entered, hook taken
extern std::int16_t Corde;           // the rope from door 7
extern std::int16_t PontTraverse;    // the bridge was crossed and fell
extern std::int16_t Sonnette;        // the shopkeeper's electric doorbell
extern std::int16_t Tablettes;       // the witch's strength tablets

// Start-up: the introduction, the first new game, then the map. Needs an
// installed screen; returns with the map shown, the event loop not yet run.
void Main();

// A new game: level one, every flag false, the map brought up to date.
// Leaves Reponse, the windows and the painting as they are.
void NouvellePartie();

// Enables the buttons of Niveau's level and greys the other's; any other
// value of Niveau changes nothing.
void AfficherNiveau();

// One level's buttons, one after the other in a fixed order.
void MontrerNiveau1();
void CacherNiveau1();
void MontrerNiveau2();
void CacherNiveau2();

// Ends the program at once: nothing after it runs, nothing is saved.
void FinDuJeu();

} // namespace korvane
