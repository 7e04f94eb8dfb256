// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The game's state, a new game, the levels of the map, start-up and the end,
// played against the scripted player.

#include "etat.h"
#include "joueur.h"
#include "question.h"

#include <QTest>

#include <type_traits>

using namespace korvane;
using namespace korvane::test;

using Appels = std::vector<std::pair<int, bool>>;
Q_DECLARE_METATYPE(Appels)

class TestEtat : public QObject {
    Q_OBJECT

private slots:
    void init() { RemettreAZero(); }

    void lesGlobalesSontDesEntiersSignesDe16Bits()
    {
        static_assert(std::is_same_v<decltype(Reponse), std::int16_t>);
        static_assert(std::is_same_v<decltype(Tablettes), std::int16_t>);
        static_assert(Vrai == -1 && Faux == 0);
        QCOMPARE(Etat::Lire(), Etat{});
    }

    void demarrage()
    {
        JoueurScripte joueur;
        Main();
        // The map exists only after the introduction, and shows level one
        // before it is first shown.
        QCOMPARE(joueur.journal, (std::vector<std::string>{"intro", "niveau 1", "carte"}));
        QCOMPARE(Niveau, std::int16_t(1));
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(joueur.boutons[n], n <= 5);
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
        for (const char* nom : NomsDrapeaux)
            Drapeau(nom) = Vrai;
        NouvellePartie();
        QCOMPARE(Niveau, std::int16_t(1));
        QCOMPARE(Reponse, std::int16_t(2));
        for (const char* nom : NomsDrapeaux)
            QCOMPARE(Drapeau(nom), Faux);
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
        Niveau = 2;
        AfficherNiveau();
        Cle = Vrai;
        Corde = Vrai;
        joueur.Noter();
        joueur.journal.clear();
        joueur.script = {reponse};
        bool termine = false;
        try {
            QuestionDeFin("PERDU!", "Vous tombez.");
        } catch (const FinDuProgramme&) {
            termine = true;
        }
        QCOMPARE(termine, fin);
        QCOMPARE(joueur.journal.front(), std::string("? PERDU! [Quitter|Recommencer]"));
        if (fin) {
            QCOMPARE(joueur.journal.back(), std::string("fin du programme"));
            QCOMPARE(Cle, Vrai); // nothing is reset or saved on the way out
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
