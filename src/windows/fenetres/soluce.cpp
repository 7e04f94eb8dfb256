// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/fenetres/soluce.h"

#include "noms.h"
#include "windows/bureau/langue.h"
#include "windows/dessin/apparence.h"
#include "windows/dessin/twips.h"
#include "windows/fenetres/bouton.h"

#include <QCloseEvent>
#include <QLabel>

namespace korvane {

// Builds the walkthrough dialog from a table of lines, each turned into a wrapped label, above a
// button that ends the modal showing. The answer in the fifth line takes the painter's name from
// the same constant and "Scenes" context as the question window's description of the painting, so
// both agree in every language. Closing the window, unlike ending it with the button, also records
// the fact in a flag.
Soluce::Soluce(QWidget* parent)
    : Dialogue(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                           Qt::WindowCloseButtonHint)
{
    Habiller(Twips(3930, 3435), CyanClair);
    setObjectName("soluce");
    setWindowTitle(Traduire("Soluce", "Solution..."));
    setAccessibleName(windowTitle());
    echapFerme_ = true;

    auto* Commande1 = new Bouton(Traduire("Soluce", "Merci..."), this);
    Commande1->setObjectName("Commande1");
    Commande1->setGeometry(Twips(1560, 2880, 2175, 375));
    // Only hides the window, so closeEvent does not run and dechargee_ stays as it was.
    connect(Commande1, &QPushButton::clicked, this, [this] { Finir(0); });
    FocusALOuverture(Commande1);

    Bande(Twips(-100, 3000, 4100, 135));

    // One label: its number, then its top, width and height in twips. The left edge, 120, is the
    // same for all and is given in the loop.
    struct Ligne {
        int etiquette, haut, largeur, hauteur;
        QString texte;
    };
    // In the order the places are to be played; on screen the tenth place's
    // line (label 7) stands above the ninth's (label 6).
    const Ligne lignes[] = {
        {1, 120, 3735, 255, Traduire("Soluce", "1: entrer")},
        {2, 360, 3855, 255, Traduire("Soluce", "2: Entrer; répondre \"un autre\"")},
        {3, 600, 3855, 255, Traduire("Soluce", "3: Entrer; avancer; prendre")},
        {4, 840, 3855, 255, Traduire("Soluce", "4: Entrer")},
        {5, 1080, 3855, 375,
         Traduire("Soluce", "5: Grimper; réparer; répondre \"%1\" puis \"non\"")
             .arg(Traduire("Scenes", PeintreDuTableau))},
        {7, 1560, 3855, 255, Traduire("Soluce", "11: Frapper")},
        {6, 1800, 3855, 255, Traduire("Soluce", "10: Grimper")},
        {8, 2040, 3855, 255, Traduire("Soluce", "9: Sonner")},
        {9, 2280, 3855, 255, Traduire("Soluce", "12: Grimper; sauter; avancer")},
        {10, 2520, 3855, 255, Traduire("Soluce", "7: Entrer; atteindre trou")},
    };
    for (const Ligne& l : lignes) {
        auto* etiquette = new QLabel(l.texte, this);
        // Named after the label number, not the position in the table: the sixth entry becomes
        // "Etiquette7".
        etiquette->setObjectName(QString("Etiquette%1").arg(l.etiquette));
        etiquette->setGeometry(Twips(120, l.haut, l.largeur, l.hauteur));
        etiquette->setFont(PoliceDesEtiquettes());
        etiquette->setWordWrap(true);
        etiquette->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // A screen reader reads the lines from their labels as the window opens.
}

// Reached when the window is closed, not when Finir hides it. The flag is set before the base
// class handles the event, so it already holds while that runs.
void Soluce::closeEvent(QCloseEvent* event)
{
    dechargee_ = true;
    Dialogue::closeEvent(event);
}

} // namespace korvane
