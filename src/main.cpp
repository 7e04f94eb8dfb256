// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "ecranqt.h"
#include "etat.h"
#include "lancement.h"

int main(int argc, char* argv[])
{
    const auto application = korvane::Lancer(argc, argv);
    korvane::EcranQt ecran;
    korvane::InstallerEcran(&ecran);
    korvane::Main();
    return application->exec();
}
