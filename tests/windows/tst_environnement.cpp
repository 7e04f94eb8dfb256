// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// What the start-up makes of the environment before the application exists:
// which scale values it sets aside, how it tells a bus that never answers
// from none at all, how it cuts what it echoes, and which X visual it asks
// the toolkit for; and the line memory that runs short ends the game with.
// The real program in each case: tst_demarrage_*.

#include "windows/bureau/environnement.h"
#include "windows/bureau/lancement.h"

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <latch>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace korvane;

namespace {

// Runs the start-up's look at the environment, as the program does before
// its application exists, and returns what it wrote on standard error.
QString Preparer()
{
    std::fflush(stderr);
    QTemporaryFile journal;
    if (!journal.open())
        qFatal("no temporary file");
    const int avant = dup(STDERR_FILENO);
    dup2(journal.handle(), STDERR_FILENO);
    PreparerEnvironnement(nullptr);
    std::fflush(stderr);
    dup2(avant, STDERR_FILENO);
    close(avant);
    journal.seek(0);
    return QString::fromUtf8(journal.readAll());
}

} // namespace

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
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:"); // (no bus to try here)
        qputenv(variable.toLocal8Bit(), valeur.toUtf8());
        const QString dit = Preparer();
        // Set aside, so that the toolkit takes the desktop's own scale.
        QCOMPARE(!qEnvironmentVariableIsSet(variable.toLocal8Bit()), refusee);
        if (refusee) {
            // One French line that names the variable and its value.
            QVERIFY2(dit.startsWith("korvane: " + variable + " ignorée («" + valeur + "»): "),
                     qPrintable(dit));
            QCOMPARE(dit.count('\n'), 1);
        } else {
            QCOMPARE(dit, QString());
        }
        qunsetenv(variable.toLocal8Bit());
    }

    void bus_data()
    {
        QTest::addColumn<QString>("adresses");
        QTest::addColumn<bool>("muet");
        QTest::newRow("personne n'écoute") << "unix:path=@absent" << false;
        QTest::newRow("prend et se tait") << "unix:path=@muet" << true;
        QTest::newRow("refuse") << "unix:path=@refuse" << false;
        QTest::newRow("la première qui prend décide")
            << "unix:path=@absent;unix:path=@muet" << true;
        QTest::newRow("échappée") << "unix:path=@muet%2c" << false;
        QTest::newRow("lancement") << "autolaunch:" << false;
        QTest::newRow("rien") << "disabled:" << false;
    }

    void bus()
    {
        QFETCH(QString, adresses);
        QFETCH(bool, muet);
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        // A bus that takes connections (the system queues them) and never
        // reads a word, as a frozen daemon does.
        const QByteArray chemin = dossier.filePath("muet").toLocal8Bit();
        const int prise = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        qstrncpy(adresse.sun_path, chemin.constData(), sizeof adresse.sun_path);
        QCOMPARE(bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
        QCOMPARE(listen(prise, 4), 0);
        // And one that closes each connection at once, as a bus does that
        // refuses a client.
        const QByteArray cheminRefus = dossier.filePath("refuse").toLocal8Bit();
        const int refus = socket(AF_UNIX, SOCK_STREAM, 0);
        qstrncpy(adresse.sun_path, cheminRefus.constData(), sizeof adresse.sun_path);
        QCOMPARE(bind(refus, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
        QCOMPARE(listen(refus, 4), 0);
        std::atomic<bool> fini = false;
        std::thread portier([refus, &fini] {
            while (!fini) {
                const int client = accept(refus, nullptr, nullptr);
                if (client >= 0)
                    close(client);
            }
        });
        adresses.replace("@absent", dossier.filePath("absent"))
            .replace("@muet", chemin)
            .replace("@refuse", cheminRefus);
        qputenv("DBUS_SESSION_BUS_ADDRESS", adresses.toUtf8());
        qputenv("AT_SPI_BUS_ADDRESS", "disabled:"); // (the accessibility bus is not tried here)
        const QString dit = Preparer();
        fini = true;
        const int dernier = socket(AF_UNIX, SOCK_STREAM, 0); // (which ends the accept)
        ::connect(dernier, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
        portier.join();
        close(dernier);
        close(refus);
        close(prise);
        // A bus that never answers is set aside, in one line: the game plays
        // without the screen reader. Any other is left to the toolkit.
        QCOMPARE(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                 muet ? QString("disabled:") : adresses);
        QCOMPARE(dit, muet ? QString("korvane: le bus de session D-Bus ne répond pas; le jeu se "
                                     "passe du lecteur d'écran.\n")
                           : QString());
        qunsetenv("AT_SPI_BUS_ADDRESS");
    }

    // With no address given, the bus in the user's runtime directory, as
    // systemd's user session has it; with none there either, no bus at all
    // (and none launched).
    void busDuRepertoire_data()
    {
        QTest::addColumn<bool>("bus");
        QTest::newRow("un bus muet") << true;
        QTest::newRow("aucun bus") << false;
    }

    void busDuRepertoire()
    {
        QFETCH(bool, bus);
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        const int prise = socket(AF_UNIX, SOCK_STREAM, 0);
        if (bus) {
            sockaddr_un adresse{};
            adresse.sun_family = AF_UNIX;
            qstrncpy(adresse.sun_path, dossier.filePath("bus").toLocal8Bit().constData(),
                     sizeof adresse.sun_path);
            QCOMPARE(bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
            QCOMPARE(listen(prise, 4), 0);
        }
        const QByteArray avant = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", dossier.path().toLocal8Bit());
        qputenv("AT_SPI_BUS_ADDRESS", "disabled:");
        const QString dit = Preparer();
        close(prise);
        qputenv("XDG_RUNTIME_DIR", avant);
        qunsetenv("AT_SPI_BUS_ADDRESS");
        QCOMPARE(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), QString("disabled:"));
        QCOMPARE(dit, bus ? QString("korvane: le bus de session D-Bus ne répond pas; le jeu se "
                                    "passe du lecteur d'écran.\n")
                          : QString());
    }

    // Threads that run short of memory together (under a limit, they do):
    // the line once, and status 1.
    void finSansMemoire()
    {
        for (int essai = 0; essai < 20; ++essai) {
            int tube[2];
            QCOMPARE(pipe(tube), 0);
            const pid_t jeu = fork();
            if (jeu == 0) {
                dup2(tube[1], STDERR_FILENO);
                std::latch depart(8);
                std::vector<std::thread> fils;
                for (int i = 0; i < 8; ++i)
                    fils.emplace_back([&depart] {
                        depart.arrive_and_wait();
                        FinSansMemoire();
                    });
                for (;;)
                    pause();
            }
            close(tube[1]);
            QByteArray dit;
            char morceau[256];
            for (ssize_t n; (n = read(tube[0], morceau, sizeof morceau)) > 0;)
                dit.append(morceau, n);
            close(tube[0]);
            int statut = 0;
            QCOMPARE(waitpid(jeu, &statut, 0), jeu);
            QCOMPARE(QString::fromUtf8(dit), "korvane: mémoire insuffisante; le jeu s'arrête.\n");
            QVERIFY(WIFEXITED(statut));
            QCOMPARE(WEXITSTATUS(statut), 1);
        }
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
