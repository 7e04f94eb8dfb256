// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace korvane {

// The four picture windows a scene can show.
enum class Image { Objets, Choix, Fou, Helico };

// Everything the game does to the screen goes through here. The windows
// library implements it with the real windows; the tests use a scripted player.
class Ecran {
public:
    virtual ~Ecran() = default;

    // Shows the introduction modally; returns once the player has dismissed it.
    virtual void MontrerIntro() = 0;

    // Enables or greys the map button named Commande<numero> (1 to 12). The
    // first call creates the map window, hidden and centred.
    virtual void ActiverBouton(int numero, bool actif) = 0;

    // Shows the map window modelessly.
    virtual void MontrerCarte() = 0;

    // Fills the question window and shows it modally; returns once one of its
    // two buttons was pressed, with that button's number: 1 left, 2 right. An
    // empty reponse1 means a one-answer question: only the right-hand button
    // shows.
    virtual int MontrerQuestion(std::string_view titre, std::string_view texte,
                                std::string_view reponse1, std::string_view reponse2) = 0;

    // Shows a picture window modally; returns once the player has dismissed it.
    virtual void MontrerImage(Image image) = 0;

    // Shows or hides the painting on the question window. It keeps that state
    // across questions until the next call.
    virtual void MontrerTableau(bool visible) = 0;

    // Ends the program at once. The real one never returns.
    virtual void Terminer() = 0;
};

// Installs the screen the game talks to; the caller keeps ownership.
void InstallerEcran(Ecran* ecran);

// The installed screen. Needs InstallerEcran first.
Ecran& ecran();

} // namespace korvane
