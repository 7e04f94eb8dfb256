// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QEvent>
#include <QLayout>

class QMouseEvent;

namespace korvane {

// Centres a window's client area on the primary screen, as it is now; a
// window larger than the screen has its top-left corner, and its title bar,
// on the screen.
void Centrer(QWidget& fenetre);

// Sends a hidden window and its controls the move and resize events that Qt
// would otherwise send them at the window's first showing, between a click
// and the window on screen (the menu bar lays out its titles then).
void EnvoyerDeplacementsEnAttente(QWidget& fenetre);

// Undoes, as it comes, a window manager's maximising or full screen of a window
// whose size is fixed: openbox puts such a window full screen by moving it to
// the corner of the screen without its frame. Called on each change of the
// window's state.
void GarderLaTaille(QWidget& fenetre);

// Keeps a window of fixed size at its size on Wayland. There Qt's own title
// bar offers a maximise button on every window, whatever the window asks, and
// a compositor that maximises a window of fixed size ends the program for not
// taking the size it was given (Weston does). Called when the window is shown.
void GarderSaTailleSurWayland(QWidget& fenetre);

// Under Wayland, waits until the compositor has taken the last frame drawn
// into a shown window, and keeps the window from drawing another: it may then
// be hidden. Qt 6.4.2's Wayland client frees a window's pending frame
// callback when the window hides, and its event thread frees it too when the
// compositor's answer comes: the two at once free it twice and abort the game
// (mended in Qt 6.4.3, but Debian 12 has 6.4.2). Waits one frame at most, or
// half a second from a compositor that holds frames back; the player's input
// waits meanwhile. Returns whether it waited, in which case the caller enables
// the window's updates again once it is hidden. Elsewhere it does nothing.
bool AttendreSaDerniereImage(QWidget& fenetre);

// What the click guards know of the mouse and the windows, watched over the
// whole application from the first window or button built.
class Souris : public QObject {
public:
    // Starts watching, the first time only.
    static Souris& Suivre();

    // The timestamp of the latest mouse press or release, -1 before the first.
    qint64 dernierInstant() const { return dernierInstant_; }

    // Whether a window came up since the latest release of a mouse button:
    // a press that Qt pairs with it into a double-click comes after the
    // player saw that window come and go, not in the same gesture.
    bool fenetreDepuisLeDernierLacher() const { return montrees_ != montreesAuLacher_; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    qint64 dernierInstant_ = -1;
    int montrees_ = 0;         // windows shown so far
    int montreesAuLacher_ = 0; // ...when a mouse button was last released
};

// Watches for another X client destroying one of the game's windows under it
// (xdotool windowclose): the window comes back where it was, with a native
// window of its own, and a modal one goes on waiting for its answer; a menu
// just closes. Installs itself once.
void RamenerLesFenetresDetruites();

// Readies a window built ahead, hidden, for its first paint: the pixels it
// is drawn into, its pictures rendered on worker threads.
void PreparerDessin(QWidget& fenetre);

// Paints a window built ahead once, off screen, all but its pictures: the
// style's drawings of its controls and the glyphs of their captions are
// cached for its first paint on screen.
void PeindreEnAvance(QWidget& fenetre);

// Touches every pixel a window built ahead is drawn into, so that the system
// gives them to the program ahead of its first paint, not during it. That
// costs their memory while the window is not yet shown: the question window,
// built behind the map, is left out for that reason.
void ToucherPixels(QWidget& fenetre);

// Gives back what a hidden window holds only to be drawn again: the pixels
// it was drawn into, its pictures' renderings. Its next showing, if it has
// one, makes them anew.
void LibererDessin(QWidget& fenetre);

// A window that hides as Qt hides it, but once its last frame is on screen
// (AttendreSaDerniereImage).
template <class Base> class CacheeApresSonImage : public Base {
public:
    using Base::Base;

    void setVisible(bool visible) override
    {
        if (visible || !this->isVisible()) {
            Base::setVisible(visible);
            return;
        }
        if (enCache_)
            return; // on its way
        enCache_ = true;
        const bool attendu = AttendreSaDerniereImage(*this);
        Base::setVisible(false);
        if (attendu)
            this->setUpdatesEnabled(true);
        enCache_ = false;
    }

private:
    bool enCache_ = false; // hiding, its last frame awaited
};

// What every window shares, the map (a QMainWindow) and the dialogs alike: it
// is loaded once, at its first use, and then only shown and hidden, never
// destroyed, so that a later showing puts it back where the player left it;
// and it keeps its size, whatever the window manager asks (GarderLaTaille).
template <class Base> class Chargement : public CacheeApresSonImage<Base> {
public:
    using CacheeApresSonImage<Base>::CacheeApresSonImage;

    // Loads the window, the first time only: centres it on the screen. Its
    // first showing or the first reference to it loads it; building it ahead
    // of time, in idle time, does not.
    void Charger()
    {
        if (chargee_)
            return;
        chargee_ = true;
        Centrer(*this); // the screen as it is now, not when the window was built
    }

    // Does ahead of time what the first showing would otherwise do between
    // a click and the window on screen: creates the native window, applies
    // the style, lays the window out, and starts rendering its pictures on
    // worker threads. It stays hidden and unloaded.
    void Preparer()
    {
        // create(), not winId(): winId() would make every other child of the
        // parent window a native window of its own.
        this->create();
        this->ensurePolished();
        if (QLayout* disposition = this->layout())
            disposition->activate();
        EnvoyerDeplacementsEnAttente(*this);
        PreparerDessin(*this);
    }

protected:
    void changeEvent(QEvent* event) override
    {
        CacheeApresSonImage<Base>::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange)
            GarderLaTaille(*this);
    }

private:
    bool chargee_ = false;
};

// What every window but the map shares besides: a fixed client size and a
// background colour.
class Fenetre : public Chargement<QDialog> {
    Q_OBJECT
public:
    // Loads the window if need be and shows it modally: returns once it has
    // hidden itself, with the number it ended its showing with (Finir()), or 0.
    // Meanwhile the other windows take no input.
    int MontrerModal();

    // Whether a mouse press began before the window had been on screen for
    // the desktop's double-click interval: measured from the latest press or
    // release before it came up, in the clock of the mouse's own events, so
    // that a burst of clicks queued behind the one that brought the window up
    // does not answer it unseen.
    bool TropTot(const QMouseEvent& pression) const;

    // Its native window is gone: hides the window and lets it go, so that
    // the next showing makes a new one; a modal showing under way shows it
    // again at once and goes on waiting.
    void Ramener();

protected:
    Fenetre(QWidget* parent, Qt::WindowFlags drapeaux, QSize client, const QColor& fond);

    // Ends the modal showing with a number, as done() would, but only hides
    // the window: done() closes it, and closing a window destroys its native
    // window, which its next showing would have to make again between a click
    // and the window on screen.
    void Finir(int numero);

    // The blue band that crosses the window behind its row of buttons.
    void Bande(const QRect& rectangle);

    // Whether Escape hides the window; the dialog-like windows ignore it.
    bool echapFerme_ = false;

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    qint64 apparition_ = -1; // Souris::dernierInstant() when it was last shown
    bool aRamener_ = false;  // hidden by Ramener() during its modal showing
};

} // namespace korvane
