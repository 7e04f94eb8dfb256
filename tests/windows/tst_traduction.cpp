// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The game in English: which language a desktop asks for, the command line
// that names one, and a catalogue that holds every text a scene can show.

#include "exploration.h"
#include "windows/bureau/langue.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTranslator>

using namespace korvane;
using namespace korvane::test;

Q_DECLARE_METATYPE(korvane::Langue)

class TestTraduction : public QObject {
    Q_OBJECT

private slots:
    void langueDesLangues_data()
    {
        QTest::addColumn<QStringList>("langues");
        QTest::addColumn<Langue>("attendue");
        QTest::newRow("C et POSIX") << QStringList{"C"} << Langue::Francais;
        QTest::newRow("aucune") << QStringList{} << Langue::Francais;
        QTest::newRow("français") << QStringList{"fr-FR", "fr-Latn-FR", "fr"} << Langue::Francais;
        QTest::newRow("anglais") << QStringList{"en-US", "en-Latn-US", "en"} << Langue::Anglais;
        QTest::newRow("anglais britannique") << QStringList{"en-GB"} << Langue::Anglais;
        QTest::newRow("anglais puis français") << QStringList{"en", "fr"} << Langue::Anglais;
        QTest::newRow("français puis anglais") << QStringList{"fr", "en"} << Langue::Francais;
        QTest::newRow("allemand puis anglais") << QStringList{"de", "en"} << Langue::Anglais;
        QTest::newRow("allemand seul") << QStringList{"de-DE", "de"} << Langue::Francais;
        QTest::newRow("allemand, français, anglais")
            << QStringList{"de", "fr-CA", "en"} << Langue::Francais;
    }

    void langueDesLangues()
    {
        QFETCH(QStringList, langues);
        QFETCH(Langue, attendue);
        QCOMPARE(LangueDesLangues(langues), attendue);
    }

    // From the desktop's variables (as a terminal or a session sets them)
    // and the command line to the language the game speaks: its --help.
    void aideDansSaLangue_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("debut");
        const QString fr = "Utilisation: korvane";
        const QString en = "Usage: korvane";
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << QStringList{} << fr;
        QTest::newRow("LANG=POSIX") << QStringList{"LANG=POSIX"} << QStringList{} << fr;
        QTest::newRow("rien") << QStringList{} << QStringList{} << fr;
        QTest::newRow("LANG anglais") << QStringList{"LANG=en_US.UTF-8"} << QStringList{} << en;
        QTest::newRow("LANG français") << QStringList{"LANG=fr_FR.UTF-8"} << QStringList{} << fr;
        QTest::newRow("LANG allemand") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{} << fr;
        QTest::newRow("LANGUAGE anglais avant français")
            << QStringList{"LANGUAGE=en:fr", "LANG=fr_FR.UTF-8"} << QStringList{} << en;
        QTest::newRow("LANGUAGE français avant anglais")
            << QStringList{"LANGUAGE=fr:en", "LANG=en_US.UTF-8"} << QStringList{} << fr;
        QTest::newRow("LANGUAGE allemand puis anglais")
            << QStringList{"LANGUAGE=de:en", "LANG=de_DE.UTF-8"} << QStringList{} << en;
        QTest::newRow("LC_ALL sur LANG")
            << QStringList{"LC_ALL=en_GB.UTF-8", "LANG=fr_FR.UTF-8"} << QStringList{} << en;
        QTest::newRow("LC_MESSAGES sur LANG")
            << QStringList{"LC_MESSAGES=en_US.UTF-8", "LANG=fr_FR.UTF-8"} << QStringList{} << en;
        QTest::newRow("--langue en") << QStringList{"LANG=fr_FR.UTF-8"}
                                     << QStringList{"--langue", "en"} << en;
        QTest::newRow("--language=fr") << QStringList{"LANG=en_US.UTF-8"}
                                       << QStringList{"--language=fr"} << fr;
        QTest::newRow("-l en_GB") << QStringList{"LANG=C"} << QStringList{"-l", "en_GB"} << en;
    }

    void aideDansSaLangue()
    {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, options);
        QFETCH(QString, debut);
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
        QVERIFY2(aide.startsWith(debut), qPrintable(aide));
        // Each help names the option in its own words, and the other name.
        QVERIFY2(aide.contains("--langue") && aide.contains("--language"), qPrintable(aide));
    }

    // A language the game does not speak: refused, in the desktop's.
    void langueInconnue_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("message");
        QTest::newRow("en français") << "fr_FR.UTF-8" << "korvane: langue inconnue «de»: fr ou en";
        QTest::newRow("en anglais") << "en_US.UTF-8" << "korvane: unknown language 'de': en or fr";
    }

    void langueInconnue()
    {
        QFETCH(QString, lang);
        QFETCH(QString, message);
        QProcess jeu;
        QProcessEnvironment environnement;
        environnement.insert("LANG", lang);
        jeu.setProcessEnvironment(environnement);
        jeu.start(KORVANE_PROGRAMME, {"--langue", "de"});
        QVERIFY(jeu.waitForFinished(30000));
        QCOMPARE(jeu.exitCode(), 2);
        const QString erreur = QString::fromUtf8(jeu.readAllStandardError());
        QVERIFY2(erreur.startsWith(message + "\n"), qPrintable(erreur));
    }

    // The pictures with words in them are drawn anew in English, and the
    // English game reads those; the French game its own.
    void dessinsDansSaLangue_data()
    {
        QTest::addColumn<QString>("dessin");
        QTest::addColumn<QString>("francais");
        QTest::addColumn<QString>("anglais");
        QTest::newRow("tableau") << "tableau" << "Picassiette" << "Fakasso";
        QTest::newRow("intro") << "intro" << "Quelle porte" << "Which door";
        QTest::newRow("fou") << "fou" << "GLOUGLOU" << "GLUG";
    }

    void dessinsDansSaLangue()
    {
        QFETCH(QString, dessin);
        QFETCH(QString, francais);
        QFETCH(QString, anglais);
        Q_INIT_RESOURCE(korvane);
        const auto lire = [&](Langue langue) {
            InstallerLangue(langue);
            QFile fichier(":/pictures/" + dessin + ".svg");
            return fichier.open(QIODevice::ReadOnly) ? QString::fromUtf8(fichier.readAll())
                                                     : QString();
        };
        const QString en = lire(Langue::Anglais);
        const QString fr = lire(Langue::Francais);
        QVERIFY(en.contains(anglais) && !en.contains(francais));
        QVERIFY(fr.contains(francais) && !fr.contains(anglais));
    }

    // Every title, paragraph and answer a scene can show, in every state of
    // the game, has its English in the scenes' catalogue (kept by hand, as
    // no tool can gather texts the scenes put together at run time). Those
    // it lacks are listed ready to be added to translations/scenes_en.ts.
    void chaqueTexteDesScenes()
    {
        QTranslator catalogue;
        QVERIFY(catalogue.load(":/traductions/scenes_en.qm"));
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
            qInfo().noquote() << "The texts of the scenes with no English:\n" +
                                     manquants.join('\n');
        QVERIFY2(manquants.isEmpty(),
                 qPrintable(QString("%1 texts of the scenes have no English (listed above)")
                                .arg(manquants.size())));
    }
};

QTEST_GUILESS_MAIN(TestTraduction)
#include "tst_traduction.moc"
