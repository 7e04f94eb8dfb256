// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include "windows/fenetres/fenetre.h"

namespace korvane {

// The walkthrough ("Solution..."): ten lines that win the game, place by place.
class Soluce : public Dialogue {
    Q_OBJECT
public:
    explicit Soluce(QWidget* parent);

    // Whether the window was closed from its system menu rather than hidden by
    // "Merci...": the owner then unloads it.
    bool dechargee() const { return dechargee_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool dechargee_ = false;
};

} // namespace korvane
