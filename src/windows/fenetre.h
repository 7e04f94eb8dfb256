// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include "bureau.h"
#include "dessin.h"
#include "enavance.h"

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

    // Whether the window has been loaded.
    bool Chargee() const { return chargee_; }

    // Does ahead of time what the first showing would otherwise do between
    // a click and the window on screen: creates the native window, applies
    // the style, lays the window out, and starts rendering its pictures on
    // worker threads. It stays hidden, and unloaded if it was.
    void Preparer()
    {
        // On X11 the native window is made where loading would put it now:
        // loaded at its first use on the same screen, it does not move then,
        // and the X server has no move to report between the click and the
        // window drawn (Qt answers each such report by asking the server four
        // times where the window and its frame are, waiting each time). A
        // Wayland compositor places the windows itself.
        if (!chargee_ && SurServeurX())
            Centrer(*this);
        // create(), not winId(): winId() would make every other child of the
        // parent window a native window of its own.
        this->create();
        this->ensurePolished();
        if (QLayout* disposition = this->layout())
            disposition->activate();
        EnvoyerDeplacementsEnAttente(*this);
        // A window built ahead has its pixels made too; one loaded already
        // is about to show, and makes them at its first paint, once mapped.
        if (chargee_)
            RendreDessinsEnAvance(*this);
        else
            PreparerDessin(*this);
    }

    // A window shown is on its way to the screen until its first frame:
    // the others draw after it.
    void setVisible(bool visible) override
    {
        const bool montree = visible && !this->isVisible();
        CacheeApresSonImage<Base>::setVisible(visible);
        if (montree)
            EnRoute(*this);
        else if (!visible)
            PlusEnRoute(*this);
    }

protected:
    bool event(QEvent* event) override
    {
        // (a repaint that waits is asked for again once it may be drawn)
        if (event->type() == QEvent::UpdateRequest && PeintureEnAttente(*this))
            return true;
        return CacheeApresSonImage<Base>::event(event);
    }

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
