// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// Under Wayland a window hides only once the compositor has answered its last
// frame (CacherApresSaDerniereImage) where Qt frees the frame callback twice, and
// aborts, when the window hides with that answer under way: 6.4.2 and before.
// Run with tests/serveurs/rappels_tenus.cpp preloaded, which holds the answer
// until the window either waits for it, hides at once, or waits for Qt's own
// lock of the window (Qt 6.4.3 and later, where the game does not wait): a
// question drawn, then hidden at once, as an answer's click hides it. And the
// same with two frames on the way: the answer to one taken by Qt's event
// thread, which the main thread has yet to hear of, and the next one drawn,
// its answer held. Qt delivers a frame asked for then as soon as it hears of
// the first answer: a window that hid on it would hide under the second.

#include "windows/bureau/plateforme.h"
#include "windows/fenetres/frm2.h"
#include "principal.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTest>
#include <QVersionNumber>
#include <QWidget>

#include <dlfcn.h>

using namespace korvane;

class TestDerniereImage : public QObject {
    Q_OBJECT

private slots:
    void seCacheApresLaReponseASaDerniereImage_data()
    {
        QTest::addColumn<bool>("deuxImages");
        QTest::newRow("one frame on the way") << false;
        QTest::newRow("two frames on the way") << true;
    }

    void seCacheApresLaReponseASaDerniereImage()
    {
        QFETCH(bool, deuxImages);
        if (!SurWayland())
            QSKIP("Wayland only: there the compositor answers each frame");
        using Attente = bool (*)(int);
        const auto tenue = reinterpret_cast<Attente>(dlsym(RTLD_DEFAULT, "korvane_reponse_tenue"));
        const auto laisserPasser =
            reinterpret_cast<Attente>(dlsym(RTLD_DEFAULT, "korvane_laisser_passer"));
        const auto distribuees =
            reinterpret_cast<Attente>(dlsym(RTLD_DEFAULT, "korvane_reponses_distribuees"));
        const auto finDeLaTenue =
            reinterpret_cast<const char* (*)()>(dlsym(RTLD_DEFAULT, "korvane_fin_de_la_tenue"));
        QVERIFY2(tenue && laisserPasser && distribuees && finDeLaTenue,
                 "run it with tests/serveurs/rappels_tenus preloaded");
        // What lets the held answer go as the window hides: the game's
        // waiting where Qt has the fault, Qt's lock where it is mended, in
        // 6.4.3 (the window hiding at once, then, and nothing aborting).
        const bool fautif = QLibraryInfo::version() < QVersionNumber(6, 4, 3);
        const char* const attendue = fautif ? "the main thread waiting for events"
                                            : "the main thread waiting for the window's lock";

        Frm2 fenetre(nullptr); // a question
        for (int fois = 0; fois < 3; ++fois) {
            fenetre.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
            QTest::qWait(50); // its first frames answered
            fenetre.repaint();
            QVERIFY2(tenue(5000), "the compositor did not answer the window's frame within 5 s");
            if (deuxImages) {
                // (No event handled in between: the main thread hears of
                // neither answer before the window hides.)
                QVERIFY2(laisserPasser(5000), "Qt's event thread did not take the answer");
                fenetre.repaint();
                QVERIFY2(tenue(5000), "the compositor did not answer the next frame within 5 s");
            }
            // The game handles events as it waits: one posted now is seen
            // before the window has hidden where it waits, and only there.
            bool vu = false;
            QObject temoin;
            QMetaObject::invokeMethod(
                &temoin, [&vu] { vu = true; }, Qt::QueuedConnection);
            fenetre.hide();
            QCOMPARE(finDeLaTenue(), attendue);
            QCOMPARE(vu, fautif);
            QVERIFY(fenetre.isHidden());
            QVERIFY(fenetre.updatesEnabled());
        }
        // The window goes once Qt's event thread is done with the last answer
        // (the game never destroys its windows, only hides them).
        QVERIFY(distribuees(5000));
    }
};

KORVANE_TEST_MAIN(TestDerniereImage)
#include "tst_derniereimage.moc"
