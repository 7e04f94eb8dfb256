// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/bureau/pointeur.h"

#include "windows/bureau/plateforme.h"
#include "windows/dessin/dessin.h"

#include <QGuiApplication>
#include <QPixmap>

#include <cmath>

#include <dlfcn.h>

namespace korvane {

namespace {

// The size, in pixels, of the desktop's arrow on X11, as the Xcursor library
// picks it (XCURSOR_SIZE, Xcursor.size, Xft.dpi, the screen) and the cursor
// theme has it (its nearest size); 0 without the library.
int TailleDuPointeurX()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return 0;
    // (Loaded as Qt loads it, by name, and kept: Qt keeps it too.)
    static void* const xcursor = dlopen("libXcursor.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcursor)
        return 0;
    // The first fields of the library's XcursorImage.
    struct Image {
        unsigned int version, taille, largeur, hauteur;
    };
    using Theme = const char* (*)(void*);
    using TailleParDefaut = int (*)(void*);
    using Charger = Image* (*)(const char*, const char*, int);
    using Liberer = void (*)(Image*);
    const auto theme = reinterpret_cast<Theme>(dlsym(xcursor, "XcursorGetTheme"));
    const auto tailleParDefaut =
        reinterpret_cast<TailleParDefaut>(dlsym(xcursor, "XcursorGetDefaultSize"));
    const auto charger = reinterpret_cast<Charger>(dlsym(xcursor, "XcursorLibraryLoadImage"));
    const auto liberer = reinterpret_cast<Liberer>(dlsym(xcursor, "XcursorImageDestroy"));
    if (!theme || !tailleParDefaut || !charger || !liberer)
        return 0;
    const int voulue = tailleParDefaut(x11->display());
    Image* fleche = charger("left_ptr", theme(x11->display()), voulue);
    if (!fleche)
        return voulue; // no theme: the library draws its own at that size
    const int taille = int(fleche->hauteur);
    liberer(fleche);
    return taille;
}

} // namespace

QCursor FlecheVersLeHaut(qreal ratio)
{
    const bool wayland = SurWayland();
    // Its side in pixels. Wayland: XCURSOR_SIZE points, 24 where it is not
    // set, as Qt's Wayland client sizes the pointer. X11: the desktop's
    // arrow's pixels as they are (32 at 1.25, not 33 through points).
    int points = 24;
    if (const int taille = qEnvironmentVariableIntValue("XCURSOR_SIZE"); wayland && taille > 0)
        points = taille;
    int pixels = int(std::ceil(points * ratio - 0.01));
    if (const int taille = wayland ? 0 : TailleDuPointeurX(); taille > 0)
        pixels = taille;
    const QPixmap fleche = RendreSvgEnPixels(":/pictures/fleche.svg", QSize(pixels, pixels), ratio);
    // Its tip, at (12, 2) of 24 × 24; X takes the hot spot in pixels, Wayland in points.
    const QPointF pointe = QPointF(12, 2) * ((wayland ? points : pixels) / 24.0);
    return QCursor(fleche, qRound(pointe.x()), qRound(pointe.y()));
}

} // namespace korvane
