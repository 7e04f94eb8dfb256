// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace korvane {

// What a click brings up is drawn before the rest. A window of the game that
// has just been shown is on its way to the screen until its first frame is
// drawn, it hides, or a tenth of a second has passed; meanwhile the other
// windows' repaints wait (the map's button no longer lit under the pointer),
// and so do the parts of them the window system asks to be drawn again (the
// map uncovered by a question that hides to come back at once).
void EnRoute(QWidget& fenetre);

// The window is on screen, or hidden: if it was on its way, the others draw.
void PlusEnRoute(QWidget& fenetre);

// Whether a window's repaint waits for the window on its way, or for the
// button being released in it; if so the window draws once that one has.
bool PeintureEnAttente(QWidget& fenetre);

// A button of the window is being released: Qt repaints its released look
// before its click acts, and the click may hide the window or bring up
// another. That repaint waits until the button has emitted released(); the
// window then draws with the others, after what the click brought up.
void Lacher(QWidget& fenetre);
void FinDuLacher();

} // namespace korvane
