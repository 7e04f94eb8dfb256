// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include "ecran.h"

#include <memory>

class QApplication;

namespace korvane {

class Carte;
class FenetreImage;
class Frm2;
class Intro;

// The screen of the real windows. Each window is loaded (centred) on first
// use and then only shown and hidden until the program ends. While the player
// reads the introduction the map is built, and while the player looks at the
// map the question window: hidden and unloaded, so that the click that needs
// them brings them up at once.
class EcranQt : public Ecran {
public:
    // Needs a QApplication; gives it the game's desktop identity, and its
    // icon as soon as the event loop runs.
    EcranQt();
    ~EcranQt() override;

    // The windows; the first reference to one loads it.
    Intro& intro();
    Carte& carte();
    Frm2& frm2();
    FenetreImage& image(Image image);

    // The windows loaded so far (null until their first use, built or not).
    Intro* introChargee() const;
    Carte* carteChargee() const;
    Frm2* frm2Chargee() const;
    FenetreImage* imageChargee(Image image) const;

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
    // The windows built, loaded or not.
    Carte& carteConstruite();
    Frm2& frm2Construite();

    std::unique_ptr<Intro> intro_;
    std::unique_ptr<Carte> carte_;
    Frm2* frm2_ = nullptr;         // owned by the map
    FenetreImage* images_[4] = {}; // owned by the map
    bool questionPreparee_ = false;
};

// The id of the game's desktop entry and icon.
extern const char* const IdentifiantBureau;

} // namespace korvane
