// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// Writes every picture of the game as PNG, at scale 1 and 2, into a folder,
// so that the art can be reviewed at a glance; the map also comes with its
// twelve button rectangles drawn over it.
//
//   render-pictures FOLDER
//   render-pictures --icone SIZE FILE   (one square PNG of the program's icon)

#include "windows/fenetres/carte.h"
#include "windows/dessin/dessin.h"
#include "etat.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(korvane);
    const QStringList arguments = application.arguments();

    if (arguments.size() == 4 && arguments[1] == "--icone") {
        const int cote = arguments[2].toInt();
        if (cote <= 0)
            return 2;
        return korvane::RendreSvg(":/pictures/icone.svg", QSize(cote, cote), 1.0).save(arguments[3])
                   ? 0
                   : 1;
    }
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: render-pictures FOLDER\n"
                             "       render-pictures --icone SIZE FILE\n");
        return 2;
    }

    QDir dossier(arguments[1]);
    if (!dossier.mkpath("."))
        return 1;
    const QStringList images = QDir(":/pictures").entryList({"*.svg"}, QDir::Files, QDir::Name);
    for (const QString& fichier : images) {
        const QString chemin = ":/pictures/" + fichier;
        const QString nom = QFileInfo(fichier).baseName();
        for (int echelle : {1, 2}) {
            QPixmap rendu = korvane::RendreSvg(chemin, korvane::TailleSvg(chemin), echelle);
            const QString sortie = dossier.filePath(QString("%1@%2x.png").arg(nom).arg(echelle));
            if (!rendu.save(sortie))
                return 1;
            std::printf("%s\n", qPrintable(sortie));
            if (nom == "carte") {
                QPainter peintre(&rendu);
                peintre.setPen(QPen(Qt::red, 1));
                peintre.setFont(QFont("Liberation Sans", 7));
                // Where the map window lays its buttons over the picture.
                const korvane::Carte carte;
                for (const korvane::BoutonDeCarte& b : korvane::BoutonsDeCarte) {
                    const QRect r =
                        carte.findChild<QWidget*>(QString("Commande%1").arg(b.commande))
                            ->geometry()
                            .adjusted(0, 0, -1, -1);
                    peintre.drawRect(r);
                    peintre.drawText(r, Qt::AlignCenter, QString::number(b.legende));
                }
                peintre.end();
                const QString boutons =
                    dossier.filePath(QString("carte-boutons@%1x.png").arg(echelle));
                if (!rendu.save(boutons))
                    return 1;
                std::printf("%s\n", qPrintable(boutons));
            }
        }
    }
    return 0;
}
