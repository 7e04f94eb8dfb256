// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/fenetres/frm2.h"

#include "noms.h"
#include "windows/bureau/langue.h"
#include "windows/dessin/apparence.h"
#include "windows/dessin/dessin.h"
#include "windows/dessin/twips.h"
#include "windows/fenetres/bouton.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>

namespace korvane {

Frm2::Frm2(QWidget* parent)
    : Dialogue(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Habiller(Twips(7290, 4065), CyanClair);
    setObjectName("Frm2");

    Image1 = new Dessin(":/pictures/tableau.svg", Dessin::Taille::Naturelle,
                        Twips(4320, 120, 2775, 3375), this);
    Image1->setObjectName("Image1");
    Image1->setFond(GrisClair);
    Image1->setFocusPolicy(Qt::TabFocus);
    Image1->setAccessibleName(Traduire("Frm2", "Tableau"));
    Image1->setAccessibleDescription(
        Traduire("Frm2",
                 "Un tableau dans un cadre de bois sculpté: sur un fond orange, un visage vert "
                 "à un seul œil bleu, coiffé d'un chapeau pointu jaune, avec un nœud papillon "
                 "rouge. Il est signé «%1» en bas à droite.")
            .arg(Traduire("Scenes", PeintreDuTableau)));
    Image1->hide();

    Commande1 = new Bouton(QString(), this);
    Commande1->setObjectName("Commande1");
    Commande1->setGeometry(Twips(1905, 3600, 2600, 375));
    connect(Commande1, &QPushButton::clicked, this, [this] { Finir(1); });

    Commande2 = new Bouton(QString(), this);
    Commande2->setObjectName("Commande2");
    Commande2->setGeometry(Twips(4605, 3600, 2600, 375));
    connect(Commande2, &QPushButton::clicked, this, [this] { Finir(2); });

    Bande(Twips(-45, 3720, 7395, 135));

    Texte = new QLabel(this);
    Texte->setObjectName("Texte");
    Texte->setGeometry(Twips(240, 240, 3735, 2775));
    Texte->setFont(PoliceDesQuestions());
    Texte->setWordWrap(true);
    Texte->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Texte->setTextFormat(Qt::PlainText);

    setTabOrder(Commande2, Commande1);
    setTabOrder(Commande1, Image1);
    FocusALOuverture(Commande2);
}

void Frm2::Remplir(const QString& titre, const QString& texte, const QString& reponse1,
                   const QString& reponse2)
{
    setWindowTitle(titre);
    Texte->setText(SansCoupureAuxTraits(texte));
    Texte->setAccessibleName(texte);
    if (reponse1.isEmpty()) {
        Commande1->setVisible(false);
        Commande1->setEnabled(false);
    } else {
        Commande1->setVisible(true);
        Commande1->setEnabled(true);
        Commande1->setLegende(reponse1);
    }
    Commande2->setLegende(reponse2);

    // A screen reader reads the question as the window opens: its title as
    // the window's name, then the paragraph from its label (given as the
    // window's description too, it was read twice).
    setAccessibleName(titre);
}

void Frm2::MontrerTableau(bool visible) { Image1->setVisible(visible); }

void Frm2::ChercherPolices() const
{
    DessinerLettres(LangueDuJeu(), Texte->font(), devicePixelRatioF());
    Commande1->ChercherPolices();
}

void Frm2::showEvent(QShowEvent* event)
{
    // Each question comes to a screen reader as a window of its own, with
    // controls of its own, which it reads as it opens. As the same window, it
    // would be read only if the screen reader had seen the last question go;
    // Orca misses that when it hears of it more than a second after the
    // answer's key (on a busy machine), and then reads the answer alone.
    if (QAccessible::isActive())
        for (QObject* objet : QObjectList{this} + findChildren<QObject*>())
            if (QAccessibleInterface* ancienne = QAccessible::queryAccessibleInterface(objet))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(ancienne));
    Dialogue::showEvent(event);
}

void Frm2::closeEvent(QCloseEvent* event)
{
    // Closed any other way than by an answer, the scene would get no answer
    // and take the wrong branch. The window manager's close button (openbox
    // draws one whatever the window asks) is refused with the desktop's
    // warning sound, so that the player knows it was heard.
    event->ignore();
    QApplication::beep();
}

} // namespace korvane
