// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include "windows/fenetres/fenetre.h"

namespace korvane {

// The information window ("Copyrights"): a cartoon, a word about the game and
// its makers, and "OK". A double-click on the cartoon, which nothing hints at,
// asks for the walkthrough over it.
class Frm1 : public Dialogue {
    Q_OBJECT
public:
    explicit Frm1(QWidget* parent);

signals:
    // The cartoon was double-clicked.
    void solution();
};

// The about text.
extern const char* const TexteInformations;

} // namespace korvane
