// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// What the title bar Qt draws round a window on Wayland where the compositor
// draws none (Weston, mutter) shows of a title, as the game works it out
// (OuQtEcritLeTitre): the client cannot read that bar's pixels.

#include "windows/bureau/plateforme.h"

#include <QString>

namespace korvane::test {

// Whether the title bar over a window of that client width shows that title
// whole; else, in `pourquoi`, where it is drawn and where the bar cuts it.
inline bool LaBarreLeMontre(const QString& titre, int largeur, QString* pourquoi = nullptr)
{
    const auto ecrit = OuQtEcritLeTitre(titre, largeur);
    if (ecrit && ecrit->Tient())
        return true;
    if (pourquoi)
        *pourquoi = ecrit ? QString("«%1» is drawn from x = %2 to %3 on the %4 bar over %5 pixels, "
                                    "which shows x = %6 to %7")
                                .arg(titre)
                                .arg(ecrit->debut)
                                .arg(ecrit->fin)
                                .arg(LaBarreDeTitre())
                                .arg(largeur)
                                .arg(ecrit->gauche)
                                .arg(ecrit->droite)
                          : QString("the game knows no title bar here");
    return false;
}

} // namespace korvane::test
