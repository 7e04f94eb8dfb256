// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/bureau/langue.h"

#include <QLocale>
#include <QTranslator>

#include <string>

namespace korvane {
namespace {

Langue langueDuJeu = Langue::Francais;

// The game's English catalogues, the windows' texts and the scenes'. Never
// destroyed: the application may use them up to its end. (Qt's own words the
// player meets are the menus' "Ctrl" and "+", the same in both languages, and
// the restart box's buttons, which the game writes itself: Debian's
// translation of Qt's texts would take memory for no word on screen.)
QTranslator* fenetres = nullptr;
QTranslator* scenes = nullptr;

} // namespace

std::optional<Langue> LangueNommee(const QString& nom)
{
    const QString langue = nom.section('-', 0, 0).section('_', 0, 0).toLower();
    if (langue == "fr")
        return Langue::Francais;
    if (langue == "en")
        return Langue::Anglais;
    return std::nullopt;
}

Langue LangueDesLangues(const QStringList& langues)
{
    for (const QString& l : langues)
        if (const std::optional<Langue> langue = LangueNommee(l))
            return *langue;
    return Langue::Francais;
}

Langue LangueDuBureau() { return LangueDesLangues(QLocale::system().uiLanguages()); }

void InstallerLangue(Langue langue)
{
    langueDuJeu = langue;
    // The pictures with words in them have an English drawing, which Qt's
    // resources give for the default locale.
    QLocale::setDefault(QLocale(langue == Langue::Anglais ? QLocale::English : QLocale::French));
    if (langue == Langue::Anglais && !fenetres) {
        fenetres = new QTranslator;
        scenes = new QTranslator;
        (void)fenetres->load(":/traductions/korvane_en.qm");
        (void)scenes->load(":/traductions/scenes_en.qm");
    }
}

Langue LangueDuJeu() { return langueDuJeu; }

QString Traduire(const char* contexte, const char* francais)
{
    if (langueDuJeu == Langue::Anglais && fenetres) {
        for (const QTranslator* catalogue : {fenetres, scenes}) {
            const QString anglais = catalogue->translate(contexte, francais);
            if (!anglais.isEmpty())
                return anglais;
        }
    }
    return QString::fromUtf8(francais);
}

QString Traduire(const char* contexte, std::string_view francais)
{
    return Traduire(contexte, std::string(francais).c_str());
}

} // namespace korvane
