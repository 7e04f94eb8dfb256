// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/bureau/souris.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace korvane {

Souris& Souris::Suivre() { return VeilleurDeLApplication<Souris>(); }

// Watches without swallowing: every path ends in false, so each event still reaches its target.
bool Souris::eventFilter(QObject* objet, QEvent* evenement)
{
    switch (evenement->type()) {
    case QEvent::MouseMove:
        // Qt hands a mouse event to the native window before the widgets in it; keeping to the
        // window counts each move or press once.
        if (objet->isWindowType() && pression_.instant >= 0) {
            const QPointF ecart =
                static_cast<QMouseEvent*>(evenement)->globalPosition() - pression_.ou;
            const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
            // Too far on either axis is enough. With the button cleared, the next press matches
            // nothing, even if the pointer comes back.
            if (qAbs(ecart.x()) > distance || qAbs(ecart.y()) > distance)
                pression_.bouton = Qt::NoButton;
        }
        break;
    case QEvent::MouseButtonPress:
        if (objet->isWindowType())
            Appairer(*static_cast<QMouseEvent*>(evenement), objet);
        [[fallthrough]];
    case QEvent::MouseButtonDblClick:
        dernierInstant_ = qint64(static_cast<QMouseEvent*>(evenement)->timestamp());
        break;
    case QEvent::MouseButtonRelease:
        dernierInstant_ = qint64(static_cast<QMouseEvent*>(evenement)->timestamp());
        montreesAuLacher_ = montrees_;
        break;
    case QEvent::Show:
        if (objet->isWidgetType() && static_cast<QWidget*>(objet)->isWindow()) {
            ++montrees_;
            // Keeps the time of the last mouse event, not of the showing, so that TropTot compares
            // times of one clock. Showing the window again overwrites it.
            if (static_cast<QWidget*>(objet)->isModal())
                apparitions_[objet] = dernierInstant_;
        }
        break;
    default: break;
    }
    return false;
}

void Souris::Appairer(const QMouseEvent& pression, const QObject* fenetre)
{
    const qint64 instant = qint64(pression.timestamp());
    const qint64 ecart = instant - pression_.instant;
    // A press that ended a pair cannot begin another: with a 400 ms interval, presses at 1000,
    // 1200 and 1400 pair the second with the first, and the third stands alone.
    const bool appariee = !pression_.appariee && pression_.instant >= 0 &&
                          pression.button() == pression_.bouton && ecart >= 0 &&
                          ecart < QApplication::doubleClickInterval();
    // Must come before pression_ is overwritten, as it needs the previous press's window.
    secondeDAilleurs_ = appariee && fenetre != pression_.fenetre;
    pression_ = {instant, pression.button(), pression.globalPosition(), fenetre, appariee};
}

bool Souris::SecondeDAilleurs(const QMouseEvent& pression) const
{
    // The timestamp ties the answer to the latest press recorded, not an older one.
    return secondeDAilleurs_ && qint64(pression.timestamp()) == pression_.instant;
}

bool Souris::TropTot(const QWidget& fenetre, const QMouseEvent& pression) const
{
    // Before any mouse event, or in another clock (events made up by hand),
    // nothing tells when the press began: it acts.
    const qint64 apparition = apparitions_.value(&fenetre, -1);
    const qint64 ecart = qint64(pression.timestamp()) - apparition;
    // With a 400 ms interval and a last release at 5000, a press at 5300 is too early; one at 5400
    // acts.
    return apparition >= 0 && ecart >= 0 && ecart < QApplication::doubleClickInterval();
}

} // namespace korvane
