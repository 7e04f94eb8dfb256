// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include "windows/fenetres/image.h"

namespace korvane {

// Shown whenever the player changes level.
class Choix : public FenetreImage {
    Q_OBJECT
public:
    explicit Choix(QWidget* parent);
};

} // namespace korvane
