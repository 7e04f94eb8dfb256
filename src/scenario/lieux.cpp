// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "lieux.h"

#include "etat.h"

namespace korvane {

Lieu LieuDuBouton(int commande)
{
    // By caption: the places are numbered the way the map counts them.
    static constexpr Lieu lieux[] = {Porte1, Porte2,    Porte3, Porte4,    Echelle1, Porte5,
                                     Porte6, Escalier1, Porte7, Escalier2, Porte8,   Echelle2};
    return lieux[BoutonDuControle(commande).legende - 1];
}

} // namespace korvane
