// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/dessin/enavance.h"

#include "windows/dessin/dessin.h"

#include <QAbstractButton>
#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace korvane {

void ToucherPixels(QWidget& fenetre)
{
    QBackingStore* pixels = fenetre.backingStore();
    const QRect tout(QPoint(), fenetre.size());
    pixels->resize(tout.size());
    pixels->beginPaint(tout);
    QPainter(pixels->paintDevice()).fillRect(tout, fenetre.palette().window());
    pixels->endPaint();
}

void LibererDessin(QWidget& fenetre)
{
    // (a window's next paint makes its pixels the window's size again)
    if (QBackingStore* pixels = fenetre.backingStore())
        pixels->resize(QSize(1, 1));
    for (Dessin* dessin : fenetre.findChildren<Dessin*>())
        dessin->Liberer();
}

namespace {

void PeindreControles(const QWidget& fenetre, const QWidget& parent, QPainter& peintre)
{
    // Each control alone, its children after it, the pictures left out: a
    // picture is drawn by its worker thread. (The controls as they are now:
    // drawing one may lay it out, and its style give the parent a child.)
    QList<QPointer<QWidget>> controles;
    for (QObject* enfant : parent.children())
        if (auto* controle = qobject_cast<QWidget*>(enfant))
            controles << controle;
    for (QWidget* controle : controles) {
        if (!controle || controle->isWindow() || !controle->isVisibleTo(&fenetre))
            continue;
        if (!qobject_cast<Dessin*>(controle))
            controle->render(&peintre, controle->mapTo(&fenetre, QPoint()), QRegion(),
                             QWidget::DrawWindowBackground);
        // A button under the pointer too: the question that opens where its
        // answer was clicked has its button there.
        if (qobject_cast<QAbstractButton*>(controle) && !controle->underMouse()) {
            controle->setAttribute(Qt::WA_UnderMouse);
            controle->render(&peintre, controle->mapTo(&fenetre, QPoint()));
            controle->setAttribute(Qt::WA_UnderMouse, false);
        }
        PeindreControles(fenetre, *controle, peintre);
    }
}

} // namespace

void PeindreEnAvance(QWidget& fenetre)
{
    const qreal ratio = fenetre.devicePixelRatioF();
    QImage image(fenetre.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter peintre(&image);
    PeindreControles(fenetre, fenetre, peintre);
}

} // namespace korvane
