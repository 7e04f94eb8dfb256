// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The question window and PoserQuestion, in the real windows.

#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "windows/dessin/apparence.h"
#include "windows/dessin/dessin.h"
#include "etat.h"
#include "exploration.h"
#include "focus.h"
#include "windows/fenetres/frm2.h"
#include "joueur.h"
#include "mesure.h"
#include "pilote.h"
#include "question.h"
#include "windows/dessin/twips.h"
#include "principal.h"

#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTextLayout>

#include <dlfcn.h>

using namespace korvane;
using namespace korvane::test;

namespace {

// The glyphs FreeType has drawn: Qt's text engine asks it for each glyph it
// puts in its cache, which the program's own entry point counts first.
int glyphesDessines = 0;

} // namespace

extern "C" int FT_Render_Glyph(void* glyphe, int mode)
{
    ++glyphesDessines;
    static const auto freetype =
        reinterpret_cast<int (*)(void*, int)>(dlsym(RTLD_NEXT, "FT_Render_Glyph"));
    return freetype(glyphe, mode);
}

class TestFrm2 : public QObject {
    Q_OBJECT

    // The focus chain of the question window from Commande2, over the
    // controls that can take the focus.
    static QStringList Chaine(Frm2& f)
    {
        QStringList noms;
        QWidget* const depart = Controle<Bouton>(&f, "Commande2");
        QWidget* w = depart;
        do {
            if (w->isVisibleTo(&f) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                noms << w->objectName();
            w = w->nextInFocusChain();
        } while (w != depart);
        return noms;
    }

private slots:
    void init() { RemettreAZero(); }

    void disposition_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QRect>("geometrie");
        QTest::newRow("Image1") << "Image1" << Twips(4320, 120, 2775, 3375);
        QTest::newRow("Commande1") << "Commande1" << Twips(1905, 3600, 2600, 375);
        QTest::newRow("Commande2") << "Commande2" << Twips(4605, 3600, 2600, 375);
        QTest::newRow("Forme1") << "Forme1" << Twips(-45, 3720, 7395, 135);
        QTest::newRow("Texte") << "Texte" << Twips(240, 240, 3735, 2775);
    }

    void disposition()
    {
        QFETCH(QString, nom);
        QFETCH(QRect, geometrie);
        EcranDeTest ecran;
        Frm2 f(nullptr); // the window alone, loaded as at its first use
        f.Charger();
        QCOMPARE(f.size(), QSize(486, 271));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        auto* controle = f.findChild<QWidget*>(nom);
        QVERIFY(controle);
        QCOMPARE(controle->geometry(), geometrie);
    }

    void fenetre()
    {
        EcranDeTest ecran;
        Frm2 f(nullptr); // the window alone, loaded as at its first use
        f.Charger();
        const Qt::WindowFlags drapeaux = f.windowFlags();
        QVERIFY(drapeaux & Qt::WindowTitleHint);
        QVERIFY(!(drapeaux & Qt::WindowSystemMenuHint));
        QVERIFY(!(drapeaux & Qt::WindowMinMaxButtonsHint));
        QVERIFY(!(drapeaux & Qt::WindowCloseButtonHint));
        QCOMPARE(f.palette().color(QPalette::Window), CyanClair);
        QVERIFY(Controle<Dessin>(&f, "Image1")->isHidden());
        QCOMPARE(f.findChild<QWidget*>("Forme1")->palette().color(QPalette::Window), BleuBande);
        // The band lies behind the buttons.
        const QObjectList enfants = f.children();
        QVERIFY(enfants.indexOf(Controle(&f, "Forme1")) <
                enfants.indexOf(Controle(&f, "Commande1")));
        // The paragraph's serif is really there, at 13.5 points.
        const QFontInfo police(Controle<QLabel>(&f, "Texte")->font());
        QCOMPARE(police.pointSizeF(), 13.5);
        QVERIFY2(police.family() == "Liberation Serif" || police.family() == "MS Serif",
                 qPrintable(police.family()));
    }

    // Every paragraph of the game fits its label, wrapped, in the font really
    // used, and every answer fits its button.
    void toutTientDansSaPlace()
    {
        EcranDeTest ecran;
        Frm2 f(nullptr); // the window alone, loaded as at its first use
        f.Charger();
        auto* paragraphe = Controle<QLabel>(&f, "Texte");
        auto* droite = Controle<Bouton>(&f, "Commande2");
        const Exploration jeu = Explorer();
        RemettreAZero();
        QVERIFY(jeu.questions.size() > 50);
        for (const Question& q : jeu.questions) {
            const QString texte = Traduire("Scenes", q.texte);
            const Encombrement place = Mesurer(paragraphe->font(), paragraphe->width(), texte);
            QVERIFY2(place.hauteur <= paragraphe->height() && place.largeur <= paragraphe->width(),
                     qPrintable(Traduire("Scenes", q.titre) + ": " + texte));
            for (const std::string& r : {q.reponse1, q.reponse2}) {
                droite->setLegende(Traduire("Scenes", r));
                const QFontMetricsF bouton(droite->font());
                QVERIFY2(bouton.horizontalAdvance(droite->text()) <= droite->width() - 8,
                         r.c_str());
                QVERIFY2(droite->font().pointSizeF() >= 7, r.c_str());
            }
        }
    }

    // No paragraph is broken inside a word: laid out as its label lays it
    // out (its width, its font, on its screen), every line of every question
    // of the game ends at a space, never at the hyphen of a word such as
    // «peut-être»; and a screen reader reads the paragraph as it is written,
    // without the invisible joiners that hold those words together.
    void coupuresAuxEspaces()
    {
        EcranDeTest ecran;
        Frm2 f(nullptr); // the window alone, loaded as at its first use
        f.Charger();
        auto* paragraphe = Controle<QLabel>(&f, "Texte");
        QVERIFY(paragraphe->wordWrap());
        QCOMPARE(paragraphe->textFormat(), Qt::PlainText);
        const Exploration jeu = Explorer();
        RemettreAZero();
        QVERIFY(jeu.questions.size() > 50);
        const QChar joint(0x2060); // WORD JOINER
        int traits = 0;            // hyphens between two letters, in all
        for (const Question& q : jeu.questions) {
            const QString texte = Traduire("Scenes", q.texte);
            f.Remplir(Traduire("Scenes", q.titre), texte, Traduire("Scenes", q.reponse1),
                      Traduire("Scenes", q.reponse2));
            const QString lu = paragraphe->accessibleName();
            QVERIFY2(lu == texte, qPrintable(QString::fromStdString(q.titre) + ": «" + lu + "»"));
            const QString montre = paragraphe->text();
            QCOMPARE(QString(montre).remove(joint), texte);

            QTextLayout mise(montre, paragraphe->font(), paragraphe);
            QTextOption option(paragraphe->alignment());
            option.setWrapMode(QTextOption::WordWrap);
            mise.setTextOption(option);
            mise.beginLayout();
            QStringList lignes;
            for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
                ligne.setLineWidth(paragraphe->contentsRect().width());
                lignes << montre.mid(ligne.textStart(), ligne.textLength());
            }
            mise.endLayout();
            for (qsizetype i = 1; i < montre.size() - 1; ++i)
                if (montre[i] == u'-' && montre[i - 1].isLetter() &&
                    (montre[i + 1].isLetter() || montre[i + 1] == joint))
                    ++traits;
            for (qsizetype n = 0; n + 1 < lignes.size(); ++n) {
                const QString& ligne = lignes[n];
                const QString suite = lignes[n + 1];
                QVERIFY2(!ligne.isEmpty() && ligne.back().isSpace(),
                         qPrintable(QString("%1: a line ends inside a word: «%2» / «%3»")
                                        .arg(QString::fromStdString(q.titre), ligne,
                                             QString(suite).remove(joint))));
            }
        }
        // (The game has such words: the check above saw some.)
        QVERIFY(traits > 0);
    }

    void reponses_data()
    {
        QTest::addColumn<QStringList>("premiere"); // titre, reponse1, reponse2
        QTest::addColumn<QStringList>("seconde");
        QTest::newRow("deux puis une")
            << QStringList{"A", "Vous entrez", "Vous continuez de marcher"}
            << QStringList{"B", "", "Vous sortez"};
        QTest::newRow("une puis deux") << QStringList{"A", "", "Vous sortez"}
                                       << QStringList{"B", "Vous grimpez", "Vous restez en bas"};
        QTest::newRow("une puis une")
            << QStringList{"A", "", "On continue"} << QStringList{"B", "", "Tant pis"};
    }

    // Each question shows the buttons it names, at their own places; the focus
    // runs Commande2 then Commande1; Reponse is the button pressed.
    void reponses()
    {
        QFETCH(QStringList, premiere);
        QFETCH(QStringList, seconde);
        EcranDeTest ecran;
        Pilote pilote;
        QString legendeGauche;
        for (const QStringList& q : {premiere, seconde}) {
            pilote << [&, q](QWidget* modale) {
                auto& f = *qobject_cast<Frm2*>(modale);
                auto* gauche = Controle<Bouton>(&f, "Commande1");
                auto* droite = Controle<Bouton>(&f, "Commande2");
                QCOMPARE(f.windowTitle(), q[0]);
                QCOMPARE(Controle<QLabel>(&f, "Texte")->text(), "Le texte de " + q[0]);
                const bool deux = !q[1].isEmpty();
                QCOMPARE(gauche->isVisible(), deux);
                QCOMPARE(gauche->isEnabled(), deux);
                if (deux)
                    legendeGauche = q[1];
                // A one-answer question leaves the left button's caption.
                QCOMPARE(gauche->text(), legendeGauche);
                QCOMPARE(droite->text(), q[2]);
                QCOMPARE(droite->isVisible(), true);
                QCOMPARE(droite->pos(), QPoint(307, 240));
                QCOMPARE(f.focusWidget(), droite);
                QCOMPARE(Chaine(f), deux ? QStringList({"Commande2", "Commande1"})
                                         : QStringList({"Commande2"}));
                Cliquer(deux ? gauche : droite);
            };
        }
        for (const QStringList& q : {premiere, seconde}) {
            PoserQuestion(q[0].toStdString(), ("Le texte de " + q[0]).toStdString(),
                          q[1].toStdString(), q[2].toStdString());
            QCOMPARE(Reponse, std::int16_t(q[1].isEmpty() ? 2 : 1));
            QVERIFY(Trouvee<Frm2>().isHidden());
        }
        QVERIFY(pilote.fini());
    }

    // The window hands back the number of the button pressed; only
    // PoserQuestion writes Reponse.
    void laFenetreRendLaReponse()
    {
        EcranDeTest ecran;
        Pilote pilote;
        pilote << [&](QWidget* modale) { Cliquer(Controle(modale, "Commande1")); };
        pilote << [&](QWidget* modale) { Cliquer(Controle(modale, "Commande2")); };
        QCOMPARE(ecran.MontrerQuestion("A", "a", "Oui", "Non"), 1);
        QCOMPARE(ecran.MontrerQuestion("B", "b", "Oui", "Non"), 2);
        QVERIFY(pilote.fini());
        QCOMPARE(Reponse, std::int16_t(0));
    }

    // A question the game brings back while the player answers it (its
    // hiding waits for the compositor's word on its last frame, on Wayland
    // with Qt 6.4.2): the answer ends the question, as it would have.
    void uneReponsePendantSonRetour()
    {
        EcranDeTest ecran;
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            // The click comes while the window is on its way out.
            QTimer::singleShot(0, modale, [modale] { Cliquer(Controle(modale, "Commande1")); });
            QEvent ramener(EvenementRamener);
            QCoreApplication::sendEvent(modale, &ramener);
        };
        QCOMPARE(ecran.MontrerQuestion("A", "a", "Oui", "Non"), 1);
        QVERIFY(pilote.fini());
        QVERIFY(Trouvee<Frm2>().isHidden());
    }

    void toucheEntreeEtEspace_data()
    {
        QTest::addColumn<int>("touche");
        QTest::newRow("Entrée") << int(Qt::Key_Return);
        QTest::newRow("Entrée du pavé") << int(Qt::Key_Enter);
        QTest::newRow("Espace") << int(Qt::Key_Space);
    }

    // The focused answer is pressed down by the key and answers as the key is
    // let go (a screen reader looks at the window a key went down in as it
    // hears the press), and only if the key went down on it.
    void toucheEntreeEtEspace()
    {
        QFETCH(int, touche);
        EcranDeTest ecran;
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            auto& f = *qobject_cast<Frm2*>(modale);
            QTest::keyClick(Controle<Bouton>(&f, "Commande2"), Qt::Key_Tab); // to Commande1
            auto* gauche = Controle<Bouton>(&f, "Commande1");
            QCOMPARE(f.focusWidget(), gauche);
            QTest::keyRelease(gauche, Qt::Key(touche));
            QVERIFY(modale->isVisible());
            QTest::keyPress(gauche, Qt::Key(touche));
            QVERIFY(modale->isVisible());
            QVERIFY(gauche->isDown());
            QTest::keyRelease(gauche, Qt::Key(touche));
        };
        PoserQuestion("Porte 1", "Une porte.", "Vous entrez", "Vous continuez de marcher");
        QCOMPARE(Reponse, std::int16_t(1));
    }

    // Nothing but the two buttons closes a question: a scene would otherwise
    // read a stale answer.
    void niEchapNiFermeture()
    {
        EcranDeTest ecran;
        Reponse = 1;
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            QTest::keyClick(modale, Qt::Key_Escape);
            QVERIFY(modale->isVisible());
            FermerParLeSysteme(modale);
            QVERIFY(modale->isVisible());
            QCOMPARE(Reponse, std::int16_t(1));
            modale->close();
            QVERIFY(modale->isVisible());
            Cliquer(Controle<Bouton>(qobject_cast<Frm2*>(modale), "Commande2"));
        };
        PoserQuestion("Porte 4", "Scellée.", "", "Vous allez ailleurs");
        QCOMPARE(Reponse, std::int16_t(2));
    }

    void centreePuisLaOuOnLaLaisse()
    {
        if (SurWayland())
            QSKIP("Wayland: the compositor places the windows, a client cannot");
        EcranDeTest ecran;
        Pilote pilote;
        const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
        pilote << [&](QWidget* modale) {
            QVERIFY(Centree(*modale));
            modale->move(modale->pos() + QPoint(-150, 60));
            Cliquer(Controle<Bouton>(qobject_cast<Frm2*>(modale), "Commande2"));
        };
        QPoint deplacee;
        pilote << [&](QWidget* modale) {
            deplacee = modale->pos();
            Cliquer(Controle<Bouton>(qobject_cast<Frm2*>(modale), "Commande2"));
        };
        PoserQuestion("A", "a", "", "Suite");
        const QPoint apres = Trouvee<Frm2>().pos();
        PoserQuestion("B", "b", "", "Suite");
        QCOMPARE(deplacee, apres);
        QVERIFY((Trouvee<Frm2>().geometry().center() - centre).manhattanLength() > 100);
    }

    // A burst of clicks does not answer a question or close a picture unseen:
    // a press that begins within the desktop's double-click interval of the
    // click that brought the window up is ignored, whether Qt pairs it with
    // another into a double-click or not; one at the interval acts.
    void uneRafaleNeRepondPasAlAveugle_data()
    {
        QTest::addColumn<bool>("image");
        QTest::addColumn<int>("apres"); // ms after the click that brought the window up
        QTest::addColumn<bool>("agit");
        const int intervalle = QApplication::doubleClickInterval();
        for (bool image : {false, true}) {
            const char* nom = image ? "image" : "question";
            QTest::addRow("%s, troisième clic d'un triple-clic", nom) << image << 150 << false;
            QTest::addRow("%s, juste avant l'intervalle", nom) << image << intervalle - 1 << false;
            QTest::addRow("%s, à l'intervalle", nom) << image << intervalle << true;
        }
    }

    void uneRafaleNeRepondPasAlAveugle()
    {
        QFETCH(bool, image);
        QFETCH(int, apres);
        QFETCH(bool, agit);
        EcranDeTest ecran;
        int instant = 0;
        auto cible = [&](QWidget* modale) -> QPoint {
            auto* b = modale->findChild<Bouton*>("Commande2");
            return b ? b->mapTo(modale, b->rect().center()) : modale->rect().center();
        };
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            instant = QTest::lastMouseTimestamp + 1000;
            ClicA(modale->windowHandle(), cible(modale), instant);
        };
        pilote << [&](QWidget* modale) {
            QCOMPARE(modale->windowTitle(), QString(image ? "" : "B"));
            ClicA(modale->windowHandle(), cible(modale), instant + apres);
            QCOMPARE(modale->isVisible(), !agit);
            if (!agit) // a deliberate click, later
                ClicA(modale->windowHandle(), cible(modale), instant + 10 * apres);
            QVERIFY(modale->isHidden());
        };
        PoserQuestion("A", "a", "", "Suite");
        if (image)
            ecran.MontrerImage(Image::Objets);
        else
            PoserQuestion("B", "b", "", "Suite");
        QVERIFY(pilote.fini());
        QCOMPARE(pilote.vues.size(), 2);
    }

    // The painting is the scenes' business: questions leave it as it is.
    void leTableauResteEntreLesQuestions()
    {
        EcranDeTest ecran;
        Pilote pilote;
        QList<bool> vu;
        for (int i = 0; i < 3; ++i)
            pilote << [&](QWidget* modale) {
                auto& f = *qobject_cast<Frm2*>(modale);
                const bool tableau = Controle(&f, "Image1")->isVisible();
                vu << tableau;
                // Question after question, the right-hand answer shows the focus.
                VerifierFocusVisible(Controle(&f, "Commande2"));
                if (tableau) {
                    QCOMPARE(Chaine(f).join(","), QString(Controle(&f, "Commande1")->isVisible()
                                                              ? "Commande2,Commande1,Image1"
                                                              : "Commande2,Image1"));
                    // Tab reaches the painting, which shows the focus too.
                    while (f.focusWidget() != Controle(&f, "Image1") && !QTest::currentTestFailed())
                        QTest::keyClick(f.focusWidget(), Qt::Key_Tab);
                    VerifierFocusVisible(Controle(&f, "Image1"));
                }
                Cliquer(Controle(&f, "Commande2"));
            };
        ecran.MontrerTableau(true);
        PoserQuestion("Superbe!", "Un tableau.", "Picasso", "Picassiette");
        PoserQuestion("Erreur!", "Trop cher.", "", "On continue");
        ecran.MontrerTableau(false);
        PoserQuestion("Suite", "Plus de tableau.", "", "On continue");
        QCOMPARE(vu, QList<bool>({true, true, false}));
    }

    void questionDeFin_data()
    {
        QTest::addColumn<bool>("quitter");
        QTest::newRow("Quitter") << true;
        QTest::newRow("Recommencer") << false;
    }

    void questionDeFin()
    {
        QFETCH(bool, quitter);
        EcranDeTest ecran;
        Niveau = 2;
        AfficherNiveau();
        Cle = Vrai;
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            auto& f = *qobject_cast<Frm2*>(modale);
            QCOMPARE(f.windowTitle(), QString("PERDU!"));
            auto* gauche = Controle<Bouton>(&f, "Commande1");
            auto* droite = Controle<Bouton>(&f, "Commande2");
            QCOMPARE(gauche->text(), QString("Quitter"));
            QCOMPARE(droite->text(), QString("Recommencer"));
            Cliquer(quitter ? gauche : droite);
        };
        QuestionDeFin("PERDU!", "Vous tombez.");
        QCOMPARE(ecran.fins, quitter ? 1 : 0);
        QCOMPARE(Cle, quitter ? Vrai : Faux);
        QCOMPARE(Niveau, std::int16_t(quitter ? 2 : 1));
        QCOMPARE(Trouvee<Carte>().Commande(1)->isEnabled(), !quitter);
        QCOMPARE(Trouvee<Carte>().Commande(6)->isEnabled(), quitter);
    }

    void lettresDessineesEnAvance_data()
    {
        QTest::addColumn<QFont>("police");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 1.25, 2.0}) {
            const QByteArray r = QByteArray::number(ratio);
            QTest::newRow("question x" + r) << PoliceDesQuestions() << ratio;
            QTest::newRow("boutons x" + r) << QApplication::font("QPushButton") << ratio;
        }
    }

    // Once every letter is drawn ahead in a font, a text in it, wherever it
    // falls within a pixel, is drawn from Qt's cache of glyphs: none is drawn
    // anew (Qt keeps a glyph at one of five places within a pixel).
    void lettresDessineesEnAvance()
    {
        QFETCH(QFont, police);
        QFETCH(qreal, ratio);
        DessinerLettres(LangueDuJeu(), police, ratio);
        const QString lettres = LettresDuJeu(LangueDuJeu());
        const QFontMetricsF mesure(police);
        const QSizeF taille(mesure.horizontalAdvance(lettres) + 2, mesure.height());
        QImage image((taille * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        QPainter peintre(&image);
        peintre.setFont(police);
        glyphesDessines = 0;
        for (int soixanteQuatriemes = 0; soixanteQuatriemes < 64; ++soixanteQuatriemes)
            peintre.drawText(QPointF(soixanteQuatriemes / 64.0 / ratio, mesure.ascent()), lettres);
        QCOMPARE(glyphesDessines, 0);
    }

    // The second click of a double-click lands on the question that the first
    // one opened: it must not answer it.
    void doubleClicNeRepondQuUneFois()
    {
        EcranDeTest ecran;
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            auto* b = Controle<Bouton>(qobject_cast<Frm2*>(modale), "Commande2");
            QTest::mouseClick(modale->windowHandle(), Qt::LeftButton, {}, b->geometry().center());
        };
        pilote << [&](QWidget* modale) {
            auto* b = Controle<Bouton>(qobject_cast<Frm2*>(modale), "Commande2");
            QCOMPARE(modale->windowTitle(), QString("B"));
            // The second half of the double-click: a double-click event and
            // its release, with no single press before it.
            SecondeMoitieDuDoubleClic(b);
            QVERIFY(modale->isVisible());
            // A held Enter key repeats: only its first press counts, and it
            // was not pressed on this question.
            QKeyEvent repetition(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
            QApplication::sendEvent(b, &repetition);
            QVERIFY(modale->isVisible());
            Cliquer(b);
        };
        PoserQuestion("A", "a", "", "Suite");
        PoserQuestion("B", "b", "", "Suite");
        QVERIFY(pilote.fini());
    }
};

KORVANE_TEST_MAIN(TestFrm2)
#include "tst_frm2.moc"
