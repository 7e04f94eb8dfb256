// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace korvane {

// Asks a question and waits for the answer, which is then in Reponse (1 left,
// 2 right). An empty reponse1 asks a one-answer question.
void PoserQuestion(std::string_view titre, std::string_view texte, std::string_view reponse1,
                   std::string_view reponse2);

// The question that ends a game ("PERDU!" or "GAGNE!"): "Quitter" ends the
// program, "Recommencer" starts a new game. The calling scene must return
// right after it.
void QuestionDeFin(std::string_view titre, std::string_view texte);

} // namespace korvane
