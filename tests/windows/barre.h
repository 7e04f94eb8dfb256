// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// The title bar Qt 6.4 draws round a window on Wayland where the compositor
// draws none (Weston, mutter): it places the title centred by its width in
// the application's font, draws it at 14 pixels, and cuts it where the room
// before its three buttons ends (18 pixels each, 5 apart, 8 from the right
// edge, and 5 before them). The client cannot read that bar's pixels, so the
// tests work them out so.

#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace korvane::test {

struct TitreDansLaBarre {
    int fin = 0;   // where the title drawn ends
    int place = 0; // where the bar cuts it
    QString lu;    // what the bar shows of it
    bool tient() const { return fin <= place; }
};

inline TitreDansLaBarre TitreDansLaBarreDeQt(const QString& titre, int largeurDuCadre)
{
    QFont police;
    police.setPixelSize(14);
    const QFontMetrics dessinee(police);
    const int debut = (largeurDuCadre - QFontMetrics(QFont()).horizontalAdvance(titre)) / 2;
    TitreDansLaBarre t;
    t.fin = debut + dessinee.horizontalAdvance(titre);
    t.place = largeurDuCadre - 8 - 3 * 18 - 2 * 5 - 5;
    t.lu = titre;
    while (!t.lu.isEmpty() && debut + dessinee.horizontalAdvance(t.lu) > t.place)
        t.lu.chop(1);
    return t;
}

} // namespace korvane::test
