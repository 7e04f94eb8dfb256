// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The pictures: each SVG has its size and draws something, and each window
// draws its picture at the screen's pixel ratio, rendered ahead or not.

#include "windows/fenetres/carte.h"
#include "windows/fenetres/choix.h"
#include "windows/dessin/dessin.h"
#include "windows/fenetres/image.h"
#include "windows/fenetres/fou.h"
#include "windows/fenetres/frm1.h"
#include "windows/fenetres/frm2.h"
#include "windows/fenetres/helico.h"
#include "windows/fenetres/intro.h"
#include "windows/fenetres/objets.h"
#include "pilote.h"
#include "ponctuation.h"
#include "principal.h"

#include <QSvgRenderer>
#include <QTest>

using namespace korvane;
using namespace korvane::test;

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void svg_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QSize>("taille");
        QTest::newRow("carte") << "carte" << QSize(356, 387);
        QTest::newRow("icone") << "icone" << QSize(32, 32);
        QTest::newRow("titre") << "titre" << QSize(353, 121);
        QTest::newRow("intro") << "intro" << QSize(331, 146);
        QTest::newRow("infos") << "infos" << QSize(164, 367);
        QTest::newRow("objets") << "objets" << QSize(591, 197);
        QTest::newRow("choix") << "choix" << QSize(683, 241);
        QTest::newRow("fou") << "fou" << QSize(268, 219);
        QTest::newRow("helico") << "helico" << QSize(620, 245);
        QTest::newRow("tableau") << "tableau" << QSize(183, 220);
    }

    void svg()
    {
        QFETCH(QString, fichier);
        QFETCH(QSize, taille);
        const QString chemin = ":/pictures/" + fichier + ".svg";
        QSvgRenderer svg;
        QVERIFY(svg.load(chemin));
        QCOMPARE(svg.defaultSize(), taille);
        QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), taille));
        // Not blank: many colours, and no large part left transparent but
        // for the title, which lies on the window's cyan.
        const QImage image = RendreSvg(chemin, taille, 1).toImage();
        QSet<QRgb> couleurs;
        int transparents = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                couleurs.insert(p);
                transparents += qAlpha(p) == 0;
            }
        QVERIFY2(couleurs.size() >= 8, qPrintable(QString::number(couleurs.size())));
        if (fichier != "titre")
            QVERIFY(transparents < image.width() * image.height() / 100);
        // The words in the pictures are punctuated as the game writes.
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        static const QRegularExpression texte("<text[^>]*>([^<]*)</text>");
        for (const auto& m : texte.globalMatch(QString::fromUtf8(f.readAll())))
            QVERIFY2(PonctuationDuJeu(m.captured(1)), qPrintable(m.captured(1)));
    }

    // The title artwork: 47 filled polygons in red and light grey.
    void titre()
    {
        QFile f(":/pictures/titre.svg");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texte = QString::fromUtf8(f.readAll());
        QCOMPARE(texte.count("<polygon"), 47);
        QStringList couleurs;
        static const QRegularExpression remplissage("fill=\"(#[0-9A-Fa-f]{6})\"");
        for (const auto& m : remplissage.globalMatch(texte))
            couleurs << m.captured(1).toUpper();
        couleurs.removeDuplicates();
        couleurs.sort();
        QCOMPARE(couleurs, QStringList({"#C0C0C0", "#FF0000"}));
    }

    // Each window renders its picture at the pixel ratio of the screen: at 2
    // the picture has twice the pixels, it is not a stretched 1x image.
    void rapportDePixels()
    {
        const qreal rapport = qApp->devicePixelRatio();
        EcranDeTest ecran;
        // Each window alone, loaded as at its first use.
        Carte carte;
        Intro intro(nullptr);
        Frm1 informations(nullptr);
        Frm2 question(nullptr);
        Objets objets(nullptr);
        Choix choix(nullptr);
        Fou fou(nullptr);
        Helico helico(nullptr);
        carte.Charger();
        intro.Charger();
        informations.Charger();
        question.Charger();
        objets.Charger();
        choix.Charger();
        fou.Charger();
        helico.Charger();
        const QList<const Dessin*> dessins = {Controle<Dessin>(&carte, "fond"),
                                              Controle<Dessin>(&intro, "Image1"),
                                              Controle<Dessin>(&intro, "Dessin1"),
                                              Controle<Dessin>(&informations, "Dessin1"),
                                              Controle<Dessin>(&question, "Image1"),
                                              Controle<Dessin>(&objets, "dessin"),
                                              Controle<Dessin>(&choix, "dessin"),
                                              Controle<Dessin>(&fou, "dessin"),
                                              Controle<Dessin>(&helico, "dessin")};
        for (const Dessin* d : dessins) {
            const QPixmap& rendu = d->rendu();
            QCOMPARE(rendu.devicePixelRatio(), rapport);
            const QSize logique = rendu.deviceIndependentSize().toSize();
            QVERIFY(qAbs(rendu.width() - logique.width() * rapport) < 1);
            QVERIFY(qAbs(rendu.height() - logique.height() * rapport) < 1);
        }
        // What the window shows is that rendering, pixel for pixel.
        fou.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fou));
        QWidget* zone = Controle(&fou, "zone");
        const QImage vue = zone->grab().toImage();
        QCOMPARE(vue.size(), zone->size() * rapport);
        const QImage dessin = Controle<Dessin>(&fou, "dessin")->rendu().toImage();
        int differents = 0;
        for (int y = 0; y < vue.height(); y += 3)
            for (int x = 0; x < vue.width(); x += 3)
                differents += vue.pixel(x, y) != dessin.pixel(x, y);
        QVERIFY(differents < 10);
        fou.hide();
    }

    // A picture rendered ahead, on a worker thread, is the one its paint
    // draws when the ratios agree, and the same pixels as one rendered on the
    // spot; rendered ahead at another ratio, the paint renders it again, at
    // the ratio of the screen.
    void renduEnAvance_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<bool>("etire");
        QTest::addColumn<qreal>("ecart");
        for (qreal ecart : {0.0, 1.0}) {
            const char* suffixe = ecart ? " at another ratio" : "";
            QTest::addRow("own size%s", suffixe) << ":/pictures/fou.svg" << false << ecart;
            QTest::addRow("stretched%s", suffixe) << ":/pictures/intro.svg" << true << ecart;
        }
    }

    void renduEnAvance()
    {
        QFETCH(QString, fichier);
        QFETCH(bool, etire);
        QFETCH(qreal, ecart);
        QWidget fenetre;
        fenetre.resize(400, 300);
        Dessin dessin(fichier, etire ? Dessin::Taille::Etiree : Dessin::Taille::Naturelle,
                      QRect(10, 10, 369, 145), &fenetre);
        const qreal rapport = dessin.devicePixelRatioF();
        dessin.RendreEnAvance(rapport + ecart);
        const QPixmap avance = dessin.rendu(); // waits for the worker
        QCOMPARE(avance.devicePixelRatio(), rapport + ecart);

        fenetre.grab(); // paints the window, the picture with it
        const QPixmap peint = dessin.rendu();
        QCOMPARE(peint.devicePixelRatio(), rapport);
        QCOMPARE(peint.cacheKey() == avance.cacheKey(), ecart == 0);
        const QSize logique = etire ? dessin.size() : QSvgRenderer(fichier).defaultSize();
        QCOMPARE(peint.toImage(), RendreSvg(fichier, logique, rapport).toImage());
    }
};

KORVANE_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
