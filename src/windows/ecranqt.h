// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ecran.h"

#include <memory>
#include <tuple>

namespace korvane {

class Carte;
class Choix;
class Fou;
class Frm2;
class Helico;
class Intro;
class Objets;

// The screen of the real windows. Each window is loaded (centred) on first
// use and then only shown and hidden until the program ends. While the player
// reads the introduction the map is built, while the player looks at the map
// the question window, and while the player reads the first question the
// picture windows: hidden and unloaded, so that the click that needs them
// brings them up at once.
class EcranQt : public Ecran {
public:
    // Needs a QApplication; gives it the game's desktop identity. The icon
    // comes once the introduction is on screen.
    EcranQt();
    ~EcranQt() override;

    // The window of class F: Intro, Carte, Frm2, or the picture window
    // Objets, Choix, Fou or Helico. The first reference to it loads it.
    template <class F> F& fenetre();

    void MontrerIntro() override;
    void ActiverBouton(int numero, bool actif) override;
    void MontrerCarte() override;
    int MontrerQuestion(std::string_view titre, std::string_view texte, std::string_view reponse1,
                        std::string_view reponse2) override;
    void MontrerImage(Image image) override;
    void MontrerTableau(bool visible) override;
    // Ends the process at once with status 0: no window's close handling
    // runs and nothing after the call does.
    void Terminer() override;

private:
    // The window built, loaded or not.
    template <class F> F& construite();
    // Builds the picture window of class F ahead and readies it for its
    // first paint.
    template <class F> void PreparerImage();

    std::unique_ptr<Intro> intro_;
    std::unique_ptr<Carte> carte_;
    std::tuple<Frm2*, Objets*, Choix*, Fou*, Helico*> enfants_{}; // owned by the map
    bool questionPreparee_ = false;
    bool imagesPreparees_ = false;
};

// The id of the game's desktop entry and icon.
extern const char* const IdentifiantBureau;

} // namespace korvane
