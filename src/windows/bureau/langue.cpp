// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/bureau/langue.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>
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

// The language of the game a name means, among those.
std::optional<Langue> Nommee(const QString& nom, const QStringList& langues)
{
    // "en_GB.UTF-8", "sr@latin": the language, its script and region only.
    QStringList parties =
        nom.section('.', 0, 0).section('@', 0, 0).split(QRegularExpression("[-_]"));
    for (; !parties.isEmpty() && !parties.first().isEmpty(); parties.removeLast()) {
        const QString code = parties.join('_');
        for (const Langue& langue : langues)
            if (langue.compare(code, Qt::CaseInsensitive) == 0)
                return langue;
    }
    return std::nullopt;
}

// What a language's catalogue says of it (one of the texts above), empty when
// it says nothing.
QString Dit(const Langue& langue, const char* texte)
{
    if (langue == langueDuJeu && fenetres)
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
    for (const QString& fichier :
         QDir(Catalogues).entryList({"korvane_*.qm"}, QDir::Files, QDir::Name))
        langues << fichier.section('_', 1).chopped(3); // korvane_CODE.qm
    return langues;
}

std::optional<Langue> LangueNommee(const QString& nom) { return Nommee(nom, LanguesDuJeu()); }

Langue LangueDesLangues(const QStringList& langues)
{
    // (The list of catalogues is read only for a language that may be one:
    // not on a French desktop.)
    std::optional<QStringList> duJeu;
    for (const QString& l : langues) {
        if (Nommee(l, {Francais}))
            return Francais;
        if (!duJeu)
            duJeu = LanguesDuJeu();
        if (const std::optional<Langue> langue = Nommee(l, *duJeu))
            return *langue;
    }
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
