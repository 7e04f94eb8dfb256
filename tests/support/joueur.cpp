// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "joueur.h"

#include "etat.h"

namespace korvane::test {

// Records what a scene shows and answers its questions from a script. Etat copies the engine's
// globals through the Drapeaux table, whose order gives each flag its index; an unknown name
// throws. Lines for windows go through Ecrire, which first calls Noter, so flag changes since the
// last snapshot come before the line that follows them. A player is installed as the screen by its
// constructor and removed by its destructor.
std::size_t IndiceDuDrapeau(const std::string& nom)
{
    for (std::size_t i = 0; i < Drapeaux.size(); ++i)
        if (nom == Drapeaux[i].nom)
            return i;
    throw std::invalid_argument("no flag named " + nom);
}

Etat Etat::Lire()
{
    Etat e;
    e.reponse = Reponse;
    e.niveau = Niveau;
    for (std::size_t i = 0; i < Drapeaux.size(); ++i)
        e.drapeaux[i] = *Drapeaux[i].variable;
    return e;
}

void Etat::Ecrire() const
{
    Reponse = reponse;
    Niveau = niveau;
    for (std::size_t i = 0; i < Drapeaux.size(); ++i)
        *Drapeaux[i].variable = drapeaux[i];
}

void RemettreAZero() { Etat{}.Ecrire(); }

JoueurScripte::JoueurScripte() : vu_(Etat::Lire()) { InstallerEcran(this); }

// Leaves no screen rather than the previous one, so players must follow one another, not nest.
JoueurScripte::~JoueurScripte() { InstallerEcran(nullptr); }

void JoueurScripte::Noter()
{
    const Etat maintenant = Etat::Lire();
    // A flag set and cleared between two calls leaves no trace.
    for (std::size_t i = 0; i < Drapeaux.size(); ++i) {
        const auto avant = vu_.drapeaux[i], apres = maintenant.drapeaux[i];
        if (avant != apres)
            journal.push_back((apres ? "+" : "-") + std::string(Drapeaux[i].nom));
    }
    vu_ = maintenant;
    const int niveau = NiveauAffiche();
    // 0 means neither level's exact set is enabled; niveauVu_ keeps the last real level, so
    // returning to it adds no line.
    if (niveau != 0 && niveau != niveauVu_) {
        journal.push_back("niveau " + std::to_string(niveau));
        niveauVu_ = niveau;
    }
}

void JoueurScripte::Ecrire(std::string ligne)
{
    Noter();
    journal.push_back(std::move(ligne));
}

int JoueurScripte::NiveauAffiche() const
{
    // With 1 to 5 on and the rest off, un stays true and deux falls; all on or all off clears both
    // and gives 0.
    bool un = true, deux = true;
    for (const BoutonDeCarte& b : BoutonsDeCarte) {
        un = un && boutons[b.commande] == (b.niveau == 1);
        deux = deux && boutons[b.commande] == (b.niveau == 2);
    }
    return un ? 1 : deux ? 2 : 0;
}

void JoueurScripte::MontrerIntro() { Ecrire("intro"); }

void JoueurScripte::ActiverBouton(int numero, bool actif)
{
    if (numero < 1 || numero > 12)
        throw std::out_of_range("no map button Commande" + std::to_string(numero));
    boutons[numero] = actif;
    appelsBoutons.emplace_back(numero, actif);
}

void JoueurScripte::MontrerCarte() { Ecrire("carte"); }

int JoueurScripte::MontrerQuestion(std::string_view titre, std::string_view texte,
                                   std::string_view reponse1, std::string_view reponse2)
{
    // Recorded before an answer is sought, so the question the script stops at is still in the
    // journal and in questions.
    Ecrire("? " + std::string(titre) + " [" + std::string(reponse1) + "|" + std::string(reponse2) +
           "]");
    questions.push_back(
        {std::string(titre), std::string(texte), std::string(reponse1), std::string(reponse2)});
    if (reponse1.empty())
        return 2;
    if (script.empty())
        throw ScriptEpuise(std::string(titre));
    const int r = script.front();
    // A wrong answer stays in the script, so it counts as unused.
    if (r != 1 && r != 2)
        throw ScriptEpuise("answer " + std::to_string(r) + " to " + std::string(titre));
    script.pop_front();
    return r;
}

void JoueurScripte::MontrerImage(Image image)
{
    switch (image) {
    case Image::Objets: Ecrire("Objets"); break;
    case Image::Choix: Ecrire("Choix"); break;
    case Image::Fou: Ecrire("fou"); break;
    case Image::Helico: Ecrire("Helico"); break;
    }
}

void JoueurScripte::MontrerTableau(bool visible)
{
    tableauVisible = visible;
    Ecrire(visible ? "tableau visible" : "tableau caché");
}

void JoueurScripte::Terminer()
{
    Ecrire("fin du programme");
    // Counted before the throw, so the end is recorded whatever terminerLance says.
    ++terminaisons;
    if (terminerLance)
        throw FinDuProgramme{};
}

} // namespace korvane::test
