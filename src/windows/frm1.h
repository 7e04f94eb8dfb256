// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include "fenetre.h"

namespace korvane {

class Bouton;
class Soluce;

// The information window ("Copyrights"): a cartoon, a word about the game and
// its makers, and "OK". A double-click on the cartoon, which nothing hints at,
// opens the walkthrough over it.
class Frm1 : public Fenetre {
    Q_OBJECT
public:
    explicit Frm1(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MontrerSoluce();

    Bouton* Commande1;
    Soluce* soluce_ = nullptr; // while the walkthrough is loaded
};

// The about text.
extern const char* const TexteInformations;

} // namespace korvane
