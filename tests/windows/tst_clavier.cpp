// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The whole game from the keyboard alone: the winning path played with key
// presses only, delivered as the keyboard delivers them (to the window that
// has the focus, then to its focus widget), on the real windows, from the
// introduction to "GAGNE!" and "Quitter".

#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "etat.h"
#include "windows/fenetres/image.h"
#include "focus.h"
#include "windows/fenetres/frm1.h"
#include "windows/fenetres/frm2.h"
#include "windows/fenetres/intro.h"
#include "joueur.h"
#include "pilote.h"
#include "solution.h"

#include <QMenu>
#include <QTest>

#include <deque>

using namespace korvane;
using namespace korvane::test;

namespace {

// What the scripted player sees on the winning path, to "GAGNE!" and
// "Quitter": its questions and pictures.
QStringList CeQuOnDoitVoir()
{
    QStringList vu;
    for (const Visite& v : JouerLaSolution(1))
        for (const Vue& f : Fenetres(v))
            vu << QString::fromStdString(f.EstUneImage() ? f.titre
                                                         : "? " + f.titre + " [" + f.reponse1 +
                                                               "|" + f.reponse2 + "]");
    return vu;
}

// The widget that keys go to: the focus widget of the window that has the
// keyboard focus.
QWidget* Focus()
{
    QWindow* fenetre = QGuiApplication::focusWindow();
    return fenetre ? qobject_cast<QWidget*>(fenetre->focusObject()) : nullptr;
}

// Presses a key as the keyboard does: to the focus window, which hands it to
// its focus widget (or to the open menu); a window that a modal one blocks
// gets nothing.
void Touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs = {})
{
    // A menu that has just opened gets the keyboard from the X server a
    // moment after it maps; until then the keys still reach it through Qt,
    // but the test waits for it, as it waits for a window.
    if (QWidget* menu = QApplication::activePopupWidget())
        QTRY_COMPARE(QGuiApplication::focusWindow(), menu->windowHandle());
    QWindow* fenetre = QGuiApplication::focusWindow();
    QVERIFY2(fenetre, "no window has the keyboard focus");
    if (!QApplication::activePopupWidget())
        QVERIFY2(Focus(), "no widget has the keyboard focus");
    QTest::keyClick(fenetre, touche, modificateurs);
}

// The keys that press a button or dismiss a picture, taken in turn so that
// each is used along the game.
class Touches {
public:
    explicit Touches(std::initializer_list<Qt::Key> touches) : touches_(touches) {}
    Qt::Key operator()() { return touches_[n_++ % touches_.size()]; }

private:
    QList<Qt::Key> touches_;
    int n_ = 0;
};

QString Legende(QWidget* w)
{
    auto* b = qobject_cast<QPushButton*>(w);
    return b ? b->text() : QString("(%1)").arg(w ? w->objectName() : "rien");
}

} // namespace

class TestClavier : public QObject {
    Q_OBJECT

    Touches appuyer{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    Touches fermerImage{Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape};
    ReponsesDeLaSolution reponses;
    QStringList vu;

    // Plays the player's part on whatever modal window is up.
    void Repondre(QWidget* modale)
    {
        // Keys reach a window once the window system has made it active. (A
        // dialog counts as active as soon as the map it belongs to is: wait
        // for the dialog itself to have the keyboard.)
        gestionnaire::AttendreLeClavier(modale);
        QWidget* focus = Focus();
        if (auto* intro = qobject_cast<Intro*>(modale)) {
            QCOMPARE(focus, Controle(intro, "Commande1"));
            Touche(appuyer());
        } else if (auto* f = qobject_cast<Frm2*>(modale)) {
            auto* gauche = Controle<Bouton>(f, "Commande1");
            auto* droite = Controle<Bouton>(f, "Commande2");
            const bool deux = gauche->isVisible();
            vu << QString("? %1 [%2|%3]")
                      .arg(f->windowTitle(), deux ? gauche->text() : QString(), droite->text());
            QVERIFY2(focus == droite, qPrintable(Legende(focus)));
            const int reponse = reponses.Pour(deux);
            QVERIFY2(reponse, qPrintable(f->windowTitle()));
            if (reponse == 1) {
                Touche(Qt::Key_Tab);
                QVERIFY2(Focus() == gauche, qPrintable(Legende(Focus())));
            }
            Touche(appuyer());
        } else if (auto* image = qobject_cast<FenetreImage*>(modale)) {
            vu << image->objectName();
            QVERIFY(image->isAncestorOf(focus) || focus == image);
            Touche(fermerImage());
        } else {
            QFAIL(qPrintable("an unexpected window: " + modale->windowTitle()));
        }
        // The key did it: the window is gone, and the scene goes on.
        QVERIFY2(modale->isHidden(), qPrintable(modale->windowTitle() + modale->objectName()));
    }

    // Moves the focus by Tab to the map button with this caption. On the
    // way, a whole round of Tab visits exactly the enabled buttons, once each.
    void AllerAuBouton(Carte& carte, int legende)
    {
        QStringList actifs;
        for (int n = 1; n <= 12; ++n)
            if (carte.Commande(n)->isEnabled())
                actifs << carte.Commande(n)->text();
        QWidget* depart = Focus();
        QVERIFY2(depart && depart->isEnabled() && actifs.contains(Legende(depart)),
                 qPrintable(Legende(depart)));
        QStringList tour;
        for (int n = 0; n < actifs.size(); ++n) {
            Touche(Qt::Key_Tab);
            tour << Legende(Focus());
        }
        QCOMPARE(Focus(), depart);
        tour.sort();
        actifs.sort();
        QCOMPARE(tour, actifs);
        for (int n = 0; n < actifs.size() && Legende(Focus()) != QString::number(legende); ++n)
            Touche(Qt::Key_Tab);
        QCOMPARE(Legende(Focus()), QString::number(legende));
    }

private slots:
    void initTestCase()
    {
        if (SurWayland())
            QSKIP(SansClavierSurWayland);
    }

    void laVictoireAuClavier()
    {
        const QStringList attendu = CeQuOnDoitVoir();
        QVERIFY(attendu.size() > 30);
        QCOMPARE(attendu.back(), QString("? GAGNE! [Quitter|Recommencer]"));

        EcranDeTest ecran;
        Pilote pilote;
        std::function<void(QWidget*)> repondre = [&](QWidget* modale) {
            Repondre(modale);
            pilote << repondre;
        };
        pilote << repondre;

        Main();
        QVERIFY(!QTest::currentTestFailed());
        Carte& carte = Trouvee<Carte>();
        QVERIFY(AttendreLaFenetre(&carte));
        for (const Etape& e : Solution) {
            AllerAuBouton(carte, e.legende);
            if (QTest::currentTestFailed())
                return;
            const qsizetype avant = vu.size();
            Touche(appuyer());
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(vu.size() > avant, "the button played no scene");
            RendreLaMain(carte);
            // Back on the map, the keyboard is on one of its usable buttons.
            QVERIFY2(Focus() && Focus()->window() == &carte && Focus()->isEnabled(),
                     qPrintable(Legende(Focus())));
        }
        QCOMPARE(vu, attendu);
        QVERIFY(reponses.epuisees());
        QCOMPARE(ecran.fins, 1);
    }

    // The menus by their access keys and shortcuts: Alt+? then I opens the
    // information window, Enter closes it; Ctrl+R asks before a new game,
    // Escape keeps the game, Enter starts a new one; Alt+J then Q quits.
    void lesMenus()
    {
        RemettreAZero();
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        gestionnaire::AttendreLeClavier(&carte); // the keys go where the X server sends them
        Niveau = 2;
        AfficherNiveau();

        QStringList vues;
        // Closes the modal window that is up with a key, after checking
        // where the focus is.
        auto fermer = [&](Qt::Key touche, QWidget* focus = nullptr) {
            return [&, touche, focus](QWidget* modale) {
                vues << modale->windowTitle();
                // The keys go to the box once the window manager has given it
                // the keyboard, a little after it maps (the message box is
                // built anew each time); until then they go to the map.
                gestionnaire::AttendreLeClavier(modale);
                if (focus)
                    QCOMPARE(Focus(), focus);
                Touche(touche);
                QVERIFY(modale->isHidden());
            };
        };
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            QVERIFY(qobject_cast<Frm1*>(modale));
            fermer(Qt::Key_Return, Controle(modale, "Commande1"))(modale);
        };
        Touche(Qt::Key_Question, Qt::AltModifier);
        QVERIFY(Controle<QMenu>(&carte, "MnuAide")->isVisible());
        Touche(Qt::Key_I);
        QVERIFY(pilote.fini());
        QVERIFY(Trouvee<Frm1>().isHidden());
        RendreLaMain(carte);

        pilote << fermer(Qt::Key_Escape) << fermer(Qt::Key_Return);
        Touche(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(Niveau, std::int16_t(2));
        RendreLaMain(carte);
        Touche(Qt::Key_R, Qt::ControlModifier);
        QVERIFY(pilote.fini());
        RendreLaMain(carte);
        QCOMPARE(Niveau, std::int16_t(1));
        QVERIFY(carte.Commande(1)->isEnabled());

        Touche(Qt::Key_J, Qt::AltModifier);
        QVERIFY(Controle<QMenu>(&carte, "MnuJeu")->isVisible());
        Touche(Qt::Key_Q);
        QCOMPARE(ecran.fins, 1);
        QCOMPARE(vues, QStringList({"Copyrights", "Recommencer", "Recommencer"}));
    }
};

QTEST_MAIN(TestClavier)
#include "tst_clavier.moc"
