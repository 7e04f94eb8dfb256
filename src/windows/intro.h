// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include "fenetre.h"

namespace korvane {

class Bouton;

// The introduction: the title, a cartoon and "C'est parti!", which hides the
// window and lets the first game begin.
class Intro : public Fenetre {
    Q_OBJECT
public:
    explicit Intro(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Bouton* Commande1;
};

} // namespace korvane
