// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// A language added by its catalogues alone, as a translator adds one: before
// the game starts, the test writes a tiny pair of catalogues for a language
// the game was built without, builds them with lrelease, and gives them to the
// program as the build gives its own (under :/traductions, through a resource
// file made with rcc). The game then starts as it does for a player whose
// desktop asks for that language first: it must play in it, list it in its
// help and take it on the command line, and show in French the texts the
// catalogue lacks.

#include "langues.h"
#include "pilote.h"
#include "windows/bureau/lancement.h"
#include "windows/bureau/langue.h"
#include "windows/fenetres/bouton.h"
#include "windows/fenetres/intro.h"

#include <QDir>
#include <QFile>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

using namespace korvane;
using namespace korvane::test;

namespace {

// The language the test adds, and what its catalogues say.
Langue nouvelle;
QString Dans(const QString& francais) { return nouvelle + ": " + francais; }
QString NomPropre() { return "Lingua " + nouvelle; }
QString NomEnFrancais() { return "nouvellien " + nouvelle; }

QString Message(const QString& source, const QString& traduction)
{
    return QString("    <message>\n        <source>%1</source>\n        <translation>%2"
                   "</translation>\n    </message>\n")
        .arg(source.toHtmlEscaped(), traduction.toHtmlEscaped());
}

bool Ecrire(const QString& chemin, const QString& texte)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(texte.toUtf8()) >= 0;
}

bool Executer(const QString& commande)
{
    return std::system(qPrintable(commande + " >/dev/null")) == 0;
}

// Writes the catalogues, korvane_CODE.ts and scenes_CODE.ts, builds them,
// and registers them as resources.
bool FaireLaLangue(const QString& dossier)
{
    const QString entete = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS "
                           "version=\"2.1\" language=\"" +
                           nouvelle + "\" sourcelanguage=\"fr\">\n";
    const QString fenetres =
        entete + "<context>\n    <name>Intro</name>\n" +
        Message("C'est parti!", Dans("C'est parti!")) +
        "</context>\n<context>\n    <name>Langue</name>\n" +
        Message("nom de cette langue", NomPropre()) +
        Message("nom de cette langue en français", NomEnFrancais()) +
        Message("nom de cette langue en français, avec son article", "le " + NomEnFrancais()) +
        "</context>\n</TS>\n";
    const QString scenes = entete + "<context>\n    <name>Scenes</name>\n" +
                           Message("Porte 1", Dans("Porte 1")) + "</context>\n</TS>\n";
    const QString ressources = "<RCC>\n  <qresource prefix=\"/traductions\">\n    <file>korvane_" +
                               nouvelle + ".qm</file>\n    <file>scenes_" + nouvelle +
                               ".qm</file>\n  </qresource>\n</RCC>\n";
    const QDir d(dossier);
    for (const QString catalogue : {"korvane", "scenes"}) {
        const QString nom = d.filePath(catalogue + "_" + nouvelle);
        if (!Ecrire(nom + ".ts", catalogue == "korvane" ? fenetres : scenes) ||
            !Executer(QString("'%1' '%2.ts' -qm '%2.qm'").arg(KORVANE_LRELEASE, nom)))
            return false;
    }
    return Ecrire(d.filePath("langue.qrc"), ressources) &&
           Executer(QString("cd '%1' && '%2' --binary langue.qrc -o langue.rcc")
                        .arg(dossier, KORVANE_RCC)) &&
           QResource::registerResource(d.filePath("langue.rcc"));
}

} // namespace

class TestNouvelleLangue : public QObject {
    Q_OBJECT

private slots:
    // The desktop asked for it first: the game plays in it.
    void choisie()
    {
        QCOMPARE(LangueDuJeu(), nouvelle);
        QVERIFY(LanguesDuJeu().contains(nouvelle));
        QCOMPARE(LangueNommee(nouvelle.toUpper() + "-ZZ"), nouvelle);
    }

    // Its texts in its windows, and in French those it lacks.
    void fenetres()
    {
        Intro f(nullptr);
        f.Charger();
        QCOMPARE(Controle<Bouton>(&f, "Commande1")->text(), Dans("C'est parti!"));
        QCOMPARE(f.windowTitle(), QString("KORVANE"));
        QCOMPARE(Traduire("Intro", "Dessin"), QString("Dessin"));
        QCOMPARE(Traduire("Scenes", "Porte 1"), Dans("Porte 1"));
        QCOMPARE(Traduire("Scenes", "Porte 2"), QString("Porte 2"));
    }

    // Its pictures are the French ones: it has no drawings of its own.
    void dessins()
    {
        QFile lu(":/pictures/intro.svg");
        QFile francais(KORVANE_SOURCES "/resources/pictures/intro.svg");
        QVERIFY(lu.open(QIODevice::ReadOnly) && francais.open(QIODevice::ReadOnly));
        QVERIFY(lu.readAll() == francais.readAll());
    }

    // Every help names it, by its name in French for the French, by its own
    // name for the others, and its own help first.
    void aide()
    {
        const QString sienne = AideDuJeu().simplified();
        QVERIFY2(sienne.contains(nouvelle + " (" + NomPropre() + ")"), qPrintable(sienne));
        for (const Langue& l : LanguesDuJeu())
            QVERIFY2(sienne.indexOf(nouvelle + " (") < sienne.indexOf(l + " (") || l == nouvelle,
                     qPrintable(sienne));
        for (const Langue& l : LanguesDuJeu()) {
            if (l == nouvelle)
                continue;
            InstallerLangue(l);
            const QString aide = AideDuJeu().simplified();
            const QString nom = l == Francais ? NomEnFrancais() : NomPropre();
            QVERIFY2(aide.contains(nouvelle + " (" + nom + ")"), qPrintable(aide));
        }
        InstallerLangue(nouvelle);
    }
};

int main(int argc, char* argv[])
{
    // A language the game has no catalogue for.
    nouvelle = LangueInconnue();
    QTemporaryDir dossier;
    if (!dossier.isValid() || !FaireLaLangue(dossier.path())) {
        std::fprintf(stderr, "tst_nouvelle_langue: cannot build the catalogues of %s\n",
                     qPrintable(nouvelle));
        return 1;
    }
    // The player's desktop: that language, then English, on a French system.
    qputenv("LANGUAGE", (nouvelle + ":en").toUtf8());
    qputenv("LANG", "fr_FR.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    int n = 1;
    char programme[] = "korvane";
    char* arguments[] = {programme, nullptr};
    const auto application = korvane::Lancer(n, arguments);
    Q_INIT_RESOURCE(korvane);
    TestNouvelleLangue test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nouvellelangue.moc"
