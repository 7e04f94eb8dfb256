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
#include <QTextLayout>

#include <cmath>

namespace korvane {

namespace {

// A colour's relative luminance, as contrast is reckoned between colours.
qreal Luminance(const QColor& couleur)
{
    const auto lineaire = [](qreal c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineaire(couleur.redF()) + 0.7152 * lineaire(couleur.greenF()) +
           0.0722 * lineaire(couleur.blueF());
}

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
        // a thick dark frame round its edge; this one has the caption's colour,
        // which the face sets off. A dark caption's frame goes round the edge,
        // where the game's light windows and map set it off too; a light one's
        // (a dark or high-contrast theme) would melt into them there, and goes
        // inside the face, with a line of the face outside it.
        const QColor legende = option->palette.color(QPalette::ButtonText);
        const qreal retrait =
            Luminance(legende) > Luminance(option->palette.color(QPalette::Button)) ? 3 : 1;
        peintre->save();
        peintre->setRenderHint(QPainter::Antialiasing);
        peintre->setPen(QPen(legende, 2));
        peintre->setBrush(Qt::NoBrush);
        peintre->drawRoundedRect(
            QRectF(option->rect).adjusted(retrait, retrait, -retrait, -retrait), 2, 2);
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

QPalette PaletteDuJeu(const QColor& fond)
{
    // (Only these two are set: the others are taken from the desktop's
    // palette, and again whenever it changes.)
    QPalette palette;
    palette.setColor(QPalette::Window, fond);
    palette.setColor(QPalette::WindowText, Noir);
    return palette;
}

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

namespace {

struct LettresDUneLangue {
    const char* langue;
    const char16_t* lettres;
};
// French first (tools/gather-letters.cpp).
constexpr LettresDUneLangue LettresDesLangues[] = {
#include "lettres.inc"
};

} // namespace

QString LettresDuJeu(const QString& langue)
{
    for (const LettresDUneLangue& l : LettresDesLangues)
        if (langue == QLatin1String(l.langue))
            return QString::fromUtf16(l.lettres);
    return QString::fromUtf16(LettresDesLangues[0].lettres);
}

void DessinerLettres(const QString& langue, const QFont& police, qreal ratio)
{
    // Qt caches a glyph for the fraction of a pixel its text puts it at,
    // rounded to the quarter, a fraction of 63/64 and more going to the next
    // pixel's: five places in all. The letters, laid out once in the font as
    // an image takes it, are drawn at each sixty-fourth of a pixel, the finest
    // step a text is placed by, so that every glyph falls once in each of the
    // five.
    const QString lettres = LettresDuJeu(langue);
    const QFontMetricsF mesure(police);
    const QSizeF taille(mesure.horizontalAdvance(lettres) + 2, mesure.height());
    QImage image((taille * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QTextLayout mise(lettres, police, &image);
    mise.beginLayout();
    mise.createLine();
    mise.endLayout();
    QPainter peintre(&image);
    for (int soixanteQuatriemes = 0; soixanteQuatriemes < 64; ++soixanteQuatriemes)
        mise.draw(&peintre, QPointF(soixanteQuatriemes / 64.0 / ratio, 0));
}

} // namespace korvane
