// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// What window managers and compositors do to the game's windows, and how the
// windows answer: a maximising undone, a window destroyed by another client
// brought back, a hiding that waits for the compositor.

#include <QWidget>

namespace korvane {

// Whether the windows are on an X server, where the game places them itself.
bool SurServeurX();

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

// Watches for another X client destroying one of the game's windows under it
// (xdotool windowclose): the window comes back where it was, with a native
// window of its own, and a modal one goes on waiting for its answer; a menu
// just closes. Installs itself once.
void RamenerLesFenetresDetruites();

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

} // namespace korvane
