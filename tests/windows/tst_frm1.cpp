// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The information window and the walkthrough hidden behind its cartoon.

#include "bouton.h"
#include "carte.h"
#include "dessin.h"
#include "etat.h"
#include "focus.h"
#include "frm1.h"
#include "joueur.h"
#include "mesure.h"
#include "noms.h"
#include "pilote.h"
#include "soluce.h"
#include "solution.h"
#include "twips.h"

#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <algorithm>

using namespace korvane;
using namespace korvane::test;

class TestFrm1 : public QObject {
    Q_OBJECT

    // A double-click on the cartoon as the window system delivers it.
    static void DoubleCliquer(QWidget* widget)
    {
        QWidget* fenetre = widget->window();
        QTest::mouseDClick(fenetre->windowHandle(), Qt::LeftButton, {},
                           widget->mapTo(fenetre, widget->rect().center()));
    }

private slots:
    void init() { RemettreAZero(); }

    void disposition()
    {
        EcranDeTest ecran;
        Frm1& f = ecran.fenetre<Carte>().frm1();
        QCOMPARE(f.windowTitle(), QString("Copyrights"));
        QCOMPARE(f.size(), QSize(281, 414));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.palette().color(QPalette::Window), QColor(192, 255, 255));
        auto* ok = Controle<Bouton>(&f, "Commande1");
        auto* dessin = Controle<Dessin>(&f, "Dessin1");
        auto* etiquette = Controle<QLabel>(&f, "Etiquette1");
        QCOMPARE(ok->geometry(), Twips(1200, 5760, 2895, 375));
        QCOMPARE(ok->text(), QString("OK"));
        QCOMPARE(dessin->geometry(), Twips(120, 120, 2460, 5505));
        QCOMPARE(dessin->rendu().deviceIndependentSize().toSize(), QSize(164, 367));
        QCOMPARE(etiquette->geometry(), Twips(2760, 240, 1335, 3375));
        QCOMPARE(f.findChild<QWidget*>("Forme1")->geometry(), Twips(-45, 5880, 4305, 135));
        QVERIFY(Centree(f));

        // The about text names the game and fits its narrow column.
        const QString texte = etiquette->text();
        QVERIFY(texte.contains("KORVANE"));
        QVERIFY2(texte.size() >= 170 && texte.size() <= 230,
                 qPrintable(QString::number(texte.size())));
        const Encombrement place = Mesurer(etiquette->font(), etiquette->width(), texte);
        QVERIFY2(place.hauteur <= etiquette->height(), qPrintable(QString::number(place.hauteur)));
        QVERIFY(place.largeur <= etiquette->width());
    }

    void lignes_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QRect>("geometrie");
        QTest::addColumn<QString>("texte");
        const QString cinq =
            QString("5: Grimper; réparer; répondre \"%1\" puis \"non\"").arg(PeintreDuTableau);
        // In on-screen order, from the top.
        QTest::newRow("1") << "Etiquette1" << Twips(120, 120, 3735, 255) << "1: entrer";
        QTest::newRow("2") << "Etiquette2" << Twips(120, 360, 3855, 255)
                           << "2: Entrer; répondre \"un autre\"";
        QTest::newRow("3") << "Etiquette3" << Twips(120, 600, 3855, 255)
                           << "3: Entrer; avancer; prendre";
        QTest::newRow("4") << "Etiquette4" << Twips(120, 840, 3855, 255) << "4: Entrer";
        QTest::newRow("5") << "Etiquette5" << Twips(120, 1080, 3855, 375) << cinq;
        QTest::newRow("11") << "Etiquette7" << Twips(120, 1560, 3855, 255) << "11: Frapper";
        QTest::newRow("10") << "Etiquette6" << Twips(120, 1800, 3855, 255) << "10: Grimper";
        QTest::newRow("9") << "Etiquette8" << Twips(120, 2040, 3855, 255) << "9: Sonner";
        QTest::newRow("12") << "Etiquette9" << Twips(120, 2280, 3855, 255)
                            << "12: Grimper; sauter; avancer";
        QTest::newRow("7") << "Etiquette10" << Twips(120, 2520, 3855, 255)
                           << "7: Entrer; atteindre trou";
    }

    void lignes()
    {
        QFETCH(QString, nom);
        QFETCH(QRect, geometrie);
        QFETCH(QString, texte);
        EcranDeTest ecran;
        Soluce s(nullptr);
        QCOMPARE(s.windowTitle(), QString("Solution..."));
        QCOMPARE(s.size(), QSize(262, 229));
        QCOMPARE(s.minimumSize(), s.maximumSize());
        QVERIFY(s.windowFlags() & Qt::WindowSystemMenuHint);
        QVERIFY(s.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(s.windowFlags() & Qt::WindowMaximizeButtonHint);
        auto* merci = Controle<Bouton>(&s, "Commande1");
        QCOMPARE(merci->geometry(), Twips(1560, 2880, 2175, 375));
        QCOMPARE(merci->text(), QString("Merci..."));
        auto* etiquette = s.findChild<QLabel*>(nom);
        QVERIFY(etiquette);
        QCOMPARE(etiquette->geometry(), geometrie);
        QCOMPARE(etiquette->text(), texte);
        QCOMPARE(etiquette->focusPolicy(), Qt::NoFocus);
        // Each line fits its label: the fifth on two lines, the others on one.
        const Encombrement place = Mesurer(etiquette->font(), etiquette->width(), texte);
        QVERIFY2(place.hauteur <= etiquette->height(), qPrintable(QString::number(place.hauteur)));
        QCOMPARE(place.lignes, nom == "Etiquette5" ? 2 : 1);
    }

    // The lines tell the path that wins, in the order to play it: each names
    // the button of its step and as many answers as that step's questions
    // want, and an answer quoted is the one to give.
    void lesLignesDisentLaSolution()
    {
        const std::vector<Visite> visites = JouerLaSolution(1);
        EcranDeTest ecran;
        Soluce s(nullptr);
        QList<QLabel*> lignes = s.findChildren<QLabel*>();
        std::sort(lignes.begin(), lignes.end(),
                  [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
        QCOMPARE(std::size_t(lignes.size()), Solution.size());
        static const QRegularExpression citee("\"([^\"]+)\"");
        for (std::size_t i = 0; i < Solution.size(); ++i) {
            const QString texte = lignes[i]->text();
            const qsizetype deuxPoints = texte.indexOf(": ");
            QCOMPARE(texte.left(deuxPoints), QString::number(Solution[i].legende));
            QStringList actions;
            for (const QString& action : texte.mid(deuxPoints + 2).split("; "))
                actions << action.split(" puis ");
            QStringList donnees; // the answers given on the way, the outcome's aside
            for (const Vue& f : Fenetres(visites[i]))
                if (!f.EstUneImage() && !f.reponse1.empty() && f.titre != "GAGNE!")
                    donnees << QString::fromStdString(f.choisie);
            QVERIFY2(actions.size() == donnees.size(),
                     qPrintable(texte + " / " + donnees.join(", ")));
            for (qsizetype k = 0; k < actions.size(); ++k) {
                const QRegularExpressionMatch m = citee.match(actions[k]);
                if (m.hasMatch())
                    QVERIFY2(donnees[k].contains(m.captured(1), Qt::CaseInsensitive),
                             qPrintable(texte + " / " + donnees[k]));
            }
        }
    }

    // "&Informations" opens the window over the map, changing nothing in the
    // game; the double-click opens the walkthrough, again and again; a single
    // click does not.
    void informationsEtSolution()
    {
        EcranDeTest ecran;
        Niveau = 2;
        AfficherNiveau();
        Cle = Vrai;
        Propulseur = Vrai;
        Reponse = 1;
        const Etat avant = Etat::Lire();
        Carte& carte = ecran.fenetre<Carte>();
        carte.show();
        QVERIFY(AttendreLaFenetre(&carte));

        Pilote pilote;
        QPoint centree;
        pilote << [&](QWidget* modale) {
            auto* f = qobject_cast<Frm1*>(modale);
            QVERIFY(f);
            QCOMPARE(ParentTransitoire(f), static_cast<QWidget*>(&carte));
            MaximiserNeFaitRien(f);
            QCOMPARE(f->focusWidget(), Controle(f, "Commande1"));
            VerifierFocusVisible(Controle(f, "Commande1"));
            Cliquer(Controle<Dessin>(f, "Dessin1"));
            Cliquer(Controle<QLabel>(f, "Etiquette1"));
            QCOMPARE(QApplication::activeModalWidget(), modale);
            DoubleCliquer(Controle<Dessin>(f, "Dessin1"));
        };
        pilote << [&](QWidget* modale) {
            auto* s = qobject_cast<Soluce*>(modale);
            QVERIFY(s);
            // Placed over the information window, not over the map.
            QCOMPARE(ParentTransitoire(s), static_cast<QWidget*>(&carte.frm1()));
            MaximiserNeFaitRien(s); // its maximise button too: it has a fixed size
            QVERIFY(SurWayland() || Centree(*s));
            QCOMPARE(s->focusWidget(), Controle(s, "Commande1"));
            VerifierFocusVisible(Controle(s, "Commande1"));
            s->move(30, 40);
            centree = s->pos();
            QTest::keyClick(Controle<Bouton>(s, "Commande1"), Qt::Key_Return); // "Merci..."
        };
        pilote << [&](QWidget* modale) {
            // Back on the information window, its button shows the focus again.
            auto* f = qobject_cast<Frm1*>(modale);
            QVERIFY(f);
            RendreLaMain(*f);
            VerifierFocusVisible(Controle(f, "Commande1"));
            DoubleCliquer(Controle<Dessin>(f, "Dessin1"));
        };
        pilote << [&](QWidget* modale) {
            // Hidden, not unloaded: back where it was (where the compositor
            // put it, on Wayland).
            if (!SurWayland())
                QCOMPARE(modale->pos(), centree);
            Cliquer(Controle<Bouton>(qobject_cast<Soluce*>(modale), "Commande1"));
        };
        pilote <<
            [&](QWidget* modale) { QTest::keyClick(Controle(modale, "Commande1"), Qt::Key_Space); };
        if (SurWayland()) // the map is never active there: no shortcut reaches it
            Controle<QAction>(&carte, "Infos")->trigger();
        else
            QTest::keyClick(&carte, Qt::Key_I, Qt::ControlModifier);
        QTRY_VERIFY(pilote.fini());
        QVERIFY(carte.frm1().isHidden());
        QCOMPARE(Etat::Lire(), avant);
        for (const BoutonDeCarte& b : BoutonsDeCarte)
            QCOMPARE(carte.Commande(b.commande)->isEnabled(), b.niveau == 2);
        QCOMPARE(pilote.vues, QStringList({"Copyrights", "Solution...", "Copyrights", "Solution...",
                                           "Copyrights"}));
    }

    // Closed from its system menu the walkthrough is unloaded: its next showing
    // loads it and centres it again. The information window closed by the
    // window system ends like "OK".
    void fermeturesParLeSysteme()
    {
        EcranDeTest ecran;
        Carte& carte = ecran.fenetre<Carte>();
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            DoubleCliquer(Controle<Dessin>(qobject_cast<Frm1*>(modale), "Dessin1"));
        };
        pilote << [&](QWidget* modale) {
            modale->move(30, 40);
            FermerParLeSysteme(modale);
        };
        pilote << [&](QWidget* modale) {
            QVERIFY(qobject_cast<Frm1*>(modale));
            QVERIFY(!modale->findChild<Soluce*>());
            DoubleCliquer(Controle<Dessin>(qobject_cast<Frm1*>(modale), "Dessin1"));
        };
        pilote << [&](QWidget* modale) {
            QVERIFY(SurWayland() || Centree(*modale));
            FermerParLeSysteme(modale);
        };
        pilote << [&](QWidget* modale) { FermerParLeSysteme(modale); };
        carte.Informations();
        QVERIFY(pilote.fini());
        QVERIFY(carte.frm1().isHidden());
    }
};

QTEST_MAIN(TestFrm1)
#include "tst_frm1.moc"
