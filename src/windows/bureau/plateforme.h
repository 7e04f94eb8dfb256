// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// Which desktop the windows are on, and what the game does about what window
// managers and compositors do to its windows. Each answer names the desktops
// that make it necessary; elsewhere it does nothing.

#include <QEvent>
#include <QWidget>

#include <functional>
#include <optional>

class QVersionNumber;

namespace korvane {

enum class Plateforme {
    X11,     // an X server, through Qt's xcb platform: the game places its windows itself
    Wayland, // a Wayland compositor (Qt's wayland or wayland-egl), which places every window
    Autre,   // anything else: offscreen (the headless tests)
};

// The platform the application's windows are on. Needs the application.
Plateforme LaPlateforme();
inline bool SurX11() { return LaPlateforme() == Plateforme::X11; }
inline bool SurWayland() { return LaPlateforme() == Plateforme::Wayland; }

// Keeps a window of fixed size at its size, called with each of its events: a
// maximising or full screen (openbox, i3, IceWM, Fluxbox, KWin; Qt's own title
// bar on Wayland, where Weston ends a program that then takes another size) is
// undone, and on X11 the window goes back where it was; a resize by another
// client where no window manager keeps the size is undone too.
void GarderLaTaille(QWidget& fenetre, const QEvent& evenement);

// Where a shown window's client area really is, where it comes back: asked of
// the X server where a window manager frames it (Qt may still have a window
// built ahead where it was made; mutter reports a hidden window's frame).
QPoint PositionReelle(const QWidget& fenetre);

// Before a hidden window is shown again at `place` (its client area), on X11
// under a window manager: waits, a second at most, until the window manager
// has let go of it (mutter, taking it up too soon, puts it a title bar
// higher), and puts it there. Returns where it is to be in Qt's geometry:
// `place` less what the window manager adds (RectifierSaPlace).
QPoint ReprendreSaPlace(QWidget& fenetre, QPoint place);

// Once a window shown at `place` is on screen, on X11: if the window manager
// put the client area elsewhere (i3 puts a floating window's frame where the
// window asks to be), moves it to `place`, and takes the difference off where
// ReprendreSaPlace asks from then on. A window first shown (no `place`) is
// left where the window manager puts it (KWin may still be moving it there).
// Where it stands is then followed for a moment (Fluxbox moves it a pixel
// just after, telling Qt nothing).
void RectifierSaPlace(QWidget& fenetre, std::optional<QPoint> place);

// Where a window's client area at `client` goes for its frame to be seen
// whole, on X11: there, if the frame is wholly on the monitors; else wholly on
// the monitor the least move takes it to (another client moved it off, a
// monitor went, the screen shrank).
QPoint SurLesEcrans(const QWidget& fenetre, QPoint client);

// The title bars Qt draws itself on Wayland (Weston, mutter): its "bradient"
// bar (Qt 6.4 to 6.11) and its "adwaita" one (from Qt 6.8, under GNOME) cut a
// long title with no ellipsis. AjusterLaBarreDeTitre gives the bar the title
// shortened with "…" to fit (the window's own title, which a screen reader
// reads, stays whole); called when the title changes and when the window is
// on screen. Elsewhere (X11, KWin, an unknown bar) titles are left whole.
void AjusterLaBarreDeTitre(QWidget& fenetre);
// The narrowest client area whose title bar shows the title whole there; 0
// where no such bar is known.
int LargeurPourLeTitre(const QString& titre);
// The bar, once a window has shown it: "bradient", "adwaita", or empty.
QString LaBarreDeTitre();

// Where Qt's title bar draws a title over a window `largeur` pixels wide (x
// from the left edge of its surface): `longueur` pixels of it, from `debut` at
// the earliest to `fin` at the latest, whichever way Qt centres it; and the
// room between `gauche` and `droite` that the bar shows of it. Nothing where
// the game knows of no such bar.
struct TitreSurLaBarre {
    qreal debut = 0, fin = 0, longueur = 0;
    int gauche = 0, droite = 0;
    bool Tient() const { return debut >= gauche && fin <= droite; }
};
std::optional<TitreSurLaBarre> OuQtEcritLeTitre(const QString& titre, int largeur);

// Whether Qt's Wayland client of that version frees a window's pending frame
// callback twice when the window hides as the compositor answers it, and
// aborts: 6.4.2, Debian 12's, and before (mended in 6.4.3).
bool HideEnCourseAvecLeCompositeur(const QVersionNumber& qt);

// Hides a window by `cacher`: under Wayland with such a Qt, once the
// compositor has answered its last frame (one frame, half a second at most,
// the player's input waiting), the window drawing no other meanwhile.
void CacherApresSaDerniereImage(QWidget& fenetre, const std::function<void()>& cacher);

// Brings a window the player must answer back in front, with the keyboard:
// normal again if minimised, raised, activated. On X11 a window the window
// manager hid (IceWM's task bar, i3's scratchpad) is mapped again and asked
// for as a task bar asks; on Wayland, where the compositor minimises without
// telling (KWin), a window still not active a moment later is mapped anew.
void RamenerDevant(QWidget& fenetre);

// Watches the desktop for the whole application, once (needs it):
// - X11, another client destroying one of the game's windows (xdotool
//   windowclose) or unmapping it (xdotool windowunmap): the window is sent
//   EvenementRamener, which the game's windows take to come back where they
//   were with a new native window, a modal one still waiting; a menu just
//   closes. The game's own hidings are told apart by the X server's numbering
//   of its requests, never by a delay.
// - X11, the keyboard handed to a window a modal window blocks, the modal
//   window out of sight (minimised from IceWM's task bar, in i3's or sway's
//   scratchpad): the modal window is brought back in front (RamenerDevant),
//   or made anew where the window manager will not show it (sway on
//   Xwayland); keys typed on the window under it go nowhere meanwhile.
// - X11, Qt taking a hidden window for the active one (a FocusIn or its own
//   _NET_ACTIVE_WINDOW heard late, on openbox, mutter and KWin): Qt is told
//   which window has the X server's keyboard, or that the hidden one has not.
// - X11, a monitor that changes or goes: every window on screen is moved
//   where it is seen whole (SurLesEcrans).
// - Wayland, Qt before 6.5 asking the compositor to activate the focus window
//   at each focus change (QTBUG-111377), which sway answers by marking the map
//   urgent: taken back, the game asking for activation itself (RamenerDevant).
void SuivreLeBureau();
extern const QEvent::Type EvenementRamener;

} // namespace korvane
