// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/dessin/apparence.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPalette>

namespace korvane {

QColor FondDeFenetre() { return QApplication::palette().color(QPalette::Base); }

QFont PoliceDesQuestions()
{
    QFont police;
    // Liberation Serif has the metrics of the usual Windows serif.
    police.setFamilies(
        {"MS Serif", "Liberation Serif", "Times New Roman", "Tinos", "DejaVu Serif", "serif"});
    police.setStyleHint(QFont::Serif);
    police.setPointSizeF(13.5);
    return police;
}

QFont PoliceDesEtiquettes()
{
    QFont police;
    // Ten pixels of DejaVu Sans keep the fifth line of the walkthrough on the
    // two lines its label has room for, as the small sans of the time did.
    police.setFamilies({"DejaVu Sans", "Liberation Sans", "Arial", "sans-serif"});
    police.setStyleHint(QFont::SansSerif);
    police.setPointSizeF(7.5);
    return police;
}

const char16_t* const LettresDuJeu = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÇÉÈÊËÎÏÔÙÛÜŒ"
                                     u"abcdefghijklmnopqrstuvwxyzàâçéèêëîïôùûüœ"
                                     u"0123456789 .,;:!?'’\"«»()-–…";

void DessinerLettres(const QFont& police, qreal ratio)
{
    const QString lettres = QString::fromUtf16(LettresDuJeu);
    const QFontMetricsF mesure(police);
    // Glyphs are cached at four positions within a pixel.
    constexpr int Positions = 4;
    const QSizeF taille(mesure.horizontalAdvance(lettres) + 2, Positions * mesure.height());
    QImage image((taille * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter peintre(&image);
    peintre.setFont(police);
    for (int i = 0; i < Positions; ++i)
        peintre.drawText(QPointF(qreal(i) / Positions, i * mesure.height() + mesure.ascent()),
                         lettres);
}

} // namespace korvane
