// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "fou.h"

#include "twips.h"

namespace korvane {

Fou::Fou(QWidget* parent)
    : FenetreImage(parent, Twips(3990, 3255), QColor(255, 255, 255), ":/pictures/fou.svg",
                   "Le héros, un entonnoir sur la tête et un œil énorme, pousse un gargouillis de fou.")
{
    setObjectName("fou");
}

} // namespace korvane
