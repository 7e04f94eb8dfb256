// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The game's windows on a desktop of several monitors, and on a screen that
// changes during play, on X11 as players set theirs up: run through
// tests/serveurs/lancer, with two RandR monitors side by side, the primary
// on the right and a shorter one on the left, neither starting at 0,0
// (--ecran 3286x1080x24 --moniteur '*P=1920/509x1080/286+1366+0'
// --moniteur 'L=1366/344x768/193+0+312'), or on one screen that shrinks
// (ecranRetreci), under no window manager, openbox, mutter and KWin.

#include "etat.h"
#include "gestionnaire.h"
#include "joueur.h"
#include "pilote.h"
#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "windows/fenetres/frm1.h"
#include "windows/fenetres/frm2.h"
#include "windows/fenetres/intro.h"
#include "principal.h"

#include <QAction>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include <xcb/xcb.h>

using namespace korvane;
using namespace korvane::test;

namespace {

// A rectangle as X geometries are written: WxH+X+Y.
QString Texte(const QRect& r)
{
    return QString("%1x%2%3%4%5%6")
        .arg(r.width())
        .arg(r.height())
        .arg(r.x() < 0 ? "" : "+")
        .arg(r.x())
        .arg(r.y() < 0 ? "" : "+")
        .arg(r.y());
}

// The monitor that is not the primary one.
QScreen* Autre()
{
    for (QScreen* ecran : QGuiApplication::screens())
        if (ecran != QGuiApplication::primaryScreen())
            return ecran;
    return nullptr;
}

// Where the player sees a window: its client area where the X server has it,
// and round it the frame the window manager says it drew (_NET_FRAME_EXTENTS:
// mutter's frame window is larger, by borders no one sees), not as Qt last
// heard of them.
QRect Cadre(const QWidget& fenetre)
{
    xcb_connection_t* x = gestionnaire::Connexion();
    const auto id = xcb_window_t(fenetre.internalWinId());
    xcb_translate_coordinates_reply_t* ici = xcb_translate_coordinates_reply(
        x, xcb_translate_coordinates(x, id, gestionnaire::Racine(), 0, 0), nullptr);
    if (!ici)
        return {};
    QRect cadre(ici->dst_x, ici->dst_y, fenetre.width(), fenetre.height());
    std::free(ici);
    xcb_get_property_reply_t* bords =
        xcb_get_property_reply(x,
                               xcb_get_property(x, 0, id, gestionnaire::Atome("_NET_FRAME_EXTENTS"),
                                                XCB_ATOM_CARDINAL, 0, 4),
                               nullptr);
    if (bords && xcb_get_property_value_length(bords) == 16) {
        const auto* b = static_cast<const quint32*>(xcb_get_property_value(bords));
        cadre.adjust(-int(b[0]), -int(b[2]), int(b[1]), int(b[3])); // left, right, top, bottom
    }
    std::free(bords);
    return cadre;
}

// What keeps a window from standing centred on a monitor, as a window loaded
// there does: its frame, title bar included, wholly on the monitor, and its
// client area's centre on the monitor's, give or take its frame's margins
// (window managers put the frame round the place asked for, or the place
// asked for round the frame), and `jeu` more. Empty when it does.
QString PasCentree(const QWidget& fenetre, const QScreen& ecran, QSize jeu = {})
{
    const QRect cadre = Cadre(fenetre);
    const QRect tout = ecran.geometry();
    const QSize marges = cadre.size() - fenetre.size() + QSize(2, 2) + jeu;
    const QPoint ecart = cadre.center() - tout.center();
    if (tout.contains(cadre) && std::abs(ecart.x()) <= marges.width() &&
        std::abs(ecart.y()) <= marges.height())
        return {};
    return QString("%1's frame %2 (its client area %3) is not centred on the monitor %4 %5")
        .arg(fenetre.windowTitle(), Texte(cadre), Texte(fenetre.geometry()), ecran.name(),
             Texte(tout));
}

// How long a check waits for the desktop, within a step of the pilot: less
// than the pilot waits for the step, so that the check says what it saw.
constexpr int Attente = 3000; // ms

#define VERIFIER_CENTREE(fenetre, ecran, ...)                                                      \
    QTRY_VERIFY2_WITH_TIMEOUT(PasCentree(*(fenetre), *(ecran), ##__VA_ARGS__).isEmpty(),           \
                              qPrintable(PasCentree(*(fenetre), *(ecran), ##__VA_ARGS__)),         \
                              Attente)

// Qt puts a dialog over the middle of its window, its frame's top-left up and
// left by the frame's margins, or by 10 and 40 pixels where it sees no frame
// (no window manager).
const QSize CadreSuppose(10, 40);

// Whether the window is settled: the window manager has it, framed, where
// Qt has it (a window may be exposed before KWin has framed it).
bool Posee(const QWidget& fenetre)
{
    return Cadre(fenetre) ==
           fenetre.geometry().marginsAdded(fenetre.windowHandle()->frameMargins());
}

// Moves a window on screen as the player drags it: its client area centred
// on the monitor, and Qt told by the window system that it is there (once
// a drag ends, the window is on its monitor for Qt: Qt 6.8 took a window for
// on the monitor it was moved to at once, 6.11 waits for the window system's
// word).
void Deplacer(QWidget& fenetre, const QScreen& ecran)
{
    fenetre.setGeometry(QRect(
        ecran.geometry().center() - QPoint(fenetre.width(), fenetre.height()) / 2, fenetre.size()));
    QTRY_VERIFY2_WITH_TIMEOUT(PasCentree(fenetre, ecran).isEmpty() && Posee(fenetre) &&
                                  fenetre.windowHandle()->screen() == &ecran,
                              qPrintable(PasCentree(fenetre, ecran)), Attente);
}

// xrandr, run as the desktop's display settings run it.
void Xrandr(const QStringList& arguments)
{
    QProcess xrandr;
    xrandr.start("xrandr", arguments);
    QVERIFY2(xrandr.waitForFinished(10000) && xrandr.exitStatus() == QProcess::NormalExit &&
                 xrandr.exitCode() == 0,
             qPrintable("xrandr " + arguments.join(' ') + ": " + xrandr.readAllStandardError()));
}

// Where a frame goes, by the least move, to stand wholly on a monitor.
QPoint SurLEcran(const QRect& cadre, const QRect& ecran)
{
    return QPoint(std::clamp(cadre.x(), ecran.left(), ecran.right() + 1 - cadre.width()),
                  std::clamp(cadre.y(), ecran.top(), ecran.bottom() + 1 - cadre.height()));
}

// Whether the desktop is GNOME's, whose mutter itself moves the windows on a
// monitor that changes size: mutter 43 by the ratio of the sizes, then as far
// as the window needs to stand on it; mutter 48 keeping the window's place
// within the room the monitor leaves it (a window centred stays centred).
bool SurMutter() { return qEnvironmentVariable("XDG_CURRENT_DESKTOP") == "GNOME"; }

// What keeps a window on screen from having come back after the screen
// shrank to `ecran`, from the frame `avant`: wholly on it by the least move,
// as the game moves it; or, under mutter, which may move it first, wholly on
// it wherever mutter put it, and left there (Qt has it where mutter does).
// Empty when it has.
QString PasRevenue(const QWidget& fenetre, const QRect& avant, const QRect& ecran)
{
    const QRect cadre = Cadre(fenetre);
    if (SurMutter() ? ecran.contains(cadre) && Posee(fenetre)
                    : cadre.topLeft() == SurLEcran(avant, ecran))
        return {};
    return QString("%1's frame %2, from %3, did not come back on the screen %4%5")
        .arg(fenetre.windowTitle(), Texte(cadre), Texte(avant), Texte(ecran),
             SurMutter() ? QString()
                         : " at " + Texte(QRect(SurLEcran(avant, ecran), avant.size())));
}

} // namespace

class TestEcrans : public QObject {
    Q_OBJECT

    EcranDeTest* ecran_ = nullptr;

    Carte& carte() { return Trouvee<Carte>(); }

    // Whether the desktop has the two monitors of the tests.
    static bool DeuxMoniteurs()
    {
        if (QGuiApplication::screens().size() == 2 && Autre())
            return true;
        QTest::qFail("needs two monitors: run through tests/serveurs/lancer --ecran 3286x1080x24 "
                     "--moniteur '*P=1920/509x1080/286+1366+0' --moniteur "
                     "'L=1366/344x768/193+0+312'",
                     __FILE__, __LINE__);
        return false;
    }

    // From the introduction to the map, as the player plays it: the
    // introduction, centred on the primary monitor, read, dragged to the
    // other monitor if asked, then «C'est parti!».
    void JusquALaCarte(bool introDeplacee)
    {
        Pilote pilote;
        pilote << [&](QWidget* intro) {
            QVERIFY(QTest::qWaitForWindowExposed(intro));
            VERIFIER_CENTREE(intro, QGuiApplication::primaryScreen());
            // The player reads it while the map is built ahead, its native
            // window made at the desktop's corner, which Qt takes for being
            // on the other monitor.
            QTRY_VERIFY_WITH_TIMEOUT(Construite<Carte>() && Construite<Carte>()->windowHandle(),
                                     Attente);
            if (introDeplacee)
                Deplacer(*intro, *Autre());
            Cliquer(Controle<Bouton>(intro, "Commande1"));
        };
        Main();
        QVERIFY(pilote.fini());
        QVERIFY(QTest::qWaitForWindowExposed(&carte()));
        // Until the window manager has put it in its place, as the player
        // sees it come up: a window manager may map it in a frame it has yet
        // to move from the screen's corner (KWin, on a loaded machine).
        QTRY_VERIFY2_WITH_TIMEOUT(Posee(carte()), qPrintable(Texte(Cadre(carte()))), Attente);
    }

    // Plays door 1, the question up while `geste` runs; then it is answered
    // by its right-hand button (the player walks on).
    void PorteUn(std::function<void(Frm2&)> geste)
    {
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            auto* question = qobject_cast<Frm2*>(modale);
            QVERIFY(question);
            QVERIFY(QTest::qWaitForWindowExposed(question));
            geste(*question);
            Cliquer(Controle<Bouton>(question, "Commande2")); // «Vous continuez de marcher»
        };
        Cliquer(carte().Commande(1));
        QTRY_VERIFY(pilote.fini());
    }

    // Plays door 1, the screen changing under its question: `changement`
    // runs once the question is up and, with the map, settled; then the
    // question is answered «Vous entrez», the room's question must show
    // wholly on `reste`, and, past the madman, the map too.
    void PorteUnSousUnChangement(const QRect& reste, std::function<void(QWidget&)> changement)
    {
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            QCOMPARE(modale->windowTitle(), QString("Porte 1"));
            QVERIFY(QTest::qWaitForWindowExposed(modale));
            QTRY_VERIFY_WITH_TIMEOUT(Posee(carte()) && Posee(*modale), Attente);
            changement(*modale);
            if (!QTest::currentTestFailed())
                Cliquer(Controle<Bouton>(modale, "Commande1")); // «Vous entrez»
        };
        pilote << [&](QWidget* modale) {
            QCOMPARE(modale->windowTitle(), QString("Pièce 1"));
            QVERIFY(QTest::qWaitForWindowExposed(modale));
            QTRY_VERIFY2_WITH_TIMEOUT(reste.contains(Cadre(*modale)),
                                      qPrintable(Texte(Cadre(*modale))), Attente);
            Cliquer(Controle<Bouton>(modale, "Commande2")); // «Vous sortez de la pièce»
        };
        pilote << [&](QWidget* modale) { Cliquer(modale); }; // the madman
        Cliquer(carte().Commande(1));
        QTRY_VERIFY(pilote.fini());
        QTRY_VERIFY2(reste.contains(Cadre(carte())), qPrintable(Texte(Cadre(carte()))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(SurX11(), "on X11: run through tests/serveurs/lancer --x11, --wm, "
                           "--mutter-x11 or --kwin-x11");
        QVERIFY2(QStandardPaths::findExecutable("xrandr").size(),
                 "xrandr is not installed (scripts/setup installs x11-xserver-utils)");
    }

    void init()
    {
        RemettreAZero();
        ecran_ = new EcranDeTest;
    }

    void cleanup() { delete ecran_; }

    // The introduction opens centred on the primary monitor, and the map
    // centred on the monitor the introduction was left on, whatever monitor
    // Qt took the map for as it built it ahead.
    void carteOuEtaitLIntroduction_data()
    {
        QTest::addColumn<bool>("introDeplacee");
        QTest::newRow("the introduction where it opens") << false;
        QTest::newRow("the introduction dragged to the other monitor") << true;
    }
    void carteOuEtaitLIntroduction()
    {
        QFETCH(bool, introDeplacee);
        if (!DeuxMoniteurs())
            return;
        JusquALaCarte(introDeplacee);
        VERIFIER_CENTREE(&carte(), introDeplacee ? Autre() : QGuiApplication::primaryScreen());
    }

    // The first question opens centred on the monitor the map is on, as the
    // next ones then do.
    void premiereQuestion_data()
    {
        QTest::addColumn<bool>("introDeplacee");
        QTest::addColumn<bool>("carteDeplacee");
        QTest::newRow("the introduction where it opens") << false << false;
        QTest::newRow("the introduction dragged to the other monitor") << true << false;
        QTest::newRow("the map dragged to the other monitor") << false << true;
    }
    void premiereQuestion()
    {
        QFETCH(bool, introDeplacee);
        QFETCH(bool, carteDeplacee);
        if (!DeuxMoniteurs())
            return;
        JusquALaCarte(introDeplacee);
        if (carteDeplacee)
            Deplacer(carte(), *Autre());
        if (QTest::currentTestFailed())
            return;
        QScreen* ecran = QGuiApplication::screenAt(Cadre(carte()).center());
        QVERIFY(ecran);
        PorteUn([&](Frm2& question) { VERIFIER_CENTREE(&question, ecran); });
    }

    // The restart box opens over the map, centred on the map's monitor and
    // wholly on it (as Qt puts it, CadreSuppose), never at that monitor's
    // corner: the primary starts at 1366,0, the other at 0,312.
    void boiteRecommencer_data()
    {
        QTest::addColumn<bool>("carteDeplacee");
        QTest::newRow("the map where it opens") << false;
        QTest::newRow("the map dragged to the other monitor") << true;
    }
    void boiteRecommencer()
    {
        QFETCH(bool, carteDeplacee);
        if (!DeuxMoniteurs())
            return;
        JusquALaCarte(false);
        QScreen* ecran = carteDeplacee ? Autre() : QGuiApplication::primaryScreen();
        if (carteDeplacee)
            Deplacer(carte(), *ecran);
        // Qt puts the box where it last heard the map was, which it hears a
        // moment after the window manager has put it there (openbox, framing
        // it, may even be seen with it at the screen's corner for a moment):
        // a player opens the box from the map on screen, well after that.
        QTRY_VERIFY2_WITH_TIMEOUT(
            Posee(carte()) && carte().screen() == ecran,
            qPrintable(Texte(Cadre(carte())) + " on " + carte().screen()->name() + " for Qt"),
            Attente);
        for (int fois = 0; fois < 2; ++fois) { // made anew each time
            Pilote pilote;
            pilote << [&](QWidget* modale) {
                auto* boite = qobject_cast<QMessageBox*>(modale);
                QVERIFY(boite);
                QVERIFY(QTest::qWaitForWindowExposed(boite));
                VERIFIER_CENTREE(boite, ecran, CadreSuppose);
                Cliquer(boite->button(QMessageBox::Cancel));
            };
            Controle<QAction>(&carte(), "recommencer")->trigger();
            QTRY_VERIFY(pilote.fini());
        }
    }

    // The map dragged to the shorter monitor, the information window opens
    // centred on it, wholly on it, its «OK» with it; and its walkthrough too.
    void informations()
    {
        if (!DeuxMoniteurs())
            return;
        JusquALaCarte(false);
        Deplacer(carte(), *Autre());
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            QVERIFY(qobject_cast<Frm1*>(modale));
            QVERIFY(QTest::qWaitForWindowExposed(modale));
            VERIFIER_CENTREE(modale, Autre());
            const QRect ok = Controle(modale, "Commande1")->geometry();
            QVERIFY(
                Autre()->geometry().contains(QRect(modale->mapToGlobal(ok.topLeft()), ok.size())));
            Cliquer(Controle(modale, "Commande1"));
        };
        Controle<QAction>(&carte(), "Infos")->trigger();
        QTRY_VERIFY(pilote.fini());
    }

    // A monitor goes (unplugged, turned off) with the map and a question on
    // it: both come back wholly on the one left, by the least move, at once,
    // and so does the question shown next.
    void moniteurRetire()
    {
        if (!DeuxMoniteurs())
            return;
        JusquALaCarte(false);
        QScreen* partant = Autre();
        const QString nom = partant->name();
        const QString geometrie = QString("%1/%2x%3/%4+%5+%6")
                                      .arg(partant->geometry().width())
                                      .arg(qRound(partant->physicalSize().width()))
                                      .arg(partant->geometry().height())
                                      .arg(qRound(partant->physicalSize().height()))
                                      .arg(partant->geometry().x())
                                      .arg(partant->geometry().y());
        const QRect reste = QGuiApplication::primaryScreen()->geometry();
        Deplacer(carte(), *partant);
        PorteUnSousUnChangement(reste, [&](QWidget& question) {
            VERIFIER_CENTREE(&question, partant);
            const QRect carteAvant = Cadre(carte()), questionAvant = Cadre(question);
            Xrandr({"--delmonitor", nom});
            QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 1, Attente);
            QTRY_COMPARE_WITH_TIMEOUT(Cadre(carte()).topLeft(), SurLEcran(carteAvant, reste),
                                      Attente);
            QTRY_COMPARE_WITH_TIMEOUT(Cadre(question).topLeft(), SurLEcran(questionAvant, reste),
                                      Attente);
        });
        if (QTest::currentTestFailed())
            return;
        Xrandr({"--setmonitor", nom, geometrie, "none"});
        QTRY_COMPARE(QGuiApplication::screens().size(), 2);
    }

    // The screen shrinks during play (a resolution changed, 1024x768 to
    // 640x480): the map and the question up over it come back wholly on the
    // screen by the least move, at once (or where mutter moves them first),
    // and so does the question shown next.
    void ecranRetreci()
    {
        QScreen* ecran = QGuiApplication::primaryScreen();
        QVERIFY2(QGuiApplication::screens().size() == 1 && ecran->size() == QSize(1024, 768),
                 "needs one screen of 1024x768: run through tests/serveurs/lancer --x11 or --wm");
        JusquALaCarte(false);
        const QRect petit(0, 0, 640, 480);
        PorteUnSousUnChangement(petit, [&](QWidget& question) {
            const QRect carteAvant = Cadre(carte()), questionAvant = Cadre(question);
            QVERIFY(!petit.contains(carteAvant));
            // The desktop's display settings give the screen a smaller mode.
            Xrandr({"--newmode", "640x480", "25.18", "640", "656", "752", "800", "480", "490",
                    "492", "525"});
            Xrandr({"--addmode", ecran->name(), "640x480"});
            Xrandr({"-s", "640x480"});
            QTRY_COMPARE_WITH_TIMEOUT(ecran->geometry(), petit, Attente);
            QTRY_VERIFY2_WITH_TIMEOUT(PasRevenue(carte(), carteAvant, petit).isEmpty(),
                                      qPrintable(PasRevenue(carte(), carteAvant, petit)), Attente);
            QTRY_VERIFY2_WITH_TIMEOUT(PasRevenue(question, questionAvant, petit).isEmpty(),
                                      qPrintable(PasRevenue(question, questionAvant, petit)),
                                      Attente);
        });
    }
};

KORVANE_TEST_MAIN(TestEcrans)
#include "tst_ecrans.moc"
