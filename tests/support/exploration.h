// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// Plays the places with the scripted player: one visit with given answers, or
// the whole game, every place with every answer from every reachable state.

#include "joueur.h"
#include "lieux.h"

#include <string>
#include <vector>

namespace korvane::test {

// A state between two scenes: Niveau and the twelve flags. Reponse is not part
// of it and is always 0 here.
Etat EtatAvec(int niveau, const std::vector<std::string>& drapeaux);

// The names of the flags that are true, in declaration order.
std::vector<std::string> DrapeauxVrais(const Etat& etat);

// The level stored in a state.
int NiveauDe(const Etat& etat);

// One click on a map button and the scene that followed.
struct Visite {
    Etat depart;                         // the state the scene started from
    int bouton = 0;                      // Commande<bouton>
    std::vector<int> reponses;           // the answers to its two-answer questions
    std::vector<std::string> journal;    // what the player saw, flag changes included
    std::vector<Question> questions;     // the questions asked, in order
    bool finDuProgramme = false;         // "Quitter": the program ended
    std::string epuise;                  // the question the answers ran out at, if they did
    Etat arrivee;                        // the state afterwards (Reponse set to 0)
    int niveauAffiche = 0;               // the level the map shows afterwards
    bool tableauVisible = false;         // the painting still on view afterwards
    std::size_t reponsesInutilisees = 0; // answers left in the script

    // The last question asked, or nullptr.
    const Question* Derniere() const;
    // Whether a question with this title was asked.
    bool APose(const std::string& titre) const;
};

// Plays the place behind Commande<bouton> from `depart` (with the map showing
// its level), answering the two-answer questions with `reponses`; where they
// run out the scene stops and `epuise` names the question. The end of the
// program is noted and the scene goes on, so that nothing after it goes
// unseen. The globals keep what the scene left.
Visite Jouer(const Etat& depart, int bouton, const std::vector<int>& reponses);

// The same with the place itself (the visit's bouton is then 0).
Visite Jouer(const Etat& depart, Lieu lieu, const std::vector<int>& reponses);

// The buttons a player can click in a state: Commande1..5 on level one,
// Commande6..12 on level two.
std::vector<int> BoutonsActifs(const Etat& etat);

// The whole game, breadth-first from a new game.
struct Exploration {
    Etat nouvellePartie;             // the state of a new game
    std::vector<Etat> etats;         // every reachable state, the new game first
    std::vector<Visite> visites;     // every button from every state with every answer
    std::vector<Question> questions; // every distinct question, in the order first met

    // How many steps of visits it takes to reach each state, same order as etats.
    std::vector<int> profondeurs;
};

Exploration Explorer();

} // namespace korvane::test
