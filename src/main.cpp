// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "etat.h"
#include "windows/bureau/lancement.h"
#include "windows/fenetres/ecranqt.h"

#include <malloc.h>

int main(int argc, char* argv[])
{
    // The allocator, before any thread is made: one heap for every thread,
    // rather than one each for the workers that render the pictures; and the
    // large blocks (pictures, the images windows are drawn into) given back
    // to the system when freed, not kept for later ones.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);

    const auto application = korvane::Lancer(argc, argv);
    korvane::EcranQt ecran;
    korvane::InstallerEcran(&ecran);
    korvane::Main();
    return application->exec();
}
