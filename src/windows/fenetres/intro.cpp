// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/fenetres/intro.h"

#include "windows/bureau/langue.h"
#include "windows/dessin/apparence.h"
#include "windows/dessin/dessin.h"
#include "windows/dessin/twips.h"
#include "windows/fenetres/bouton.h"

namespace korvane {

// Builds the opening window once: two pictures, a band and one button, all placed in twips. The
// button's click calls Finir(0), which ends the modal showing and only hides the window, so what
// is set up here serves again at a later showing. echapFerme_ keeps its default, false, so Escape
// does not hide it.
Intro::Intro(QWidget* parent)
    : Dialogue(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    Habiller(Twips(7500, 5550), CyanClair);
    setObjectName("intro");
    setWindowTitle("KORVANE");
    setAccessibleName("KORVANE");
    // The window shows only pictures and a button, with no label to carry this instruction to a
    // screen reader.
    TexteLu(Traduire("Intro", "Introduction du jeu. Appuyez sur «C'est parti!» pour commencer."));

    auto* Dessin1 = new Dessin(":/pictures/intro.svg", Dessin::Taille::Etiree,
                               Twips(1680, 2400, 5535, 2175), this);
    Dessin1->setObjectName("Dessin1");
    Dessin1->setCadre(true);
    Dessin1->setAccessibleName(Traduire("Intro", "Dessin"));
    Dessin1->setAccessibleDescription(Traduire(
        "Intro",
        "Une pièce grise et nue, une porte fermée à gauche. À droite, le héros, une petite "
        "boule beige allongée par terre, se demande dans une bulle: «Quelle porte prendre? "
        "Question délicate...»"));

    // Overshoots the 7500 wide client area on both sides (-105 to 7590) and is centred on the
    // button's height: 5160 + 135/2 = 5040 + 375/2 = 5227.5.
    Bande(Twips(-105, 5160, 7695, 135));

    auto* Image1 = new Dessin(":/pictures/titre.svg", Dessin::Taille::Etiree,
                              Twips(360, 240, 5295, 1815), this);
    Image1->setObjectName("Image1");
    // The same colour as Habiller is given above: change both together, or the title stands on a
    // patch of its own.
    Image1->setFond(CyanClair);
    Image1->setAccessibleName("KORVANE");
    Image1->setAccessibleDescription(Traduire(
        "Intro", "Le nom du jeu en grandes lettres capitales rouges, penchées, ombrées de gris."));

    auto* Commande1 = new Bouton(Traduire("Intro", "C'est parti!"), this);
    Commande1->setObjectName("Commande1");
    Commande1->setGeometry(Twips(5520, 5040, 1815, 375));
    connect(Commande1, &QPushButton::clicked, this, [this] { Finir(0); });
    FocusALOuverture(Commande1);
}

} // namespace korvane
