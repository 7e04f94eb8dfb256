// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "etat.h"

#include "ecran.h"

#include <stdexcept>
#include <string>

namespace korvane {

void Main()
{
    ecran().MontrerIntro();
    NouvellePartie(); // its first button update creates the map, hidden and centred
    ecran().MontrerCarte();
}

void NouvellePartie()
{
    // Set before AfficherNiveau runs, which picks the buttons from it: a new game enables
    // Commande1 to Commande5, then greys Commande6 to Commande12.
    Niveau = 1;
    for (const DrapeauNomme& drapeau : Drapeaux)
        *drapeau.variable = Faux;
    AfficherNiveau();
}

void AfficherNiveau()
{
    // Niveau is 0 until the first new game and matches neither branch, so a call made that early
    // leaves the buttons alone.
    if (Niveau == 1) {
        MontrerNiveau1();
        CacherNiveau2();
    } else if (Niveau == 2) {
        MontrerNiveau2();
        CacherNiveau1();
    }
}

namespace {

// One level's buttons, in the table's order.
void Activer(int niveau, bool actif)
{
    for (const BoutonDeCarte& bouton : BoutonsDeCarte)
        if (bouton.niveau == niveau)
            ecran().ActiverBouton(bouton.commande, actif);
}

} // namespace

void MontrerNiveau1() { Activer(1, true); }
void CacherNiveau1() { Activer(1, false); }
void MontrerNiveau2() { Activer(2, true); }
void CacherNiveau2() { Activer(2, false); }

const BoutonDeCarte& BoutonDuControle(int commande)
{
    for (const BoutonDeCarte& bouton : BoutonsDeCarte)
        if (bouton.commande == commande)
            return bouton;
    // There is no entry to refer to, so an unknown number throws; LieuDuBouton counts on this to
    // keep its index, legende - 1, within 0 to 11.
    throw std::out_of_range("no map button Commande" + std::to_string(commande));
}

const BoutonDeCarte& BoutonDeLaLegende(int legende)
{
    for (const BoutonDeCarte& bouton : BoutonsDeCarte)
        if (bouton.legende == legende)
            return bouton;
    throw std::out_of_range("no map button captioned " + std::to_string(legende));
}

// A test screen may return from Terminer, so callers must still unwind properly afterwards.
void FinDuJeu() { ecran().Terminer(); }

} // namespace korvane
