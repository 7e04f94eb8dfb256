// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include "fenetre.h"

class QLabel;

namespace korvane {

class Bouton;
class Dessin;
class Soluce;

// The information window ("Copyrights"): a cartoon, a word about the game and
// its makers, and "OK". A double-click on the cartoon, which nothing hints at,
// opens the walkthrough over it.
class Frm1 : public Fenetre {
    Q_OBJECT
public:
    explicit Frm1(QWidget* parent);

    // The walkthrough window while it is loaded, else null.
    Soluce* soluce() const { return soluce_; }

    Bouton* Commande1;
    Dessin* Dessin1;
    QLabel* Etiquette1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MontrerSoluce();

    Soluce* soluce_ = nullptr;
};

// The about text.
extern const char* const TexteInformations;

} // namespace korvane
