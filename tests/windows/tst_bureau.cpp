// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The whole game on a desktop with a window manager (Xvfb and openbox, through
// the xcb platform; run it through tests/serveurs/lancer --wm): from the
// introduction to "GAGNE!", with what the window manager lets the player do
// to each window along the way, asked as its frame buttons and a task bar ask
// it: minimise, restore from the task list, maximise, full screen, shade and
// close. The game is never left with a window out of sight holding the
// input, a question ends only by its answers, and every window that opens or
// comes back shows its focus.

#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "windows/dessin/dessin.h"
#include "etat.h"
#include "windows/fenetres/image.h"
#include "focus.h"
#include "windows/fenetres/frm1.h"
#include "windows/fenetres/frm2.h"
#include "gestionnaire.h"
#include "windows/fenetres/intro.h"
#include "pilote.h"
#include "windows/fenetres/soluce.h"
#include "solution.h"
#include "principal.h"

#include <QMessageBox>
#include <QTest>

#include <deque>
#include <map>

using namespace korvane;
using namespace korvane::test;
using namespace korvane::test::gestionnaire;

namespace {

// Whether the window manager shows the window: mapped, not minimised.
bool Montree(QWidget* fenetre)
{
    return fenetre->isVisible() && !AEtat(fenetre, "_NET_WM_STATE_HIDDEN") &&
           fenetre->windowHandle()->isExposed();
}

// Minimised from its frame, the window goes out of sight (and openbox takes
// the map along); restored from the task list by the map's entry, it comes
// back with the map, on top of it, with the keyboard.
void MinimiserPuisRestaurer(QWidget* fenetre, QWidget* carte)
{
    Minimiser(fenetre);
    QTRY_VERIFY(AEtat(fenetre, "_NET_WM_STATE_HIDDEN"));
    Activer(carte);
    QTRY_VERIFY(Montree(fenetre));
    QTRY_VERIFY(Montree(carte));
    AttendreLeClavier(fenetre);
}

// What the window manager's requests did to a window, as the window hears
// of them: a close asked (which the game may refuse), a state taken (which
// the game may undo at once).
class Temoin : public QObject {
public:
    explicit Temoin(QWidget* fenetre) : fenetre_(fenetre) { fenetre->installEventFilter(this); }
    int fermetures = 0;     // close requests received
    bool pleinEcran = false; // full screen taken, if only for a moment

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (objet == fenetre_ && evenement->type() == QEvent::Close)
            ++fermetures;
        if (objet == fenetre_ && evenement->type() == QEvent::WindowStateChange &&
            (fenetre_->windowState() & Qt::WindowFullScreen))
            pleinEcran = true;
        return false;
    }

private:
    QWidget* fenetre_;
};

} // namespace

class TestBureau : public QObject {
    Q_OBJECT

    ReponsesDeLaSolution reponses;
    QStringList vu;
    // What the player does to a window, by its title or name, before
    // answering it; each once.
    std::map<QString, std::function<void(QWidget*)>> gestes;
    Carte* carte = nullptr;

    // Plays the player's part on whatever modal window is up, as a keyboard
    // player does once the window has the keyboard.
    void Repondre(QWidget* modale)
    {
        AttendreLeClavier(modale);
        auto* image = qobject_cast<FenetreImage*>(modale);
        const QString nom = image ? modale->objectName() : modale->windowTitle();
        if (image)
            vu << nom;
        if (auto geste = gestes.find(nom); geste != gestes.end()) {
            auto faire = std::move(geste->second);
            gestes.erase(geste);
            faire(modale);
            if (QTest::currentTestFailed() || modale->isHidden())
                return;
        }
        if (auto* f = qobject_cast<Frm2*>(modale)) {
            auto* gauche = Controle<Bouton>(f, "Commande1");
            auto* droite = Controle<Bouton>(f, "Commande2");
            vu << f->windowTitle();
            VerifierFocusVisible(droite);
            const int reponse = reponses.Pour(gauche->isVisible());
            QVERIFY2(reponse, qPrintable(f->windowTitle()));
            if (reponse == 1) {
                QTest::keyClick(droite, Qt::Key_Tab);
                VerifierFocusVisible(gauche);
            }
            QTest::keyClick(f->focusWidget(), Qt::Key_Return);
        } else if (image) {
            QTest::keyClick(image, Qt::Key_Return);
        } else {
            QFAIL(qPrintable("an unexpected window: " + modale->windowTitle()));
        }
        QVERIFY2(modale->isHidden(), qPrintable(nom));
    }

    Bouton* BoutonDeCarte(int legende)
    {
        for (int n = 1; n <= 12; ++n)
            if (carte->Commande(n)->text() == QString::number(legende))
                return carte->Commande(n);
        return nullptr;
    }

    // The information window and the walkthrough, each closed by the window
    // manager: each ends its modal showing as its own button does.
    void InformationsFermeesParLeGestionnaire(Pilote& pilote)
    {
        QPointer<Soluce> soluce;
        pilote << [](QWidget* modale) {
            auto* f = qobject_cast<Frm1*>(modale);
            QVERIFY(f);
            AttendreLeClavier(f);
            VerifierFocusVisible(Controle(f, "Commande1"));
            auto* dessin = Controle<Dessin>(f, "Dessin1");
            QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {},
                               dessin->mapTo(f, dessin->rect().center()));
        };
        pilote << [&](QWidget* modale) {
            soluce = qobject_cast<Soluce*>(modale);
            QVERIFY(soluce);
            AttendreLeClavier(soluce);
            VerifierFocusVisible(Controle(soluce.data(), "Commande1"));
            Fermer(soluce);
            QTRY_VERIFY(!soluce || soluce->isHidden());
        };
        pilote << [](QWidget* modale) {
            // Back on the information window, with the keyboard and the focus.
            auto* f = qobject_cast<Frm1*>(modale);
            QVERIFY(f);
            AttendreLeClavier(f);
            VerifierFocusVisible(Controle(f, "Commande1"));
            Fermer(f);
            QTRY_VERIFY(f->isHidden());
        };
        QTest::keyClick(carte, Qt::Key_I, Qt::ControlModifier);
        QTRY_VERIFY(pilote.fini());
        QVERIFY(Trouvee<Frm1>().isHidden());
        RendreLaMain(*carte);
    }

    // The restart box closed by the window manager: as "Annuler", the game
    // goes on as it was.
    void ConfirmationFermeeParLeGestionnaire(Pilote& pilote)
    {
        const std::int16_t niveau = Niveau;
        pilote << [](QWidget* modale) {
            auto* boite = qobject_cast<QMessageBox*>(modale);
            QVERIFY(boite);
            AttendreLeClavier(modale);
            // Its OK button, focused as it opens, shows it as the game's own do.
            QCOMPARE(boite->focusWidget(), boite->button(QMessageBox::Ok));
            VerifierFocusVisible(boite->button(QMessageBox::Ok));
            Fermer(modale);
            QTRY_VERIFY(modale->isHidden());
        };
        QTest::keyClick(carte, Qt::Key_R, Qt::ControlModifier);
        QTRY_VERIFY(pilote.fini());
        QCOMPARE(Niveau, niveau);
        RendreLaMain(*carte);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(SurX11(),
                 "needs an X server and a window manager: run through tests/serveurs/lancer --wm");
    }

    void partie()
    {
        // The questions and pictures the scripted player sees on the same path.
        QStringList attendu;
        for (const Visite& v : JouerLaSolution(1))
            for (const Vue& f : Fenetres(v))
                attendu << QString::fromStdString(f.titre);

        // A question minimised from its frame, and the map restored from the
        // task list: the question comes back over it, holding the keyboard.
        gestes["Porte 3"] = [this](QWidget* q) { MinimiserPuisRestaurer(q, carte); };
        // The same with a picture.
        gestes["Objets"] = [this](QWidget* image) { MinimiserPuisRestaurer(image, carte); };
        // The map minimised under a question: both go, both come back.
        gestes["Porte 4"] = [this](QWidget* q) {
            Minimiser(carte);
            QTRY_VERIFY(AEtat(carte, "_NET_WM_STATE_HIDDEN"));
            QTRY_VERIFY(!Montree(q));
            Activer(carte);
            QTRY_VERIFY(Montree(carte));
            QTRY_VERIFY(Montree(q));
            AttendreLeClavier(q);
        };
        // Maximised, full screen, shaded and closed from its frame, a question
        // keeps its size and stays up until it is answered.
        gestes["L'infirmerie"] = [](QWidget* q) {
            const QSize taille = q->size();
            Temoin temoin(q);
            DemanderEtat(q, true, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
            DemanderEtat(q, true, "_NET_WM_STATE_FULLSCREEN");
            QTRY_VERIFY(temoin.pleinEcran); // the window manager did it
            QTRY_VERIFY(!AEtat(q, "_NET_WM_STATE_FULLSCREEN"));
            QTRY_COMPARE(q->size(), taille);
            DemanderEtat(q, true, "_NET_WM_STATE_SHADED");
            QTRY_VERIFY(AEtat(q, "_NET_WM_STATE_SHADED"));
            DemanderEtat(q, false, "_NET_WM_STATE_SHADED");
            QTRY_VERIFY(!AEtat(q, "_NET_WM_STATE_SHADED"));
            Fermer(q);
            QTRY_VERIFY(temoin.fermetures > 0); // the window manager asked it
            QVERIFY(q->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), q);
            QCOMPARE(q->size(), taille);
            AttendreLeClavier(q);
        };
        // A picture closed from the window manager goes as a click sends it.
        gestes["Choix"] = [](QWidget* image) {
            Fermer(image);
            QTRY_VERIFY(image->isHidden());
        };

        EcranDeTest ecran;
        Pilote pilote;
        // The introduction closed by the window manager ends like its button.
        pilote << [](QWidget* intro) {
            QVERIFY(qobject_cast<Intro*>(intro));
            AttendreLeClavier(intro);
            VerifierFocusVisible(intro->focusWidget());
            Fermer(intro);
            QTRY_VERIFY(intro->isHidden());
        };
        Main();
        QVERIFY(!QTest::currentTestFailed());
        carte = &Trouvee<Carte>();
        QVERIFY(carte->isVisible());
        AttendreLeClavier(carte);

        std::function<void(QWidget*)> repondre = [&](QWidget* modale) {
            Repondre(modale);
            pilote << repondre;
        };
        for (const Etape& e : Solution) {
            if (e.legende == 11) { // on the upper level, a look at the information
                pilote.Vider();
                InformationsFermeesParLeGestionnaire(pilote);
                ConfirmationFermeeParLeGestionnaire(pilote);
                if (QTest::currentTestFailed())
                    return;
            }
            pilote << repondre;
            Bouton* b = BoutonDeCarte(e.legende);
            QVERIFY(b && b->isEnabled());
            const qsizetype avant = vu.size();
            Cliquer(b);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(vu.size() > avant, "the button played no scene");
            pilote.Vider();
            if (ecran.fins)
                break;
            // Back on the map after the scene, the keyboard and the focus are there.
            RendreLaMain(*carte);
            VerifierFocusVisible(carte->focusWidget());
        }
        QCOMPARE(vu, attendu);
        QVERIFY(reponses.epuisees());
        QVERIFY(gestes.empty());
        QCOMPARE(ecran.fins, 1); // "Quitter"

        // The map put full screen keeps its size and its place.
        const QRect place = carte->geometry();
        Temoin temoin(carte);
        DemanderEtat(carte, true, "_NET_WM_STATE_FULLSCREEN");
        QTRY_VERIFY(temoin.pleinEcran); // the window manager did it
        QTRY_VERIFY(!AEtat(carte, "_NET_WM_STATE_FULLSCREEN"));
        QTRY_COMPARE(carte->geometry(), place);

        // And the map closed by the window manager ends the game.
        Fermer(carte);
        QTRY_COMPARE(ecran.fins, 2);
    }
};

KORVANE_TEST_MAIN(TestBureau)
#include "tst_bureau.moc"
