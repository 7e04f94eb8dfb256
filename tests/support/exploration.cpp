// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "exploration.h"

#include "etat.h"

#include <algorithm>
#include <deque>
#include <set>
#include <tuple>

namespace korvane::test {

namespace {

// Plays scenes against a scripted player, one at a time or as a breadth-first search of the whole
// game. Explorer asks BoutonsActifs what can be clicked in a state, runs Jouer for each button and
// answer sequence, and queues the arrival states it has not met. The game's state lives in
// globals, so Jouer writes its start state before the scene and reads the result after it; a visit
// therefore does not start from what the one before left.
auto Cle(const Question& q) { return std::tie(q.titre, q.texte, q.reponse1, q.reponse2); }

} // namespace

Etat EtatAvec(int niveau, const std::vector<std::string>& drapeaux)
{
    Etat e;
    e.niveau = static_cast<std::int16_t>(niveau);
    for (const auto& nom : drapeaux)
        e.drapeaux[IndiceDuDrapeau(nom)] = Vrai;
    return e;
}

// Anything but Faux counts as true, not Vrai alone.
std::vector<std::string> DrapeauxVrais(const Etat& etat)
{
    std::vector<std::string> noms;
    for (std::size_t i = 0; i < Drapeaux.size(); ++i)
        if (etat.drapeaux[i] != Faux)
            noms.emplace_back(Drapeaux[i].nom);
    return noms;
}

int NiveauDe(const Etat& etat) { return etat.niveau; }

const Question* Visite::Derniere() const { return questions.empty() ? nullptr : &questions.back(); }

bool Visite::APose(const std::string& titre) const
{
    return std::any_of(questions.begin(), questions.end(),
                       [&](const Question& q) { return q.titre == titre; });
}

std::vector<int> BoutonsActifs(const Etat& etat)
{
    std::vector<int> boutons;
    for (const BoutonDeCarte& b : BoutonsDeCarte)
        if (b.niveau == etat.niveau)
            boutons.push_back(b.commande);
    return boutons;
}

Visite Jouer(const Etat& depart, int bouton, const std::vector<int>& reponses)
{
    Visite v = Jouer(depart, LieuDuBouton(bouton), reponses);
    v.bouton = bouton;
    return v;
}

Visite Jouer(const Etat& depart, Lieu lieu, const std::vector<int>& reponses)
{
    Visite v;
    v.depart = depart;
    // Etat compares all its fields, so a leftover answer would make equal levels and flags look
    // like different states.
    v.depart.reponse = 0;
    v.reponses = reponses;

    JoueurScripte joueur;
    // The end of the program does not stop the scene here: whatever a scene
    // would do after it shows in the journal.
    joueur.terminerLance = false;
    v.depart.Ecrire();
    AfficherNiveau(); // the map as it stands when the player clicks
    // The player was built before the globals were written: this takes in the setup's flag and
    // level changes, and the clear drops them so that the journal starts with the scene.
    joueur.Noter();
    joueur.journal.clear();
    joueur.script.assign(reponses.begin(), reponses.end());

    try {
        lieu();
    } catch (const ScriptEpuise& e) {
        v.epuise = e.what();
    }
    // Catches flag changes made after the scene's last line.
    joueur.Noter();
    v.finDuProgramme = joueur.terminaisons > 0;
    v.journal = std::move(joueur.journal);
    v.questions = std::move(joueur.questions);
    v.arrivee = Etat::Lire();
    v.arrivee.reponse = 0;
    v.niveauAffiche = joueur.NiveauAffiche();
    v.tableauVisible = joueur.tableauVisible;
    v.reponsesInutilisees = joueur.script.size();
    return v;
}

Exploration Explorer()
{
    Exploration x;
    RemettreAZero();
    {
        JoueurScripte joueur;
        NouvellePartie();
        x.nouvellePartie = Etat::Lire();
    }

    std::set<Etat> connus{x.nouvellePartie};
    std::set<std::tuple<std::string, std::string, std::string, std::string>> vues;
    x.etats.push_back(x.nouvellePartie);
    x.profondeurs.push_back(0);

    // Breadth-first: x.etats grows as new states turn up.
    for (std::size_t i = 0; i < x.etats.size(); ++i) {
        // A copy, since the push_back below may reallocate x.etats.
        const Etat depart = x.etats[i];
        const int profondeur = x.profondeurs[i];
        for (int bouton : BoutonsActifs(depart)) {
            // Every sequence of answers: a sequence that runs out of answers
            // branches on both buttons of the question it stopped at.
            std::deque<std::vector<int>> aEssayer{{}};
            // If {} stops at a question, {1} and {2} follow; if {1} stops at a second one, {1, 1}
            // and {1, 2} do. Only sequences that finish reach x.visites.
            while (!aEssayer.empty()) {
                std::vector<int> reponses = std::move(aEssayer.front());
                aEssayer.pop_front();
                Visite v = Jouer(depart, bouton, reponses);
                if (!v.epuise.empty()) {
                    for (int r : {1, 2}) {
                        auto suite = reponses;
                        suite.push_back(r);
                        aEssayer.push_back(std::move(suite));
                    }
                    continue;
                }
                for (const auto& q : v.questions)
                    if (vues.insert(Cle(q)).second)
                        x.questions.push_back(q);
                // Jouer lets a scene run on past the end of the program, so that arrival is not a
                // state to play from; the visit is still kept.
                if (!v.finDuProgramme && connus.insert(v.arrivee).second) {
                    x.etats.push_back(v.arrivee);
                    x.profondeurs.push_back(profondeur + 1);
                }
                // Moved last: the lines above still read v.
                x.visites.push_back(std::move(v));
            }
        }
    }
    RemettreAZero();
    return x;
}

} // namespace korvane::test
