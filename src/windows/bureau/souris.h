// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QPointF>

class QEvent;
class QMouseEvent;
class QWidget;

namespace korvane {

// A watcher of the whole application's events (a QObject whose
// eventFilter() sees them all), made and installed at the first call, and
// kept by the application until it ends.
template <class Veilleur> Veilleur& VeilleurDeLApplication()
{
    static Veilleur* veilleur = [] {
        auto* v = new Veilleur;
        v->setParent(qApp);
        qApp->installEventFilter(v);
        return v;
    }();
    return *veilleur;
}

// What the click guards know of the mouse and the windows, watched over the
// whole application from the first window or button built.
class Souris : public QObject {
public:
    // Starts watching, the first time only.
    static Souris& Suivre();

    // The timestamp of the latest mouse press or release, -1 before the first.
    qint64 dernierInstant() const { return dernierInstant_; }

    // Whether a mouse press on a modal window (a question, a picture) began
    // before the window had been on screen for the desktop's double-click
    // interval: measured from the latest press or release before it came up,
    // in the clock of the mouse's own events, so that a burst of clicks queued
    // behind the one that brought the window up does not answer it unseen.
    bool TropTot(const QWidget& fenetre, const QMouseEvent& pression) const;

    // Whether a window came up since the latest release of a mouse button:
    // a press that Qt pairs with it into a double-click comes after the
    // player saw that window come and go, not in the same gesture.
    bool fenetreDepuisLeDernierLacher() const { return montrees_ != montreesAuLacher_; }

    // Whether this press is the second of a double-click whose first press
    // went to another window (one it closed, or the one it brought up). Qt
    // up to 6.8 pairs two presses by their time, button and place alone, and
    // gives the second as a double-click; Qt 6.11 pairs presses on one
    // window only (QGuiApplicationPrivate::processMouseEvent), and gives this
    // one as a press of its own: the game pairs them itself, as 6.8 does.
    bool SecondeDAilleurs(const QMouseEvent& pression) const;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // Each press as the window system gives it (to the window, before any
    // widget has it), paired with the one before as Qt 6.8 pairs them.
    void Appairer(const QMouseEvent& pression, const QObject* fenetre);

    qint64 dernierInstant_ = -1;
    // The latest press given to a window, and whether it ended a pair; a move
    // beyond the double-click distance from it leaves nothing to pair with.
    struct Pression {
        qint64 instant = -1;
        Qt::MouseButton bouton = Qt::NoButton;
        QPointF ou;
        const QObject* fenetre = nullptr;
        bool appariee = false;
    } pression_;
    bool secondeDAilleurs_ = false;
    int montrees_ = 0;         // windows shown so far
    int montreesAuLacher_ = 0; // ...when a mouse button was last released
    QHash<const QObject*, qint64>
        apparitions_; // dernierInstant() when each modal window last showed
};

} // namespace korvane
