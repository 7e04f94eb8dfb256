// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// A double-click, or a key held down, on a map button plays its place once:
// the second half of the double-click, or the key's repeats, start no second
// scene once the question is answered, and do not answer the question itself.

#include "etat.h"
#include "joueur.h"
#include "pilote.h"
#include "principal.h"
#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "windows/fenetres/frm2.h"

#include <QTest>

using namespace korvane;
using namespace korvane::test;

namespace {

// A key through the window system, as a held key repeats it.
void Touche(QWindow* fenetre, bool presse, Qt::Key touche, bool repetition)
{
    const QString texte = touche == Qt::Key_Space ? " " : "\r";
    QTest::simulateEvent(fenetre, presse, touche, {}, texte, repetition);
}

void Repetitions(QWindow* fenetre, Qt::Key touche)
{
    for (int i = 0; i < 3; ++i) {
        Touche(fenetre, false, touche, true);
        Touche(fenetre, true, touche, true);
    }
}

// A click on a window, at a point of the screen given apart from the point
// on the window: Qt pairs two presses into a double-click by the point of the
// screen. Under Wayland only the compositor knows where each window is, and Qt
// takes each window's own corner for the screen's, so a press on one window
// is paired with one on another only when given the same point of the screen.
void ClicAuPoint(QWindow* fenetre, QPoint ou, QPoint ecran, int instant)
{
    QTest::lastMouseTimestamp = std::max(QTest::lastMouseTimestamp, instant);
    qt_handleMouseEvent(fenetre, ou, ecran, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, instant);
    qt_handleMouseEvent(fenetre, ou, ecran, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, instant);
}

// The same click given to the window as two events of its own, unpaired:
// as Qt 6.11 gives the second press of a double-click begun on another
// window, which 6.4 and 6.8 pair into a double-click (ClicAuPoint).
void ClicSeul(QWindow* fenetre, QPoint ou, QPoint ecran, int instant)
{
    QTest::lastMouseTimestamp = std::max(QTest::lastMouseTimestamp, instant);
    QMouseEvent presse(QEvent::MouseButtonPress, ou, ou, ecran, Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    presse.setTimestamp(ulong(instant));
    QApplication::sendEvent(fenetre, &presse);
    QMouseEvent relache(QEvent::MouseButtonRelease, ou, ou, ecran, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    relache.setTimestamp(ulong(instant));
    QApplication::sendEvent(fenetre, &relache);
}

} // namespace

class TestRebonds : public QObject {
    Q_OBJECT

private slots:
    void init() { RemettreAZero(); }

    void uneSeuleScene_data()
    {
        QTest::addColumn<QString>("geste");
        QTest::newRow("double-clic") << "double-clic";
        QTest::newRow("Entrée tenue") << "entree";
        QTest::newRow("Espace tenue") << "espace";
    }

    void uneSeuleScene()
    {
        QFETCH(QString, geste);
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        Bouton* un = carte.Commande(1); // "1": door 1, whose first question opens a scene
        const Qt::Key touche = geste == "espace" ? Qt::Key_Space : Qt::Key_Return;

        const QPoint ou = un->mapTo(&carte, un->rect().center());
        const int instant = QTest::lastMouseTimestamp + 1000;
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            auto& f = *qobject_cast<Frm2*>(modale);
            QCOMPARE(f.windowTitle(), QString("Porte 1"));
            if (geste == "double-clic") {
                // The second half of the double-click: the window system
                // delivers it while the question the first half opened is
                // up, and the map, under it, takes no input.
                BoutonSouris(carte.windowHandle(), ou, QEvent::MouseButtonPress, instant + 120);
                BoutonSouris(carte.windowHandle(), ou, QEvent::MouseButtonRelease, instant + 120);
                QVERIFY(f.isVisible());
            } else {
                // Repeats of the held key reach the question, now the focus
                // window: they must not answer it.
                Repetitions(f.windowHandle(), touche);
                QVERIFY(f.isVisible());
            }
            // "Vous continuez de marcher", by the keyboard: a mouse click
            // here would end the double-click in the middle.
            QTest::keyClick(Controle<Bouton>(&f, "Commande2"), Qt::Key_Return);
        };
        // A second scene would ask the same question again; answer it so that
        // the test ends, and count it.
        pilote << [&](QWidget* modale) { modale->hide(); };

        if (geste == "double-clic") {
            // The first half plays the scene (the pilot answers it).
            ClicA(carte.windowHandle(), ou, instant);
        } else {
            un->setFocus();
            Touche(carte.windowHandle(), true, touche, false);
            Repetitions(carte.windowHandle(), touche);
            Touche(carte.windowHandle(), false, touche, false);
        }
        ViderLaFile(); // a second scene would start from the event queue

        QCOMPARE(pilote.vues, QStringList{"Porte 1"});
        QCOMPARE(Reponse, std::int16_t(2));
        QCOMPARE(RegleQuiz, Faux);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(Trouvee<Frm2>().isHidden());
    }

    // A click on a map button plays its place even when it comes within the
    // double-click interval of the click that played the last scene, whose
    // question was answered from the keyboard in between: Qt pairs the two
    // presses into a double-click all the same.
    void clicApresUneQuestionAuClavier()
    {
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        Bouton* un = carte.Commande(1);
        const QPoint ou = un->mapTo(&carte, un->rect().center());
        const int instant = QTest::lastMouseTimestamp + 1000;

        Pilote pilote;
        for (int scene = 0; scene < 2; ++scene)
            pilote << [&](QWidget* modale) {
                QCOMPARE(modale->windowTitle(), QString("Porte 1"));
                QTest::keyClick(Controle<Bouton>(modale, "Commande2"), Qt::Key_Return);
            };
        ClicA(carte.windowHandle(), ou, instant);
        QCOMPARE(pilote.vues, QStringList{"Porte 1"});
        ClicA(carte.windowHandle(), ou, instant + QApplication::doubleClickInterval() / 2);
        QCOMPARE(pilote.vues, (QStringList{"Porte 1", "Porte 1"}));
        QVERIFY(pilote.fini());
    }

    // A double-click whose first click ends a scene (the picture sent away,
    // or the scene's last answer) over an enabled map button, where the
    // player has moved the map: Qt pairs the second press with the first, and
    // it starts nothing; a click of its own, after the double-click interval,
    // still plays the place. The same when the second press comes unpaired,
    // as Qt 6.11 gives it: the game pairs it itself.
    void doubleClicQuiFinitUneScene_data()
    {
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("nonAppariee");
        QTest::newRow("l'image renvoyée") << true << false;
        QTest::newRow("la dernière réponse") << false << false;
        QTest::newRow("l'image renvoyée, seconde pression seule") << true << true;
        QTest::newRow("la dernière réponse, seconde pression seule") << false << true;
    }

    void doubleClicQuiFinitUneScene()
    {
        QFETCH(bool, image);
        QFETCH(bool, nonAppariee);
        const auto clic = nonAppariee ? ClicSeul : ClicAuPoint;
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        Bouton* un = carte.Commande(1); // door 1
        const auto centre = [](QWidget* w) { return w->mapTo(w->window(), w->rect().center()); };
        const auto global = [](QWidget* w) { return w->mapToGlobal(w->rect().center()); };

        // The first click of the double-click, on what ends the scene, with
        // button 1 under it: the player has moved the map there (under
        // Wayland, the compositor has).
        int premier = -1;
        QPoint point;
        const auto finir = [&](QWidget* cible) {
            point = global(cible);
            if (!SurWayland()) {
                carte.move(carte.pos() + point - global(un));
                QTRY_COMPARE(global(un), point);
            }
            premier = QTest::lastMouseTimestamp + 1;
            ClicA(cible->window()->windowHandle(), centre(cible), premier);
        };
        const auto repondre = [](const char* commande) {
            return [commande](QWidget* modale) {
                QTest::keyClick(Controle<Bouton>(modale, commande), Qt::Key_Return);
            };
        };
        Pilote pilote;
        QStringList scene{"Porte 1"};
        if (image) {
            scene << "Pièce 1"
                  << "";
            pilote << repondre("Commande1")                    // "Vous entrez"
                   << repondre("Commande2")                    // "Vous sortez de la pièce"
                   << [&](QWidget* modale) { finir(modale); }; // the madman's picture
        } else {
            pilote << [&](QWidget* modale) {
                finir(Controle<Bouton>(modale, "Commande2")); // "Vous continuez de marcher"
            };
        }
        // Door 1 again, from the click of its own: "Vous passez votre chemin".
        pilote << repondre("Commande2");

        ClicA(carte.windowHandle(), centre(un), QTest::lastMouseTimestamp + 1000);
        QCOMPARE(pilote.vues, scene);
        QVERIFY(premier >= 0);
        // The second half of the double-click, on the map once the scene is over.
        clic(carte.windowHandle(), centre(un), point, premier + 100);
        QTest::qWait(50); // a scene would start from the event queue
        QCOMPARE(pilote.vues, scene);
        QVERIFY(!QApplication::activeModalWidget());

        clic(carte.windowHandle(), centre(un), point,
             premier + 100 + QApplication::doubleClickInterval());
        QCOMPARE(pilote.vues, scene << "Porte 1");
        QVERIFY(pilote.fini());
    }
};

KORVANE_TEST_MAIN(TestRebonds)
#include "tst_rebonds.moc"
