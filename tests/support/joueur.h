// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// A scripted player: the screen the engine and scenario tests install. It
// answers questions from a script and writes down, in order, what a player
// would have seen.

#include "ecran.h"

#include <array>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace korvane::test {

struct Question {
    std::string titre, texte, reponse1, reponse2;
};

// Thrown by Terminer: the program would have ended here.
struct FinDuProgramme {};

// Thrown when a two-answer question finds the script empty (or a wrong answer
// in it); `titre` names the question.
struct ScriptEpuise : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The fourteen globals, for saving and restoring a whole state; the flags in
// the order of the engine's Drapeaux.
struct Etat {
    std::int16_t reponse = 0, niveau = 0;
    std::array<std::int16_t, 12> drapeaux{};
    static Etat Lire();
    void Ecrire() const;
    auto operator<=>(const Etat&) const = default;
};

// The place of a progress flag in the engine's Drapeaux, by its name.
std::size_t IndiceDuDrapeau(const std::string& nom);

class JoueurScripte : public Ecran {
public:
    // Answers for the two-answer questions, in order; one-answer questions are
    // answered by their only button without taking from the script.
    std::deque<int> script;

    // What the player saw, one line each:
    //   "? Titre [Réponse 1|Réponse 2]"  a question ("? Titre [|Réponse]" with one answer)
    //   "Objets", "Choix", "fou", "Helico"  a picture window
    //   "tableau visible", "tableau caché"  the painting on the question window
    //   "niveau 1", "niveau 2"  the map switched to that level's buttons
    //   "+Drapeau", "-Drapeau"  a flag set or cleared since the line before
    //   "intro", "carte", "fin du programme"
    std::vector<std::string> journal;
    std::vector<Question> questions;

    // The map buttons' enabled state, Commande1 to Commande12 (index 0 unused).
    std::array<bool, 13> boutons{};
    // Every button update in the order made: (numero, actif).
    std::vector<std::pair<int, bool>> appelsBoutons;
    bool tableauVisible = false;
    int terminaisons = 0;

    // Whether Terminer throws FinDuProgramme (the real one never returns).
    bool terminerLance = true;

    JoueurScripte();
    ~JoueurScripte() override;

    // Writes down the flags changed since the last line; call after a scene.
    void Noter();

    // The level the map shows: 1 or 2 when exactly that level's buttons are
    // enabled, 0 otherwise.
    int NiveauAffiche() const;

    void MontrerIntro() override;
    void ActiverBouton(int numero, bool actif) override;
    void MontrerCarte() override;
    int MontrerQuestion(std::string_view titre, std::string_view texte, std::string_view reponse1,
                        std::string_view reponse2) override;
    void MontrerImage(Image image) override;
    void MontrerTableau(bool visible) override;
    void Terminer() override;

private:
    void Ecrire(std::string ligne);
    Etat vu_;
    int niveauVu_ = 0;
};

// Resets the fourteen globals to their values at start-up.
void RemettreAZero();

} // namespace korvane::test
