// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// What a screen reader finds in each window, through the accessibility
// interfaces it queries: every control named, the pictures described, the
// question read out by its window.

#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "windows/fenetres/choix.h"
#include "windows/dessin/dessin.h"
#include "etat.h"
#include "windows/fenetres/image.h"
#include "windows/fenetres/fou.h"
#include "windows/fenetres/frm1.h"
#include "windows/fenetres/frm2.h"
#include "windows/fenetres/helico.h"
#include "windows/fenetres/intro.h"
#include "joueur.h"
#include "windows/fenetres/objets.h"
#include "pilote.h"
#include "ponctuation.h"
#include "question.h"
#include "seule.h"
#include "windows/fenetres/soluce.h"
#include "principal.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <memory>

using namespace korvane;
using namespace korvane::test;

namespace {

QAccessibleInterface* Interface(QObject* objet)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(objet);
    if (!i)
        qFatal("no accessible interface for %s", qPrintable(objet->objectName()));
    return i;
}

// The interfaces a screen reader can reach under a window, depth first,
// leaving out what is not on view.
QList<QAccessibleInterface*> Arbre(QAccessibleInterface* racine)
{
    QList<QAccessibleInterface*> tous;
    for (int n = 0; n < racine->childCount(); ++n) {
        QAccessibleInterface* enfant = racine->child(n);
        if (!enfant || enfant->state().invisible)
            continue;
        tous << enfant << Arbre(enfant);
    }
    return tous;
}

QString Decrire(QAccessibleInterface* i)
{
    return QString("%1 (role 0x%2)")
        .arg(i->object() ? i->object()->objectName() : QString("?"))
        .arg(int(i->role()), 0, 16);
}

// Every control a player acts on or reads is named, and every picture also
// says what it shows. Unnamed plain panes (the blue bands, the frames) are
// left alone: a screen reader skips them.
void ToutEstNomme(QWidget* fenetre)
{
    QAccessibleInterface* racine = Interface(fenetre);
    QVERIFY2(!racine->text(QAccessible::Name).isEmpty(), qPrintable(Decrire(racine)));
    for (QAccessibleInterface* i : QList{racine} + Arbre(racine)) {
        // What a screen reader reads out is punctuated as the game writes.
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description})
            QVERIFY2(PonctuationDuJeu(i->text(t)), qPrintable(Decrire(i) + ": " + i->text(t)));
        switch (i->role()) {
        case QAccessible::Button:
        case QAccessible::StaticText:
        case QAccessible::MenuItem:
            QVERIFY2(!i->text(QAccessible::Name).isEmpty(), qPrintable(Decrire(i)));
            break;
        case QAccessible::Graphic:
            QVERIFY2(!i->text(QAccessible::Name).isEmpty(), qPrintable(Decrire(i)));
            QVERIFY2(i->text(QAccessible::Description).size() > 40, qPrintable(Decrire(i)));
            break;
        default: break;
        }
    }
}

// What a screen reader reads as a window opens, before its focused control:
// the window's description (Orca 43; Orca 48 not always), then the text of
// its labels.
QStringList Lu(QWidget* fenetre)
{
    QAccessibleInterface* racine = Interface(fenetre);
    QStringList lu;
    if (!racine->text(QAccessible::Description).isEmpty())
        lu << racine->text(QAccessible::Description);
    for (QAccessibleInterface* i : Arbre(racine))
        if (i->role() == QAccessible::StaticText)
            lu << i->text(QAccessible::Name);
    return lu;
}

// How many times a text is read as the window opens.
qsizetype FoisLu(QWidget* fenetre, const QString& texte)
{
    return Lu(fenetre).join('\n').count(texte);
}

// The names of the buttons a screen reader finds under a window.
QStringList Boutons(QWidget* fenetre)
{
    QStringList noms;
    for (QAccessibleInterface* i : Arbre(Interface(fenetre)))
        if (i->role() == QAccessible::Button)
            noms << i->text(QAccessible::Name);
    return noms;
}

} // namespace

class TestAccessibilite : public QObject {
    Q_OBJECT

private slots:
    void init() { RemettreAZero(); }

    void boutonsDeLaCarte_data()
    {
        QTest::addColumn<int>("controle");
        QTest::addColumn<QString>("legende");
        QTest::addColumn<int>("niveau");
        for (const BoutonDeCarte& b : BoutonsDeCarte)
            QTest::addRow("%d", b.legende) << b.commande << QString::number(b.legende) << b.niveau;
    }

    // Each button reads as its caption, says which floor it is on, and is
    // greyed for a screen reader too when its level is not the player's.
    void boutonsDeLaCarte()
    {
        QFETCH(int, controle);
        QFETCH(QString, legende);
        QFETCH(int, niveau);
        EcranDeTest ecran;
        NouvellePartie();
        QAccessibleInterface* i = Interface(Trouvee<Carte>().Commande(controle));
        QCOMPARE(i->role(), QAccessible::Button);
        QCOMPARE(i->text(QAccessible::Name), legende);
        QCOMPARE(i->text(QAccessible::Description),
                 QString("Lieu %1, %2").arg(legende, niveau == 1 ? "rez-de-chaussée" : "étage"));
        QCOMPARE(bool(i->state().disabled), niveau != 1);
        QVERIFY(i->state().focusable);
        QCOMPARE(i->parent()->object(), Controle<Dessin>(&Trouvee<Carte>(), "fond"));
    }

    // A screen reader's "activate" presses a button through its action,
    // which Qt does not hold back under a modal window as it holds back the
    // mouse and the keys. On the map it plays the place; pressed so while a
    // scene's question waits, another place's button starts nothing: its
    // scene inside the first would wait for an answer in the same question
    // window, and the game would hang.
    void boutonDeLaCartePresseParSonAction()
    {
        // The real windows, but a question asked while another waits is
        // refused, as if answered on the right, and counted: the test fails
        // then, where the game would hang.
        class SansQuestionDansUneQuestion : public EcranDeTest {
        public:
            int MontrerQuestion(std::string_view titre, std::string_view texte,
                                std::string_view reponse1, std::string_view reponse2) override
            {
                if (enCours_) {
                    imbriquees << QString::fromUtf8(titre.data(), qsizetype(titre.size()));
                    return 2;
                }
                enCours_ = true;
                const int reponse = EcranDeTest::MontrerQuestion(titre, texte, reponse1, reponse2);
                enCours_ = false;
                return reponse;
            }
            QStringList imbriquees; // the questions asked inside another
        private:
            bool enCours_ = false;
        } ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        const auto presser = [](Bouton* bouton) {
            QAccessibleActionInterface* actions = Interface(bouton)->actionInterface();
            QVERIFY(actions);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            actions->doAction(QAccessibleActionInterface::pressAction());
        };
        Bouton* porte2 = carte.Commande(2);
        int pressions = 0; // the presses that reached the button
        connect(porte2, &QAbstractButton::clicked, this, [&] { ++pressions; });
        Pilote pilote;
        pilote << [&](QWidget* modale) { // "Porte 1"
            presser(porte2);
            // (Qt shows the button pressed for a moment, then clicks it.)
            QTRY_COMPARE(pressions, 1);
            ViderLaFile();
            QVERIFY2(ecran.imbriquees.isEmpty(), qPrintable("a scene started inside the first: " +
                                                            ecran.imbriquees.join(", ")));
            QCOMPARE(QApplication::activeModalWidget(), modale);
            QCOMPARE(modale->windowTitle(), QString("Porte 1"));
            Cliquer(Controle<Bouton>(modale, "Commande2")); // "Vous continuez de marcher"
        };
        Cliquer(carte.Commande(1));
        QVERIFY(pilote.fini());
        QCOMPARE(pilote.vues, QStringList{"Porte 1"});

        // The map free again, the same press plays the place.
        pilote << [&](QWidget* modale) {
            QCOMPARE(modale->windowTitle(), QString("Porte 2"));
            Cliquer(Controle<Bouton>(modale, "Commande2"));
        };
        presser(porte2);
        QTRY_VERIFY(pilote.fini());
        QTRY_COMPARE(pressions, 2);
        QCOMPARE(pilote.vues, QStringList({"Porte 1", "Porte 2"}));
        QVERIFY(!QApplication::activeModalWidget() ||
                !QApplication::activeModalWidget()->isVisible());
    }

    // The map: the picture, the twelve buttons on it, the menus with their
    // access keys and shortcuts.
    void carte()
    {
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        ToutEstNomme(&carte);
        QCOMPARE(Interface(&carte)->text(QAccessible::Name), carte.windowTitle());
        QAccessibleInterface* plan = Interface(Controle<Dessin>(&carte, "fond"));
        QCOMPARE(plan->role(), QAccessible::Graphic);
        QCOMPARE(plan->text(QAccessible::Name), QString("Plan du bâtiment"));
        QStringList boutons = Boutons(&carte);
        QCOMPARE(boutons.size(), 12);
        std::sort(boutons.begin(), boutons.end(),
                  [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        for (int n = 0; n < 12; ++n)
            QCOMPARE(boutons[n], QString::number(n + 1));

        QStringList menus;
        for (QAccessibleInterface* i : Arbre(Interface(carte.menuBar())))
            if (i->role() == QAccessible::MenuItem)
                menus << i->text(QAccessible::Name) + " " + i->text(QAccessible::Accelerator);
        QCOMPARE(menus, QStringList({"Jeu Alt+J", "? Alt+?"}));
        QStringList entrees;
        for (QMenu* menu :
             {Controle<QMenu>(&carte, "MnuJeu"), Controle<QMenu>(&carte, "MnuAide")}) {
            QAccessibleInterface* i = Interface(menu);
            for (int n = 0; n < i->childCount(); ++n)
                if (i->child(n)->role() == QAccessible::MenuItem)
                    entrees << i->child(n)->text(QAccessible::Name) + " " +
                                   i->child(n)->text(QAccessible::Accelerator);
        }
        QCOMPARE(entrees,
                 QStringList({"Recommencer Ctrl+R", "Quitter Ctrl+Q", "Informations Ctrl+I"}));
    }

    void fenetres_data()
    {
        QTest::addColumn<Ouvrir>("ouvrir");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("boutons");
        QTest::addColumn<int>("dessins");
        QTest::newRow("intro") << &Seule<Intro> << "KORVANE"
                               << "«C'est parti!»" << QStringList{"C'est parti!"} << 2;
        QTest::newRow("Frm1") << &Seule<Frm1> << "Copyrights" << QString::fromUtf8(TexteInformations)
                              << QStringList{"OK"} << 1;
        QTest::newRow("soluce") << &Seule<Soluce> << "Solution..."
                                << "12: Grimper; sauter; avancer" << QStringList{"Merci..."} << 0;
        QTest::newRow("Objets") << &Seule<Objets> << "Vous avez trouvé un objet"
                                << "sac" << QStringList{} << 1;
        QTest::newRow("Choix") << &Seule<Choix> << "Vous changez de niveau"
                               << "choix" << QStringList{} << 1;
        QTest::newRow("fou") << &Seule<Fou> << "Le fou"
                             << "entonnoir" << QStringList{} << 1;
        QTest::newRow("Helico") << &Seule<Helico> << "L'évasion"
                                << "grappin" << QStringList{} << 1;
    }

    // Each window reads as a dialog with its name; its description or its
    // labels carry, once, what a sighted player takes in at a glance (the
    // text, or what the picture shows); its pictures are pictures, each
    // described.
    void fenetres()
    {
        QFETCH(Ouvrir, ouvrir);
        QFETCH(QString, nom);
        QFETCH(QString, description);
        QFETCH(QStringList, boutons);
        QFETCH(int, dessins);
        EcranDeTest ecran;
        const std::unique_ptr<QWidget> garde(ouvrir());
        QWidget* fenetre = garde.get();
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));
        QAccessibleInterface* i = Interface(fenetre);
        QCOMPARE(i->role(), QAccessible::Dialog);
        QCOMPARE(i->text(QAccessible::Name), nom);
        // Read once: a window's description does not repeat its labels.
        QVERIFY2(FoisLu(fenetre, description) == 1, qPrintable(Lu(fenetre).join(" | ")));
        // And it has none: its text is a label's, as Orca 43 and 48 both read
        // it (48 reads a dialog's description twice, or not at all in the
        // first window it meets).
        QCOMPARE(i->text(QAccessible::Description), QString());
        ToutEstNomme(fenetre);
        QCOMPARE(Boutons(fenetre), boutons);
        int graphiques = 0;
        for (QAccessibleInterface* e : Arbre(i))
            graphiques += e->role() == QAccessible::Graphic;
        QCOMPARE(graphiques, dessins);
        // The focus, where a screen reader starts, is on the window's button,
        // or on the picture window itself, which a key dismisses.
        // (The window itself has it only while active, which no window is
        // on the headless Weston.)
        QAccessibleInterface* focus = i->focusChild();
        if (boutons.isEmpty() && SurWayland()) {
            fenetre->hide();
            return;
        }
        QVERIFY(focus);
        if (boutons.isEmpty())
            QCOMPARE(focus->object(), fenetre);
        else
            QCOMPARE(focus->text(QAccessible::Name), boutons.front());
        fenetre->hide();
    }

    // The question window is read out as it opens: its name is the question's
    // title, the paragraph is read once, from its label, the focus on the right-hand
    // answer; shown again for the next question it reads the new one. The
    // painting, when on view, can be reached and is described with its
    // signature.
    void question()
    {
        EcranDeTest ecran;
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            QAccessibleInterface* i = Interface(modale);
            QCOMPARE(i->role(), QAccessible::Dialog);
            QCOMPARE(i->text(QAccessible::Name), QString("Superbe!"));
            QCOMPARE(FoisLu(modale, "De qui est ce tableau?"), 1);
            QCOMPARE(i->focusChild()->text(QAccessible::Name), QString("Picassiette"));
            QCOMPARE(Boutons(modale), QStringList({"Picasso", "Picassiette"}));
            bool paragraphe = false, tableau = false;
            for (QAccessibleInterface* e : Arbre(i)) {
                paragraphe |= e->role() == QAccessible::StaticText &&
                              e->text(QAccessible::Name) == "De qui est ce tableau?";
                if (e->role() == QAccessible::Graphic) {
                    tableau = true;
                    QCOMPARE(e->text(QAccessible::Name), QString("Tableau"));
                    QVERIFY(e->text(QAccessible::Description).contains("«Picassiette»"));
                    QVERIFY(e->state().focusable);
                }
            }
            QVERIFY(paragraphe);
            QVERIFY(tableau);
            ToutEstNomme(modale);
            Cliquer(Controle<Bouton>(qobject_cast<Frm2*>(modale), "Commande2"));
        };
        pilote << [&](QWidget* modale) {
            QAccessibleInterface* i = Interface(modale);
            QCOMPARE(i->text(QAccessible::Name), QString("Bricolage..."));
            QCOMPARE(Lu(modale), QStringList({"Une cafetière devenue propulseur."}));
            // One answer: the hidden left button is not there to be found.
            QCOMPARE(Boutons(modale), QStringList({"On continue"}));
            for (QAccessibleInterface* e : Arbre(i))
                QVERIFY(e->role() != QAccessible::Graphic);
            Cliquer(Controle<Bouton>(qobject_cast<Frm2*>(modale), "Commande2"));
        };
        ecran.MontrerTableau(true);
        PoserQuestion("Superbe!", "De qui est ce tableau?", "Picasso", "Picassiette");
        ecran.MontrerTableau(false);
        PoserQuestion("Bricolage...", "Une cafetière devenue propulseur.", "", "On continue");
        QVERIFY(pilote.fini());
        QCOMPARE(pilote.vues, QStringList({"Superbe!", "Bricolage..."}));
    }
};

KORVANE_TEST_MAIN(TestAccessibilite)
#include "tst_accessibilite.moc"
