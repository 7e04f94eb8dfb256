// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include "fenetre.h"

namespace korvane {

class Bouton;

// The walkthrough ("Solution..."): ten lines that win the game, place by place.
class Soluce : public Fenetre {
    Q_OBJECT
public:
    explicit Soluce(QWidget* parent);

    // Whether the window was closed from its system menu rather than hidden by
    // "Merci...": the owner then unloads it.
    bool dechargee() const { return dechargee_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Bouton* Commande1;
    bool dechargee_ = false;
};

} // namespace korvane
