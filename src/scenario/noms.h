// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

namespace korvane {

// The quiz show where one must always answer wrongly; the sphinx's first
// answer puts the article before it: "Le Quiz des Cancres".
inline constexpr const char* JeuTelevise = "Quiz des Cancres";

// The painter everybody names, and the name signed on the painting (the
// picture tableau.svg carries the same signature).
inline constexpr const char* Peintre = "Picasso";
inline constexpr const char* PeintreDuTableau = "Picassiette";

} // namespace korvane
