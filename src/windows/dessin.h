// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace korvane {

// Renders an SVG picture at a device pixel ratio: the image has the logical
// size times the ratio, and carries the ratio, so it is drawn sharp.
QPixmap RendreSvg(const QString& fichier, QSize logique, qreal ratio);

// The intrinsic size of an SVG picture, in pixels.
QSize TailleSvg(const QString& fichier);

// A picture control: an SVG drawing shown either at its own size from the
// top-left (cut off where the control is smaller) or scaled to fill the
// control. The picture is rendered when the control is created, and again
// only if the window moves to a screen of another pixel ratio.
class Dessin : public QWidget {
    Q_OBJECT
public:
    enum class Taille { Naturelle, Etiree };

    Dessin(const QString& fichier, Taille taille, const QRect& geometrie, QWidget* parent);

    // A background colour filled behind the picture (none by default).
    void setFond(const QColor& fond);
    // A thin single-line border drawn over the edge of the control.
    void setCadre(bool cadre);

    // The picture as last rendered.
    const QPixmap& rendu() const { return rendu_; }

signals:
    void doubleClic();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Rendre(qreal ratio);

    QString fichier_;
    Taille taille_;
    QSize naturelle_;
    QColor fond_;
    bool cadre_ = false;
    QPixmap rendu_;
};

} // namespace korvane
