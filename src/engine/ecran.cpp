// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "ecran.h"

#include <cassert>

namespace korvane {

namespace {
Ecran* installe = nullptr;
}

void InstallerEcran(Ecran* ecran) { installe = ecran; }

Ecran& ecran()
{
    assert(installe && "no screen installed");
    return *installe;
}

} // namespace korvane
