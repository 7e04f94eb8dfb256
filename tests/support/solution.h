// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// The walkthrough that wins the game, as the solution window tells it: the
// map buttons in the order to play them, with the answers to give.

#include "exploration.h"

#include <deque>
#include <string>
#include <vector>

namespace korvane::test {

struct Etape {
    int legende;               // the map button, by its caption
    std::vector<int> reponses; // its scene's two-answer questions: 1 left, 2 right
};

// From a new game to "GAGNE!". The answer to that outcome question is no part
// of it: each game that plays it chooses "Quitter" or "Recommencer".
extern const std::vector<Etape> Solution;

// The answers a player of the walkthrough gives in turn, to "GAGNE!" and
// "Quitter": one for each two-answer question on the way.
class ReponsesDeLaSolution {
public:
    ReponsesDeLaSolution();
    // The answer to the next question (1 left, 2 right): a one-answer question
    // takes its only, right-hand one. 0 when none is left for a two-answer one.
    int Pour(bool deuxReponses);
    bool epuisees() const { return file_.empty(); }

private:
    std::deque<int> file_;
};

// One window a scene opened, as the player saw it.
struct Vue {
    std::string titre;              // a question's title, or a picture's name
    std::string reponse1, reponse2; // a question's answers (reponse1 empty: one answer)
    std::string choisie;            // the answer given; empty for a picture
    bool EstUneImage() const { return reponse2.empty(); }
};

// The walkthrough played from a new game with the scripted player, answering
// `fin` to "GAGNE!" (1 "Quitter", 2 "Recommencer"): one visit a step.
std::vector<Visite> JouerLaSolution(int fin);

// The questions and pictures of a visit, in order.
std::vector<Vue> Fenetres(const Visite& visite);

} // namespace korvane::test
