// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <future>
#include <initializer_list>

namespace korvane {

// Renders an SVG picture at a device pixel ratio: the image has the logical
// size times the ratio, and carries the ratio, so it is drawn sharp.
QPixmap RendreSvg(const QString& fichier, QSize logique, qreal ratio);

// Renders an SVG picture over exactly so many pixels, for a screen of a device
// pixel ratio, whatever size in points that makes.
QPixmap RendreSvgEnPixels(const QString& fichier, QSize pixels, qreal ratio);

// The intrinsic size of an SVG picture, in pixels.
QSize TailleSvg(const QString& fichier);

// An icon of an SVG picture rendered at each of the square sizes, at ratio 1;
// the file is read once for all of them.
QIcon IconeSvg(const QString& fichier, std::initializer_list<int> cotes);

// A picture control: an SVG drawing shown either at its own size from the
// top-left (cut off where the control is smaller) or scaled to fill the
// control. The picture is rendered once, the first time it is painted or
// asked for, and again only if the window moves to a screen of another pixel
// ratio: a window shows up without waiting for its pictures (the introduction's
// text would load fonts before its window could map), and a picture kept
// hidden, such as the painting on the question window, costs nothing.
class Dessin : public QWidget {
    Q_OBJECT
public:
    enum class Taille { Naturelle, Etiree };

    Dessin(const QString& fichier, Taille taille, const QRect& geometrie, QWidget* parent);

    // A background colour filled behind the picture (none by default).
    void setFond(const QColor& fond);
    // A thin single-line border drawn over the edge of the control.
    void setCadre(bool cadre);

    // The picture as last rendered, rendering it if it has not been yet.
    const QPixmap& rendu() const;

    // Starts rendering the picture on a worker thread at a pixel ratio (that
    // of the screen the control will be shown on), while the player looks at
    // another window: its first paint then only draws it, waiting for the
    // worker if need be. A paint at another ratio renders it again. Nothing
    // if it is already rendered or under way.
    void RendreEnAvance(qreal ratio);

    // Gives back the rendered picture; the next paint renders it again.
    void Liberer();

signals:
    void doubleClic();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Rendre(qreal ratio) const;
    // Takes the picture rendered ahead, once the worker is done with it.
    void Recevoir() const;

    QString fichier_;
    Taille taille_;
    QColor fond_;
    bool cadre_ = false;
    mutable QPixmap rendu_;
    mutable std::future<QImage> enAvance_;
};

// Starts rendering, on worker threads, every picture of a window that shows
// when the window does (not those kept hidden until a scene shows them).
void RendreDessinsEnAvance(QWidget& fenetre);

} // namespace korvane
