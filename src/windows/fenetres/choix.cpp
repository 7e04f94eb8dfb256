// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/fenetres/choix.h"

#include "windows/bureau/langue.h"
#include "windows/dessin/apparence.h"
#include "windows/dessin/twips.h"

namespace korvane {

// Hands FenetreImage the size, background, picture and translated description that set this window
// apart, and keeps no state or behaviour of its own; EcranQt passes the map as parent, which
// therefore owns and deletes it.
Choix::Choix(QWidget* parent)
    : FenetreImage(
          parent, Twips(10200, 3600), FondDeFenetre(), ":/pictures/choix.svg",
          Traduire("Choix",
                   "Dans un couloir gris-bleu, le héros, inquiet, se demande: «Ai-je vraiment "
                   "le choix?» Devant lui, une rangée de pièges: une porte visée par un "
                   "pistolet au bout d'un bras articulé, une porte ordinaire, un trou marqué "
                   "«TROU» d'où sort un aileron de requin, une «PORTE ÉLECTRIQUE» où un "
                   "éclair jaillit entre des mâchoires à pointes, et un élastique qui pend au "
                   "plafond, terminé par un crochet."))
{
    setObjectName("Choix");
    // Translated once, here: the window is built a single time and reused, so a later language
    // change would not reach it. The French text is also the lookup key.
    setAccessibleName(Traduire("Choix", "Vous changez de niveau"));
}

} // namespace korvane
