// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The game's state, a new game, the levels of the map, start-up and the end,
// played against the scripted player.

#include "etat.h"
#include "exploration.h"
#include "joueur.h"
#include "question.h"

#include <QTest>

#include <limits>
#include <set>

using namespace korvane;
using namespace korvane::test;

using Appels = std::vector<std::pair<int, bool>>;

// The smallest and largest value a variable can hold.
template <typename T> QPair<long, long> Bornes(const T&)
{
    return {long(std::numeric_limits<T>::min()), long(std::numeric_limits<T>::max())};
}
Q_DECLARE_METATYPE(Appels)

class TestEtat : public QObject {
    Q_OBJECT

private slots:
    void init() { RemettreAZero(); }

    // Each of the fourteen globals holds what a signed 16-bit integer holds.
    void lesGlobalesSontDesEntiersSignesDe16Bits()
    {
        const QPair<long, long> seizeBits{-32768, 32767};
        QCOMPARE(Bornes(Reponse), seizeBits);
        QCOMPARE(Bornes(Niveau), seizeBits);
        for (const DrapeauNomme& drapeau : Drapeaux)
            QCOMPARE(Bornes(*drapeau.variable), seizeBits);
        QCOMPARE(int(Vrai), -1);
        QCOMPARE(int(Faux), 0);
    }

    // The flags by name: every one of the twelve once, each a distinct global.
    void lesDrapeauxParLeurNom()
    {
        std::set<std::string> noms;
        std::set<std::int16_t*> variables;
        for (const DrapeauNomme& drapeau : Drapeaux) {
            noms.insert(drapeau.nom);
            variables.insert(drapeau.variable);
        }
        QCOMPARE(noms.size(), std::size_t{12});
        QCOMPARE(variables.size(), std::size_t{12});
        QVERIFY(!variables.count(&Reponse) && !variables.count(&Niveau));
        RegleQuiz = Vrai;
        QCOMPARE(DrapeauxVrais(Etat::Lire()), std::vector<std::string>{"RegleQuiz"});
    }

    // The map buttons: captions "1" to "5" on Commande1 to Commande5 for level
    // one; above, the captions "6" to "12" run against their control names.
    void lesBoutonsDeLaCarte()
    {
        std::set<int> legendes, commandes;
        int legendePrecedente = 13;
        for (const BoutonDeCarte& b : BoutonsDeCarte) {
            legendes.insert(b.legende);
            commandes.insert(b.commande);
            QCOMPARE(b.niveau, b.legende <= 5 ? 1 : 2);
            if (b.niveau == 1) {
                QCOMPARE(b.commande, b.legende);
            } else {
                QVERIFY(b.commande > 5 && b.legende < legendePrecedente);
                legendePrecedente = b.legende;
            }
            QCOMPARE(&BoutonDuControle(b.commande), &b);
            QCOMPARE(&BoutonDeLaLegende(b.legende), &b);
        }
        QCOMPARE(legendes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        QCOMPARE(commandes, legendes);
    }

    void demarrage()
    {
        JoueurScripte joueur;
        Main();
        // The map exists only after the introduction, and shows level one
        // before it is first shown.
        QCOMPARE(joueur.journal, (std::vector<std::string>{"intro", "niveau 1", "carte"}));
        QCOMPARE(Niveau, std::int16_t(1));
        for (const BoutonDeCarte& b : BoutonsDeCarte)
            QCOMPARE(joueur.boutons[b.commande], b.niveau == 1);
    }

    void afficherNiveau_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<Appels>("appels");
        const Appels un = {{1, true},  {2, true},   {3, true},   {4, true},
                           {5, true},  {6, false},  {7, false},  {8, false},
                           {9, false}, {10, false}, {11, false}, {12, false}};
        const Appels deux = {{6, true},  {7, true},  {8, true},  {9, true},
                             {10, true}, {11, true}, {12, true}, {1, false},
                             {2, false}, {3, false}, {4, false}, {5, false}};
        QTest::newRow("niveau 1") << 1 << un;
        QTest::newRow("niveau 2") << 2 << deux;
        QTest::newRow("niveau 0: rien") << 0 << Appels{};
        QTest::newRow("niveau 3: rien") << 3 << Appels{};
    }

    void afficherNiveau()
    {
        QFETCH(int, niveau);
        QFETCH(Appels, appels);
        JoueurScripte joueur;
        Niveau = std::int16_t(niveau);
        AfficherNiveau();
        QCOMPARE(joueur.appelsBoutons, appels);
        const auto boutons = joueur.boutons;
        // Twice in a row is the same as once.
        AfficherNiveau();
        QCOMPARE(joueur.boutons, boutons);
        QCOMPARE(int(Niveau), niveau);
    }

    void nouvellePartieRemetToutAZeroSaufReponse()
    {
        JoueurScripte joueur;
        Niveau = 2;
        Reponse = 2;
        for (const DrapeauNomme& drapeau : Drapeaux)
            *drapeau.variable = Vrai;
        NouvellePartie();
        QCOMPARE(Niveau, std::int16_t(1));
        QCOMPARE(Reponse, std::int16_t(2));
        for (const DrapeauNomme& drapeau : Drapeaux)
            QCOMPARE(*drapeau.variable, Faux);
        QCOMPARE(joueur.NiveauAffiche(), 1);
    }

    void questionDeFin_data()
    {
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("fin");
        QTest::newRow("Quitter") << 1 << true;
        QTest::newRow("Recommencer") << 2 << false;
    }

    void questionDeFin()
    {
        QFETCH(int, reponse);
        QFETCH(bool, fin);
        JoueurScripte joueur;
        // The end returns here, so that anything done after it shows.
        joueur.terminerLance = false;
        Niveau = 2;
        AfficherNiveau();
        Cle = Vrai;
        Corde = Vrai;
        joueur.Noter();
        joueur.journal.clear();
        joueur.script = {reponse};
        QuestionDeFin("PERDU!", "Vous tombez.");
        joueur.Noter();
        QCOMPARE(joueur.terminaisons, fin ? 1 : 0);
        QCOMPARE(joueur.journal.front(), std::string("? PERDU! [Quitter|Recommencer]"));
        if (fin) {
            // The end is the last thing: no new game, nothing reset or saved.
            QCOMPARE(joueur.journal.back(), std::string("fin du programme"));
            QCOMPARE(Cle, Vrai);
            QCOMPARE(Niveau, std::int16_t(2));
            QCOMPARE(joueur.NiveauAffiche(), 2);
        } else {
            QCOMPARE(Niveau, std::int16_t(1));
            QCOMPARE(Cle, Faux);
            QCOMPARE(Corde, Faux);
            QCOMPARE(Reponse, std::int16_t(2));
            QCOMPARE(joueur.NiveauAffiche(), 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestEtat)
#include "tst_etat.moc"
