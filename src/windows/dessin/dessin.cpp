// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/dessin/dessin.h"

#include "windows/dessin/apparence.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <system_error>

namespace korvane {

namespace {

// The pixels a picture of a logical size takes at a ratio, rounded up.
QSize Physique(QSize logique, qreal ratio)
{
    return QSize(int(std::ceil(logique.width() * ratio - 0.01)),
                 int(std::ceil(logique.height() * ratio - 0.01)));
}

QImage RendreImage(QSvgRenderer& svg, QSize logique, qreal ratio)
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
    return image;
}

QPixmap Rendre(QSvgRenderer& svg, QSize logique, qreal ratio)
{
    return QPixmap::fromImage(RendreImage(svg, logique, ratio));
}

// A picture at its own size, or at `etiree`'s when that is valid; the file is
// read once, as it gives the natural size too. Any thread may call it.
QImage RendreFichier(const QString& fichier, QSize etiree, qreal ratio)
{
    QSvgRenderer svg(fichier);
    const QSize logique = etiree.isValid() ? etiree : svg.defaultSize();
    return logique.isEmpty() ? QImage() : RendreImage(svg, logique, ratio);
}

} // namespace

QPixmap RendreSvg(const QString& fichier, QSize logique, qreal ratio)
{
    QSvgRenderer svg(fichier);
    return Rendre(svg, logique, ratio);
}

QPixmap RendreSvgEnPixels(const QString& fichier, QSize pixels, qreal ratio)
{
    QSvgRenderer svg(fichier);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        svg.render(&peintre, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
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
    Recevoir();
    if (rendu_.isNull())
        Rendre(devicePixelRatioF());
    return rendu_;
}

void Dessin::RendreEnAvance(qreal ratio)
{
    if (!rendu_.isNull() || enAvance_.valid())
        return;
    try {
        enAvance_ = std::async(std::launch::async, RendreFichier, fichier_,
                               taille_ == Taille::Etiree ? size() : QSize(), ratio);
    } catch (const std::system_error&) {
        // No thread to be had (too many of them, or too little memory): the
        // picture is rendered at its first paint, on the main thread.
    }
}

void Dessin::Liberer()
{
    Recevoir();
    rendu_ = QPixmap();
}

void RendreDessinsEnAvance(QWidget& fenetre)
{
    for (Dessin* dessin : fenetre.findChildren<Dessin*>())
        if (dessin->isVisibleTo(&fenetre))
            dessin->RendreEnAvance(dessin->devicePixelRatioF());
}

void Dessin::Recevoir() const
{
    if (enAvance_.valid())
        rendu_ = QPixmap::fromImage(enAvance_.get());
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
    rendu_ = QPixmap::fromImage(
        RendreFichier(fichier_, taille_ == Taille::Etiree ? size() : QSize(), ratio));
}

void Dessin::paintEvent(QPaintEvent*)
{
    Recevoir();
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
