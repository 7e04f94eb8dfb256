// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

namespace korvane {

// The places of level one: each plays its scene through questions and
// pictures, changes the flags, and returns when the scene is over.
void Porte1();   // "1": the voice that tells the quiz rule
void Porte2();   // "2": the sphinx
void Porte3();   // "3": the dragon's cave and the magnetic card
void Porte4();   // "4": the infirmary, opened by the card
void Echelle1(); // "5": the ladder up, the propulsor and the painting

// The places of level two.
void Porte5();    // "6": the way back down
void Porte6();    // "7": the warehouse, the roof and the helicopter
void Escalier1(); // "8": the stairs that always end in a fall
void Porte7();    // "9": the loose wires, the doorbell and the rope
void Escalier2(); // "10": the hardware shop and its doorbell
void Porte8();    // "11": the witch and her tablets
void Echelle2();  // "12": the rotten ladder and the bridge

using Lieu = void (*)();

// The place behind the map button named Commande<commande> (1 to 12; the
// engine's BoutonsDeCarte gives each button's caption and level).
Lieu LieuDuBouton(int commande);

} // namespace korvane
