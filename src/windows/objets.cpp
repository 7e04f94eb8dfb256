// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "objets.h"

#include "twips.h"

namespace korvane {

Objets::Objets(QWidget* parent)
    : FenetreImage(parent, Twips(8835, 2925), FondDeFenetre(), ":/pictures/objets.svg",
                   "Le héros, épuisé, est allongé près d'un énorme sac plein d'objets : vous avez trouvé quelque chose.")
{
    setObjectName("Objets");
}

} // namespace korvane
