// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include "windows/fenetres/fenetre.h"

#include <QString>

class QLabel;

namespace korvane {

class Bouton;
class Dessin;

// The question window: a title, a paragraph, one or two answers, and the
// painting when a scene shows it. Only its two buttons close it; each ends the
// window's modal showing with its number (1 left, 2 right).
class Frm2 : public Dialogue {
    Q_OBJECT
public:
    explicit Frm2(QWidget* parent);

    // Fills the window for a question; an empty reponse1 hides and disables
    // the left button and leaves its caption. Does not show the window.
    void Remplir(const QString& titre, const QString& texte, const QString& reponse1,
                 const QString& reponse2);

    // Shows or hides the painting; questions leave it as it is.
    void MontrerTableau(bool visible);

    // Looks up the fonts of the paragraph and the answers ahead of time, and
    // draws the game's letters in them, so that the first question does not
    // wait for their files to be read or their glyphs to be drawn.
    void ChercherPolices() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* Texte;
    Dessin* Image1;
    Bouton* Commande1;
    Bouton* Commande2;
};

} // namespace korvane
