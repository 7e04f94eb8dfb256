// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// Which desktop the windows are on, asked in one place; what window managers
// and compositors do to the game's windows, and how the windows answer: a
// maximising undone, a window destroyed by another client brought back, a
// hiding that waits for the compositor.

#include <QEvent>
#include <QWidget>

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

// Keeps a window of fixed size at its size, whatever the window system does to
// it: a window manager's maximising or full screen is undone as it comes
// (openbox puts such a window full screen by moving it to the corner of the
// screen without its frame), and so is a resize by another client where no
// window manager enforces the size. On X11 the window then goes back where it
// was. Called with each of the window's events.
void GarderLaTaille(QWidget& fenetre, const QEvent& evenement);

// Where a shown window's client area really is: where it comes back at its
// next showing. Where a window manager frames it, the X server is asked (Qt's
// own idea may lag: a window built ahead can still be where it was made, and
// once the window is hidden, mutter, when it does not attach dialogs to their
// window, reports the frame's place instead of the client's); elsewhere,
// where the game put it.
QPoint PositionReelle(const QWidget& fenetre);

// Puts a window the game hid back at `place` (its client area) as it is about
// to be shown again, on X11. A window manager lets go of a hidden window in
// its own time: it marks it withdrawn (its WM_STATE) and hands it back to the
// root window, mutter where its frame's top-left corner was, a title bar
// higher. Shown again before that, as the question is for the next question
// of a scene, the window is taken up again from there, a title bar higher;
// shown after, it is taken up where it then is. So the window waits, as X's
// conventions between clients and window managers (the ICCCM) ask, until the
// window manager has let go of it, a second at most (mutter takes a
// hundredth, a few tenths at worst; the game waits meanwhile), and is then put
// back at its place before it is shown (a move the window manager makes, and
// the window waits for it too). Elsewhere, and for a window no window
// manager has framed, it does nothing and asks the server nothing. Returns
// where the window is then to be in Qt's geometry: `place`, less what the
// window manager adds to it (RectifierSaPlace).
QPoint ReprendreSaPlace(QWidget& fenetre, QPoint place);

// Once a window put back at `place` (ReprendreSaPlace), or first shown where
// it is, is on screen, on X11: where the window manager has its client area
// elsewhere, it is moved there (the place GarderLaTaille brings it back to),
// and what the window manager added is taken off where ReprendreSaPlace puts
// it from then on. A window manager may take the place a window asks for as
// its frame's, whatever the window's gravity says (i3 puts its floating
// windows' frames there, the client area a border and a title bar lower): it
// comes back exactly where it was all the same, at once from its next showing
// (i3 takes the place Qt gives the window manager with the window, not the
// window's own).
void RectifierSaPlace(QWidget& fenetre, QPoint place);

// Where a window's frame, title bar included, goes to be seen whole: where it
// is, if it is wholly on the monitors (across two of them too); else, part of
// it on none (another client moved it off, a monitor went, the screen
// shrank), wholly on the monitor the least move takes it to (a frame larger
// than the monitor with its top-left corner there). On X11 only: a Wayland
// compositor places the windows itself.
QPoint SurLesEcrans(const QRect& cadre);

// Under Wayland, where Qt draws the title bars itself (Weston, mutter), it
// centres the title and cuts it, with no ellipsis, where the title bar's
// buttons begin: its "bradient" decoration (Qt 6.4 to 6.11, the same bar in
// 6.4.2's and 6.8.2's sources) and its "adwaita" one (from Qt 6.8, which takes
// it under GNOME), neither of which elides (6.11.2's draw their titles
// through QStaticText alone, as 6.8.2's do). The game tells them apart by the
// first window's frame margins, and the adwaita bar's buttons and bold title
// by GNOME's settings portal, as Qt reads them; under a bar it does not know,
// or none (X11, KWin, which draws its own), titles are left whole.
// TitreDeLaBarre gives the title that Qt then shows whole: the title itself,
// or its beginning and an ellipsis, as desktops elide titles. The window's
// own title, which a screen reader reads, stays whole. Called when the title
// changes and when the window is on screen; elsewhere it does nothing.
void AjusterLaBarreDeTitre(QWidget& fenetre);
QString TitreDeLaBarre(const QString& titre, int largeur);
// The narrowest client area whose title bar shows the title whole there.
int LargeurPourLeTitre(const QString& titre);
// The decoration that draws the title bars, once a window has shown it:
// "bradient", "adwaita", or empty.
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
// callback twice when the window hides as the compositor answers it: 6.4.2
// and before (mended in 6.4.3).
bool HideEnCourseAvecLeCompositeur(const QVersionNumber& qt);

// Under Wayland, waits until the compositor has taken the last frame drawn
// into a shown window, and keeps the window from drawing another: it may then
// be hidden. Qt 6.4.2's Wayland client frees a window's pending frame
// callback when the window hides, and its event thread frees it too when the
// compositor's answer comes: the two at once free it twice and abort the game
// (mended in Qt 6.4.3, but Debian 12 has 6.4.2). Waits one frame at most, or
// half a second from a compositor that holds frames back; the player's input
// waits meanwhile. Returns whether it waited, in which case the caller enables
// the window's updates again once it is hidden. Elsewhere, and with a Qt that
// has no such fault, it does nothing.
bool AttendreSaDerniereImage(QWidget& fenetre);

// Brings a window the player must answer back in front of the others, with
// the keyboard: shown normal again if minimised (out of sight in any way, on
// X11: asked for as a task bar asks for it), raised and activated. On
// Wayland, where a client hears nothing of the compositor minimising its
// window and cannot raise it, the window is mapped anew.
void RamenerDevant(QWidget& fenetre);

// Watches the desktop for the whole application, once (needs it):
// - X11, another client destroying one of the game's windows (xdotool
//   windowclose) or unmapping it (not as a window manager minimising it): the
//   window is sent EvenementRamener, which the game's windows take to come
//   back where they were with a new native window, a modal one still waiting;
//   a menu just closes. The game's own hidings are told apart by the X
//   server's numbering of its requests, never by a delay.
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
