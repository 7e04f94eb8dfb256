// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/fenetres/helico.h"

#include "windows/bureau/langue.h"
#include "windows/dessin/apparence.h"
#include "windows/dessin/twips.h"

namespace korvane {

// Supplies a picture window with its content: an area of 9330 by 3660 twips in the FondDeFenetre()
// colour, a picture and its spoken description. Mouse, keyboard and frame are left to
// FenetreImage, so only the names remain to be set here.
Helico::Helico(QWidget* parent)
    : FenetreImage(
          parent, Twips(9330, 3660), FondDeFenetre(), ":/pictures/helico.svg",
          Traduire("Helico",
                   "La nuit, sur un toit au-dessus de la ville, le héros en casquette rouge lance "
                   "son grappin vers un hélicoptère bleu qui s'envole et crie: «Eh! "
                   "Attendez-moi! Il s'envole!» L'hélicoptère, l'air fâché, grogne: «J'en ai "
                   "assez d'attendre, moi!»"))
{
    setObjectName("Helico");
    setAccessibleName(Traduire("Helico", "L'évasion"));
}

} // namespace korvane
