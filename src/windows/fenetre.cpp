// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "fenetre.h"

#include "apparence.h"
#include "dessin.h"
#include "souris.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace korvane {

void Centrer(QWidget& fenetre)
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QRect tout = ecran->geometry();
    const QSize client = fenetre.size();
    if (client.width() <= tout.width() && client.height() <= tout.height()) {
        fenetre.setGeometry(QRect(tout.x() + (tout.width() - client.width()) / 2,
                                  tout.y() + (tout.height() - client.height()) / 2, client.width(),
                                  client.height()));
        return;
    }
    // Too large for the screen: centred, its title bar and its left edge
    // would be out of reach of the mouse. Its top-left corner goes to the
    // top-left of the screen's free area instead, along the side it does not
    // fit; move() places the frame, title bar included.
    const QRect libre = ecran->availableGeometry();
    fenetre.move(client.width() <= tout.width() ? tout.x() + (tout.width() - client.width()) / 2
                                                : libre.x(),
                 client.height() <= tout.height() ? tout.y() + (tout.height() - client.height()) / 2
                                                  : libre.y());
}

void EnvoyerDeplacementsEnAttente(QWidget& fenetre)
{
    if (fenetre.testAttribute(Qt::WA_PendingMoveEvent)) {
        QMoveEvent deplacement(fenetre.pos(), fenetre.pos());
        QCoreApplication::sendEvent(&fenetre, &deplacement);
        fenetre.setAttribute(Qt::WA_PendingMoveEvent, false);
    }
    if (fenetre.testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent taille(fenetre.size(), QSize());
        QCoreApplication::sendEvent(&fenetre, &taille);
        fenetre.setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    for (QObject* enfant : fenetre.children())
        if (auto* controle = qobject_cast<QWidget*>(enfant); controle && !controle->isWindow())
            EnvoyerDeplacementsEnAttente(*controle);
}

Fenetre::Fenetre(QWidget* parent, Qt::WindowFlags drapeaux, QSize client, const QColor& fond)
    : Chargement(parent, drapeaux)
{
    Souris::Suivre();
    setFixedSize(client);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, fond);
    setPalette(palette);
}

int Fenetre::MontrerModal()
{
    Charger();
    setWindowModality(Qt::ApplicationModal);
    int resultat;
    do {
        aRamener_ = false;
        resultat = exec();
    } while (aRamener_);
    return resultat;
}

void Fenetre::Ramener()
{
    aRamener_ = isVisible();
    hide();
    windowHandle()->destroy();
}

bool Fenetre::TropTot(const QMouseEvent& pression) const
{
    // Before any mouse event, or in another clock (events made up by hand),
    // nothing tells when the press began: it acts.
    const qint64 ecart = qint64(pression.timestamp()) - apparition_;
    return apparition_ >= 0 && ecart >= 0 && ecart < QApplication::doubleClickInterval();
}

void Fenetre::Finir(int numero)
{
    setResult(numero);
    hide();
}

void Fenetre::Bande(const QRect& rectangle)
{
    auto* bande = new QWidget(this);
    bande->setObjectName("Forme1");
    bande->setGeometry(rectangle);
    bande->setAutoFillBackground(true);
    QPalette palette = bande->palette();
    palette.setColor(QPalette::Window, BleuBande);
    bande->setPalette(palette);
    bande->lower();
}

void Fenetre::showEvent(QShowEvent* event)
{
    apparition_ = Souris::Suivre().dernierInstant();
    QDialog::showEvent(event);
    // A window that hides stops being the active one at once, while the
    // window system still holds the keyboard on it; shown again straight away,
    // as the question window is for each question of a scene, it gets no word
    // from the window system, and no window would be active: its buttons would
    // take the keys but none would have the focus, nor show it, and a screen
    // reader would not read the new question.
    if (QGuiApplication::focusWindow() == windowHandle() && QApplication::activeWindow() != this)
        QApplication::setActiveWindow(this);
    GarderSaTailleSurWayland(*this);
}

void Fenetre::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !echapFerme_) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace korvane
