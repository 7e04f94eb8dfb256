// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/bureau/pointeur.h"

#include "windows/bureau/plateforme.h"
#include "windows/dessin/dessin.h"

#include <QPixmap>

namespace korvane {

QCursor FlecheVersLeHaut(qreal ratio)
{
    const bool wayland = SurWayland();
    // The desktop's pointer size: XCURSOR_SIZE, in pixels for X and in points
    // for Wayland; 24 points where it is not set.
    const int taille = qEnvironmentVariableIntValue("XCURSOR_SIZE");
    const int cote = taille <= 0 ? 24 : wayland ? taille : qRound(taille / ratio);
    const QPixmap fleche = RendreSvg(":/pictures/fleche.svg", QSize(cote, cote), ratio);
    // Its tip, at (12, 2) of 24 × 24; X takes the hot spot in pixels, Wayland in points.
    const QPointF pointe = QPointF(12, 2) * (cote / 24.0) * (wayland ? 1.0 : ratio);
    return QCursor(fleche, qRound(pointe.x()), qRound(pointe.y()));
}

} // namespace korvane
