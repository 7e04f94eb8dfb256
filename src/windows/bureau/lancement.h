// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

#include <memory>

namespace korvane {

// Reads the command line and opens the application on the screen. --help and
// --version print on standard output and end the program (0); a bad option
// or an argument ends it with a French line on standard error (2); so does a
// screen that cannot be opened, with a French line saying which variable is
// missing or wrong (1). Qt's own options (-platform, -display, -style...) are
// taken by the application as usual. argc must outlive the application.
std::unique_ptr<QApplication> Lancer(int& argc, char** argv);

} // namespace korvane
