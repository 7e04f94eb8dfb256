// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "souris.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace korvane {

// Records the time of mouse presses and releases and counts the top-level windows shown, letting
// every event through to its target.
Souris& Souris::Suivre() { return VeilleurDeLApplication<Souris>(); }

bool Souris::eventFilter(QObject* objet, QEvent* evenement)
{
    switch (evenement->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        dernierInstant_ = qint64(static_cast<QMouseEvent*>(evenement)->timestamp());
        break;
    case QEvent::MouseButtonRelease:
        dernierInstant_ = qint64(static_cast<QMouseEvent*>(evenement)->timestamp());
        // If 3 windows had been shown by this release, both counts are 3; a fourth makes them
        // differ until the next release.
        montreesAuLacher_ = montrees_;
        break;
    case QEvent::Show:
        // Child widgets receive Show events too, and must not count.
        if (objet->isWidgetType() && static_cast<QWidget*>(objet)->isWindow())
            ++montrees_;
        break;
    default: break;
    }
    return false;
}

} // namespace korvane
