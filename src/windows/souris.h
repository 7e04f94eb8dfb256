// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QObject>

class QEvent;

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

} // namespace korvane
