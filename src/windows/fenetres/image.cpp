// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/fenetres/image.h"

#include "windows/dessin/apparence.h"
#include "windows/dessin/dessin.h"

#include "windows/bureau/langue.h"
#include "windows/bureau/souris.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace korvane {

// The window system draws no frame round a window without a title bar: the
// picture windows draw their own dialog frame round the picture's area.
// Frameless, not only without a title: on Wayland Qt would otherwise draw a
// title bar of its own, with its three buttons.
constexpr int Cadre = 4;

FenetreImage::FenetreImage(QWidget* parent, QSize client, const QColor& fond,
                           const QString& fichier, const QString& description)
    : Dialogue(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::FramelessWindowHint)
{
    Habiller(client + QSize(2 * Cadre, 2 * Cadre), GrisClair);
    zone_ = new QWidget(this);
    zone_->setObjectName("zone");
    zone_->setGeometry(QRect(QPoint(Cadre, Cadre), client));
    zone_->setAutoFillBackground(true);
    zone_->setPalette(PaletteDuJeu(fond));
    auto* dessin =
        new Dessin(fichier, Dessin::Taille::Naturelle, QRect(QPoint(0, 0), client), zone_);
    dessin->setObjectName("dessin");
    // Each kind of picture window gives itself a name; what its picture
    // shows is read out after it when the window opens.
    TexteLu(description);
    dessin->setAccessibleName(Traduire("FenetreImage", "Dessin"));
    dessin->setAccessibleDescription(description);
    setFocusPolicy(Qt::StrongFocus);
}

void FenetreImage::paintEvent(QPaintEvent*)
{
    // A double border: a dark outer line, a light line, the grey face, a dark
    // inner line against the picture's area. Each is a band one point wide,
    // filled over the one outside it rather than stroked: at a scale such as
    // 1.25 a stroked line is one pixel wide where its point takes one or two,
    // and the face showed through beside it.
    QPainter peintre(this);
    peintre.fillRect(rect(), Noir);
    peintre.fillRect(rect().adjusted(1, 1, -1, -1), Blanc);
    peintre.fillRect(rect().adjusted(2, 2, -2, -2), palette().color(QPalette::Window));
    peintre.fillRect(zone_->geometry().adjusted(-1, -1, 1, 1), GrisFonce);
}

void FenetreImage::mousePressEvent(QMouseEvent* event)
{
    // Nor does a picture take a click that began before it could be seen.
    presse_ = !Souris::Suivre().TropTot(*this, *event);
    event->accept();
}

void FenetreImage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (presse_)
        Finir(0);
}

void FenetreImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a double-click whose first one answered the
    // question before this picture: it must not dismiss the picture unseen.
    event->accept();
}

namespace {

bool Renvoie(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape: return true;
    default: return false;
    }
}

} // namespace

void FenetreImage::keyPressEvent(QKeyEvent* event)
{
    // The picture goes as the key is let go, as a button acts (a screen
    // reader looks at the window a key was pressed in as it hears the press),
    // and only if it was pressed while the picture was up.
    if (!Renvoie(*event)) {
        Dialogue::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        touche_ = event->key();
}

void FenetreImage::keyReleaseEvent(QKeyEvent* event)
{
    if (!Renvoie(*event)) {
        Dialogue::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat() && event->key() == touche_) {
        touche_ = 0;
        Finir(0);
    }
}

void FenetreImage::hideEvent(QHideEvent* event)
{
    presse_ = false;
    touche_ = 0;
    Dialogue::hideEvent(event);
}

} // namespace korvane
