// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The whole game played out: every place, every answer, every reachable state.

#include "etat.h"
#include "exploration.h"
#include "joueur.h"
#include "noms.h"
#include "ponctuation.h"
#include "solution.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <map>

using namespace korvane;
using namespace korvane::test;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool EstUneIssue(const Question& q) { return q.titre == "PERDU!" || q.titre == "GAGNE!"; }

bool Tient(const Etat& e, const char* drapeau)
{
    const auto vrais = DrapeauxVrais(e);
    return std::find(vrais.begin(), vrais.end(), drapeau) != vrais.end();
}

QString Decrire(const Visite& v)
{
    QStringList vrais;
    for (const auto& d : DrapeauxVrais(v.depart))
        vrais << Q(d);
    QStringList reponses;
    for (int r : v.reponses)
        reponses << QString::number(r);
    return QStringLiteral("Commande%1 from level %2 {%3} answering [%4]")
        .arg(v.bouton)
        .arg(NiveauDe(v.depart))
        .arg(vrais.join(' '), reponses.join(' '));
}

// Every title the scenes ask.
const QStringList TousLesTitres = {
    // level one
    "Porte 1", "Pièce 1", "Porte 2", "Pièce 2: Dans l'antre du sphinx", "GLUPS!", "OUF!",
    "Admettons...", "Porte 3", "La grotte du dragon", "Près du dragon", "Porte 4", "L'infirmerie",
    "Echelle 1", "Arrivé!", "Bricolage...", "Pfff...", "Superbe!", "Erreur!", "Non?",
    "Effectivement...", "Bravo!", "Ah bon?",
    // level two
    "Attention!", "Ouf!", "Porte 6", "Entrepôt", "Bricolage", "Dommage...", "Désolé!", "Escalier 1",
    "Porte 7", "Cadeau...", "Pas de réponse", "Escalier 2", "Quincaillerie", "Porte 8",
    "La vieille sorcière", "Echelle 2", "Pièce 9", "Pont",
    // the outcomes
    "PERDU!", "GAGNE!"};

// The hints the puzzle rests on: every question with this title (and, where
// several share it, this answer) says these words.
struct Indice {
    const char* titre;
    const char* reponse; // one of its answers, or nullptr for every question so titled
    QStringList mots;
};

const std::vector<Indice> Indices = {
    // the quiz rule: answer wrongly, at the quiz show of the sphinx and the painting
    {"Pièce 1", nullptr, {"mauvaise réponse", JeuTelevise}},
    {"Bravo!", nullptr, {"répondre faux", "clé"}},
    // the card lies at the dragon's feet, and door 4 wants it
    {"Près du dragon", nullptr, {"pieds", "carte magnétique"}},
    {"Porte 4", "Vous entrez", {"carte magnétique"}},
    // the vitamins in the infirmary, for the climb
    {"L'infirmerie", "Vous sortez de la pièce", {"vitamines"}},
    {"Echelle 1", nullptr, {"fatigué"}},
    // the coffee-maker turned propulsor
    {"Bricolage...", nullptr, {"propulseur"}},
    // the witch behind her door gives the tablets, which open the stairs
    {"Porte 8", "Vous frappez", {"quelqu'un"}},
    {"La vieille sorcière", nullptr, {"tablettes"}},
    {"Escalier 2", "Vous gravissez cet escalier", {"tablettes"}},
    // the doorbell, wired to door 7, earns the rope
    {"Quincaillerie", "Vous allez ailleurs", {"sonnette"}},
    {"Porte 7", "Vous essayez", {"sonnette"}},
    {"Porte 7", "Oui", {"frappez", "sonnette"}},
    {"Cadeau...", nullptr, {"corde"}},
    // the rope and the hook reach the hole; the rope holds on the bridge
    {"Désolé!", nullptr, {"corde", "grappin"}},
    {"Pont", "Vous allez ailleurs", {"corde"}},
};

} // namespace

class TestExploration : public QObject {
    Q_OBJECT

    Exploration x;

private slots:
    void initTestCase() { x = Explorer(); }

    void partDUneNouvellePartie()
    {
        QCOMPARE(NiveauDe(x.nouvellePartie), 1);
        QVERIFY(DrapeauxVrais(x.nouvellePartie).empty());
        QVERIFY(!x.etats.empty());
        QCOMPARE(x.etats.front(), x.nouvellePartie);
        for (const auto& e : x.etats) {
            QCOMPARE(e.reponse, std::int16_t{0}); // Reponse is no part of a state
            QVERIFY2(NiveauDe(e) == 1 || NiveauDe(e) == 2, "a state off both levels");
        }
    }

    // Every flag can be won, and every flag holds Vrai or Faux only.
    void chaqueDrapeauSeGagne()
    {
        for (const DrapeauNomme& drapeau : Drapeaux) {
            const bool gagne = std::any_of(x.etats.begin(), x.etats.end(),
                                           [&](const Etat& e) { return Tient(e, drapeau.nom); });
            QVERIFY2(gagne, drapeau.nom);
        }
        for (const auto& e : x.etats)
            for (std::int16_t d : e.drapeaux)
                QVERIFY(d == Vrai || d == Faux);
    }

    void lEvasionEstAtteignable()
    {
        const bool gagne = std::any_of(x.visites.begin(), x.visites.end(),
                                       [](const Visite& v) { return v.APose("GAGNE!"); });
        QVERIFY(gagne);
    }

    // The escape happens on the roof of the warehouse only, with everything in
    // hand, right after the helicopter; and there it always happens, whether or
    // not the warehouse was visited before.
    void gagneSeulementParLeToitAvecTout()
    {
        for (const auto& v : x.visites) {
            if (!v.APose("GAGNE!"))
                continue;
            const QString ici = Decrire(v);
            QVERIFY2(v.bouton == 11, qPrintable(ici));
            for (const char* d : {"Cle", "Corde", "Propulseur", "PontTraverse"})
                QVERIFY2(Tient(v.depart, d), qPrintable(ici + " without " + d));
            const auto ligne =
                std::find(v.journal.begin(), v.journal.end(), "? GAGNE! [Quitter|Recommencer]");
            QVERIFY2(ligne != v.journal.begin() && *(ligne - 1) == "Helico", qPrintable(ici));
        }
        int departsGagnants = 0;
        for (const auto& e : x.etats) {
            if (NiveauDe(e) != 2 || !Tient(e, "Cle") || !Tient(e, "Corde") ||
                !Tient(e, "Propulseur") || !Tient(e, "PontTraverse"))
                continue;
            ++departsGagnants;
            const Visite v = Jouer(e, 11, {1, 1, 1});
            QVERIFY(v.APose("GAGNE!"));
            QVERIFY(v.finDuProgramme);
        }
        QVERIFY(departsGagnants > 0);
    }

    // Scenes only ever set flags; only a new game clears them, and only the
    // "Recommencer" of an outcome question starts one.
    void aucunDrapeauNeRetombeSansRecommencer()
    {
        for (const auto& v : x.visites) {
            if (v.finDuProgramme)
                continue;
            const QString ici = Decrire(v);
            const Question* derniere = v.Derniere();
            const bool recommence = derniere && EstUneIssue(*derniere);
            bool retombe = false;
            for (std::size_t i = 0; i < v.depart.drapeaux.size(); ++i)
                retombe =
                    retombe || (v.depart.drapeaux[i] == Vrai && v.arrivee.drapeaux[i] == Faux);
            if (retombe)
                QVERIFY2(recommence, qPrintable(ici));
            if (recommence)
                QVERIFY2(v.arrivee == x.nouvellePartie, qPrintable(ici));
            // A flag cleared shows in the journal only after the outcome question.
            const auto question = std::find_if(v.journal.rbegin(), v.journal.rend(),
                                               [](const std::string& l) { return l[0] == '?'; });
            for (auto l = question; l != v.journal.rend(); ++l)
                QVERIFY2((*l)[0] != '-', qPrintable(ici + ": " + Q(*l)));
        }
    }

    // An outcome question always offers "Quitter" and "Recommencer" and ends
    // its scene: "Quitter" ends the program at once, "Recommencer" leaves the
    // player on a fresh map.
    void lesIssuesTerminentLaScene()
    {
        for (const auto& v : x.visites) {
            const QString ici = Decrire(v);
            for (std::size_t i = 0; i < v.questions.size(); ++i) {
                const Question& q = v.questions[i];
                if (EstUneIssue(q)) {
                    QVERIFY2(q.reponse1 == "Quitter" && q.reponse2 == "Recommencer",
                             qPrintable(ici));
                    QVERIFY2(i + 1 == v.questions.size(), qPrintable(ici));
                } else {
                    QVERIFY2(q.reponse1 != "Quitter" && q.reponse2 != "Recommencer",
                             qPrintable(ici));
                }
            }
            const Question* derniere = v.Derniere();
            if (derniere && EstUneIssue(*derniere)) {
                QCOMPARE(v.finDuProgramme, v.reponses.back() == 1);
                if (v.finDuProgramme)
                    QCOMPARE(v.journal.back(), std::string("fin du programme"));
            } else {
                QVERIFY2(!v.finDuProgramme, qPrintable(ici));
            }
        }
    }

    // After every scene the map shows the level the player is on, and the
    // painting is off the question window; it shows only in the ladder's
    // painting scene, and is gone before the picture of the new level.
    void carteEtTableauApresChaqueScene()
    {
        for (const auto& v : x.visites) {
            const QString ici = Decrire(v);
            if (!v.finDuProgramme)
                QVERIFY2(v.niveauAffiche == NiveauDe(v.arrivee), qPrintable(ici));
            QVERIFY2(!v.tableauVisible || v.finDuProgramme, qPrintable(ici));
            const auto visible = std::find(v.journal.begin(), v.journal.end(), "tableau visible");
            if (visible == v.journal.end())
                continue;
            QVERIFY2(v.bouton == 5, qPrintable(ici));
            const auto cache = std::find(visible, v.journal.end(), "tableau caché");
            const auto choix = std::find(visible, v.journal.end(), "Choix");
            QVERIFY2(cache != v.journal.end() && choix == cache + 1, qPrintable(ici));
        }
    }

    void chaqueTitreEstPose()
    {
        QSet<QString> poses;
        for (const auto& q : x.questions)
            poses << Q(q.titre);
        for (const auto& titre : TousLesTitres)
            QVERIFY2(poses.contains(titre), qPrintable(titre));
        for (const auto& titre : poses)
            QVERIFY2(TousLesTitres.contains(titre), qPrintable("unexpected title " + titre));
    }

    // Every question reads well in the question window: a title, a paragraph
    // that fits its label, and an answer on each button shown.
    void chaqueQuestionEstComplete()
    {
        static const QRegularExpression collee(QStringLiteral("[,;:!?.»][\\p{L}«]"));
        for (const auto& q : x.questions) {
            const QString titre = Q(q.titre), texte = Q(q.texte);
            QVERIFY2(!titre.isEmpty(), qPrintable(texte));
            QVERIFY2(!texte.isEmpty(), qPrintable(titre));
            QVERIFY2(texte.size() <= 240, qPrintable(titre + ": " + texte));
            QVERIFY2(!q.reponse2.empty(), qPrintable(titre));
            for (const QString& s : {titre, texte, Q(q.reponse1), Q(q.reponse2)}) {
                QVERIFY2(s == s.trimmed(), qPrintable(titre + ": «" + s + "»"));
                QVERIFY2(!s.contains("  "), qPrintable(titre + ": " + s));
                QVERIFY2(PonctuationDuJeu(s), qPrintable(titre + ": " + s));
            }
            // Paragraphs are written in pieces: no piece glued to the next.
            QVERIFY2(!texte.contains(collee), qPrintable(titre + ": " + texte));
        }
    }

    // The quiz show, the painter and the pun are spelled the same everywhere.
    void lesNomsSontLesMemesPartout()
    {
        const QString quiz = JeuTelevise, peintre = Peintre, pun = PeintreDuTableau;
        auto avec = [&](const char* titre) {
            std::vector<Question> trouvees;
            for (const auto& q : x.questions)
                if (q.titre == titre)
                    trouvees.push_back(q);
            return trouvees;
        };
        for (const auto& q : avec("Pièce 1"))
            QVERIFY(Q(q.texte).contains("au " + quiz));
        for (const auto& q : avec("Bravo!"))
            QVERIFY(Q(q.texte).contains("au " + quiz));
        for (const auto& q : avec("Pièce 2: Dans l'antre du sphinx"))
            QCOMPARE(Q(q.reponse1), "Le " + quiz);
        // the sphinx's fatal answer recalls the rule of door 1
        int morts = 0;
        for (const auto& v : x.visites)
            if (v.bouton == 2 && v.APose("PERDU!")) {
                ++morts;
                QVERIFY(Q(v.Derniere()->texte).contains(quiz));
            }
        QVERIFY(morts > 0);
        for (const auto& q : avec("Superbe!")) {
            QCOMPARE(Q(q.reponse1), peintre);
            QCOMPARE(Q(q.reponse2), pun);
        }
        for (const char* titre : {"Non?", "Ah bon?"})
            for (const auto& q : avec(titre))
                QVERIFY2(Q(q.texte).contains(pun), titre);
        for (const auto& q : avec("Erreur!"))
            QVERIFY(Q(q.texte).contains(peintre) && !Q(q.texte).contains(pun));
        for (const auto& q : x.questions)
            if (Q(q.texte).contains("Quiz", Qt::CaseInsensitive))
                QVERIFY2(Q(q.texte).contains(quiz), qPrintable(Q(q.texte)));
    }

    // The hints that the puzzle rests on say what the puzzle needs.
    void lesIndicesDisentCeQuIlFaut()
    {
        for (const Indice& indice : Indices) {
            int trouvees = 0;
            for (const auto& q : x.questions) {
                if (q.titre != indice.titre || (indice.reponse && q.reponse1 != indice.reponse &&
                                                q.reponse2 != indice.reponse))
                    continue;
                ++trouvees;
                for (const QString& mot : indice.mots)
                    QVERIFY2(Q(q.texte).contains(mot, Qt::CaseInsensitive),
                             qPrintable(Q(q.titre) + " without «" + mot + "»: " + Q(q.texte)));
            }
            QVERIFY2(trouvees > 0, indice.titre);
        }
    }

    // Each paragraph belongs to one question: two different questions never
    // tell the same thing.
    void chaqueParagrapheAppartientAUneQuestion()
    {
        std::map<std::string, const Question*> parTexte;
        for (const auto& q : x.questions) {
            const auto [deja, nouveau] = parTexte.emplace(q.texte, &q);
            QVERIFY2(nouveau, qPrintable(Q(q.titre) + " and " + Q(deja->second->titre) +
                                         " share: " + Q(q.texte)));
        }
    }

    // The walkthrough wins: each step's button is usable when its turn comes,
    // its answers are all used, nobody dies, and only the last step escapes.
    void laSolutionGagne()
    {
        const std::vector<Visite> visites = JouerLaSolution(1);
        QCOMPARE(visites.size(), Solution.size());
        for (std::size_t i = 0; i < visites.size(); ++i) {
            const Visite& v = visites[i];
            const QString ici = QString::number(Solution[i].legende);
            const auto actifs = BoutonsActifs(v.depart);
            QVERIFY2(std::find(actifs.begin(), actifs.end(), v.bouton) != actifs.end(),
                     qPrintable(ici));
            QVERIFY2(v.epuise.empty(), qPrintable(ici + ": " + Q(v.epuise)));
            QCOMPARE(v.reponsesInutilisees, std::size_t{0});
            QVERIFY2(!v.APose("PERDU!"), qPrintable(ici));
            QCOMPARE(v.APose("GAGNE!"), i + 1 == visites.size());
        }
        const auto& fin = visites.back().journal;
        QVERIFY(fin.size() >= 3);
        QCOMPARE(fin[fin.size() - 3], std::string("Helico"));
        QCOMPARE(fin[fin.size() - 2], std::string("? GAGNE! [Quitter|Recommencer]"));
        QCOMPARE(fin.back(), std::string("fin du programme"));
    }
};

QTEST_GUILESS_MAIN(TestExploration)
#include "tst_exploration.moc"
