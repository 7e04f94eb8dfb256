// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "frm1.h"

#include "apparence.h"
#include "bouton.h"
#include "dessin.h"
#include "soluce.h"
#include "twips.h"

#include <QLabel>

namespace korvane {

// Builds an information window whose OK button merely hides it, so the same object can be shown
// again. Each showing puts the focus back on that button. Double-clicking the picture brings up a
// second window, created on first use and kept in soluce_ between showings unless it was closed
// rather than hidden.
const char* const TexteInformations =
    "KORVANE, un jeu d'évasion à la souris, a été imaginé, dessiné et programmé par les "
    "développeurs de KORVANE. Il est libre, sous licence MIT: copiez-le, partagez-le. "
    "Bonne chance pour sortir!";

Frm1::Frm1(QWidget* parent)
    : Fenetre(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint,
              Twips(4215, 6210), CyanClair)
{
    setObjectName("Frm1");
    setWindowTitle("Copyrights");
    setAccessibleName("Copyrights");
    echapFerme_ = true;

    Commande1 = new Bouton("OK", this);
    Commande1->setObjectName("Commande1");
    Commande1->setGeometry(Twips(1200, 5760, 2895, 375));
    connect(Commande1, &QPushButton::clicked, this, &QWidget::hide);

    auto* Dessin1 = new Dessin(":/pictures/infos.svg", Dessin::Taille::Naturelle,
                               Twips(120, 120, 2460, 5505), this);
    Dessin1->setObjectName("Dessin1");
    Dessin1->setAccessibleName("Dessin");
    Dessin1->setAccessibleDescription(
        "Sur un fond violet, un grand extraterrestre vert à antennes demande dans une grande "
        "bulle: «Pour aller sur Mars, s'il vous plaît?», puis ajoute «Blurp zog gnik!». "
        "En bas à droite, le petit héros en casquette rouge répond: «Euh...»");
    connect(Dessin1, &Dessin::doubleClic, this, &Frm1::MontrerSoluce);

    auto* Etiquette1 = new QLabel(QString::fromUtf8(TexteInformations), this);
    Etiquette1->setObjectName("Etiquette1");
    Etiquette1->setGeometry(Twips(2760, 240, 1335, 3375));
    Etiquette1->setFont(PoliceDesEtiquettes());
    Etiquette1->setWordWrap(true);
    Etiquette1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Bande(Twips(-45, 5880, 4305, 135));
    // A screen reader reads the text from its label as the window opens.
}

void Frm1::showEvent(QShowEvent* event)
{
    Fenetre::showEvent(event);
    // The window is reused after being hidden, so the focus is set at every showing rather than
    // once in the constructor.
    Commande1->setFocus(Qt::OtherFocusReason);
}

void Frm1::MontrerSoluce()
{
    if (!soluce_)
        soluce_ = new Soluce(this);
    // The test below reads dechargee() as soon as this returns, so the call has to last until the
    // walkthrough is dismissed.
    soluce_->MontrerModal();
    // Closed from its system menu, the walkthrough is unloaded: its next
    // showing loads it, and centres it, anew.
    if (soluce_->dechargee()) {
        delete soluce_;
        // Without this reset, the next double-click would find a non-null pointer to a deleted
        // window and skip creating a new one.
        soluce_ = nullptr;
    }
}

} // namespace korvane
