// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "solution.h"

#include "etat.h"

namespace korvane::test {

const std::vector<Etape> Solution = {
    {1, {1}},          // "Vous entrez": the quiz rule
    {2, {1, 2}},       // "Vous entrez", "Un autre..."
    {3, {1, 1, 1}},    // in, on, "Vous la prenez": the card
    {4, {1}},          // "Vous entrez": the vitamins
    {5, {1, 1, 2, 2}}, // up, "Vous la réparez", the pun, "Euh... non!": the key
    {11, {1}},         // "Vous frappez": the tablets
    {10, {1}},         // "Vous gravissez cet escalier": the doorbell
    {9, {1}},          // "Vous essayez": the rope
    {12, {1, 2, 2}},   // up, "Vous sortez par le trou", "Vous avancez": the bridge
    {7, {1, 1}},       // "Vous entrez", "Vous essayez de l'atteindre": the roof
};

std::vector<Visite> JouerLaSolution(int fin)
{
    RemettreAZero();
    Etat etat;
    {
        JoueurScripte joueur;
        NouvellePartie();
        etat = Etat::Lire();
    }
    std::vector<Visite> visites;
    for (const Etape& etape : Solution) {
        std::vector<int> reponses = etape.reponses;
        if (&etape == &Solution.back())
            reponses.push_back(fin);
        visites.push_back(Jouer(etat, BoutonDeLaLegende(etape.legende).commande, reponses));
        etat = visites.back().arrivee;
    }
    RemettreAZero();
    return visites;
}

std::vector<Vue> Fenetres(const Visite& visite)
{
    std::vector<Vue> vues;
    std::size_t question = 0, reponse = 0;
    for (const std::string& ligne : visite.journal) {
        if (ligne.rfind("? ", 0) == 0 && question < visite.questions.size()) {
            const Question& q = visite.questions[question++];
            int r = 2;
            if (!q.reponse1.empty())
                r = reponse < visite.reponses.size() ? visite.reponses[reponse++] : 0;
            vues.push_back({q.titre, q.reponse1, q.reponse2,
                            r == 1   ? q.reponse1
                            : r == 2 ? q.reponse2
                                     : std::string()});
        } else if (ligne == "Objets" || ligne == "Choix" || ligne == "fou" || ligne == "Helico") {
            vues.push_back({ligne, {}, {}, {}});
        }
    }
    return vues;
}

ReponsesDeLaSolution::ReponsesDeLaSolution()
{
    for (const Etape& e : Solution)
        file_.insert(file_.end(), e.reponses.begin(), e.reponses.end());
    file_.push_back(1); // "Quitter"
}

int ReponsesDeLaSolution::Pour(bool deuxReponses)
{
    if (!deuxReponses)
        return 2;
    if (file_.empty())
        return 0;
    const int reponse = file_.front();
    file_.pop_front();
    return reponse;
}

} // namespace korvane::test
