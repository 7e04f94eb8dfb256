// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "choix.h"

#include "twips.h"

namespace korvane {

Choix::Choix(QWidget* parent)
    : FenetreImage(parent, Twips(10200, 3600), FondDeFenetre(), ":/pictures/choix.svg",
                   "Le héros se demande s'il a vraiment le choix devant un couloir de pièges : vous changez de niveau.")
{
    setObjectName("Choix");
}

} // namespace korvane
