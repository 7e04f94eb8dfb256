// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include "windows/fenetres/image.h"

namespace korvane {

// The madman of the quiz rule, shown when it is heard and when it is obeyed.
class Fou : public FenetreImage {
    Q_OBJECT
public:
    explicit Fou(QWidget* parent);
};

} // namespace korvane
