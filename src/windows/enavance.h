// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// Drawing a window ahead of its first showing, while the player reads
// another; giving back what a window shown once keeps to be drawn again; and
// drawing first, after a click, the window the click brings up.

class QWidget;

namespace korvane {

// Readies a window built ahead, hidden, for its first paint: the pixels it
// is drawn into, its pictures rendered on worker threads.
void PreparerDessin(QWidget& fenetre);

// Paints a window built ahead once, off screen, all but its pictures: the
// style's drawings of its controls and the glyphs of their captions are
// cached for its first paint on screen.
void PeindreEnAvance(QWidget& fenetre);

// Touches every pixel a window built ahead is drawn into, so that the system
// gives them to the program ahead of its first paint, not during it. That
// costs their memory while the window is not yet shown: the map's and the
// question window's are touched only once a button that brings them up is
// pressed.
void ToucherPixels(QWidget& fenetre);

// Gives back what a hidden window holds only to be drawn again: the pixels
// it was drawn into, its pictures' renderings. Its next showing, if it has
// one, makes them anew.
void LibererDessin(QWidget& fenetre);

// What a click brings up is drawn before the rest. A window of the game that
// has just been shown is on its way to the screen until its first frame is
// drawn, it hides, or a tenth of a second has passed; meanwhile the other
// windows' repaints wait (the map's button no longer lit under the pointer),
// and so do the parts of them the window system asks to be drawn again (the
// map uncovered by a question that hides to come back at once).
void EnRoute(QWidget& fenetre);

// The window is hidden: if it was on its way, the others draw.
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
