// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/bureau/langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string>

namespace korvane {
namespace {

Langue langueDuJeu = Langue::Francais;

// The game's English catalogues, the windows' texts and the scenes', and
// Qt's own texts in French. Never destroyed: the application may use them up
// to its end.
QTranslator* fenetres = nullptr;
QTranslator* scenes = nullptr;
QTranslator* qt = nullptr;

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
    if (!qt) {
        fenetres = new QTranslator;
        scenes = new QTranslator;
        qt = new QTranslator;
    }
    if (langue == Langue::Anglais && fenetres->isEmpty()) {
        (void)fenetres->load(":/traductions/korvane_en.qm");
        (void)scenes->load(":/traductions/scenes_en.qm");
    }
    // Qt's own texts are English: in French, Debian's translation of them.
    if (langue == Langue::Francais && qt->isEmpty())
        (void)qt->load("qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (QCoreApplication::instance()) {
        if (langue == Langue::Francais)
            QCoreApplication::installTranslator(qt);
        else
            QCoreApplication::removeTranslator(qt);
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
