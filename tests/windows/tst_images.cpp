// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The four picture windows: their frames, sizes and pictures, how they close,
// where they come back, and that the map waits while one is up.

#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "windows/fenetres/choix.h"
#include "windows/dessin/apparence.h"
#include "windows/dessin/dessin.h"
#include "etat.h"
#include "windows/fenetres/image.h"
#include "windows/fenetres/fou.h"
#include "windows/fenetres/frm2.h"
#include "windows/fenetres/helico.h"
#include "windows/fenetres/objets.h"
#include "pilote.h"

#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTest>

#include <memory>

using namespace korvane;
using namespace korvane::test;

namespace {

// The picture window of class F alone, loaded as at its first use.
using Charger = std::unique_ptr<FenetreImage> (*)();
template <class F> std::unique_ptr<FenetreImage> Chargee()
{
    auto fenetre = std::make_unique<F>(nullptr);
    fenetre->Charger();
    return fenetre;
}

} // namespace

Q_DECLARE_METATYPE(Charger)

class TestImages : public QObject {
    Q_OBJECT

private slots:
    void fenetres_data()
    {
        QTest::addColumn<Charger>("charger");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("dessin");
        QTest::addColumn<QColor>("fond");
        const QColor systeme = QApplication::palette().color(QPalette::Base);
        QTest::newRow("Objets") << &Chargee<Objets> << "Objets" << QSize(589, 195)
                                << QSize(591, 197) << systeme;
        QTest::newRow("Choix") << &Chargee<Choix> << "Choix" << QSize(680, 240) << QSize(683, 241)
                               << systeme;
        QTest::newRow("fou") << &Chargee<Fou> << "fou" << QSize(266, 217) << QSize(268, 219)
                             << Blanc;
        QTest::newRow("Helico") << &Chargee<Helico> << "Helico" << QSize(622, 244)
                                << QSize(620, 245) << systeme;
    }

    void fenetres()
    {
        QFETCH(Charger, charger);
        QFETCH(QString, nom);
        QFETCH(QSize, client);
        QFETCH(QSize, dessin);
        QFETCH(QColor, fond);
        EcranDeTest ecran;
        const std::unique_ptr<FenetreImage> fenetre = charger();
        FenetreImage& f = *fenetre;
        QWidget* zone = Controle(&f, "zone");
        QCOMPARE(f.objectName(), nom);
        QCOMPARE(zone->size(), client);
        // Its frame round it, as wide on every side, and the window no larger.
        const int cadre = zone->x();
        QVERIFY(cadre > 0);
        QCOMPARE(f.rect().marginsRemoved(QMargins(cadre, cadre, cadre, cadre)), zone->geometry());
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(f.windowTitle().isEmpty());
        // No title bar: neither caption nor any of its buttons.
        QVERIFY(!(f.windowFlags() & (Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)));
        QCOMPARE(zone->palette().color(QPalette::Window), fond);
        QVERIFY(!f.accessibleName().isEmpty());

        // On screen, the client area shows the picture drawn at its own size
        // from its top-left corner, cut where it is larger, and the background
        // colour where it is smaller.
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QImage vue = zone->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(vue.size(), client);
        QImage attendue(client, QImage::Format_RGB32);
        attendue.fill(fond);
        {
            QPainter peintre(&attendue);
            peintre.setRenderHint(QPainter::Antialiasing);
            QSvgRenderer(":/pictures/" + nom.toLower() + ".svg")
                .render(&peintre, QRectF(QPointF(0, 0), dessin));
        }
        int differents = 0;
        for (int y = 0; y < vue.height(); ++y)
            for (int x = 0; x < vue.width(); ++x) {
                const QRgb p = vue.pixel(x, y), q = attendue.pixel(x, y);
                differents += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) +
                                  qAbs(qBlue(p) - qBlue(q)) >
                              24;
            }
        QVERIFY2(differents < vue.width() * vue.height() / 1000,
                 qPrintable(QString::number(differents)));
        f.hide();
    }

    void fermeture_data()
    {
        QTest::addColumn<QString>("geste");
        QTest::newRow("clic sur l'image") << "clic";
        QTest::newRow("clic au bord") << "bord";
        QTest::newRow("Entrée") << "entree";
        QTest::newRow("Espace") << "espace";
        QTest::newRow("Échap") << "echap";
    }

    void fermeture()
    {
        QFETCH(QString, geste);
        EcranDeTest ecran;
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            // Shown, it has no title bar, not even one Qt draws itself (on Wayland).
            QCOMPARE(modale->windowHandle()->frameMargins(), QMargins());
            if (geste == "clic")
                Cliquer(modale, QPoint(100, 80));
            else if (geste == "bord")
                Cliquer(modale, QPoint(modale->width() - 1, modale->height() - 1));
            else {
                const Qt::Key touche = geste == "entree"   ? Qt::Key_Return
                                       : geste == "espace" ? Qt::Key_Space
                                                           : Qt::Key_Escape;
                // The key dismisses it as it is let go (a screen reader looks
                // at the window as it hears the press), and only if it went
                // down while the picture was up.
                QTest::keyRelease(modale, touche);
                QVERIFY(modale->isVisible());
                QTest::keyPress(modale, touche);
                QVERIFY(modale->isVisible());
                QTest::keyRelease(modale, touche);
            }
        };
        ecran.MontrerImage(Image::Choix);
        QVERIFY(pilote.fini());
        QVERIFY(Trouvee<Choix>().isHidden());
    }

    // The second half of a double-click, or a held key, does not dismiss a
    // picture that opened under it: at its first showing, nor at the next
    // one, after a click closed it.
    void niDoubleClicNiToucheTenue()
    {
        EcranDeTest ecran;
        Pilote pilote;
        for (int fois = 0; fois < 2; ++fois)
            pilote << [&](QWidget* modale) {
                SecondeMoitieDuDoubleClic(modale);
                QVERIFY(modale->isVisible());
                QKeyEvent tenue(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
                QApplication::sendEvent(modale, &tenue);
                QVERIFY(modale->isVisible());
                Cliquer(modale);
            };
        ecran.MontrerImage(Image::Objets);
        ecran.MontrerImage(Image::Objets);
        QVERIFY(pilote.fini());
        QCOMPARE(pilote.vues.size(), 2);
    }

    void centreeUneSeuleFois()
    {
        if (SurWayland())
            QSKIP("Wayland: the compositor places the windows, a client cannot");
        EcranDeTest ecran;
        Pilote pilote;
        QPoint deplacee;
        pilote << [&](QWidget* modale) {
            QVERIFY(Centree(*modale));
            modale->move(10, 20);
            deplacee = modale->pos();
            Cliquer(modale);
        };
        pilote << [&](QWidget* modale) {
            QCOMPARE(modale->pos(), deplacee);
            Cliquer(modale);
        };
        ecran.MontrerImage(Image::Fou);
        ecran.MontrerImage(Image::Fou);
        QVERIFY(pilote.fini());
    }

    // While a picture is up the map takes no input, through the window
    // system as a player's click comes.
    void laCarteAttend()
    {
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            Cliquer(carte.Commande(1));
            QTest::keyClick(carte.windowHandle(), Qt::Key_R, Qt::ControlModifier);
            QCOMPARE(QApplication::activeModalWidget(), modale);
            QVERIFY(!Construite<Frm2>());
            Cliquer(modale);
        };
        ecran.MontrerImage(Image::Helico);
        QVERIFY(pilote.fini());
        QVERIFY(!Construite<Frm2>());
    }
};

QTEST_MAIN(TestImages)
#include "tst_images.moc"
