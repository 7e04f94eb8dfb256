// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCursor>

namespace korvane {

// The pointer over the map buttons: an upward arrow of the game's own at the
// size of the desktop's pointer, drawn for a screen of that pixel ratio. Qt's
// Qt::UpArrowCursor asks the cursor theme for "up_arrow", which Adwaita
// (GNOME's, Debian's default) does not have, and falls back on a small bitmap
// of its own, 16 pixels high at any scale.
QCursor FlecheVersLeHaut(qreal ratio);

} // namespace korvane
