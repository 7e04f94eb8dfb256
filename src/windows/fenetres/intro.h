// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include "windows/fenetres/fenetre.h"

namespace korvane {

// The introduction: the title, a cartoon and "C'est parti!", which hides the
// window and lets the first game begin.
class Intro : public Dialogue {
    Q_OBJECT
public:
    explicit Intro(QWidget* parent);
};

} // namespace korvane
