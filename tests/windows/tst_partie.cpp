// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// Whole games in the real windows, played as a player does: by clicks and key
// presses on the widgets, checking every window on the way.

#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "etat.h"
#include "windows/fenetres/image.h"
#include "focus.h"
#include "windows/fenetres/frm2.h"
#include "windows/fenetres/intro.h"
#include "joueur.h"
#include "pilote.h"
#include "solution.h"
#include "principal.h"

#include <QTest>

using namespace korvane;
using namespace korvane::test;

namespace {

// A scene's text as the player reads it, in the language of the test
// (a picture's name has no translation and stays as it is).
QString Montre(const std::string& texte) { return Traduire("Scenes", texte); }

// One window a scene opens: a question (its title and the answer to give) or
// a picture (its name, and no answer).
struct Attendue {
    QString titre;
    QString reponse;
};

// One press of a map button (by its caption) and the windows it opens.
struct Coup {
    QString bouton;
    QList<Attendue> fenetres;
};

// The winning path, to "GAGNE!" and "Quitter": each step's button and the
// windows the scripted player saw on it.
QList<Coup> Victoire()
{
    QList<Coup> coups;
    for (const Visite& v : JouerLaSolution(1)) {
        Coup coup{QString::number(BoutonDuControle(v.bouton).legende), {}};
        for (const Vue& f : Fenetres(v))
            coup.fenetres.append({Montre(f.titre), Montre(f.choisie)});
        coups << coup;
    }
    return coups;
}

} // namespace

class TestPartie : public QObject {
    Q_OBJECT

    QList<Coup> victoire_;
    EcranDeTest* ecran_ = nullptr;
    Pilote* pilote_ = nullptr;
    int geste_ = 0; // alternates mouse and keyboard

    Bouton* BoutonDeCarte(const QString& legende)
    {
        for (int n = 1; n <= 12; ++n)
            if (Trouvee<Carte>().Commande(n)->text() == legende)
                return Trouvee<Carte>().Commande(n);
        return nullptr;
    }

    // Answers the windows a press opens, in order, checking each one.
    void Attendre(const QList<Attendue>& fenetres)
    {
        for (const Attendue& attendue : fenetres) {
            *pilote_ << [this, attendue](QWidget* modale) {
                const bool parClavier = geste_++ % 2;
                // A player acts on a window once it is there, with the keyboard.
                gestionnaire::AttendreLeClavier(modale);
                // Placed by the compositor over the map, not anywhere on the desktop.
                QCOMPARE(ParentTransitoire(modale),
                         static_cast<QWidget*>(&Trouvee<Carte>()));
                if (attendue.reponse.isEmpty()) {
                    // A picture window: it has no caption, only its name.
                    QVERIFY2(qobject_cast<FenetreImage*>(modale), qPrintable(attendue.titre));
                    QCOMPARE(modale->objectName(), attendue.titre);
                    if (parClavier)
                        QTest::keyClick(modale, Qt::Key_Escape);
                    else
                        Cliquer(modale);
                    return;
                }
                auto* question = qobject_cast<Frm2*>(modale);
                QVERIFY2(question, qPrintable(attendue.titre + " / " + modale->windowTitle()));
                QCOMPARE(question->windowTitle(), attendue.titre);
                // Its title bar's close button asks to close it: it stays, and
                // only an answer ends it.
                FermerParLeSysteme(question);
                QVERIFY(question->isVisible());
                QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(question));
                if (geste_ == 1)
                    MaximiserNeFaitRien(question);
                auto* gauche = Controle<Bouton>(question, "Commande1");
                auto* droite = Controle<Bouton>(question, "Commande2");
                Bouton* choisi = droite->text() == attendue.reponse ? droite : gauche;
                QCOMPARE(choisi->text(), attendue.reponse);
                QVERIFY(choisi->isVisible());
                // Every question, the first of a scene or not, after a picture
                // or not, opens with the focus seen on its right-hand answer.
                VerifierFocusVisible(droite);
                if (parClavier) {
                    // The focus starts on the right-hand answer; Tab reaches the left one.
                    if (choisi == gauche) {
                        QTest::keyClick(question->focusWidget(), Qt::Key_Tab);
                        VerifierFocusVisible(gauche);
                    }
                    QCOMPARE(question->focusWidget(), static_cast<QWidget*>(choisi));
                    QTest::keyClick(choisi, geste_ % 4 == 1 ? Qt::Key_Space : Qt::Key_Return);
                } else {
                    Cliquer(choisi);
                }
            };
        }
    }

    void Jouer(const Coup& coup)
    {
        Attendre(coup.fenetres);
        Bouton* b = BoutonDeCarte(coup.bouton);
        QVERIFY(b && b->isEnabled());
        Cliquer(b);
        QVERIFY2(pilote_->fini(), qPrintable("after " + coup.bouton));
        if (ecran_->fins || QTest::currentTestFailed())
            return;
        // Back on the map, the button just played shows the focus.
        RendreLaMain(Trouvee<Carte>());
        VerifierFocusVisible(Trouvee<Carte>().focusWidget());
    }

    void Demarrer()
    {
        *pilote_ << [](QWidget* modale) {
            QCOMPARE(modale->windowTitle(), QString("KORVANE"));
            gestionnaire::AttendreLeClavier(modale);
            VerifierFocusVisible(modale->focusWidget());
            MaximiserNeFaitRien(modale);
            QTest::keyClick(modale->focusWidget(), Qt::Key_Return); // "C'est parti!"
        };
        Main();
        QVERIFY(Trouvee<Carte>().isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&Trouvee<Carte>()));
        MaximiserNeFaitRien(&Trouvee<Carte>());
    }

private slots:
    // Played with the scripted player, before the real windows take the screen.
    void initTestCase()
    {
        InstallerLangue(LangueDesTests());
        victoire_ = Victoire();
    }

    void init()
    {
        RemettreAZero();
        ecran_ = new EcranDeTest;
        pilote_ = new Pilote;
        geste_ = 0;
    }

    void cleanup()
    {
        delete pilote_;
        delete ecran_;
    }

    void victoire()
    {
        QCOMPARE(victoire_.size(), qsizetype(10));
        QCOMPARE(victoire_.back().fenetres.back().titre, Montre("GAGNE!"));
        Demarrer();
        for (const Coup& coup : victoire_) {
            Jouer(coup);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(ecran_->fins, 1);
        QCOMPARE(Cle && Corde && Propulseur && PontTraverse, true);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A death, "Recommencer", and the first door plays as in a fresh game.
    void mortPuisRecommencer()
    {
        const Coup porte1 = victoire_.front();
        Demarrer();
        Jouer(porte1); // the quiz rule: door 1 is shut from now on
        Jouer({"1", {{Montre("Porte 1"), Montre("Vous passez votre chemin")}}});
        Jouer({"3",
               {{Montre("Porte 3"), Montre("Courageusement vous entrez")},
                {Montre("La grotte du dragon"), Montre("Vous avancez")},
                {Montre("Près du dragon"), Montre("Vous fuyez")}}});
        Jouer({"3",
               {{Montre("Porte 3"), Montre("Courageusement vous entrez")},
                {Montre("La grotte du dragon"), Montre("Vous avancez")},
                {Montre("PERDU!"), Montre("Recommencer")}}});
        QCOMPARE(ecran_->fins, 0);
        QCOMPARE(Niveau, std::int16_t(1));
        Jouer({"1", {{Montre("Porte 1"), Montre("Vous continuez de marcher")}}});
        Jouer(porte1);
        QCOMPARE(RegleQuiz, Vrai);
        QCOMPARE(DragonDerange, Faux);
    }
};

KORVANE_TEST_MAIN(TestPartie)
#include "tst_partie.moc"
