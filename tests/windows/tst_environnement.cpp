// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// What the start-up makes of the environment before the application exists:
// which scale values it sets aside, how it tells a bus that never answers
// from none at all, how it cuts what it echoes, and which X visual it asks
// the toolkit for. The real program in each case: tst_demarrage_*.

#include "windows/bureau/environnement.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace korvane;

Q_DECLARE_METATYPE(korvane::Bus)

class TestEnvironnement : public QObject {
    Q_OBJECT

private slots:
    void echelles_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<bool>("refusee");
        // What desktops set.
        for (const char* v : {"1", "1.25", " 2 ", "0.25", "8"})
            QTest::addRow("QT_SCALE_FACTOR=%s", v) << "QT_SCALE_FACTOR" << v << false;
        for (const char* v : {"2", "1;2", "HDMI-1=1.5;eDP-1=2", "1.5;"})
            QTest::addRow("QT_SCREEN_SCALE_FACTORS=%s", v)
                << "QT_SCREEN_SCALE_FACTORS" << v << false;
        for (const char* v : {"96", "144", "24", "768"})
            QTest::addRow("QT_FONT_DPI=%s", v) << "QT_FONT_DPI" << v << false;
        // What hangs or crashes the toolkit, and what is not a number.
        for (const char* v :
             {"-1", "0", "nan", "inf", "1e9", "0.0001", "0.24", "8.5", "", "deux", "2x", "1,5"})
            QTest::addRow("QT_SCALE_FACTOR=%s", v) << "QT_SCALE_FACTOR" << v << true;
        for (const char* v : {"0", "-1", "1e9", "1;nan", "HDMI-1=inf", "HDMI-1="})
            QTest::addRow("QT_SCREEN_SCALE_FACTORS=%s", v)
                << "QT_SCREEN_SCALE_FACTORS" << v << true;
        for (const char* v : {"0", "-96", "100000", "96.5", "dpi"})
            QTest::addRow("QT_FONT_DPI=%s", v) << "QT_FONT_DPI" << v << true;
    }

    void echelles()
    {
        QFETCH(QString, variable);
        QFETCH(QString, valeur);
        QFETCH(bool, refusee);
        const QString refus =
            QString::fromStdString(RefusDEchelle(variable.toStdString(), valeur.toStdString()));
        QCOMPARE(!refus.isEmpty(), refusee);
        if (refusee) {
            // One French line that names the variable and its value.
            QVERIFY(refus.startsWith("korvane: " + variable + " ignorée («" + valeur + "»): "));
            QVERIFY(!refus.contains('\n'));
        }
    }

    void bus_data()
    {
        QTest::addColumn<QString>("adresses");
        QTest::addColumn<Bus>("attendu");
        QTest::newRow("personne n'écoute") << "unix:path=@absent" << Bus::Absent;
        QTest::newRow("prend et se tait") << "unix:path=@muet" << Bus::Muet;
        QTest::newRow("la première qui prend décide")
            << "unix:path=@absent;unix:path=@muet" << Bus::Muet;
        QTest::newRow("échappée") << "unix:path=@muet%2c" << Bus::Absent;
        QTest::newRow("lancement") << "autolaunch:" << Bus::Inconnu;
        QTest::newRow("rien") << "disabled:" << Bus::Inconnu;
    }

    void bus()
    {
        QFETCH(QString, adresses);
        QFETCH(Bus, attendu);
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        // A bus that takes connections (the system queues them) and never
        // reads a word, as a frozen daemon does.
        const QByteArray muet = dossier.filePath("muet").toLocal8Bit();
        const int prise = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        qstrncpy(adresse.sun_path, muet.constData(), sizeof adresse.sun_path);
        QCOMPARE(bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
        QCOMPARE(listen(prise, 4), 0);
        adresses.replace("@absent", dossier.filePath("absent")).replace("@muet", muet);
        QCOMPARE(EssayerBus(adresses.toStdString(), 50), attendu);
        close(prise);
    }

    void abreger_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("court") << "--aide"
                               << "--aide";
        QTest::newRow("quarante caractères") << QString(40, 'x') << QString(40, 'x');
        QTest::newRow("long") << QString(130000, 'x') << QString(40, 'x') + "…";
        // Cut between characters, never inside one's bytes.
        QTest::newRow("accents") << QString(50, u'é') << QString(40, u'é') + "…";
        QTest::newRow("accent au bord") << QString(39, 'x') + "éé" << QString(39, 'x') + "é…";
    }

    void abreger()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        QCOMPARE(QString::fromStdString(Abreger(texte.toStdString())), attendu);
    }

    void visuels_data()
    {
        // The screens' visuals as Xvfb and desktops offer them: id, depth, class.
        QTest::addColumn<QList<int>>("visuels");
        QTest::addColumn<long>("attendu");
        const int Pseudo = 3, Vraie = 4, Directe = 5;
        QTest::newRow("24 bits") << QList<int>{0x21, 24, Vraie, 0x22, 24, Directe} << 0L;
        QTest::newRow("16 bits") << QList<int>{0x21, 16, Vraie} << 0L;
        QTest::newRow("8 bits seuls")
            << QList<int>{0x21, 8, Pseudo, 0x24, 8, Vraie, 0x25, 8, Directe} << -1L;
        QTest::newRow("8 bits et 24 bits")
            << QList<int>{0x21, 8, Pseudo, 0x30, 24, Directe, 0x31, 24, Vraie} << 0x31L;
        QTest::newRow("8 bits et 32 bits") << QList<int>{0x21, 8, Pseudo, 0x40, 32, Vraie} << 0x40L;
        QTest::newRow("8 bits, 32 et 24 bits")
            << QList<int>{0x21, 8, Pseudo, 0x40, 32, Vraie, 0x31, 24, Vraie} << 0x31L;
    }

    void visuels()
    {
        // The first visual is the root window's.
        QFETCH(QList<int>, visuels);
        QFETCH(long, attendu);
        EcranX ecran;
        ecran.ouvert = true;
        for (qsizetype i = 0; i + 2 < visuels.size(); i += 3)
            ecran.visuels.push_back(Visuel{unsigned(visuels[i]), visuels[i + 1], visuels[i + 2]});
        ecran.racine = ecran.visuels.front();
        QCOMPARE(VisuelAChoisir(ecran), attendu);
    }
};

QTEST_GUILESS_MAIN(TestEnvironnement)
#include "tst_environnement.moc"
