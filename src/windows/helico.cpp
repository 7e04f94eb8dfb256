// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "helico.h"

#include "twips.h"

namespace korvane {

Helico::Helico(QWidget* parent)
    : FenetreImage(parent, Twips(9330, 3660), FondDeFenetre(), ":/pictures/helico.svg",
                   "Sur le toit, le héros lance son grappin vers l'hélicoptère qui s'envole.")
{
    setObjectName("Helico");
}

} // namespace korvane
