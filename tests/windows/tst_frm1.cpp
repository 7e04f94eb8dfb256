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
#include "principal.h"

#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScopeGuard>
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

    // The lines tell the path that wins, in the order to play it, in each
    // language: played by the scripted player as a player follows them, from
    // the top, each names the button of its step and as many answers as that
    // step's questions want, each answer by the words its button shows, and
    // the last one wins.
    // An action is the caption's own verb, or its infinitive in French ("Vous
    // entrez": "entrer"), and may name what the caption calls "it" in the
    // words of the question ("You try to reach it": "reach the hole"); an
    // answer quoted is the caption's words. The French lines are the original
    // game's, letter for letter: three of their verbs are not the caption's.
    void lesLignesDisentLaSolution_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<int>("etape");
        QTest::addColumn<QStringList>("ecarts"); // the actions no caption says
        for (int i = 0; i < int(Solution.size()); ++i) {
            const int legende = Solution[i].legende;
            const QStringList ecarts = legende == 10   ? QStringList{"Grimper"} // "gravissez"
                                       : legende == 9  ? QStringList{"Sonner"}  // "essayez"
                                       : legende == 12 ? QStringList{"sauter"}  // "sortez"
                                                       : QStringList{};
            QTest::addRow("fr %d", legende) << "fr" << i << ecarts;
            QTest::addRow("en %d", legende) << "en" << i << QStringList{};
        }
    }

    void lesLignesDisentLaSolution()
    {
        QFETCH(QString, langue);
        QFETCH(int, etape);
        QFETCH(QStringList, ecarts);
        const std::vector<Visite> visites = JouerLaSolution(1);
        QVERIFY(!visites.empty() && visites.back().APose("GAGNE!"));
        QVERIFY(visites.back().finDuProgramme);
        EcranDeTest ecran;
        InstallerLangue(*LangueNommee(langue));
        const auto remettre = qScopeGuard([] { InstallerLangue(LangueDesTests()); });
        Soluce s(nullptr);
        QList<QLabel*> lignes = s.findChildren<QLabel*>();
        std::sort(lignes.begin(), lignes.end(),
                  [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
        QCOMPARE(std::size_t(lignes.size()), Solution.size());
        const QString texte = lignes[etape]->text();
        const qsizetype deuxPoints = texte.indexOf(": ");
        QCOMPARE(texte.left(deuxPoints), QString::number(Solution[etape].legende));
        QStringList actions;
        for (const QString& action : texte.mid(deuxPoints + 2).split("; "))
            actions << action.split(langue == "fr" ? " puis " : " then ");

        // The questions answered on the way, the outcome's aside, as the
        // player reads them, with the answer given.
        struct Donnee {
            QString reponse, question;
        };
        std::vector<Donnee> donnees;
        const Visite& visite = visites[etape];
        std::size_t k = 0;
        for (const Question& q : visite.questions)
            if (!q.reponse1.empty() && q.titre != "GAGNE!" && k < visite.reponses.size()) {
                const std::string& r = visite.reponses[k++] == 1 ? q.reponse1 : q.reponse2;
                donnees.push_back({Traduire("Scenes", r), Traduire("Scenes", q.titre) + " " +
                                                              Traduire("Scenes", q.texte)});
            }
        QVERIFY2(std::size_t(actions.size()) == donnees.size(), qPrintable(texte));

        static const QRegularExpression lettres("\\p{L}+");
        const auto mots = [](const QString& t) {
            QStringList m;
            for (auto i = lettres.globalMatch(t.toLower()); i.hasNext();)
                m << i.next().captured();
            return m;
        };
        // A word of the line said by a word of the caption: the same, or in
        // French an infinitive and its form after "vous" (entrer, entrez;
        // prendre, prenez).
        const auto dit = [&](const QString& mot, const QString& sien) {
            if (mot == sien)
                return true;
            if (langue != "fr" || mot.size() < 5 ||
                !(mot.endsWith("er") || mot.endsWith("re") || mot.endsWith("ir")))
                return false;
            qsizetype commun = 0;
            while (commun < mot.size() && commun < sien.size() && mot[commun] == sien[commun])
                ++commun;
            return commun >= std::max<qsizetype>(4, mot.size() - 3);
        };
        const auto parmi = [&](const QString& mot, const QStringList& liste) {
            return std::any_of(liste.begin(), liste.end(),
                               [&](const QString& m) { return dit(mot, m); });
        };
        static const QStringList articles = {"the", "a", "an", "le", "la", "les", "l", "un", "une"};
        static const QStringList pronoms = {"it", "them", "l", "la", "le", "les"};
        static const QRegularExpression citee("[\"“]([^\"”]+)[\"”]");

        QStringList nonDites, pourquoi;
        for (qsizetype a = 0; a < actions.size(); ++a) {
            const QStringList legende = mots(donnees[a].reponse);
            const QRegularExpressionMatch m = citee.match(actions[a]);
            bool dite;
            if (m.hasMatch()) {
                // A named answer: its words, in a row, as the button has them.
                const QString cite = mots(m.captured(1)).join(' ');
                dite = (" " + legende.join(' ') + " ").contains(" " + cite + " ");
            } else {
                const QStringList action = mots(actions[a]);
                qsizetype verbe = 0;
                while (verbe < action.size() && parmi(action[verbe], legende))
                    ++verbe;
                QStringList objet = action.mid(verbe);
                objet.removeIf([](const QString& w) { return articles.contains(w); });
                const QStringList question = mots(donnees[a].question);
                dite = verbe > 0 &&
                       (objet.isEmpty() ||
                        (std::any_of(legende.begin(), legende.end(),
                                     [](const QString& w) { return pronoms.contains(w); }) &&
                         std::all_of(objet.begin(), objet.end(),
                                     [&](const QString& w) { return question.contains(w); })));
            }
            if (!dite) {
                nonDites << actions[a];
                pourquoi << actions[a] + " / " + donnees[a].reponse;
            }
        }
        QVERIFY2(nonDites == ecarts, qPrintable(texte + ": " + pourquoi.join(", ")));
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

KORVANE_TEST_MAIN(TestFrm1)
#include "tst_frm1.moc"
