// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include "fenetre.h"

namespace korvane {

class Bouton;
class Dessin;

// The introduction: the title, a cartoon and "C'est parti!", which hides the
// window and lets the first game begin.
class Intro : public Fenetre {
    Q_OBJECT
public:
    explicit Intro(QWidget* parent);

    Dessin* Image1;
    Bouton* Commande1;
    Dessin* Dessin1;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace korvane
