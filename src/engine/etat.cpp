// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "etat.h"

#include "ecran.h"

namespace korvane {

std::int16_t Reponse = 0;
std::int16_t Niveau = 0;
std::int16_t CarteMagnetique = Faux;
std::int16_t Vitamines = Faux;
std::int16_t RegleQuiz = Faux;
std::int16_t SphinxVisite = Faux;
std::int16_t DragonDerange = Faux;
std::int16_t Propulseur = Faux;
std::int16_t Cle = Faux;
std::int16_t EntrepotVisite = Faux;
std::int16_t Corde = Faux;
std::int16_t PontTraverse = Faux;
std::int16_t Sonnette = Faux;
std::int16_t Tablettes = Faux;

void Main()
{
    ecran().MontrerIntro();
    NouvellePartie(); // its first button update creates the map, hidden and centred
    ecran().MontrerCarte();
}

void NouvellePartie()
{
    Niveau = 1;
    CarteMagnetique = Faux;
    Vitamines = Faux;
    RegleQuiz = Faux;
    SphinxVisite = Faux;
    DragonDerange = Faux;
    Propulseur = Faux;
    Cle = Faux;
    EntrepotVisite = Faux;
    Corde = Faux;
    PontTraverse = Faux;
    Sonnette = Faux;
    Tablettes = Faux;
    AfficherNiveau();
}

void AfficherNiveau()
{
    if (Niveau == 1) {
        MontrerNiveau1();
        CacherNiveau2();
    } else if (Niveau == 2) {
        MontrerNiveau2();
        CacherNiveau1();
    }
}

namespace {

// Level one is "1" to "5" on Commande1 to Commande5; level two runs the other
// way round: "12" is Commande6 and "6" is Commande12.
void Niveau1(bool actif)
{
    for (int numero = 1; numero <= 5; ++numero)
        ecran().ActiverBouton(numero, actif);
}

void Niveau2(bool actif)
{
    for (int numero = 6; numero <= 12; ++numero)
        ecran().ActiverBouton(numero, actif);
}

} // namespace

void MontrerNiveau1() { Niveau1(true); }
void CacherNiveau1() { Niveau1(false); }
void MontrerNiveau2() { Niveau2(true); }
void CacherNiveau2() { Niveau2(false); }

void FinDuJeu() { ecran().Terminer(); }

} // namespace korvane
