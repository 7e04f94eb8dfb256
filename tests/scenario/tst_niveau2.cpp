// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The seven places of level two, branch by branch: what the player sees, in
// order, and what the scene leaves behind.

#include "etat.h"
#include "exploration.h"
#include "joueur.h"
#include "lieux.h"

#include "transcription.h"

#include <QStringList>
#include <QTest>

using namespace korvane;
using namespace korvane::test;

// Runs the places of level two from level 2, one table row at a time, with the same five columns:
// starting flags, answers, journal, final flags, final level. The last column matters more here,
// since a scene can end back on level 1: by going down safely, by falling off the roof with
// Propulseur, or by restarting. A restart logs the cleared flags first and "niveau 1" last. The
// closing test uses no table: it chains three plays by hand, each starting from the state the one
// before it left.
class TestNiveau2 : public QObject {
    Q_OBJECT

private slots:
    // Needed as much after the chained test as after a row, since a play can leave both flags and
    // level changed.
    void cleanup() { RemettreAZero(); }

    void porte5_data()
    {
        Colonnes();
        const QString attention = q("Attention!", "Vous descendez", "Vous restez là");
        QTest::newRow("reste là") << QStringList{"Propulseur"} << QList<int>{2}
                                  << QStringList{attention} << QStringList{"Propulseur"} << 2;
        // One answer is enough, as "Ouf!" offers no choice. The level changes after that text and
        // before "Choix" is drawn, and the flags survive the descent.
        QTest::newRow("avec propulseur: la carte passe au niveau 1 avant Choix")
            << QStringList{"Vitamines", "Propulseur", "Tablettes"} << QList<int>{1}
            << QStringList{attention, u("Ouf!", "Allez visiter le niveau"), "niveau 1", "Choix"}
            << QStringList{"Vitamines", "Propulseur", "Tablettes"} << 1;
        // Quitting from the lost screen logs no level change, so the run ends on level 2 with its
        // flags intact.
        QTest::newRow("sans propulseur: perdu, Quitter")
            << QStringList{"Vitamines"} << QList<int>{1, 1} << QStringList{attention, Perdu, Fin}
            << QStringList{"Vitamines"} << 2;
        // The same loss with answer 2: three flags held, three cleared, then the level. The order
        // of the cleared flags is part of what is checked.
        QTest::newRow("sans propulseur: perdu, Recommencer")
            << QStringList{"Vitamines", "Cle", "Sonnette"} << QList<int>{1, 2}
            << QStringList{attention, Perdu, "-Vitamines", "-Cle", "-Sonnette", "niveau 1"}
            << QStringList{} << 1;
    }
    void porte5() { Verifier(Porte5, 2); }

    void porte6_data()
    {
        Colonnes();
        const QString porte = q("Porte 6", "Vous entrez", "Vous continuez de marcher");
        const QString premiere =
            q("Entrepôt", "Vous essayez de l'atteindre", "Vous sortez de la pièce");
        const QString encore = q("Entrepôt", "Vous essayez de l'atteindre", "Vous allez ailleurs");
        const QString toit = u("Bricolage", "Oups...");
        const QString gagne = q("GAGNE!", "Quitter", "Recommencer");
        // Everything the winning branch needs, plus the mark of an earlier visit. It serves as
        // both starting and final flags below, since winning and quitting changes none of them.
        const QStringList tout{"Propulseur", "Cle", "EntrepotVisite", "Corde", "PontTraverse"};
        // The key is checked first: rope and Propulseur do not open the door, and no question is
        // asked.
        QTest::newRow("sans clé: porte fermée")
            << QStringList{"Propulseur", "Corde"} << QList<int>{}
            << QStringList{u("Porte 6", "Vous allez ailleurs")}
            << QStringList{"Propulseur", "Corde"} << 2;
        QTest::newRow("avec clé, continue de marcher: rien ne change")
            << QStringList{"Cle"} << QList<int>{2} << QStringList{porte} << QStringList{"Cle"} << 2;
        // The visit is recorded and the picture drawn before the question, so leaving at once
        // still counts as having entered.
        QTest::newRow("première entrée, sort: le grappin avant la question")
            << QStringList{"Cle"} << QList<int>{1, 2}
            << QStringList{porte, "+EntrepotVisite", "Objets", premiere}
            << QStringList{"Cle", "EntrepotVisite"} << 2;
        QTest::newRow("première entrée sans corde: Désolé")
            << QStringList{"Cle"} << QList<int>{1, 1}
            << QStringList{porte, "+EntrepotVisite", "Objets", premiere,
                           u("Désolé!", "Allez voir ailleurs")}
            << QStringList{"Cle", "EntrepotVisite"} << 2;
        // A return visit sets no flag and draws no picture, and the second choice is worded
        // differently. That is why there are two versions of the question.
        QTest::newRow("revient, va ailleurs: sans image")
            << QStringList{"Cle", "EntrepotVisite"} << QList<int>{1, 2}
            << QStringList{porte, encore} << QStringList{"Cle", "EntrepotVisite"} << 2;
        // Propulseur does not stand in for the rope: the roof is out of reach without Corde.
        QTest::newRow("revient sans corde: Désolé encore")
            << QStringList{"Cle", "EntrepotVisite", "Propulseur"} << QList<int>{1, 1}
            << QStringList{porte, encore, u("Désolé!", "Allez voir ailleurs")}
            << QStringList{"Cle", "EntrepotVisite", "Propulseur"} << 2;
        // With the rope the roof text appears first and the fall comes after it. The third answer
        // is for the lost screen.
        QTest::newRow("corde sans propulseur: chute, Quitter")
            << QStringList{"Cle", "EntrepotVisite", "Corde"} << QList<int>{1, 1, 1}
            << QStringList{porte, encore, toit, Perdu, Fin}
            << QStringList{"Cle", "EntrepotVisite", "Corde"} << 2;
        QTest::newRow("corde sans propulseur: chute, Recommencer")
            << QStringList{"Cle", "EntrepotVisite", "Corde"} << QList<int>{1, 1, 2}
            << QStringList{porte,    encore,    toit, Perdu, "-Cle", "-EntrepotVisite",
                           "-Corde", "niveau 1"}
            << QStringList{} << 1;
        // Propulseur turns the deadly fall into a return to level 1 with all flags kept. Unlike
        // the descent in porte5, no "Choix" follows the level line.
        QTest::newRow("corde et propulseur sans pont: Dommage, niveau 1 sans image")
            << QStringList{"Propulseur", "Cle", "EntrepotVisite", "Corde"} << QList<int>{1, 1}
            << QStringList{porte, encore, toit, u("Dommage...", "Tant pis"), "niveau 1"}
            << QStringList{"Propulseur", "Cle", "EntrepotVisite", "Corde"} << 1;
        QTest::newRow("tout: Helico, GAGNE, Quitter")
            << tout << QList<int>{1, 1, 1} << QStringList{porte, encore, toit, "Helico", gagne, Fin}
            << tout << 2;
        // The win screen restarts just as the lost screen does: all five flags are cleared, then
        // the level goes from 2 to 1.
        QTest::newRow("tout: Helico, GAGNE, Recommencer")
            << tout << QList<int>{1, 1, 2}
            << QStringList{porte,    encore,          toit,      "Helico",
                           gagne,    "-Propulseur",   "-Cle",    "-EntrepotVisite",
                           "-Corde", "-PontTraverse", "niveau 1"}
            << QStringList{} << 1;
        // Starts with four of the five flags; the entry itself adds EntrepotVisite, so the run
        // ends with the full set. Winning does not require an earlier visit.
        QTest::newRow("tout dès la première entrée: GAGNE")
            << QStringList{"Propulseur", "Cle", "Corde", "PontTraverse"} << QList<int>{1, 1, 1}
            << QStringList{porte, "+EntrepotVisite", "Objets", premiere, toit, "Helico", gagne, Fin}
            << tout << 2;
    }
    void porte6() { Verifier(Porte6, 2); }

    void escalier1_data()
    {
        Colonnes();
        const QString escalier = q("Escalier 1", "Oui, bien sûr", "Il vaut mieux en rester là");
        QTest::newRow("en reste là")
            << QStringList{} << QList<int>{2} << QStringList{escalier} << QStringList{} << 2;
        QTest::newRow("monte: perdu, Quitter")
            << QStringList{} << QList<int>{1, 1} << QStringList{escalier, Perdu, Fin}
            << QStringList{} << 2;
        // None of these objects saves the player on this staircase: going up loses with them just
        // as it does with no flags at all.
        QTest::newRow("monte avec tout en poche: perdu, Recommencer")
            << QStringList{"Propulseur", "Cle", "Corde", "PontTraverse"} << QList<int>{1, 2}
            << QStringList{escalier, Perdu,           "-Propulseur", "-Cle",
                           "-Corde", "-PontTraverse", "niveau 1"}
            << QStringList{} << 1;
    }
    void escalier1() { Verifier(Escalier1, 2); }

    void porte7_data()
    {
        Colonnes();
        const QString frapper = q("Porte 7", "Oui", "Non, on s'en va");
        const QString fils = q("Porte 7", "Vous essayez", "Vous allez ailleurs");
        // Without Sonnette the door offers to knock; with it, the question is about the wires. The
        // flag picks the question before any answer is read.
        QTest::newRow("sans sonnette, frappe: pas de réponse")
            << QStringList{"Tablettes"} << QList<int>{1}
            << QStringList{frapper, u("Pas de réponse", "Tant pis")} << QStringList{"Tablettes"}
            << 2;
        QTest::newRow("sans sonnette, s'en va")
            << QStringList{} << QList<int>{2} << QStringList{frapper} << QStringList{} << 2;
        QTest::newRow("avec sonnette, va ailleurs: les fils restent")
            << QStringList{"Sonnette", "Tablettes"} << QList<int>{2} << QStringList{fils}
            << QStringList{"Sonnette", "Tablettes"} << 2;
        // The picture comes before the rope's flag. Sonnette is not used up: it is still among the
        // final flags.
        QTest::newRow("avec sonnette, essaie: la corde après l'image")
            << QStringList{"Sonnette", "Tablettes"} << QList<int>{1}
            << QStringList{fils, u("Cadeau...", "Vous allez voir ailleurs"), "Objets", "+Corde"}
            << QStringList{"Corde", "Sonnette", "Tablettes"} << 2;
        // Corde is what ends this scene: once it is held no question is asked, even though
        // Sonnette is still set.
        QTest::newRow("avec corde: sonne en vain")
            << QStringList{"Corde", "Sonnette", "Tablettes", "PontTraverse"} << QList<int>{}
            << QStringList{u("Porte 7", "Vous allez ailleurs")}
            << QStringList{"Corde", "Sonnette", "Tablettes", "PontTraverse"} << 2;
    }
    void porte7() { Verifier(Porte7, 2); }

    void escalier2_data()
    {
        Colonnes();
        const QString escalier =
            q("Escalier 2", "Vous gravissez cet escalier", "Vous allez ailleurs");
        QTest::newRow("sans tablettes: trop fatigué")
            << QStringList{"Propulseur"} << QList<int>{}
            << QStringList{u("Escalier 2", "Vous passez votre chemin")} << QStringList{"Propulseur"}
            << 2;
        QTest::newRow("avec tablettes, va ailleurs")
            << QStringList{"Tablettes"} << QList<int>{2} << QStringList{escalier}
            << QStringList{"Tablettes"} << 2;
        // The flag comes before the picture here, the opposite of the rope in porte7. Each scene
        // has its own order, and the journal holds it to that.
        QTest::newRow("avec tablettes, monte: la sonnette avant l'image")
            << QStringList{"Tablettes"} << QList<int>{1}
            << QStringList{escalier, u("Quincaillerie", "Vous allez ailleurs"), "+Sonnette",
                           "Objets"}
            << QStringList{"Sonnette", "Tablettes"} << 2;
        QTest::newRow("sonnette déjà reçue: boutique vide, sans image")
            << QStringList{"Sonnette", "Tablettes"} << QList<int>{1}
            << QStringList{escalier, u("Quincaillerie", "Vous sortez")}
            << QStringList{"Sonnette", "Tablettes"} << 2;
    }
    void escalier2() { Verifier(Escalier2, 2); }

    void porte8_data()
    {
        Colonnes();
        const QString porte = q("Porte 8", "Vous frappez", "Vous passez votre chemin");
        const QString sorciere = u("La vieille sorcière", "Vous vous en allez");
        QTest::newRow("passe son chemin")
            << QStringList{} << QList<int>{2} << QStringList{porte} << QStringList{} << 2;
        QTest::newRow("frappe: les tablettes après l'image")
            << QStringList{} << QList<int>{1}
            << QStringList{porte, sorciere, "Objets", "+Tablettes"} << QStringList{"Tablettes"}
            << 2;
        // The picture is drawn again, but no "+Tablettes" line is expected because the flag was
        // already set: the journal shows changes, not repeated gifts.
        QTest::newRow("frappe encore avant la sonnette: nouveau cadeau")
            << QStringList{"Tablettes"} << QList<int>{1} << QStringList{porte, sorciere, "Objets"}
            << QStringList{"Tablettes"} << 2;
        // Sonnette is what silences the door, as the previous row holds Tablettes too and still
        // gets an answer.
        QTest::newRow("avec sonnette: personne ne répond")
            << QStringList{"Sonnette", "Tablettes"} << QList<int>{1}
            << QStringList{porte, u("Porte 8", "Tant pis")} << QStringList{"Sonnette", "Tablettes"}
            << 2;
    }
    void porte8() { Verifier(Porte8, 2); }

    void echelle2_data()
    {
        Colonnes();
        const QString echelle = q("Echelle 2", "Vous grimpez", "Vous restez en bas");
        const QString piece9 = q("Pièce 9", "Vous vous posez", "Vous sortez par le trou");
        const QString pont = q("Pont", "Vous redescendez en bas", "Vous avancez");
        // PontTraverse is checked before anything else, so holding Propulseur and Corde no longer
        // brings up the question.
        QTest::newRow("pont traversé: tout s'est effondré")
            << QStringList{"Propulseur", "Corde", "PontTraverse"} << QList<int>{}
            << QStringList{u("Echelle 2", "Oh, zut!")}
            << QStringList{"Propulseur", "Corde", "PontTraverse"} << 2;
        QTest::newRow("reste en bas") << QStringList{"Propulseur"} << QList<int>{2}
                                      << QStringList{echelle} << QStringList{"Propulseur"} << 2;
        QTest::newRow("sans propulseur: perdu, Quitter")
            << QStringList{"Corde"} << QList<int>{1, 1} << QStringList{echelle, Perdu, Fin}
            << QStringList{"Corde"} << 2;
        QTest::newRow("sans propulseur: perdu, Recommencer")
            << QStringList{"Corde"} << QList<int>{1, 2}
            << QStringList{echelle, Perdu, "-Corde", "niveau 1"} << QStringList{} << 1;
        QTest::newRow("se pose dans la pièce 9: perdu")
            << QStringList{"Propulseur", "Corde"} << QList<int>{1, 1, 1}
            << QStringList{echelle, piece9, Perdu, Fin} << QStringList{"Propulseur", "Corde"} << 2;
        // Four answers: climb, leave through the hole, go back down, quit. Losing here does not
        // depend on the rope, which is held.
        QTest::newRow("redescend du pont: perdu")
            << QStringList{"Propulseur", "Corde"} << QList<int>{1, 2, 1, 1}
            << QStringList{echelle, piece9, pont, Perdu, Fin} << QStringList{"Propulseur", "Corde"}
            << 2;
        // The last 2 answers the lost screen, not the bridge: climb, hole, advance, restart.
        // Propulseur is the one flag to clear.
        QTest::newRow("avance sans corde: perdu, Recommencer")
            << QStringList{"Propulseur"} << QList<int>{1, 2, 2, 2}
            << QStringList{echelle, piece9, pont, Perdu, "-Propulseur", "niveau 1"} << QStringList{}
            << 1;
        // Same path as the row above up to the bridge, but Corde gets the player across. The flag
        // is set before the picture is drawn.
        QTest::newRow("avance avec la corde: pont traversé avant l'image")
            << QStringList{"Propulseur", "Corde"} << QList<int>{1, 2, 2}
            << QStringList{echelle,         piece9,  pont, u("Pont", "Vous allez ailleurs"),
                           "+PontTraverse", "Objets"}
            << QStringList{"Propulseur", "Corde", "PontTraverse"} << 2;
    }
    void echelle2() { Verifier(Echelle2, 2); }

    // Back on level one through the roof, everything is still there: the
    // ladder brings the player up again and the same attempt can be repeated.
    void leToitPuisLEchelleDeNouveau()
    {
        // PontTraverse is left out on purpose of the branch: with it the roof would win the game.
        // EntrepotVisite is included so that the first and second attempts log the same lines.
        const Etat enHaut =
            EtatAvec(2, {"CarteMagnetique", "Vitamines", "RegleQuiz", "DragonDerange", "Propulseur",
                         "Cle", "EntrepotVisite", "Corde", "Sonnette", "Tablettes"});
        const Visite toit = Jouer(enHaut, Porte6, {1, 1});
        QCOMPARE(NiveauDe(toit.arrivee), 1);
        QCOMPARE(DrapeauxVrais(toit.arrivee), DrapeauxVrais(enHaut));
        // One answer is enough: with Propulseur and Cle held, the climb offers neither the repair
        // nor the painting.
        const Visite echelle = Jouer(toit.arrivee, Echelle1, {1});
        // Compares the whole state, not just level and flags, so the round trip must bring back
        // exactly the starting point.
        QCOMPARE(echelle.arrivee, enHaut);
        // Starts from the state the climb produced rather than from enHaut, so the repeat really
        // follows from the chain.
        const Visite encore = Jouer(echelle.arrivee, Porte6, {1, 1});
        QCOMPARE(Lignes(encore.journal), Lignes(toit.journal));
    }
};

QTEST_GUILESS_MAIN(TestNiveau2)
#include "tst_niveau2.moc"
