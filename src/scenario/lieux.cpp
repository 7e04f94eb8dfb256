// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "lieux.h"

namespace korvane {

Lieu LieuDuBouton(int numero)
{
    static constexpr Lieu lieux[] = {Porte1, Porte2,    Porte3, Porte4,    Echelle1, Echelle2,
                                     Porte8, Escalier2, Porte7, Escalier1, Porte6,   Porte5};
    return numero >= 1 && numero <= 12 ? lieux[numero - 1] : nullptr;
}

int LegendeDuBouton(int numero) { return numero <= 5 ? numero : 18 - numero; }

} // namespace korvane
