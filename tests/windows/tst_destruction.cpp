// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// Another X client destroys a window of the game under it (xdotool
// windowclose, from its own connection): the window comes back, with a new
// native window, where it was, and the game goes on: the question still
// waits for its answer, the introduction for its button, the picture for its
// click. Never an invisible modal window holding the input. The same when it
// unmaps one, moves one off the screen or resizes one. Needs a real X
// server: run by tst_destruction_x11 and tst_destruction_openbox.

#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "etat.h"
#include "gestionnaire.h"
#include "windows/fenetres/frm2.h"
#include "windows/fenetres/intro.h"
#include "joueur.h"
#include "windows/fenetres/objets.h"
#include "pilote.h"
#include "question.h"
#include "principal.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace korvane;
using namespace korvane::test;

namespace {

// What another X client does to a window, from its own connection.
bool Xdotool(const QStringList& arguments) { return QProcess::execute("xdotool", arguments) == 0; }

// The size of an X window as the X server has it now, in its pixels.
QSize TailleSurLeServeur(WId id)
{
    QProcess xdotool;
    xdotool.start("xdotool", {"getwindowgeometry", QString::number(id)});
    if (!xdotool.waitForFinished(5000) || xdotool.exitCode() != 0)
        return {};
    const QRegularExpressionMatch m =
        QRegularExpression(R"(Geometry: (\d+)x(\d+))")
            .match(QString::fromLatin1(xdotool.readAllStandardOutput()));
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

// Answers the window up: its first button if it shows one, else its second
// (a question), else a click on it (a picture).
void Repondre(QWidget* modale)
{
    if (auto* reponse = modale->findChild<Bouton*>("Commande1"); reponse && reponse->isVisible())
        Cliquer(reponse);
    else if (auto* autre = modale->findChild<Bouton*>("Commande2"); autre && autre->isVisible())
        Cliquer(autre);
    else
        Cliquer(modale);
}

// Counts the windows the game brings back as destroyed or unmapped by
// another client.
class Ramenees : public QObject {
public:
    Ramenees() { qApp->installEventFilter(this); }
    int nombre = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == EvenementRamener)
            ++nombre;
        return false;
    }
};

// Whether the window manager has let go of a hidden window, as the X server
// has it: withdrawn (its WM_STATE says so, or there is none) and handed back
// to the root window.
bool Lachee(xcb_window_t fenetre)
{
    xcb_connection_t* c = gestionnaire::Connexion();
    const xcb_atom_t wmState = gestionnaire::Atome("WM_STATE");
    xcb_get_property_reply_t* etat =
        xcb_get_property_reply(c, xcb_get_property(c, 0, fenetre, wmState, wmState, 0, 1), nullptr);
    const bool retiree = !etat || xcb_get_property_value_length(etat) < 4 ||
                         *static_cast<const uint32_t*>(xcb_get_property_value(etat)) == 0;
    std::free(etat);
    xcb_query_tree_reply_t* arbre = xcb_query_tree_reply(c, xcb_query_tree(c, fenetre), nullptr);
    const bool aLaRacine = arbre && arbre->parent == arbre->root;
    std::free(arbre);
    return retiree && aLaRacine;
}

} // namespace

class TestDestruction : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!SurX11())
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

    // Another client unmaps the question or a picture (xdotool windowunmap):
    // the game's window still waits for its answer, so it comes back on
    // screen, with the same title (on a new native window, maybe), and the
    // scene goes on.
    void fenetreCachee_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::newRow("question") << "Frm2";
        QTest::newRow("image") << "Objets";
    }

    void fenetreCachee()
    {
        QFETCH(QString, fenetre);
        EcranDeTest ecran;
        Ramenees ramenees;
        QString titre;
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            QCOMPARE(modale->objectName(), fenetre);
            QVERIFY(QTest::qWaitForWindowExposed(modale));
            titre = modale->windowTitle();
            QVERIFY(Xdotool({"windowunmap", QString::number(modale->internalWinId())}));
            // The game hears of it, once the window manager has let go...
            QTRY_COMPARE_WITH_TIMEOUT(ramenees.nombre, 1, 4000);
            // ...and the window is back.
            QTRY_VERIFY_WITH_TIMEOUT(modale->isVisible() && modale->windowHandle() &&
                                         modale->windowHandle()->isExposed(),
                                     4000);
        };
        pilote << [&](QWidget* modale) {
            QCOMPARE(modale->objectName(), fenetre);
            QCOMPARE(modale->windowTitle(), titre);
            QVERIFY(modale->isVisible());
            QVERIFY(modale->windowHandle()->isExposed());
            QCOMPARE(QApplication::activeModalWidget(), modale);
            Repondre(modale);
        };
        if (fenetre == "Frm2") {
            PoserQuestion("Porte 1", "Une porte.", "Vous entrez", "Vous continuez");
            QCOMPARE(Reponse, std::int16_t(1));
        } else {
            ecran.MontrerImage(Image::Objets);
        }
        QVERIFY(pilote.fini());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(pilote.vues.size(), 2);
        QCOMPARE(ramenees.nombre, 1); // once, for the one unmapping
    }

    // The game hides a window and shows it again at once, as it does the
    // question for each question of a scene, and the window manager is slow
    // to take it up again (here it cannot: the game holds the X server, as
    // a loaded machine holds the window manager back): the window is the
    // game's own, not one another client unmapped, and it is not brought
    // back. The check for another client's unmapping waited 200 ms for the
    // window to be on screen again, and took it for unmapped by another.
    void cacheeParLeJeu()
    {
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        const WId id = carte.internalWinId();
        Ramenees ramenees;
        carte.hide();
        // The window manager lets go of it, before the game reads any word
        // of the hiding.
        QElapsedTimer attente;
        attente.start();
        while (!Lachee(xcb_window_t(id)) && attente.elapsed() < 5000)
            QThread::msleep(2);
        QVERIFY(Lachee(xcb_window_t(id)));
        xcb_connection_t* c = gestionnaire::Connexion();
        xcb_grab_server(c);
        xcb_flush(c);
        auto lacher = qScopeGuard([c] {
            xcb_ungrab_server(c);
            xcb_flush(c);
        });
        carte.show();
        QTest::qWait(800); // four times what the old check waited
        QCOMPARE(ramenees.nombre, 0);
        lacher.dismiss();
        xcb_ungrab_server(c);
        xcb_flush(c);
        QVERIFY(QTest::qWaitForWindowExposed(&carte));
        QCOMPARE(carte.internalWinId(), id);
        QCOMPARE(ramenees.nombre, 0);
        // And the map plays.
        Pilote pilote;
        pilote << [](QWidget* modale) { Cliquer(modale->findChild<Bouton*>("Commande2")); };
        Cliquer(carte.Commande(1));
        QVERIFY(pilote.fini());
    }

    // Another client moves the question (xdotool windowmove) and the player
    // answers it: the next question of the scene, in the same window, is on
    // the screen, where the player can read and answer it; a question moved
    // to a place on the screen comes back exactly there, and the map, not
    // moved, stays where it was.
    void questionDeplacee_data()
    {
        QTest::addColumn<QPoint>("vers");
        QTest::addColumn<bool>("dehors");
        QTest::newRow("above the screen") << QPoint(0, -3000) << true;
        QTest::newRow("above and to the left") << QPoint(-3000, -3000) << true;
        QTest::newRow("below and to the right") << QPoint(3000, 3000) << true;
        QTest::newRow("elsewhere on the screen") << QPoint(40, 50) << false;
    }

    void questionDeplacee()
    {
        QFETCH(QPoint, vers);
        QFETCH(bool, dehors);
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        const QRect ecranEntier = QGuiApplication::primaryScreen()->geometry();
        const QRect carteAvant = carte.geometry();
        QRect deplacee;
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            QCOMPARE(modale->windowTitle(), QString("Porte 1"));
            QVERIFY(QTest::qWaitForWindowExposed(modale));
            const QRect avant = modale->geometry();
            QVERIFY(Xdotool({"windowmove", QString::number(modale->internalWinId()),
                             QString::number(vers.x()), QString::number(vers.y())}));
            QTRY_VERIFY_WITH_TIMEOUT(modale->geometry() != avant, 4000);
            if (dehors)
                QVERIFY(!ecranEntier.contains(modale->frameGeometry()));
            deplacee = modale->geometry();
            Cliquer(Controle<Bouton>(modale, "Commande1")); // «Vous entrez»
        };
        pilote << [&](QWidget* modale) {
            QCOMPARE(modale->windowTitle(), QString("Pièce 1"));
            QVERIFY(QTest::qWaitForWindowExposed(modale));
            QVERIFY2(ecranEntier.contains(modale->frameGeometry()),
                     qPrintable(QString("the question's frame %1,%2 %3x%4 off the screen")
                                    .arg(modale->frameGeometry().x())
                                    .arg(modale->frameGeometry().y())
                                    .arg(modale->frameGeometry().width())
                                    .arg(modale->frameGeometry().height())));
            if (!dehors)
                QCOMPARE(modale->geometry(), deplacee);
            QCOMPARE(carte.geometry(), carteAvant);
            Cliquer(Controle<Bouton>(modale, "Commande2")); // «Vous sortez de la pièce»
        };
        pilote << [&](QWidget* modale) { Cliquer(modale); }; // the madman
        Cliquer(carte.Commande(1));
        QVERIFY(pilote.fini());
        QCOMPARE(pilote.vues.size(), 3);
        QCOMPARE(carte.geometry(), carteAvant);
    }

    // Another client resizes the question or the map (xdotool windowsize):
    // each takes its own size back, the X server's window too.
    void fenetreRetaillee_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::newRow("question") << "Frm2";
        QTest::newRow("carte") << "Carte";
    }

    void fenetreRetaillee()
    {
        QFETCH(QString, fenetre);
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        const auto retailler = [](QWidget* w) {
            const QSize taille = w->size();
            const QSize pixels = taille * w->devicePixelRatioF();
            QVERIFY(Xdotool({"windowsize", QString::number(w->internalWinId()), "60", "40"}));
            // (The X server's word first: without a window manager it has
            // taken the new size at once, and only the game gives it back.)
            QTRY_VERIFY2_WITH_TIMEOUT(TailleSurLeServeur(w->internalWinId()) == pixels &&
                                          w->size() == taille,
                                      qPrintable(QString("%1 is %2x%3, not %4x%5")
                                                     .arg(w->objectName())
                                                     .arg(w->width())
                                                     .arg(w->height())
                                                     .arg(taille.width())
                                                     .arg(taille.height())),
                                      4000);
        };
        if (fenetre == "Carte") {
            retailler(&carte);
            return;
        }
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            QVERIFY(QTest::qWaitForWindowExposed(modale));
            retailler(modale);
            Cliquer(Controle<Bouton>(modale, "Commande2")); // «Vous continuez de marcher»
        };
        Cliquer(carte.Commande(1));
        QVERIFY(pilote.fini());
    }
};

KORVANE_TEST_MAIN(TestDestruction)
#include "tst_destruction.moc"
