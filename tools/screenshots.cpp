// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// Takes the README's screenshots from the screen, with the game's own windows
// and scenes: the map at the start of a game (carte.png), then the question
// of the painting on the arrival upstairs (question.png). Run by
// tools/screenshots on a virtual X server.
//
//   screenshots FOLDER

#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "windows/dessin/dessin.h"
#include "windows/fenetres/ecranqt.h"
#include "etat.h"
#include "windows/fenetres/image.h"
#include "windows/fenetres/frm2.h"
#include "lieux.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

// Lets the window system map and paint a window, then takes what the screen
// shows inside its frame.
bool Photographier(QWidget& fenetre, const QString& fichier)
{
    QElapsedTimer chrono;
    chrono.start();
    while (!(fenetre.windowHandle() && fenetre.windowHandle()->isExposed()) &&
           chrono.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const qint64 expose = chrono.elapsed();
    while (chrono.elapsed() < expose + 500)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const QRect cadre = fenetre.frameGeometry();
    const QPixmap photo =
        fenetre.screen()->grabWindow(0, cadre.x(), cadre.y(), cadre.width(), cadre.height());
    if (photo.isNull() || !photo.save(fichier)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(fichier));
        return false;
    }
    std::printf("%s\n", qPrintable(fichier));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (application.arguments().size() != 2) {
        std::fprintf(stderr, "usage: screenshots FOLDER\n");
        return 2;
    }
    QDir dossier(application.arguments()[1]);
    if (!dossier.mkpath("."))
        return 1;

    korvane::EcranQt ecran;
    korvane::InstallerEcran(&ecran);
    korvane::NouvellePartie();
    ecran.MontrerCarte();
    korvane::Carte* carte = nullptr; // found as a screen reader finds it
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<korvane::Carte*>(fenetre))
            carte = c;
    if (!carte)
        return 1;
    bool reussi = Photographier(*carte, dossier.filePath("carte.png"));

    // The ladder with the vitamins: the player climbs, and on arrival the
    // painting hangs on the question window. Every other window of the scene
    // is answered or dismissed as it comes.
    korvane::Vitamines = korvane::Vrai;
    bool tableau = false;
    QTimer joueur;
    joueur.setInterval(20);
    QObject::connect(&joueur, &QTimer::timeout, [&] {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale || !modale->isVisible())
            return;
        if (auto* question = qobject_cast<korvane::Frm2*>(modale)) {
            joueur.stop();
            if (question->findChild<QWidget*>("Image1")->isVisible() && !tableau) {
                tableau = true;
                reussi = Photographier(*question, dossier.filePath("question.png")) && reussi;
            }
            auto* gauche = question->findChild<QPushButton*>("Commande1");
            (gauche->isVisible() ? gauche : question->findChild<QPushButton*>("Commande2"))
                ->click();
            joueur.start();
        } else {
            modale->hide();
        }
    });
    joueur.start();
    korvane::LieuDuBouton(5)();
    korvane::InstallerEcran(nullptr);
    return reussi && tableau ? 0 : 1;
}
