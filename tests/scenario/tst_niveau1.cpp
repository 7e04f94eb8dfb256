// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The five places of level one, branch by branch: what the player sees, in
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

// Plays the places of level one with scripted answers and compares each run with a table. A row
// gives, in order, the flags held at the start, the answers to feed in, the expected journal, the
// flags still set at the end and the final level. Qt fills the table from a method ending in
// _data, then calls the method of the same name once per row. In the journal a plus or minus sign
// marks a flag being set or cleared, and "niveau 2" a change of level. Flags are shared program
// state, so they are reset between runs.
class TestNiveau1 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and after every row of a table, failed or not,
    // so flags left set by one row cannot reach the next.
    void cleanup() { RemettreAZero(); }

    void porte1_data()
    {
        // The columns must exist before the first newRow. Qt checks the type of each streamed
        // value against its column, which is why even an empty list is spelled out as
        // QStringList{} or QList<int>{}.
        Colonnes();
        const QString porte = q("Porte 1", "Vous entrez", "Vous continuez de marcher");
        // Answer 1 takes the first choice at the door. The flag line stands before "fou", so the
        // rule must already be recorded when that line is logged.
        QTest::newRow("sans règle, entre: la voix, puis fou")
            << QStringList{} << QList<int>{1}
            << QStringList{porte, u("Pièce 1", "Vous sortez de la pièce"), "+RegleQuiz", "fou"}
            << QStringList{"RegleQuiz"} << 1;
        QTest::newRow("sans règle, passe son chemin")
            << QStringList{} << QList<int>{2} << QStringList{porte} << QStringList{} << 1;
        // The answer list is empty because a closed door asks nothing. The card is an unrelated
        // flag that has to come through untouched.
        QTest::newRow("avec règle: porte fermée, pas de fou")
            << QStringList{"RegleQuiz", "CarteMagnetique"} << QList<int>{}
            << QStringList{u("Porte 1", "Vous passez votre chemin")}
            << QStringList{"CarteMagnetique", "RegleQuiz"} << 1;
    }
    // The second argument is the level the scene starts on, while the last column of a row is the
    // level it ends on. They are equal here but differ in echelle1, which can go from 1 to 2.
    void porte1() { Verifier(Porte1, 1); }

    void porte2_data()
    {
        Colonnes();
        const QString porte = q("Porte 2", "Vous entrez", "Vous continuez de marcher");
        const QString sphinx =
            q("Pièce 2: Dans l'antre du sphinx", "Le Quiz des Cancres", "Un autre...");
        QTest::newRow("passe son chemin: la porte reste ouverte")
            << QStringList{} << QList<int>{2} << QStringList{porte} << QStringList{} << 1;
        // The visit is recorded before the sphinx asks its question, so either answer leaves
        // SphinxVisite set and the door closed for later.
        QTest::newRow("sans règle, le quiz: GLUPS")
            << QStringList{} << QList<int>{1, 1}
            << QStringList{porte, "+SphinxVisite", sphinx,
                           u("GLUPS!", "Sortir avant que le sphinx s'énerve")}
            << QStringList{"SphinxVisite"} << 1;
        QTest::newRow("sans règle, un autre: Admettons")
            << QStringList{} << QList<int>{1, 2}
            << QStringList{porte, "+SphinxVisite", sphinx, u("Admettons...", "Vous vous en allez")}
            << QStringList{"SphinxVisite"} << 1;
        // Same answers as the row before, 1 then 2: holding RegleQuiz is what changes the reply
        // and adds the "fou" line.
        QTest::newRow("avec règle, un autre: OUF, puis fou")
            << QStringList{"RegleQuiz"} << QList<int>{1, 2}
            << QStringList{porte, "+SphinxVisite", sphinx, u("OUF!", "Vous sortez"), "fou"}
            << QStringList{"RegleQuiz", "SphinxVisite"} << 1;
        // The third answer goes to the lost screen. There 1 quits, which logs Fin and leaves the
        // flags as they were.
        QTest::newRow("avec règle, le quiz: perdu, Quitter")
            << QStringList{"RegleQuiz"} << QList<int>{1, 1, 1}
            << QStringList{porte, "+SphinxVisite", sphinx, Perdu, Fin}
            << QStringList{"RegleQuiz", "SphinxVisite"} << 1;
        // The third answer, 2, restarts and clears every flag held, including the card that this
        // scene did not give. Three flags are set by then, so three lines are expected, in that
        // order. No level line follows because the level is already 1.
        QTest::newRow("avec règle, le quiz: perdu, Recommencer")
            << QStringList{"RegleQuiz", "CarteMagnetique"} << QList<int>{1, 1, 2}
            << QStringList{porte,        "+SphinxVisite", sphinx, Perdu, "-CarteMagnetique",
                           "-RegleQuiz", "-SphinxVisite"}
            << QStringList{} << 1;
        QTest::newRow("déjà visité: porte fermée")
            << QStringList{"SphinxVisite"} << QList<int>{}
            << QStringList{u("Porte 2", "Vous passez votre chemin")} << QStringList{"SphinxVisite"}
            << 1;
        // Pairs with the row above: knowing the rule does not reopen the door once the sphinx has
        // been visited.
        QTest::newRow("déjà visité avec règle: porte fermée")
            << QStringList{"RegleQuiz", "SphinxVisite"} << QList<int>{}
            << QStringList{u("Porte 2", "Vous passez votre chemin")}
            << QStringList{"RegleQuiz", "SphinxVisite"} << 1;
    }
    void porte2() { Verifier(Porte2, 1); }

    void porte3_data()
    {
        Colonnes();
        const QString porte =
            q("Porte 3", "Courageusement vous entrez", "Avisé, vous allez ailleurs");
        const QString grotte = q("La grotte du dragon", "Vous avancez", "Vous fuyez");
        const QString pres = q("Près du dragon", "Vous la prenez", "Vous fuyez");
        QTest::newRow("avisé, va ailleurs")
            << QStringList{} << QList<int>{2} << QStringList{porte} << QStringList{} << 1;
        QTest::newRow("entre puis fuit la grotte")
            << QStringList{} << QList<int>{1, 2} << QStringList{porte, grotte} << QStringList{}
            << 1;
        // The answers enter, advance, then take the card. The card's flag comes before the picture
        // and the dragon's flag after it, and the journal fixes that order.
        QTest::newRow("avance et prend la carte")
            << QStringList{} << QList<int>{1, 1, 1}
            << QStringList{porte, grotte, pres, "+CarteMagnetique", "Objets", "+DragonDerange"}
            << QStringList{"CarteMagnetique", "DragonDerange"} << 1;
        QTest::newRow("avance puis fuit: le dragon est dérangé quand même")
            << QStringList{} << QList<int>{1, 1, 2}
            << QStringList{porte, grotte, pres, "+DragonDerange"} << QStringList{"DragonDerange"}
            << 1;
        // Entering the cave is harmless even now; the danger lies in the second answer, as the row
        // that advances shows.
        QTest::newRow("dragon dérangé, fuit la grotte: sans danger")
            << QStringList{"DragonDerange"} << QList<int>{1, 2} << QStringList{porte, grotte}
            << QStringList{"DragonDerange"} << 1;
        QTest::newRow("dragon dérangé, avise: sans danger")
            << QStringList{"DragonDerange"} << QList<int>{2} << QStringList{porte}
            << QStringList{"DragonDerange"} << 1;
        // The second 1 leads straight to the lost screen, without the scene beside the dragon. The
        // third 1 therefore means quit here, not take the card.
        QTest::newRow("dragon dérangé, avance: perdu, Quitter")
            << QStringList{"DragonDerange"} << QList<int>{1, 1, 1}
            << QStringList{porte, grotte, Perdu, Fin} << QStringList{"DragonDerange"} << 1;
        QTest::newRow("avec la carte, avance de nouveau: perdu, Recommencer")
            << QStringList{"CarteMagnetique", "DragonDerange", "Vitamines"} << QList<int>{1, 1, 2}
            << QStringList{porte, grotte, Perdu, "-CarteMagnetique", "-Vitamines", "-DragonDerange"}
            << QStringList{} << 1;
    }
    void porte3() { Verifier(Porte3, 1); }

    void porte4_data()
    {
        Colonnes();
        const QString porte = q("Porte 4", "Vous entrez", "Vous allez ailleurs");
        // A disturbed dragon is not enough to open this door: the scene looks for the card, and
        // without it asks no question.
        QTest::newRow("sans carte: porte scellée")
            << QStringList{"DragonDerange"} << QList<int>{}
            << QStringList{u("Porte 4", "Vous allez ailleurs")} << QStringList{"DragonDerange"}
            << 1;
        QTest::newRow("avec carte, va ailleurs")
            << QStringList{"CarteMagnetique"} << QList<int>{2} << QStringList{porte}
            << QStringList{"CarteMagnetique"} << 1;
        // The flag follows the picture here, the reverse of the card in porte3, so swapping the
        // two steps in the scene would fail this row.
        QTest::newRow("avec carte, entre: les vitamines après l'image")
            << QStringList{"CarteMagnetique"} << QList<int>{1}
            << QStringList{porte, u("L'infirmerie", "Vous sortez de la pièce"), "Objets",
                           "+Vitamines"}
            << QStringList{"CarteMagnetique", "Vitamines"} << 1;
        QTest::newRow("vitamines déjà prises: infirmerie vide, sans image")
            << QStringList{"CarteMagnetique", "Vitamines"} << QList<int>{1}
            << QStringList{porte, u("L'infirmerie", "Tant pis.")}
            << QStringList{"CarteMagnetique", "Vitamines"} << 1;
    }
    void porte4() { Verifier(Porte4, 1); }

    void echelle1_data()
    {
        Colonnes();
        const QString echelle = q("Echelle 1", "Vous grimpez", "Vous restez en bas");
        const QString arrive = q("Arrivé!", "Vous la réparez", "Vous l'abandonnez");
        const QString bricolage = u("Bricolage...", "On continue");
        const QString pfff = u("Pfff...", "On continue");
        const QString superbe = q("Superbe!", "Picasso", "Picassiette");
        const QString non = q("Non?", "Oui, évidemment!", "Euh... non!");
        QTest::newRow("reste en bas") << QStringList{"Vitamines"} << QList<int>{2}
                                      << QStringList{echelle} << QStringList{"Vitamines"} << 1;
        // The lost screen comes before any "niveau 2" line: without the vitamins the climb fails
        // while the player is still on level 1.
        QTest::newRow("sans vitamines: perdu, Quitter")
            << QStringList{} << QList<int>{1, 1} << QStringList{echelle, Perdu, Fin}
            << QStringList{} << 1;
        QTest::newRow("sans vitamines: perdu, Recommencer, toujours au niveau 1")
            << QStringList{"CarteMagnetique", "RegleQuiz", "DragonDerange"} << QList<int>{1, 2}
            << QStringList{echelle, Perdu, "-CarteMagnetique", "-RegleQuiz", "-DragonDerange"}
            << QStringList{} << 1;
        // Answers 1, 2, 1 climb, abandon the repair and pick Picasso, which ends the painting
        // without the "Non?" question. The painting has to be hidden again before "Choix" is
        // drawn.
        QTest::newRow("abandonne la cafetière, Picasso: Erreur")
            << QStringList{"Vitamines"} << QList<int>{1, 2, 1}
            << QStringList{echelle,           "niveau 2", arrive,
                           "tableau visible", superbe,    u("Erreur!", "On continue"),
                           "tableau caché",   "Choix"}
            << QStringList{"Vitamines"} << 2;
        // Picassiette brings one more question, hence four answers: climb, repair, Picassiette,
        // yes. Propulseur is set before the painting appears.
        QTest::newRow("répare: propulseur; Picassiette, oui: Effectivement")
            << QStringList{"Vitamines"} << QList<int>{1, 1, 2, 1}
            << QStringList{echelle,         "niveau 2",    arrive,
                           bricolage,       "+Propulseur", "tableau visible",
                           superbe,         non,           u("Effectivement...", "On continue"),
                           "tableau caché", "Choix"}
            << QStringList{"Vitamines", "Propulseur"} << 2;
        // Already holding Propulseur skips the repair question, so the second answer goes to the
        // painting instead.
        QTest::newRow("avec propulseur, sans règle: Picassiette, non: Ah bon")
            << QStringList{"Vitamines", "Propulseur"} << QList<int>{1, 2, 2}
            << QStringList{echelle,
                           "niveau 2",
                           pfff,
                           "tableau visible",
                           superbe,
                           non,
                           u("Ah bon?", "On continue"),
                           "tableau caché",
                           "Choix"}
            << QStringList{"Vitamines", "Propulseur"} << 2;
        // The key needs three things at once: RegleQuiz, Picassiette and then "non". The
        // neighbouring rows each change one of them and get no key. Its flag and picture come
        // while the painting is still visible.
        QTest::newRow("avec règle: répare, Picassiette, non: la clé")
            << QStringList{"CarteMagnetique", "Vitamines", "RegleQuiz", "DragonDerange"}
            << QList<int>{1, 1, 2, 2}
            << QStringList{echelle,   "niveau 2",    arrive,
                           bricolage, "+Propulseur", "tableau visible",
                           superbe,   non,           u("Bravo!", "On continue"),
                           "+Cle",    "Objets",      "tableau caché",
                           "Choix"}
            << QStringList{"CarteMagnetique", "Vitamines",  "RegleQuiz",
                           "DragonDerange",   "Propulseur", "Cle"}
            << 2;
        QTest::newRow("avec règle, Picasso: pas de clé")
            << QStringList{"Vitamines", "RegleQuiz", "Propulseur"} << QList<int>{1, 1}
            << QStringList{echelle,           "niveau 2", pfff,
                           "tableau visible", superbe,    u("Erreur!", "On continue"),
                           "tableau caché",   "Choix"}
            << QStringList{"Vitamines", "RegleQuiz", "Propulseur"} << 2;
        QTest::newRow("avec règle, Picassiette, oui: pas de clé")
            << QStringList{"Vitamines", "RegleQuiz", "Propulseur"} << QList<int>{1, 2, 1}
            << QStringList{echelle,
                           "niveau 2",
                           pfff,
                           "tableau visible",
                           superbe,
                           non,
                           u("Effectivement...", "On continue"),
                           "tableau caché",
                           "Choix"}
            << QStringList{"Vitamines", "RegleQuiz", "Propulseur"} << 2;
        // The painting depends on the key and the repair on Propulseur, each checked separately.
        // With the key alone the repair is still offered, and the answer after it is the last one.
        QTest::newRow("avec la clé sans propulseur: Arrivé, pas de tableau")
            << QStringList{"Vitamines", "RegleQuiz", "Cle"} << QList<int>{1, 2}
            << QStringList{echelle, "niveau 2", arrive, "Choix"}
            << QStringList{"Vitamines", "RegleQuiz", "Cle"} << 2;
        QTest::newRow("remonte avec tout: Pfff, puis Choix")
            << QStringList{"CarteMagnetique", "Vitamines", "RegleQuiz", "DragonDerange",
                           "Propulseur",      "Cle",       "Tablettes"}
            << QList<int>{1} << QStringList{echelle, "niveau 2", pfff, "Choix"}
            << QStringList{"CarteMagnetique", "Vitamines", "RegleQuiz", "DragonDerange",
                           "Propulseur",      "Cle",       "Tablettes"}
            << 2;
    }
    void echelle1() { Verifier(Echelle1, 1); }

    // A new game from an outcome keeps the answer that started it.
    void recommencerGardeLaReponse()
    {
        // Door, advance, restart: with the dragon already disturbed, the second answer loses, so
        // the final 2 is given to the lost screen.
        const Visite v = Jouer(EtatAvec(1, {"CarteMagnetique", "RegleQuiz", "DragonDerange"}),
                               Porte3, {1, 1, 2});
        // QCOMPARE wants both sides of the same type, hence the explicit std::int16_t. The restart
        // clears the flags but must leave this 2 in place.
        QCOMPARE(Reponse, std::int16_t{2});
        QCOMPARE(Niveau, std::int16_t{1});
        // Walking the whole table, rather than naming the three flags set above, also covers any
        // flag added to it later.
        for (const DrapeauNomme& drapeau : Drapeaux)
            QCOMPARE(*drapeau.variable, Faux);
        // The level shown is checked apart from the Niveau variable, since the two could drift
        // apart.
        QCOMPARE(v.niveauAffiche, 1);
    }
};

// No graphical application is created, so the test needs no display. The moc file is included
// after the class because Q_OBJECT is used in a source file, not a header.
QTEST_GUILESS_MAIN(TestNiveau1)
#include "tst_niveau1.moc"
