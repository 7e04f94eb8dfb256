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
class Frm1;
class Frm2;
class Helico;
class Intro;
class Objets;
class Soluce;

// The screen of the real windows. Each window is loaded (centred) at its
// first use and then only shown and hidden until the program ends; most are
// built and readied ahead, while the player reads the window before them,
// so that the click that needs one brings it up at once.
class EcranQt : public Ecran {
public:
    // Needs a QApplication; gives it the game's desktop identity. The icon
    // comes once the introduction is on screen.
    EcranQt();
    ~EcranQt() override;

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
    // The window of class F, built if need be, not loaded.
    template <class F> F& construite();
    // ...and loaded, as at its first use.
    template <class F> F& fenetre();
    void Informations();
    void Solution();

    std::unique_ptr<Intro> intro_;
    std::unique_ptr<Carte> carte_;
    // Owned by the map, or by the information window for the walkthrough.
    std::tuple<Frm2*, Frm1*, Soluce*, Objets*, Choix*, Fou*, Helico*> enfants_{};
    bool questionPreparee_ = false;
    bool imagesPreparees_ = false;
};

// The id of the game's desktop entry and icon.
extern const char* const IdentifiantBureau;

} // namespace korvane
