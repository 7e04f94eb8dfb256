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

// A watcher of the whole application's events (its eventFilter() sees them
// all), made and installed at the first call, kept by the application.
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

// What the click guards know of the mouse and the windows, from the first
// window or button built.
class Souris : public QObject {
public:
    // Starts watching, the first time only.
    static Souris& Suivre();

    // The timestamp of the latest mouse press or release, -1 before the first.
    qint64 dernierInstant() const { return dernierInstant_; }

    // Whether a press on a modal window (a question, a picture) came within
    // the desktop's double-click interval of the latest press or release
    // before the window came up, in the mouse's own clock: the third click of
    // a triple-click does not answer it unseen.
    bool TropTot(const QWidget& fenetre, const QMouseEvent& pression) const;

    // Whether a window came up since the latest release: a press Qt pairs
    // with it into a double-click is then a click of its own.
    bool fenetreDepuisLeDernierLacher() const { return montrees_ != montreesAuLacher_; }

    // Whether this press is the second of a double-click whose first went to
    // another window: Qt 6.11 pairs presses on one window only, and gives it
    // as a press of its own; the game pairs them as Qt 6.8 does.
    bool SecondeDAilleurs(const QMouseEvent& pression) const;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // Each press as the window gets it, paired with the one before as Qt 6.8 does.
    void Appairer(const QMouseEvent& pression, const QObject* fenetre);

    qint64 dernierInstant_ = -1;
    // The latest press given to a window, and whether it ended a pair (a
    // move beyond the double-click distance leaves nothing to pair with).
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
