// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace korvane {

// A flag holds Faux or Vrai and nothing else.
inline constexpr std::int16_t Faux = 0;
inline constexpr std::int16_t Vrai = -1;

// The whole state of the game: fourteen integers that live for one run.
inline std::int16_t Reponse = 0;            // the last answer: 1 left button, 2 right button
inline std::int16_t Niveau = 0;             // the level whose map buttons are enabled: 1 or 2
inline std::int16_t CarteMagnetique = Faux; // the card from the dragon's cave
inline std::int16_t Vitamines = Faux;       // the agility vitamins from the infirmary
inline std::int16_t RegleQuiz = Faux;       // the voice behind door 1 told the quiz rule
inline std::int16_t SphinxVisite = Faux;    // the sphinx's room was entered
inline std::int16_t DragonDerange = Faux;   // the dragon was approached once
inline std::int16_t Propulseur = Faux;      // the coffee-maker turned propulsor
inline std::int16_t Cle = Faux;             // the key from behind the painting
inline std::int16_t EntrepotVisite = Faux;  // the warehouse was entered, hook taken
inline std::int16_t Corde = Faux;           // the rope from door 7
inline std::int16_t PontTraverse = Faux;    // the bridge was crossed and fell
inline std::int16_t Sonnette = Faux;        // the shopkeeper's electric doorbell
inline std::int16_t Tablettes = Faux;       // the witch's strength tablets

// The twelve progress flags by name, in the order declared above: a new game
// clears them all.
struct DrapeauNomme {
    const char* nom;
    std::int16_t* variable;
};
inline constexpr std::array<DrapeauNomme, 12> Drapeaux = {{
    {"CarteMagnetique", &CarteMagnetique},
    {"Vitamines", &Vitamines},
    {"RegleQuiz", &RegleQuiz},
    {"SphinxVisite", &SphinxVisite},
    {"DragonDerange", &DragonDerange},
    {"Propulseur", &Propulseur},
    {"Cle", &Cle},
    {"EntrepotVisite", &EntrepotVisite},
    {"Corde", &Corde},
    {"PontTraverse", &PontTraverse},
    {"Sonnette", &Sonnette},
    {"Tablettes", &Tablettes},
}};

// A map button: the control named Commande<commande>, its caption and the
// level whose places it leads to.
struct BoutonDeCarte {
    int commande;
    int legende;
    int niveau;
};
// The twelve map buttons in the order the level procedures set them. Above
// level one the captions run against the control names: "12" is Commande6
// and "6" is Commande12.
inline constexpr BoutonDeCarte BoutonsDeCarte[] = {{1, 1, 1}, {2, 2, 1},  {3, 3, 1},  {4, 4, 1},
                                                   {5, 5, 1}, {6, 12, 2}, {7, 11, 2}, {8, 10, 2},
                                                   {9, 9, 2}, {10, 8, 2}, {11, 7, 2}, {12, 6, 2}};

// The map button named Commande<commande>, or the one with this caption
// (1 to 12 both).
const BoutonDeCarte& BoutonDuControle(int commande);
const BoutonDeCarte& BoutonDeLaLegende(int legende);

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
