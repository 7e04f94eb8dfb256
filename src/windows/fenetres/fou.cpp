// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/fenetres/fou.h"

#include "windows/bureau/langue.h"
#include "windows/dessin/apparence.h"
#include "windows/dessin/twips.h"

namespace korvane {

// Supplies a picture window with its content: a white area of 3990 by 3255 twips, a picture and
// its spoken description. FenetreImage draws the frame and handles dismissal, but leaves the
// accessible name to be set here.
Fou::Fou(QWidget* parent)
    : FenetreImage(
          parent, Twips(3990, 3255), Blanc, ":/pictures/fou.svg",
          Traduire("Fou",
                   "En gros plan sur un fond gris clair, le héros, un entonnoir sur la tête, un "
                   "œil énorme et injecté de sang, la bouche pleine d'eau, crie dans une bulle: "
                   "«GARGL! GLOUGLOU BLBLBL!»"))
{
    setObjectName("fou");
    setAccessibleName(Traduire("Fou", "Le fou"));
}

} // namespace korvane
