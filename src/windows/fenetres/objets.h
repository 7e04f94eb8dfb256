// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include "windows/fenetres/image.h"

namespace korvane {

// Shown each time the player obtains an object.
class Objets : public FenetreImage {
    Q_OBJECT
public:
    explicit Objets(QWidget* parent);
};

} // namespace korvane
