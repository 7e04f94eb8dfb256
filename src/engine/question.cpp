// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "question.h"

#include "ecran.h"
#include "etat.h"

namespace korvane {

void PoserQuestion(std::string_view titre, std::string_view texte, std::string_view reponse1,
                   std::string_view reponse2)
{
    // The one place that writes the answer.
    Reponse = static_cast<std::int16_t>(ecran().MontrerQuestion(titre, texte, reponse1, reponse2));
}

void QuestionDeFin(std::string_view titre, std::string_view texte)
{
    PoserQuestion(titre, texte, "Quitter", "Recommencer");
    if (Reponse == 1)
        FinDuJeu();
    else
        NouvellePartie();
}

} // namespace korvane
