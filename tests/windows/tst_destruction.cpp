// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// Another X client destroys a window of the game under it (xdotool
// windowclose, from its own connection): the window comes back, with a new
// native window, where it was, and the game goes on: the question still
// waits for its answer, the introduction for its button, the picture for its
// click. Never an invisible modal window holding the input. Needs a real X
// server: run by tst_destruction_x11 and tst_destruction_openbox.

#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "etat.h"
#include "windows/fenetres/frm2.h"
#include "windows/fenetres/intro.h"
#include "joueur.h"
#include "windows/fenetres/objets.h"
#include "pilote.h"
#include "question.h"

#include <QProcess>
#include <QTest>
#include <QWindow>

using namespace korvane;
using namespace korvane::test;

class TestDestruction : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("needs an X server (tests/serveurs/lancer --x11)");
    }

    void init() { RemettreAZero(); }

    void fenetreDetruite_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::newRow("question") << "Frm2";
        QTest::newRow("introduction") << "intro";
        QTest::newRow("image") << "Objets";
    }

    void fenetreDetruite()
    {
        QFETCH(QString, fenetre);
        EcranDeTest ecran;
        WId detruite = 0;
        QPoint ou;
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            QCOMPARE(modale->objectName(), fenetre);
            QVERIFY(QTest::qWaitForWindowExposed(modale));
            detruite = modale->internalWinId();
            ou = modale->geometry().topLeft();
            QCOMPARE(QProcess::execute("xdotool", {"windowclose", QString::number(detruite)}), 0);
            // The window system's word that it is gone reaches the game,
            // which makes it a new native window (at once, not seen hidden).
            QTRY_VERIFY_WITH_TIMEOUT(modale->internalWinId() != detruite, 4000);
        };
        pilote << [&](QWidget* modale) {
            // Back, on a native window of its own, where it was.
            QCOMPARE(modale->objectName(), fenetre);
            QVERIFY(QTest::qWaitForWindowExposed(modale));
            QVERIFY(modale->internalWinId() != detruite);
            QCOMPARE(modale->geometry().topLeft(), ou);
            QCOMPARE(QApplication::activeModalWidget(), modale);
            if (auto* reponse = modale->findChild<Bouton*>("Commande1");
                reponse && reponse->isVisible())
                Cliquer(reponse);
            else
                Cliquer(modale);
        };
        if (fenetre == "Frm2") {
            PoserQuestion("Porte 1", "Une porte.", "Vous entrez", "Vous continuez");
            QCOMPARE(Reponse, std::int16_t(1));
        } else if (fenetre == "intro") {
            ecran.MontrerIntro();
        } else {
            ecran.MontrerImage(Image::Objets);
        }
        QVERIFY(pilote.fini());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(pilote.vues.size(), 2);
    }

    // The map, the one window shown modelessly, comes back too and plays.
    void carteDetruite()
    {
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        const WId detruite = carte.internalWinId();
        QCOMPARE(QProcess::execute("xdotool", {"windowclose", QString::number(detruite)}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(carte.internalWinId() != detruite && carte.isVisible() &&
                                     carte.windowHandle()->isExposed(),
                                 5000);
        Pilote pilote;
        pilote << [](QWidget* modale) {
            QCOMPARE(modale->windowTitle(), QString("Porte 1"));
            Cliquer(modale->findChild<Bouton*>("Commande2"));
        };
        Cliquer(carte.Commande(1));
        QVERIFY(pilote.fini());
    }
};

QTEST_MAIN(TestDestruction)
#include "tst_destruction.moc"
