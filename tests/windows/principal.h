// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// The main of the test programs that open a screen, in place of QTEST_MAIN:
// the same application and the same run of the test functions, then the
// program ends as the game does, with no teardown of the application or the
// platform. Qt 6.4.2's Wayland client can deadlock as it closes its display
// (its event thread waits for a reader that is gone), and a test program that
// ran into it hung until ctest's timeout; the game never runs that teardown.
// And the application takes Qt's own theme, not the desktop's.

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace korvane::test {

// Every result written, the leak check run in the sanitizer build (no exit
// handler runs after _Exit, the leak checker's neither), then the status.
[[noreturn]] inline void FinirCommeLeJeu(int statut)
{
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::_Exit(statut);
}

// The application, made with Qt's own theme: a test about the game takes it
// whatever desktop it runs on and whatever is installed. Qt loads the theme
// plugin of the desktop that XDG_CURRENT_DESKTOP names, where there is one:
// under GNOME, GTK's (qt6-gtk-platformtheme, on most GNOME machines), and with
// it GTK, its accessibility bridge and the contributor's own GTK settings;
// under KDE, Qt's KDE theme reads the contributor's colours. So Qt is told
// not to follow the desktop's settings while it picks its theme, and told
// again to follow them once it has: it still knows which desktop it is on
// (from Qt 6.8 its Wayland title bar under GNOME is GNOME's). A test of themes
// names its theme (QT_QPA_PLATFORMTHEME), and Qt picks that one.
inline std::unique_ptr<QApplication> Application(int& argc, char** argv)
{
    const bool themeDeQt = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME");
    if (themeDeQt)
        QGuiApplication::setDesktopSettingsAware(false);
    auto application = std::make_unique<QApplication>(argc, argv);
    QGuiApplication::setDesktopSettingsAware(true);
    application->setAttribute(Qt::AA_Use96Dpi, true); // as QTEST_MAIN
    return application;
}

} // namespace korvane::test

// int main() for the test class Classe.
#define KORVANE_TEST_MAIN(Classe)                                                                  \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        const auto application = korvane::test::Application(argc, argv);                           \
        Classe test;                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        korvane::test::FinirCommeLeJeu(QTest::qExec(&test, argc, argv));                           \
    }
