// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include "windows/fenetres/fenetre.h"

#include <QMainWindow>

#include <array>

namespace korvane {

class Bouton;

// The map of the building, the game's main window and the only modeless one:
// twelve numbered buttons over the picture lead to the places, and the menus
// restart, quit or ask for the information window. Closing it ends the program.
class Carte : public Fenetre<QMainWindow> {
    Q_OBJECT
public:
    // Builds the map hidden, every button enabled; it is not loaded yet.
    Carte();
    ~Carte() override;

    // The map button named Commande<numero>, 1 to 12.
    Bouton* Commande(int numero) const { return boutons_[numero]; }

signals:
    // The menu's «Informations».
    void informations();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Jouer(int numero);
    // The upward-arrow pointer of the map buttons, drawn for the map's screen.
    void PoserLesPointeurs();
    void ConfirmerRecommencer();
    // The map never takes the keyboard from a window the player must answer:
    // activated (its title bar clicked, restored from a task bar, or handed
    // the keyboard by a compositor whose dialog the player minimised), it
    // brings that window back in front, with the focus.
    void Activee();

    std::array<Bouton*, 13> boutons_{};
    bool enScene_ = false;
    bool suitLEcran_ = false;
    qreal ratioDesPointeurs_ = 0; // the scale the pointer was drawn for
};

// The window's caption: the game's name and its makers' notice.
extern const char* const LegendeCarte;

} // namespace korvane
