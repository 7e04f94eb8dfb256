// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

#include <memory>

namespace korvane {

// Reads the command line and opens the application on the screen, in the
// language --langue names or else the desktop's (see langue.h). --help and
// --version print on standard output and end the program (0); a bad option
// or an argument ends it with a line on standard error (2); so does a
// screen that cannot be opened, with a line saying which variable is
// missing or wrong (1). Qt's own options (-platform, -display, -style...) are
// taken by the application as usual. argv must outlive the application.
// On an X screen of too few colours for Qt the game asks it for a 24-bit
// visual, or ends with a line when there is none (1). Too few threads for
// Qt's own end it with a line too (1), as memory that runs short does
// anywhere (FinSansMemoire).
std::unique_ptr<QApplication> Lancer(int& argc, char** argv);

// What --help prints, in the game's language: its options, the languages it
// plays in among them, and its keys.
QString AideDuJeu();

// Ends the program at once, from any thread, with the line that says memory
// is too short (1): what an allocation that fails leads to, wherever it is
// (src/memoire.cpp), so that no library goes on with a block it did not get.
// It allocates nothing, and writes the line once however many threads run
// short together.
[[noreturn]] void FinSansMemoire();

} // namespace korvane
