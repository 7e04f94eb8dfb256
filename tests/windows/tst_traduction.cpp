// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The game in each language it has catalogues for: which language a desktop
// asks for, the command line that names one, its help, its drawings, and a
// catalogue of the scenes that holds every text a scene can show. Every case
// is made from the languages the build found (LanguesDuJeu), so that a new
// catalogue is tested as the others are.

#include "exploration.h"
#include "langues.h"
#include "windows/bureau/lancement.h"
#include "windows/bureau/langue.h"
#include "windows/dessin/apparence.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

using namespace korvane;
using namespace korvane::test;

namespace {

// The help in a language, as the game writes it.
QString AideEn(const Langue& langue)
{
    InstallerLangue(langue);
    const QString aide = AideDuJeu();
    InstallerLangue(Francais);
    return aide;
}

} // namespace

class TestTraduction : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(!Traductions().isEmpty(), "the game has no catalogue"); }

    void langueDesLangues_data()
    {
        QTest::addColumn<QStringList>("langues");
        QTest::addColumn<QString>("attendue");
        const QString inconnue = LangueInconnue();
        QTest::newRow("C et POSIX") << QStringList{"C"} << Francais;
        QTest::newRow("aucune") << QStringList{} << Francais;
        QTest::newRow("français") << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << Francais;
        QTest::addRow("%s seul", qPrintable(inconnue))
            << QStringList{inconnue + "-" + AvecRegion(inconnue).section('_', 1), inconnue}
            << Francais;
        for (const Langue& l : Traductions()) {
            const QString region = QString(AvecRegion(l)).replace('_', '-');
            QTest::addRow("%s", qPrintable(l)) << QStringList{region, l} << l;
            QTest::addRow("%s en majuscules", qPrintable(l)) << QStringList{l.toUpper()} << l;
            QTest::addRow("%s puis français", qPrintable(l)) << QStringList{l, "fr"} << l;
            QTest::addRow("français puis %s", qPrintable(l)) << QStringList{"fr", l} << Francais;
            QTest::addRow("%s puis %s", qPrintable(inconnue), qPrintable(l))
                << QStringList{inconnue, l} << l;
            QTest::addRow("%s, français, %s", qPrintable(inconnue), qPrintable(l))
                << QStringList{inconnue, "fr-CA", l} << Francais;
        }
    }

    void langueDesLangues()
    {
        QFETCH(QStringList, langues);
        QFETCH(QString, attendue);
        QCOMPARE(LangueDesLangues(langues), attendue);
    }

    // From the desktop's variables (as a terminal or a session sets them)
    // and the command line to the language the game speaks: its --help,
    // whole, in that language.
    void aideDansSaLangue_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("langue");
        const QString inconnue = AvecRegion(LangueInconnue()) + ".UTF-8";
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << QStringList{} << Francais;
        QTest::newRow("LANG=POSIX") << QStringList{"LANG=POSIX"} << QStringList{} << Francais;
        QTest::newRow("rien") << QStringList{} << QStringList{} << Francais;
        QTest::newRow("LANG français")
            << QStringList{"LANG=fr_FR.UTF-8"} << QStringList{} << Francais;
        QTest::addRow("LANG %s", qPrintable(inconnue))
            << QStringList{"LANG=" + inconnue} << QStringList{} << Francais;
        for (const Langue& l : Traductions()) {
            const QString lang = AvecRegion(l) + ".UTF-8";
            QTest::addRow("LANG %s", qPrintable(l))
                << QStringList{"LANG=" + lang} << QStringList{} << l;
            QTest::addRow("LANGUAGE %s avant français", qPrintable(l))
                << QStringList{"LANGUAGE=" + l + ":fr", "LANG=fr_FR.UTF-8"} << QStringList{} << l;
            QTest::addRow("LANGUAGE français avant %s", qPrintable(l))
                << QStringList{"LANGUAGE=fr:" + l, "LANG=" + lang} << QStringList{} << Francais;
            QTest::addRow("LANGUAGE %s puis %s", qPrintable(LangueInconnue()), qPrintable(l))
                << QStringList{"LANGUAGE=" + LangueInconnue() + ":" + l, "LANG=" + inconnue}
                << QStringList{} << l;
            QTest::addRow("LC_ALL %s sur LANG", qPrintable(l))
                << QStringList{"LC_ALL=" + lang, "LANG=fr_FR.UTF-8"} << QStringList{} << l;
            QTest::addRow("LC_MESSAGES %s sur LANG", qPrintable(l))
                << QStringList{"LC_MESSAGES=" + lang, "LANG=fr_FR.UTF-8"} << QStringList{} << l;
            QTest::addRow("--langue %s", qPrintable(l))
                << QStringList{"LANG=fr_FR.UTF-8"} << QStringList{"--langue", l} << l;
            QTest::addRow("--language=fr sous %s", qPrintable(l))
                << QStringList{"LANG=" + lang} << QStringList{"--language=fr"} << Francais;
            QTest::addRow("-l %s", qPrintable(AvecRegion(l)))
                << QStringList{"LANG=C"} << QStringList{"-l", AvecRegion(l)} << l;
        }
    }

    void aideDansSaLangue()
    {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, options);
        QFETCH(QString, langue);
        QProcess jeu;
        QProcessEnvironment environnement;
        environnement.insert("PATH", qEnvironmentVariable("PATH"));
        for (const QString& v : variables)
            environnement.insert(v.section('=', 0, 0), v.section('=', 1));
        jeu.setProcessEnvironment(environnement);
        jeu.start(KORVANE_PROGRAMME, options << "--help");
        QVERIFY(jeu.waitForFinished(30000));
        QCOMPARE(jeu.exitCode(), 0);
        const QString aide = QString::fromUtf8(jeu.readAllStandardOutput());
        QCOMPARE(aide, AideEn(langue));
        // Each help names the option in its own words, and the other name.
        QVERIFY2(aide.contains("--langue") && aide.contains("--language"), qPrintable(aide));
    }

    // Each help names every language of the game, by its code and its name,
    // the reader's first, and keeps its lines within 79 columns.
    void aideDesLangues_data()
    {
        QTest::addColumn<QString>("langue");
        for (const Langue& l : LanguesDuJeu())
            QTest::addRow("%s", qPrintable(l)) << l;
    }

    void aideDesLangues()
    {
        QFETCH(QString, langue);
        const QString aide = AideEn(langue);
        for (const QString& ligne : aide.split('\n'))
            QVERIFY2(ligne.size() <= 79, qPrintable(ligne));
        const qsizetype debut = aide.indexOf("\n  -l");
        const QString option =
            aide.mid(debut, aide.indexOf("\n  -", debut + 1) - debut).simplified();
        InstallerLangue(langue);
        const auto ou = [&](const Langue& l) {
            return option.indexOf(QRegularExpression("\\b" + l + " \\("));
        };
        for (const Langue& l : LanguesDuJeu()) {
            QVERIFY2(ou(l) >= 0, qPrintable(l + " missing from " + option));
            QVERIFY2(option.contains(l + " (" + NomDeLangue(l) + ")"),
                     qPrintable(NomDeLangue(l) + " missing from " + option));
            QVERIFY2(ou(langue) <= ou(l), qPrintable(option));
        }
        InstallerLangue(Francais);
    }

    // A language the game does not speak: refused, in the desktop's, with the
    // list of those it speaks, the desktop's first.
    void langueInconnue_data()
    {
        QTest::addColumn<QString>("langue");
        for (const Langue& l : LanguesDuJeu())
            QTest::addRow("%s", qPrintable(l)) << l;
    }

    void langueInconnue()
    {
        QFETCH(QString, langue);
        QProcess jeu;
        QProcessEnvironment environnement;
        environnement.insert("LANG", AvecRegion(langue) + ".UTF-8");
        jeu.setProcessEnvironment(environnement);
        jeu.start(KORVANE_PROGRAMME, {"--langue", LangueInconnue()});
        QVERIFY(jeu.waitForFinished(30000));
        QCOMPARE(jeu.exitCode(), 2);
        const QStringList lignes = QString::fromUtf8(jeu.readAllStandardError()).split('\n');
        QCOMPARE(lignes.size(), 3);
        const QString ligne = lignes.first();
        QVERIFY2(ligne.startsWith("korvane: ") && ligne.contains(LangueInconnue()),
                 qPrintable(ligne));
        const QString liste = ligne.section(':', -1);
        QStringList nommees;
        for (const QString& mot : liste.split(QRegularExpression("\\W+"), Qt::SkipEmptyParts))
            if (LanguesDuJeu().contains(mot))
                nommees << mot;
        QVERIFY2(!nommees.isEmpty(), qPrintable(ligne));
        QCOMPARE(nommees.first(), langue);
        QStringList toutes = nommees;
        toutes.sort();
        QStringList attendues = LanguesDuJeu();
        attendues.sort();
        QCOMPARE(toutes, attendues);
    }

    // The pictures with words in them are drawn anew in English, and the
    // English game reads those; the French game its own.
    void dessinsDansSaLangue_data()
    {
        QTest::addColumn<QString>("dessin");
        QTest::addColumn<QString>("francais");
        QTest::addColumn<QString>("anglais");
        QTest::newRow("tableau") << "tableau"
                                 << "Picassiette"
                                 << "Fakasso";
        QTest::newRow("intro") << "intro"
                               << "Quelle porte"
                               << "Which door";
        QTest::newRow("fou") << "fou"
                             << "GLOUGLOU"
                             << "GLUG";
    }

    void dessinsDansSaLangue()
    {
        QFETCH(QString, dessin);
        QFETCH(QString, francais);
        QFETCH(QString, anglais);
        Q_INIT_RESOURCE(korvane);
        const auto lire = [&](const Langue& langue) {
            InstallerLangue(langue);
            QFile fichier(":/pictures/" + dessin + ".svg");
            return fichier.open(QIODevice::ReadOnly) ? QString::fromUtf8(fichier.readAll())
                                                     : QString();
        };
        const QString en = lire("en");
        const QString fr = lire(Francais);
        QVERIFY(en.contains(anglais) && !en.contains(francais));
        QVERIFY(fr.contains(francais) && !fr.contains(anglais));
    }

    // Each game reads the drawings of its language's folder
    // (resources/pictures/CODE/), and the French ones where it has none.
    void dessinsDeChaqueLangue_data()
    {
        QTest::addColumn<QString>("langue");
        for (const Langue& l : LanguesDuJeu())
            QTest::addRow("%s", qPrintable(l)) << l;
    }

    void dessinsDeChaqueLangue()
    {
        QFETCH(QString, langue);
        Q_INIT_RESOURCE(korvane);
        const QDir dessins(KORVANE_SOURCES "/resources/pictures");
        const QStringList noms = dessins.entryList({"*.svg"}, QDir::Files);
        QVERIFY(noms.size() > 5);
        InstallerLangue(langue);
        int siens = 0;
        for (const QString& nom : noms) {
            const bool sien = langue != Francais && dessins.exists(langue + "/" + nom);
            siens += sien;
            QFile attendu(dessins.filePath(sien ? langue + "/" + nom : nom));
            QFile lu(":/pictures/" + nom);
            QVERIFY(attendu.open(QIODevice::ReadOnly) && lu.open(QIODevice::ReadOnly));
            QVERIFY2(lu.readAll() == attendu.readAll(), qPrintable(langue + ": " + nom));
        }
        InstallerLangue(Francais);
        QVERIFY(langue == Francais || siens > 0 || !dessins.exists(langue));
    }

    // Every letter and sign of the scenes' texts in each language is among
    // those the question window draws ahead for it.
    void lettresDeChaqueLangue_data()
    {
        QTest::addColumn<QString>("langue");
        for (const Langue& l : LanguesDuJeu())
            QTest::addRow("%s", qPrintable(l)) << l;
    }

    void lettresDeChaqueLangue()
    {
        QFETCH(QString, langue);
        static const Exploration jeu = Explorer();
        const QString lettres = LettresDuJeu(langue);
        InstallerLangue(langue);
        QString manquantes;
        for (const Question& q : jeu.questions)
            for (const std::string& texte : {q.titre, q.texte, q.reponse1, q.reponse2})
                for (const QChar c : Traduire("Scenes", texte))
                    if (!lettres.contains(c) && !manquantes.contains(c))
                        manquantes += c;
        InstallerLangue(Francais);
        QVERIFY2(manquantes.isEmpty(), qPrintable(langue + ": " + manquantes));
    }

    // Every title, paragraph and answer a scene can show, in every state of
    // the game, has its translation in each scenes' catalogue (no tool can
    // gather texts the scenes put together at run time: the target
    // scenes_lupdate plays every scene to find them). Those it lacks are
    // listed ready to be added to translations/scenes_CODE.ts.
    void chaqueTexteDesScenes_data()
    {
        QTest::addColumn<QString>("langue");
        for (const Langue& l : Traductions())
            QTest::addRow("%s", qPrintable(l)) << l;
    }

    void chaqueTexteDesScenes()
    {
        QFETCH(QString, langue);
        QTranslator catalogue;
        QVERIFY(catalogue.load(":/traductions/scenes_" + langue + ".qm"));
        const Exploration jeu = Explorer();
        QVERIFY(jeu.questions.size() > 50);
        QStringList manquants;
        for (const Question& q : jeu.questions)
            for (const std::string& texte : {q.titre, q.texte, q.reponse1, q.reponse2}) {
                if (texte.empty() || !catalogue.translate("Scenes", texte.c_str()).isEmpty())
                    continue;
                const QString message =
                    QString("    <message>\n        <source>%1</source>\n        <translation "
                            "type=\"unfinished\"></translation>\n    </message>")
                        .arg(QString::fromStdString(texte).toHtmlEscaped());
                if (!manquants.contains(message))
                    manquants << message;
            }
        if (!manquants.isEmpty())
            qInfo().noquote() << "The texts of the scenes missing from scenes_" + langue +
                                     ".ts:\n" + manquants.join('\n');
        QVERIFY2(manquants.isEmpty(),
                 qPrintable(QString("%1 texts of the scenes have no translation in scenes_%2.ts "
                                    "(listed above)")
                                .arg(manquants.size())
                                .arg(langue)));
    }
};

QTEST_GUILESS_MAIN(TestTraduction)
#include "tst_traduction.moc"
