// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include "windows/fenetres/image.h"

namespace korvane {

// The escape: the helicopter takes off from the roof.
class Helico : public FenetreImage {
    Q_OBJECT
public:
    explicit Helico(QWidget* parent);
};

} // namespace korvane
