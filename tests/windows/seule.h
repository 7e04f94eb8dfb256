// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// A window of the game made on its own, outside a game, for a test's data
// table to name the windows it checks one by one.

#include <QMetaType>
#include <QWidget>

namespace korvane::test {

// Makes a window for a row of a table; the test owns it.
using Ouvrir = QWidget* (*)();

// The window of class F alone, loaded as at its first use; the test owns it.
template <class F> QWidget* Seule()
{
    auto* fenetre = new F(nullptr);
    fenetre->Charger();
    return fenetre;
}

} // namespace korvane::test

Q_DECLARE_METATYPE(korvane::test::Ouvrir)
