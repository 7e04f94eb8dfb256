// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// Drawing a window ahead of its first showing, while the player reads
// another, and giving back what a window shown once keeps to be drawn again.

class QWidget;

namespace korvane {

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

} // namespace korvane
