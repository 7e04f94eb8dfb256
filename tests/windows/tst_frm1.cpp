// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The information window and the walkthrough hidden behind its cartoon.

#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "windows/dessin/dessin.h"
#include "etat.h"
#include "focus.h"
#include "windows/fenetres/frm1.h"
#include "joueur.h"
#include "mesure.h"
#include "noms.h"
#include "pilote.h"
#include "windows/fenetres/soluce.h"
#include "solution.h"
#include "windows/dessin/apparence.h"
#include "windows/dessin/twips.h"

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

    // The information window as the map's menu opens it: its «Informations»
    // action, triggered; the pilot's steps play it and the windows after it.
    static void Informations(Carte& carte, Pilote& pilote)
    {
        Controle<QAction>(&carte, "Infos")->trigger();
        QTRY_VERIFY(pilote.fini());
    }

private slots:
    void init() { RemettreAZero(); }

    void disposition()
    {
        EcranDeTest ecran;
        Frm1 f(nullptr); // the window alone, loaded as at its first use
        f.Charger();
        QCOMPARE(f.windowTitle(), QString("Copyrights"));
        QCOMPARE(f.size(), QSize(281, 414));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.palette().color(QPalette::Window), CyanClair);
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

    // The walkthrough's window, and each of its lines readable where it is:
    // its text inside the window, above its band and button, apart from the
    // others', each line fitting its label.
    void lignes()
    {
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
        const QList<QLabel*> lignes = s.findChildren<QLabel*>();
        QVERIFY(!lignes.isEmpty());
        for (QLabel* etiquette : lignes) {
            const QString nom = etiquette->objectName();
            QVERIFY2(QRegularExpression("^Etiquette\\d+$").match(nom).hasMatch(), qPrintable(nom));
            QCOMPARE(etiquette->focusPolicy(), Qt::NoFocus);
            // Each line fits its label, wrapped only where the label has room,
            // and its text overlaps no other line's (the labels may touch).
            const Encombrement place =
                Mesurer(etiquette->font(), etiquette->width(), etiquette->text());
            const QRect texte(etiquette->pos(), QSize(place.largeur, place.hauteur));
            QVERIFY2(s.rect().contains(texte), qPrintable(nom)); // (the label may run past it)
            QVERIFY2(etiquette->geometry().bottom() < merci->y(), qPrintable(nom));
            for (QLabel* autre : lignes) {
                const Encombrement sien = Mesurer(autre->font(), autre->width(), autre->text());
                QVERIFY2(autre == etiquette ||
                             !texte.intersects(
                                 QRect(autre->pos(), QSize(sien.largeur, sien.hauteur))),
                         qPrintable(nom + " over " + autre->objectName()));
            }
            QVERIFY2(place.hauteur <= etiquette->height(),
                     qPrintable(nom + ": " + QString::number(place.hauteur)));
            QVERIFY(place.largeur <= etiquette->width());
        }
    }

    // The lines tell the path that wins, in the order to play it: played by
    // the scripted player as a player follows them, from the top, each names
    // the button of its step and as many answers as that step's questions
    // want, an answer quoted is the one to give, and the last one wins.
    void lesLignesDisentLaSolution()
    {
        const std::vector<Visite> visites = JouerLaSolution(1);
        QVERIFY(!visites.empty() && visites.back().APose("GAGNE!"));
        QVERIFY(visites.back().finDuProgramme);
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
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        Niveau = 2;
        AfficherNiveau();
        Cle = Vrai;
        Propulseur = Vrai;
        Reponse = 1;
        const Etat avant = Etat::Lire();

        Pilote pilote;
        Frm1* informations = nullptr;
        QPoint centree;
        pilote << [&](QWidget* modale) {
            auto* f = qobject_cast<Frm1*>(modale);
            QVERIFY(f);
            informations = f;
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
            QCOMPARE(ParentTransitoire(s), static_cast<QWidget*>(informations));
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
        QVERIFY(informations && informations->isHidden());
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
        NouvellePartie(); // the map loaded, not shown: its menu's action opens the window
        Carte& carte = Trouvee<Carte>();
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
        Informations(carte, pilote);
        QVERIFY(Trouvee<Frm1>().isHidden());
    }
};

QTEST_MAIN(TestFrm1)
#include "tst_frm1.moc"
