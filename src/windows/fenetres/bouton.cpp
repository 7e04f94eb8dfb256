// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/fenetres/bouton.h"

#include "windows/bureau/langue.h"
#include "windows/bureau/souris.h"
#include "windows/dessin/apparence.h"
#include "windows/fenetres/ordre.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace korvane {

Bouton::Bouton(const QString& legende, QWidget* parent) : QPushButton(legende, parent)
{
    // Neither a default nor a cancel button: Enter presses the focused one only.
    setAutoDefault(false);
    Souris::Suivre();
    connect(this, &QAbstractButton::released, this, [] { FinDuLacher(); });
}

namespace {

// The narrower forms of the desktop's font a caption may be drawn in.
constexpr int Etroites[] = {QFont::SemiCondensed, QFont::Condensed};

} // namespace

void Bouton::setLegende(const QString& legende)
{
    setText(legende);
    QFont police = QApplication::font(this);
    const qreal place = width() - 2 * style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
    const auto tient = [&] { return QFontMetricsF(police).horizontalAdvance(legende) <= place; };
    for (int etroit : Etroites) {
        if (tient())
            break;
        police.setStretch(etroit);
    }
    while (!tient() && police.pointSizeF() > 6.5)
        police.setPointSizeF(police.pointSizeF() - 0.5);
    setFont(police);
}

void Bouton::ChercherPolices() const
{
    const QString lettres = LettresDuJeu(LangueDuJeu());
    QFont police = QApplication::font(this);
    DessinerLettres(LangueDuJeu(), police, devicePixelRatioF());
    for (int etroit : Etroites) {
        police.setStretch(etroit);
        QFontMetricsF(police).horizontalAdvance(lettres);
    }
}

void Bouton::mousePressEvent(QMouseEvent* event)
{
    // A question takes no click that began before it could be read.
    if (Souris::Suivre().TropTot(*window(), *event)) {
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void Bouton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click of the pair has already acted, on this button or on
    // the window it closed. But if that click brought a window up and the
    // player sent it away from the keyboard, this press comes after it, on
    // purpose: Qt pairs it with the first all the same, and it is a click of
    // its own (a question that has just come up still ignores it).
    if (Souris::Suivre().fenetreDepuisLeDernierLacher()) {
        mousePressEvent(event);
        return;
    }
    event->accept();
}

namespace {

// Enter and Return press a button as Space does: down while the key is held,
// acting once it is let go, and only if it went down on this button. A screen
// reader that hears the keys from the window system when the game does (Orca
// 48 on X11; Qt asked Orca 43 before it handled a key) looks at the window as
// it hears the press: where the question had already given way to the next
// one, it read the new window's title and text but not its focused answer.
bool CommeEspace(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

QKeyEvent Espace(const QKeyEvent& event)
{
    return QKeyEvent(event.type(), Qt::Key_Space, event.modifiers(), QStringLiteral(" "),
                     event.isAutoRepeat());
}

} // namespace

void Bouton::keyPressEvent(QKeyEvent* event)
{
    if (CommeEspace(*event)) {
        QKeyEvent espace = Espace(*event);
        keyPressEvent(&espace);
        event->setAccepted(espace.isAccepted());
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Select:
        if (event->isAutoRepeat()) {
            event->accept();
            return;
        }
        break;
    default: break;
    }
    QPushButton::keyPressEvent(event);
}

void Bouton::mouseReleaseEvent(QMouseEvent* event)
{
    Lacher(*window());
    QPushButton::mouseReleaseEvent(event);
    FinDuLacher();
}

void Bouton::keyReleaseEvent(QKeyEvent* event)
{
    if (CommeEspace(*event)) {
        QKeyEvent espace = Espace(*event);
        keyReleaseEvent(&espace);
        event->setAccepted(espace.isAccepted());
        return;
    }
    if (event->isAutoRepeat() &&
        (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select)) {
        event->accept();
        return;
    }
    Lacher(*window());
    QPushButton::keyReleaseEvent(event);
    FinDuLacher();
}

} // namespace korvane
