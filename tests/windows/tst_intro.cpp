// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The introduction window.

#include "bouton.h"
#include "dessin.h"
#include "intro.h"
#include "pilote.h"
#include "twips.h"

#include <QScreen>
#include <QTest>

using namespace korvane;
using namespace korvane::test;

class TestIntro : public QObject {
    Q_OBJECT

private slots:
    void disposition()
    {
        EcranDeTest ecran;
        Intro& f = ecran.fenetre<Intro>();
        QCOMPARE(f.windowTitle(), QString("KORVANE"));
        QCOMPARE(f.size(), QSize(500, 370));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.palette().color(QPalette::Window), QColor(192, 255, 255));
        QCOMPARE(f.Image1->geometry(), Twips(360, 240, 5295, 1815));
        QCOMPARE(f.Commande1->geometry(), Twips(5520, 5040, 1815, 375));
        QCOMPARE(f.Commande1->text(), QString("C'est parti!"));
        QCOMPARE(f.Dessin1->geometry(), Twips(1680, 2400, 5535, 2175));
        QCOMPARE(f.findChild<QWidget*>("Forme1")->geometry(), Twips(-105, 5160, 7695, 135));
        // The title and the cartoon are scaled to their boxes.
        QCOMPARE(f.Image1->rendu().deviceIndependentSize().toSize(), f.Image1->size());
        QCOMPARE(f.Dessin1->rendu().deviceIndependentSize().toSize(), f.Dessin1->size());
        const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
        QVERIFY((f.geometry().center() - centre).manhattanLength() <= 2);
    }

    void fermeture_data()
    {
        QTest::addColumn<QString>("geste");
        QTest::newRow("le bouton") << "clic";
        QTest::newRow("Entrée") << "entree";
        QTest::newRow("Espace") << "espace";
        QTest::newRow("fermée par le système") << "systeme";
    }

    // Clicks on the title, the cartoon or Escape do nothing; the button, or a
    // close from the window system, ends the introduction.
    void fermeture()
    {
        QFETCH(QString, geste);
        EcranDeTest ecran;
        Intro& f = ecran.fenetre<Intro>();
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            QCOMPARE(modale, static_cast<QWidget*>(&f));
            QCOMPARE(f.focusWidget(), f.Commande1);
            Cliquer(f.Image1);
            Cliquer(f.Dessin1);
            QTest::mouseDClick(f.Dessin1, Qt::LeftButton);
            QTest::keyClick(&f, Qt::Key_Escape);
            QVERIFY(f.isVisible());
            if (geste == "clic")
                Cliquer(f.Commande1);
            else if (geste == "systeme")
                FermerParLeSysteme(&f);
            else
                QTest::keyClick(f.Commande1, geste == "entree" ? Qt::Key_Return : Qt::Key_Space);
        };
        ecran.MontrerIntro();
        QVERIFY(pilote.fini());
        QVERIFY(f.isHidden());
    }
};

QTEST_MAIN(TestIntro)
#include "tst_intro.moc"
