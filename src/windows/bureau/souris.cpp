// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/bureau/souris.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace korvane {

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
        montreesAuLacher_ = montrees_;
        break;
    case QEvent::Show:
        if (objet->isWidgetType() && static_cast<QWidget*>(objet)->isWindow()) {
            ++montrees_;
            if (static_cast<QWidget*>(objet)->isModal())
                apparitions_[objet] = dernierInstant_;
        }
        break;
    default: break;
    }
    return false;
}

bool Souris::TropTot(const QWidget& fenetre, const QMouseEvent& pression) const
{
    // Before any mouse event, or in another clock (events made up by hand),
    // nothing tells when the press began: it acts.
    const qint64 apparition = apparitions_.value(&fenetre, -1);
    const qint64 ecart = qint64(pression.timestamp()) - apparition;
    return apparition >= 0 && ecart >= 0 && ecart < QApplication::doubleClickInterval();
}

} // namespace korvane
