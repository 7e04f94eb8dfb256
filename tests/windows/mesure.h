// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// How much room a word-wrapped text takes in a label, as a label lays it out:
// lines one under the other, the font's leading between them.

#include <QFont>
#include <QFontMetricsF>
#include <QTextLayout>

namespace korvane::test {

struct Encombrement {
    int lignes = 0;
    qreal largeur = 0; // the widest line
    qreal hauteur = 0; // from the top of the first line to the bottom of the last
};

inline Encombrement Mesurer(const QFont& police, qreal largeur, const QString& texte)
{
    QTextLayout mise(texte, police);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    mise.setTextOption(option);
    const qreal interligne = QFontMetricsF(police).leading();
    Encombrement e;
    mise.beginLayout();
    for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
        ligne.setLineWidth(largeur);
        if (e.lignes > 0)
            e.hauteur += interligne;
        e.hauteur += ligne.height();
        e.largeur = qMax(e.largeur, ligne.naturalTextWidth());
        ++e.lignes;
    }
    mise.endLayout();
    return e;
}

} // namespace korvane::test
