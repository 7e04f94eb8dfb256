// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// Which platform the windows are on, asked in one place; the Qt versions
// whose Wayland client frees a frame callback twice when a window hides as the
// compositor answers it: the game waits for that answer only with those; and
// a window shown again on X11, which waits for a window manager to let go of
// it only where one frames it.

#include "windows/bureau/plateforme.h"
#include "principal.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QVersionNumber>
#include <QWidget>

#include <cstdlib>

#include <xcb/xcb.h>

using namespace korvane;

class TestPlateforme : public QObject {
    Q_OBJECT
private slots:
    void laPlateforme()
    {
        // As Qt names its platform plugins: xcb, wayland, wayland-egl, offscreen...
        const QString nom = QGuiApplication::platformName();
        const Plateforme attendue = nom == "xcb"                ? Plateforme::X11
                                    : nom.startsWith("wayland") ? Plateforme::Wayland
                                                                : Plateforme::Autre;
        QCOMPARE(LaPlateforme(), attendue);
        QCOMPARE(SurX11(), attendue == Plateforme::X11);
        QCOMPARE(SurWayland(), attendue == Plateforme::Wayland);
    }

    // A test about the game takes Qt's own theme, not the desktop's, whatever
    // is installed (principal.h): under GNOME, Qt loads GTK's platform theme
    // where qt6-gtk-platformtheme is installed, and GTK with it. Run under
    // mutter too.
    void sansLeThemeDuBureau()
    {
        QFile projections("/proc/self/maps");
        QVERIFY(projections.open(QIODevice::ReadOnly));
        const QByteArray chargees = projections.readAll();
        QVERIFY(chargees.contains("libQt6Gui"));
        for (const char* bibliotheque : {"/platformthemes/", "libgtk-3", "libatk-bridge"})
            QVERIFY2(!chargees.contains(bibliotheque), bibliotheque);
    }

    void hideEnCourse_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("enCourse");
        QTest::newRow("6.4.0") << "6.4.0" << true;
        QTest::newRow("6.4.2, Debian 12's") << "6.4.2" << true;
        QTest::newRow("6.4.3, mended") << "6.4.3" << false;
        QTest::newRow("6.5.0") << "6.5.0" << false;
        QTest::newRow("6.8.2") << "6.8.2" << false;
    }
    void hideEnCourse()
    {
        QFETCH(QString, version);
        QFETCH(bool, enCourse);
        QCOMPARE(HideEnCourseAvecLeCompositeur(QVersionNumber::fromString(version)), enCourse);
    }

    // Shown again, a window framed by a window manager waits for it to let
    // go and is put back at its place; one that none frames (bare X) is where
    // the game put it, and the X server is asked nothing: each question would
    // otherwise wait for its answers before the next question is drawn.
    void reprendreSaPlace()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!SurX11() || !x11 || !x11->connection())
            QSKIP("on X11 only");
        xcb_connection_t* x = x11->connection();
        SuivreLeBureau(); // the watch that hears of the frames
        QWidget fenetre;
        fenetre.setGeometry(100, 80, 200, 120);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        xcb_query_tree_reply_t* arbre = xcb_query_tree_reply(
            x, xcb_query_tree(x, xcb_window_t(fenetre.internalWinId())), nullptr);
        QVERIFY(arbre);
        const bool encadree = arbre->parent != arbre->root;
        std::free(arbre);
        const QPoint place = fenetre.geometry().topLeft();
        fenetre.hide();
        QCoreApplication::processEvents();

        // The requests made in between, told by the numbers the server gives
        // two of the game's own around them.
        const auto numero = [x] {
            const xcb_get_input_focus_cookie_t c = xcb_get_input_focus(x);
            xcb_discard_reply(x, c.sequence);
            return c.sequence;
        };
        const unsigned int avant = numero();
        ReprendreSaPlace(fenetre, place);
        const unsigned int demandes = numero() - avant - 1;
        if (encadree) {
            QVERIFY2(demandes >= 3, qPrintable(QString::number(demandes))); // let go? where?
            // And it is there before it is shown: its move, which the window
            // manager makes, is not still on its way (mutter would map it
            // where it was, its frame's place).
            xcb_get_geometry_reply_t* ici = xcb_get_geometry_reply(
                x, xcb_get_geometry(x, xcb_window_t(fenetre.internalWinId())), nullptr);
            QVERIFY(ici);
            const QPoint serveur(ici->x, ici->y);
            std::free(ici);
            QCOMPARE(serveur, place);
        } else {
            QCOMPARE(demandes, 0u);
        }
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QTRY_COMPARE(fenetre.geometry().topLeft(), place);
    }

    // A window built ahead, its native window made before it is moved to its
    // place (as a picture window is, loaded at its first showing), is noted
    // where it really is when it hides: not where its native window was made,
    // the screen's corner, where Qt may still think it (a few windows, as the
    // fault comes and goes).
    void construiteEnAvance()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!SurX11() || !x11 || !x11->connection())
            QSKIP("on X11 only");
        xcb_connection_t* x = x11->connection();
        SuivreLeBureau();
        const QPoint place(300, 200);
        bool cadres = true; // until a window manager frames none (bare X, or
                            // mutter, for a window without a title bar)
        for (int fois = 0; fois < 8; ++fois) {
            QWidget fenetre(nullptr, Qt::FramelessWindowHint);
            fenetre.resize(200, 120);
            (void)fenetre.winId();
            fenetre.move(place);
            fenetre.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
            // Once the window manager has framed it, and the game has heard
            // all it said until then.
            if (cadres)
                cadres = QTest::qWaitFor(
                    [&] {
                        xcb_query_tree_reply_t* arbre = xcb_query_tree_reply(
                            x, xcb_query_tree(x, xcb_window_t(fenetre.internalWinId())), nullptr);
                        const bool encadree = arbre && arbre->parent != arbre->root;
                        std::free(arbre);
                        return encadree;
                    },
                    1000);
            QCoreApplication::processEvents();
            QCOMPARE(PositionReelle(fenetre), place);
        }
    }
};

KORVANE_TEST_MAIN(TestPlateforme)
#include "tst_plateforme.moc"
