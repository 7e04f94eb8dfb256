// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "fenetre.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace korvane {

Fenetre::Fenetre(QWidget* parent, Qt::WindowFlags drapeaux, QSize client, const QColor& fond)
    : QDialog(parent, drapeaux)
{
    setFixedSize(client);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, fond);
    setPalette(palette);

    // Loading centres the window on the screen, once.
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    setGeometry(QRect(ecran.x() + (ecran.width() - client.width()) / 2,
                      ecran.y() + (ecran.height() - client.height()) / 2, client.width(),
                      client.height()));
}

void Fenetre::MontrerModal()
{
    setWindowModality(Qt::ApplicationModal);
    exec();
}

void Fenetre::Bande(const QRect& rectangle)
{
    auto* bande = new QWidget(this);
    bande->setObjectName("Forme1");
    bande->setGeometry(rectangle);
    bande->setAutoFillBackground(true);
    QPalette palette = bande->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 255));
    bande->setPalette(palette);
    bande->lower();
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
