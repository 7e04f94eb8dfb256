// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "dessin.h"

#include "apparence.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace korvane {

namespace {

// The pixels a picture of a logical size takes at a ratio, rounded up.
QSize Physique(QSize logique, qreal ratio)
{
    return QSize(int(std::ceil(logique.width() * ratio - 0.01)),
                 int(std::ceil(logique.height() * ratio - 0.01)));
}

QPixmap Rendre(QSvgRenderer& svg, QSize logique, qreal ratio)
{
    const QSize physique = Physique(logique, ratio);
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

} // namespace

QPixmap RendreSvg(const QString& fichier, QSize logique, qreal ratio)
{
    QSvgRenderer svg(fichier);
    return Rendre(svg, logique, ratio);
}

QSize TailleSvg(const QString& fichier) { return QSvgRenderer(fichier).defaultSize(); }

QIcon IconeSvg(const QString& fichier, std::initializer_list<int> cotes)
{
    QSvgRenderer svg(fichier);
    QIcon icone;
    for (int cote : cotes)
        icone.addPixmap(Rendre(svg, QSize(cote, cote), 1.0));
    return icone;
}

namespace {

// A screen reader sees a picture control as a picture, read by its name and
// description, not as an empty pane.
QAccessibleInterface* AccessibiliteDuDessin(const QString& classe, QObject* objet)
{
    if (classe == QLatin1String(Dessin::staticMetaObject.className()) && objet &&
        objet->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::Graphic);
    return nullptr;
}

} // namespace

Dessin::Dessin(const QString& fichier, Taille taille, const QRect& geometrie, QWidget* parent)
    : QWidget(parent), fichier_(fichier), taille_(taille)
{
    static const bool fabrique = (QAccessible::installFactory(AccessibiliteDuDessin), true);
    Q_UNUSED(fabrique);
    setGeometry(geometrie);
}

const QPixmap& Dessin::rendu() const
{
    if (rendu_.isNull())
        Rendre(devicePixelRatioF());
    return rendu_;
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

void Dessin::Rendre(qreal ratio) const
{
    QSvgRenderer svg(fichier_); // read once: it gives the natural size too
    const QSize logique = taille_ == Taille::Naturelle ? svg.defaultSize() : size();
    if (!logique.isEmpty())
        rendu_ = korvane::Rendre(svg, logique, ratio);
}

void Dessin::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    if (rendu_.isNull() || rendu_.devicePixelRatio() != ratio ||
        // (compared in pixels: at 1.25 a 353-pixel control takes 442 of them,
        // which are 353.6 logical pixels)
        (taille_ == Taille::Etiree && rendu_.size() != Physique(size(), ratio)))
        Rendre(ratio);

    QPainter peintre(this);
    if (fond_.isValid())
        peintre.fillRect(rect(), fond_);
    peintre.drawPixmap(0, 0, rendu_);
    if (cadre_) {
        peintre.setPen(QPen(Noir, 0));
        peintre.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // Reached by Tab, a picture shows the focus as the buttons do.
    if (hasFocus()) {
        peintre.setPen(QPen(palette().color(QPalette::WindowText), 2));
        peintre.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void Dessin::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit doubleClic();
}

} // namespace korvane
