// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/fenetres/frm1.h"

#include "windows/bureau/langue.h"
#include "windows/dessin/apparence.h"
#include "windows/dessin/dessin.h"
#include "windows/dessin/twips.h"
#include "windows/fenetres/bouton.h"

#include <QLabel>

namespace korvane {

// Lays out the information window once, in its constructor; after that, only two clicks are
// handled here. OK ends the modal showing through Finir, while a double-click on the picture goes
// out as the solution signal and leaves the window up. The text below is only marked for
// translation: it stays French until the constructor passes it to Traduire, which must be given
// the same context, "Frm1".
const char* const TexteInformations = QT_TRANSLATE_NOOP(
    "Frm1",
    "KORVANE, un jeu d'évasion en pointer-cliquer, a été imaginé, dessiné et programmé par les "
    "développeurs de KORVANE. Il est libre, sous licence MIT: copiez-le, partagez-le. "
    "Bonne chance pour sortir!");

Frm1::Frm1(QWidget* parent)
    : Dialogue(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    Habiller(Twips(4215, 6210), CyanClair);
    setObjectName("Frm1");
    setWindowTitle(Traduire("Frm1", "Copyrights"));
    setAccessibleName(windowTitle());
    echapFerme_ = true;

    auto* Commande1 = new Bouton(Traduire("Frm1", "OK"), this);
    Commande1->setObjectName("Commande1");
    Commande1->setGeometry(Twips(1200, 5760, 2895, 375));
    // 0 is also what MontrerModal returns when no number was given, so its caller cannot tell OK
    // from Escape.
    connect(Commande1, &QPushButton::clicked, this, [this] { Finir(0); });
    FocusALOuverture(Commande1);

    auto* Dessin1 = new Dessin(":/pictures/infos.svg", Dessin::Taille::Naturelle,
                               Twips(120, 120, 2460, 5505), this);
    Dessin1->setObjectName("Dessin1");
    Dessin1->setAccessibleName(Traduire("Frm1", "Dessin"));
    Dessin1->setAccessibleDescription(Traduire(
        "Frm1",
        "Sur un fond violet, un grand extraterrestre vert à antennes demande dans une grande "
        "bulle: «Pour aller sur Mars, s'il vous plaît?», puis ajoute «Blurp zog gnik!». "
        "En bas à droite, le petit héros en casquette rouge répond: «Euh...»"));
    connect(Dessin1, &Dessin::doubleClic, this, &Frm1::solution);

    const QString informations = Traduire("Frm1", TexteInformations);
    auto* Etiquette1 = new QLabel(SansCoupureAuxTraits(informations), this);
    // The screen reader gets the translation as it is, not the string prepared for display.
    Etiquette1->setAccessibleName(informations);
    Etiquette1->setObjectName("Etiquette1");
    Etiquette1->setGeometry(Twips(2760, 240, 1335, 3375));
    Etiquette1->setFont(PoliceDesEtiquettes());
    Etiquette1->setWordWrap(true);
    Etiquette1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Runs from -45 to 4260 twips, past both sides of the 4215 wide client area, and shares the
    // button's middle: 5880 + 135/2 = 5760 + 375/2 = 5947.5.
    Bande(Twips(-45, 5880, 4305, 135));
    // A screen reader reads the text from its label as the window opens.
}

} // namespace korvane
