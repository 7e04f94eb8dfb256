// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "fenetreimage.h"

#include "dessin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace korvane {

// Shows one picture at its natural size in a window that hides on a full mouse click or on Return,
// Enter, Space or Escape. The press sets presse_, the release acts on it, and hiding clears it for
// the next showing.
QColor FondDeFenetre() { return QApplication::palette().color(QPalette::Base); }

FenetreImage::FenetreImage(QWidget* parent, QSize client, const QColor& fond,
                           const QString& fichier, const QString& description)
    : Fenetre(parent, Qt::Dialog | Qt::CustomizeWindowHint, client, fond)
{
    dessin_ = new Dessin(fichier, Dessin::Taille::Naturelle,
                         QRect(QPoint(0, 0), TailleSvg(fichier)), this);
    setAccessibleName(description);
    dessin_->setAccessibleName(description);
    setFocusPolicy(Qt::StrongFocus);
}

void FenetreImage::mousePressEvent(QMouseEvent* event)
{
    presse_ = true;
    event->accept();
}

void FenetreImage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // A release whose press went to another window leaves the picture up.
    if (presse_)
        hide();
}

// presse_ is not set here, so the release that follows hides nothing either.
void FenetreImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a double-click whose first one answered the
    // question before this picture: it must not dismiss the picture unseen.
    event->accept();
}

void FenetreImage::keyPressEvent(QKeyEvent* event)
{
    // Escape is taken here, before the base class can ignore it under echapFerme_.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
        event->accept();
        // Repeats from a key held since the previous window are swallowed.
        if (!event->isAutoRepeat())
            hide();
        return;
    default:
        Fenetre::keyPressEvent(event);
    }
}

void FenetreImage::hideEvent(QHideEvent* event)
{
    // If a key hides the window while the mouse button is down, that press must not count at the
    // next showing.
    presse_ = false;
    Fenetre::hideEvent(event);
}

} // namespace korvane
