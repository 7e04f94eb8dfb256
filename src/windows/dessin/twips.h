// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// Every size and position of the windows is written in twips, as the original
// windows were laid out; this is the one place that turns them into pixels.

#include <QRect>
#include <QSize>

#include <cmath>

namespace korvane {

inline constexpr int TwipsParPixel = 15;

constexpr int Px(int twips)
{
    // Round half away from zero, so that -45 becomes -3 and -100 becomes -7.
    const int q = twips / TwipsParPixel, r = twips % TwipsParPixel;
    return 2 * (r < 0 ? -r : r) >= TwipsParPixel ? q + (r < 0 ? -1 : 1) : q;
}

inline QRect Twips(int gauche, int haut, int largeur, int hauteur)
{
    return {Px(gauche), Px(haut), Px(largeur), Px(hauteur)};
}

inline QSize Twips(int largeur, int hauteur) { return {Px(largeur), Px(hauteur)}; }

} // namespace korvane
