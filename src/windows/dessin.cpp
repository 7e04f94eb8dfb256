// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "dessin.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace korvane {

QPixmap RendreSvg(const QString& fichier, QSize logique, qreal ratio)
{
    QSvgRenderer svg(fichier);
    const QSize physique(int(std::ceil(logique.width() * ratio - 0.01)),
                         int(std::ceil(logique.height() * ratio - 0.01)));
    QImage image(physique, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        svg.render(&peintre, QRectF(0, 0, logique.width() * ratio, logique.height() * ratio));
    }
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(image));
}

QSize TailleSvg(const QString& fichier) { return QSvgRenderer(fichier).defaultSize(); }

Dessin::Dessin(const QString& fichier, Taille taille, const QRect& geometrie, QWidget* parent)
    : QWidget(parent), fichier_(fichier), taille_(taille), naturelle_(TailleSvg(fichier))
{
    setGeometry(geometrie);
    Rendre(devicePixelRatioF());
}

void Dessin::setFond(const QColor& fond)
{
    fond_ = fond;
    update();
}

void Dessin::setCadre(bool cadre)
{
    cadre_ = cadre;
    update();
}

void Dessin::Rendre(qreal ratio)
{
    const QSize logique = taille_ == Taille::Naturelle ? naturelle_ : size();
    if (!logique.isEmpty())
        rendu_ = RendreSvg(fichier_, logique, ratio);
}

void Dessin::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    const QSize voulu = taille_ == Taille::Naturelle ? naturelle_ : size();
    if (rendu_.isNull() || rendu_.devicePixelRatio() != ratio ||
        rendu_.deviceIndependentSize().toSize() != voulu)
        Rendre(ratio);

    QPainter peintre(this);
    if (fond_.isValid())
        peintre.fillRect(rect(), fond_);
    peintre.drawPixmap(0, 0, rendu_);
    if (cadre_) {
        peintre.setPen(QPen(Qt::black, 0));
        peintre.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Dessin::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit doubleClic();
}

} // namespace korvane
