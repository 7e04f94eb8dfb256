// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// Which platform the windows are on, asked in one place, and the Qt versions
// whose Wayland client frees a frame callback twice when a window hides as the
// compositor answers it: the game waits for that answer only with those.

#include "windows/bureau/plateforme.h"

#include <QApplication>
#include <QTest>
#include <QVersionNumber>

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
};

QTEST_MAIN(TestPlateforme)
#include "tst_plateforme.moc"
