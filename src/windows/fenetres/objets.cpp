// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/fenetres/objets.h"

#include "windows/bureau/langue.h"
#include "windows/dessin/apparence.h"
#include "windows/dessin/twips.h"

namespace korvane {

// Supplies a picture window with its content: an area of 8835 by 2925 twips in the FondDeFenetre()
// colour, a picture and its spoken description. The accessible name, set after the base is built,
// tells a screen reader what happened, while the description tells what is drawn. FenetreImage
// does the drawing and the dismissal.
Objets::Objets(QWidget* parent)
    : FenetreImage(
          parent, Twips(8835, 2925), FondDeFenetre(), ":/pictures/objets.svg",
          Traduire("Objets",
                   "Sur un fond gris pâle, le héros en casquette rouge, épuisé et en sueur, est "
                   "affalé près d'un énorme sac bourré d'objets: un écran d'ordinateur qui "
                   "sourit, une scie, un marteau, un parapluie, un livre, une théière, une clé à "
                   "molette. Par terre traînent une carte magnétique, un tournevis, un flacon de "
                   "pilules et une clé. Il soupire: «À force de ramasser tous ces objets, je "
                   "vais craquer!»"))
{
    setObjectName("Objets");
    setAccessibleName(Traduire("Objets", "Vous avez trouvé un objet"));
}

} // namespace korvane
