// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/bureau/langue.h"

#include <QDir>
#include <QLocale>
#include <QResource>
#include <QTranslator>

#include <string>

namespace korvane {
namespace {

// Where the build puts the catalogues, korvane_CODE.qm and scenes_CODE.qm,
// among the program's resources.
const QString Catalogues = QStringLiteral(":/traductions/");

Langue langueDuJeu = QStringLiteral("fr");
bool traduit = false;
// The language the catalogues below were loaded for.
Langue chargee;

// The catalogues of the game's language, the windows' texts and the scenes'.
// Never destroyed: the application may use them up to its end. (Qt's own
// words the player meets are the menus' "Ctrl" and "+", the same in every
// language, and the restart box's buttons, which the game writes itself:
// Debian's translation of Qt's texts would take memory for no word on
// screen.)
QTranslator* fenetres = nullptr;
QTranslator* scenes = nullptr;

// What each catalogue says of its own language, for the help's list of
// languages. (The French here are only what each text is looked up by.)
//: The name of French in your language: French, Deutsch: Französisch.
const char* const NomDuFrancais = QT_TRANSLATE_NOOP("Langue", "français");
//: The name of your language, in your language: English, Deutsch.
const char* const NomDeLaLangue = QT_TRANSLATE_NOOP("Langue", "nom de cette langue");
//: The name of your language in French, as the French help names it: anglais, allemand.
const char* const NomEnFrancais = QT_TRANSLATE_NOOP("Langue", "nom de cette langue en français");
//: The same with its French article, as in «met l'anglais avant le français»:
//: l'anglais, l'allemand, le néerlandais.
const char* const NomEnFrancaisAvecArticle =
    QT_TRANSLATE_NOOP("Langue", "nom de cette langue en français, avec son article");

// The codes of catalogues a name may mean, the longest first, in the form of
// the catalogues' names (the language in small letters, a script
// capitalised, a region in capitals): "en_Latn_GB", "en_Latn", "en" for
// "en-Latn-GB" or "EN_latn_gb.UTF-8".
QStringList Codes(const QString& nom)
{
    QStringList parties = nom.section('.', 0, 0).section('@', 0, 0).replace('-', '_').split('_');
    for (qsizetype i = 0; i < parties.size(); ++i) {
        QString& partie = parties[i];
        partie = i == 0 || partie.size() == 4 ? partie.toLower() : partie.toUpper();
        if (i > 0 && partie.size() == 4)
            partie[0] = partie[0].toUpper();
    }
    QStringList codes;
    for (; !parties.isEmpty() && !parties.first().isEmpty(); parties.removeLast())
        codes << parties.join('_');
    return codes;
}

// What a language's catalogue says of it (one of the texts above), empty when
// it says nothing.
QString Dit(const Langue& langue, const char* texte)
{
    if (traduit && langue == langueDuJeu)
        return fenetres->translate("Langue", texte);
    QTranslator catalogue;
    if (!catalogue.load(Catalogues + "korvane_" + langue + ".qm"))
        return QString();
    return catalogue.translate("Langue", texte);
}

} // namespace

QStringList LanguesDuJeu()
{
    QStringList langues{Francais};
    for (const QString& fichier : QDir(Catalogues).entryList(QDir::Files, QDir::Name))
        if (fichier.startsWith("korvane_") && fichier.endsWith(".qm"))
            langues << fichier.section('_', 1).chopped(3); // korvane_CODE.qm
    return langues;
}

std::optional<Langue> LangueNommee(const QString& nom)
{
    // (Each code looked up alone: a French desktop, and the C locale, find
    // their answer without a list of the catalogues.)
    for (const QString& code : Codes(nom)) {
        if (code == Francais)
            return Francais;
        if (QResource(Catalogues + "korvane_" + code + ".qm").isValid())
            return code;
    }
    return std::nullopt;
}

Langue LangueDesLangues(const QStringList& langues)
{
    for (const QString& l : langues)
        if (const std::optional<Langue> langue = LangueNommee(l))
            return *langue;
    return Francais;
}

Langue LangueDuBureau() { return LangueDesLangues(QLocale::system().uiLanguages()); }

void InstallerLangue(const Langue& langue)
{
    langueDuJeu = langue;
    // The pictures with words in them have a drawing of their own in each
    // language (resources/pictures/CODE/), which Qt's resources give for the
    // default locale.
    QLocale::setDefault(QLocale(langue));
    traduit = langue != Francais;
    if (!traduit)
        return;
    if (!fenetres) {
        fenetres = new QTranslator;
        scenes = new QTranslator;
    }
    if (chargee != langue) {
        chargee = langue;
        (void)fenetres->load(Catalogues + "korvane_" + langue + ".qm");
        (void)scenes->load(Catalogues + "scenes_" + langue + ".qm");
    }
}

Langue LangueDuJeu() { return langueDuJeu; }

QString Traduire(const char* contexte, const char* francais)
{
    if (traduit) {
        for (const QTranslator* catalogue : {fenetres, scenes}) {
            const QString traduction = catalogue->translate(contexte, francais);
            if (!traduction.isEmpty())
                return traduction;
        }
    }
    return QString::fromUtf8(francais);
}

QString Traduire(const char* contexte, std::string_view francais)
{
    return Traduire(contexte, std::string(francais).c_str());
}

QString NomDeLangue(const Langue& langue, bool avecArticle)
{
    if (langue == Francais)
        return traduit ? Traduire("Langue", NomDuFrancais)
                       : QString(avecArticle ? "le français" : "français");
    QString nom;
    if (!traduit && avecArticle)
        nom = Dit(langue, NomEnFrancaisAvecArticle);
    if (!traduit && nom.isEmpty())
        nom = Dit(langue, NomEnFrancais);
    // In another language, whose catalogue cannot know every language the
    // game will have: the language's own name.
    if (nom.isEmpty())
        nom = Dit(langue, NomDeLaLangue);
    return nom.isEmpty() ? langue : nom;
}

} // namespace korvane
