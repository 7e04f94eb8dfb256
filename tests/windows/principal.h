// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// The main of the test programs that open a screen, in place of QTEST_MAIN:
// the same application and the same run of the test functions, then the
// program ends as the game does, with no teardown of the application or the
// platform. Qt 6.4.2's Wayland client can deadlock as it closes its display
// (its event thread waits for a reader that is gone), and a test program that
// ran into it hung until ctest's timeout; the game never runs that teardown.

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>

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

} // namespace korvane::test

// int main() for the test class Classe.
#define KORVANE_TEST_MAIN(Classe)                                                                  \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        QApplication application(argc, argv);                                                      \
        application.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        Classe test;                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        korvane::test::FinirCommeLeJeu(QTest::qExec(&test, argc, argv));                           \
    }
