// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/dessin/apparence.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>

namespace korvane {

namespace {

class Style : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* peintre,
                     const QWidget* controle) const override
    {
        QProxyStyle::drawControl(element, option, peintre, controle);
        if (element != CE_PushButton || !(option->state & State_HasFocus))
            return;
        // The desktop style draws the focus as a faint line, and only once Tab
        // has been pressed in the window: a keyboard player must see at a
        // glance which button Enter presses. The focused button of the time had
        // a thick dark frame; this one has the caption's colour, which the face
        // sets off.
        peintre->save();
        peintre->setRenderHint(QPainter::Antialiasing);
        peintre->setPen(QPen(option->palette.color(QPalette::ButtonText), 2));
        peintre->setBrush(Qt::NoBrush);
        peintre->drawRoundedRect(QRectF(option->rect).adjusted(1, 1, -1, -1), 2, 2);
        peintre->restore();
    }

    // No icon for a menu bar's button for the titles that do not fit: the
    // map's bar always has room for its two titles, and that icon is read by
    // probing the image plugins of every format, which loads them all
    // (0.3 MiB) while the map is built.
    QIcon standardIcon(StandardPixmap image, const QStyleOption* option,
                       const QWidget* controle) const override
    {
        if (image == SP_ToolBarHorizontalExtensionButton ||
            image == SP_ToolBarVerticalExtensionButton)
            return QIcon();
        return QProxyStyle::standardIcon(image, option, controle);
    }
};

} // namespace

void PoserLeStyleDuJeu() { QApplication::setStyle(new Style); }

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

QString SansCoupureAuxTraits(const QString& texte)
{
    QString resultat;
    resultat.reserve(texte.size() + 8);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        resultat += texte[i];
        if (texte[i] == u'-' && i > 0 && i + 1 < texte.size() && texte[i - 1].isLetter() &&
            texte[i + 1].isLetter())
            resultat += QChar(0x2060); // WORD JOINER
    }
    return resultat;
}

const char16_t* const LettresDuJeu = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÇÉÈÊËÎÏÔÙÛÜŒ"
                                     u"abcdefghijklmnopqrstuvwxyzàâçéèêëîïôùûüœ"
                                     u"0123456789 .,;:!?'’\"«»“”()-–…";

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
