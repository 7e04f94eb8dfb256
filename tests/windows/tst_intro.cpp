// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The introduction window.

#include "windows/fenetres/bouton.h"
#include "windows/dessin/apparence.h"
#include "windows/dessin/dessin.h"
#include "windows/fenetres/intro.h"
#include "pilote.h"
#include "windows/dessin/twips.h"
#include "principal.h"

#include <QTest>

#include <algorithm>
#include <utility>

using namespace korvane;
using namespace korvane::test;

class TestIntro : public QObject {
    Q_OBJECT

private slots:
    void disposition()
    {
        EcranDeTest ecran;
        Intro f(nullptr); // the window alone, loaded as at its first use
        f.Charger();
        QCOMPARE(f.windowTitle(), QString("KORVANE"));
        QCOMPARE(f.size(), QSize(500, 370));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.palette().color(QPalette::Window), CyanClair);
        auto* titre = Controle<Dessin>(&f, "Image1");
        auto* bouton = Controle<Bouton>(&f, "Commande1");
        auto* dessin = Controle<Dessin>(&f, "Dessin1");
        QCOMPARE(titre->geometry(), Twips(360, 240, 5295, 1815));
        QCOMPARE(bouton->geometry(), Twips(5520, 5040, 1815, 375));
        QCOMPARE(bouton->text(), QString("C'est parti!"));
        QCOMPARE(dessin->geometry(), Twips(1680, 2400, 5535, 2175));
        QCOMPARE(Controle(&f, "Forme1")->geometry(), Twips(-105, 5160, 7695, 135));
        // The title and the cartoon are scaled to their boxes.
        QCOMPARE(titre->rendu().deviceIndependentSize().toSize(), titre->size());
        QCOMPARE(dessin->rendu().deviceIndependentSize().toSize(), dessin->size());
        QVERIFY(Centree(f));
    }

    // The cartoon has a thin single-line border, drawn over its edge; the
    // title has none.
    void cadreDuDessin()
    {
        EcranDeTest ecran;
        Intro f(nullptr); // the window alone, loaded as at its first use
        f.Charger();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The pixels of a control's outermost ring, and of the ring inside it.
        const auto anneaux = [](QWidget* controle) {
            const QImage image = controle->grab().toImage();
            QList<QRgb> bord, dedans;
            for (int x = 0; x < image.width(); ++x)
                for (int y = 0; y < image.height(); ++y) {
                    const int marge =
                        qMin(qMin(x, y), qMin(image.width() - 1 - x, image.height() - 1 - y));
                    if (marge == 0)
                        bord << image.pixel(x, y);
                    else if (marge == 1)
                        dedans << image.pixel(x, y);
                }
            return std::pair(bord, dedans);
        };
        const auto noirs = [](const QList<QRgb>& pixels) {
            return std::count(pixels.begin(), pixels.end(), Noir.rgb());
        };
        const auto [bord, dedans] = anneaux(Controle(&f, "Dessin1"));
        QCOMPARE(noirs(bord), bord.size());
        QVERIFY2(noirs(dedans) < dedans.size() / 2, "a line, not a thick frame");
        const auto [bordDuTitre, dedansDuTitre] = anneaux(Controle(&f, "Image1"));
        QVERIFY(noirs(bordDuTitre) < bordDuTitre.size() / 2);
        f.hide();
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
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            QVERIFY(qobject_cast<Intro*>(modale));
            Intro& f = *qobject_cast<Intro*>(modale);
            QWidget* bouton = Controle(&f, "Commande1");
            QCOMPARE(f.focusWidget(), bouton);
            Cliquer(Controle(&f, "Image1"));
            Cliquer(Controle(&f, "Dessin1"));
            QTest::mouseDClick(Controle(&f, "Dessin1"), Qt::LeftButton);
            QTest::keyClick(&f, Qt::Key_Escape);
            QVERIFY(f.isVisible());
            if (geste == "clic")
                Cliquer(bouton);
            else if (geste == "systeme")
                FermerParLeSysteme(&f);
            else
                QTest::keyClick(bouton, geste == "entree" ? Qt::Key_Return : Qt::Key_Space);
        };
        ecran.MontrerIntro();
        QVERIFY(pilote.fini());
        QVERIFY(Trouvee<Intro>().isHidden());
    }
};

KORVANE_TEST_MAIN(TestIntro)
#include "tst_intro.moc"
