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

#include <QList>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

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

// Keeps the desktop out of Qt's sight while Qt picks its platform theme: a
// test about the game takes Qt's own theme, whatever desktop it runs on and
// whatever is installed. Qt loads the theme plugin of the desktop that
// XDG_CURRENT_DESKTOP (or an older variable) names, where there is one: under
// GNOME, GTK's (qt6-gtk-platformtheme, on most GNOME machines), and with it
// GTK, its accessibility bridge and the contributor's own GTK settings;
// under KDE, Qt's KDE theme reads the contributor's colours. A test of themes
// names its theme (QT_QPA_PLATFORMTHEME), and Qt then sees the desktop too.
class SansLeThemeDuBureau {
public:
    SansLeThemeDuBureau()
    {
        if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"))
            return;
        for (const char* nom : Variables)
            if (qEnvironmentVariableIsSet(nom)) {
                mises_.append({nom, qgetenv(nom)});
                qunsetenv(nom);
            }
    }
    ~SansLeThemeDuBureau()
    {
        for (const auto& [nom, valeur] : mises_)
            qputenv(nom, valeur);
    }

private:
    static constexpr const char* Variables[] = {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                                                "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"};
    QList<std::pair<const char*, QByteArray>> mises_; // set aside, and given back
};

// The application, made with its theme chosen as above.
inline std::unique_ptr<QApplication> Application(int& argc, char** argv)
{
    const SansLeThemeDuBureau sansTheme;
    auto application = std::make_unique<QApplication>(argc, argv);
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
