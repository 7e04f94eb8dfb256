// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The windows under the palettes players' desktops give: light, dark (GNOME's
// dark style, Plasma's Breeze Dark) and high-contrast, white on black and
// black on white. Every text the player reads stands out from what is behind
// it by a contrast of 4.5 to 1 at least, as it is drawn; the focus frame of
// every button stands out from the face inside it and, on a plain window,
// from the window around it, by 3 to 1 (a frame as light as the window around
// it would only make the button look smaller); the greyed map buttons still
// look greyed.
//
// The palettes are set here (QApplication::setPalette). The row "bureau" takes
// the desktop's own instead: Qt's light palette in a plain run, and the dark
// palettes that GNOME's and Plasma's themes give Qt where ctest runs it under
// them, with KORVANE_TEST_SOMBRE set (that row alone then).

#include "etat.h"
#include "focus.h"
#include "joueur.h"
#include "pilote.h"
#include "question.h"
#include "seule.h"
#include "windows/dessin/dessin.h"
#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "windows/fenetres/frm1.h"
#include "windows/fenetres/frm2.h"
#include "windows/fenetres/intro.h"
#include "windows/fenetres/soluce.h"
#include "principal.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <memory>

using namespace korvane;
using namespace korvane::test;

namespace {

double Contraste(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString Nom(QRgb couleur) { return QColor(couleur).name(); }

// A palette of a desktop theme: its colours by role, the same in the active
// and inactive groups; the greyed texts in `grise`.
struct Theme {
    QColor fenetre, texteFenetre, base, texte, bouton, texteBouton, clair, moyenClair, sombre,
        moyen, ombre, surbrillance, texteSurbrillance, grise;
};

QPalette Palette(const Theme& t)
{
    QPalette p(t.texteFenetre, t.bouton, t.clair, t.sombre, t.moyen, t.texte, Qt::white, t.base,
               t.fenetre);
    p.setColor(QPalette::Midlight, t.moyenClair);
    p.setColor(QPalette::Shadow, t.ombre);
    p.setColor(QPalette::ButtonText, t.texteBouton);
    p.setColor(QPalette::Highlight, t.surbrillance);
    p.setColor(QPalette::HighlightedText, t.texteSurbrillance);
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, t.grise);
    return p;
}

// The palette the desktop gave the application as the test started.
QPalette& PaletteDuBureau()
{
    static QPalette palette;
    return palette;
}

struct PaletteNommee {
    const char* nom;
    QPalette palette;
    bool bureau; // the desktop's own, left as it is
};

QList<PaletteNommee> LesPalettes()
{
    // Under a desktop's theme, its palette alone: the others are the plain run's.
    if (qEnvironmentVariableIsSet("KORVANE_TEST_SOMBRE"))
        return {{"bureau", PaletteDuBureau(), true}};
    return {
        {"bureau", PaletteDuBureau(), true},
        // GNOME's dark style, as Qt's GTK theme gives it.
        {"sombre GNOME",
         Palette({"#323232", "#f0f0f0", "#242424", "#f0f0f0", "#323232", "#f0f0f0", "#4b4b4b",
                  "#2a2a2a", "#212121", "#262626", "#191919", "#308cc6", "#f0f0f0", "#828282"}),
         false},
        // Plasma's Breeze Dark, as Qt's KDE theme reads it from kdeglobals.
        {"Breeze Dark",
         Palette({"#2a2e32", "#fcfcfc", "#1b1e20", "#fcfcfc", "#31363b", "#fcfcfc", "#181b1d",
                  "#25292c", "#626c76", "#41484e", "#767676", "#3daee9", "#fcfcfc", "#626c76"}),
         false},
        // High contrast, white on black and black on white, the greyed texts
        // in a colour of their own.
        {"contraste blanc sur noir",
         Palette({"#000000", "#ffffff", "#000000", "#ffffff", "#000000", "#ffffff", "#ffffff",
                  "#ffffff", "#ffffff", "#ffffff", "#ffffff", "#1aebff", "#000000", "#3ff23f"}),
         false},
        {"contraste noir sur blanc",
         Palette({"#ffffff", "#000000", "#ffffff", "#000000", "#ffffff", "#000000", "#000000",
                  "#000000", "#000000", "#000000", "#000000", "#37006e", "#ffffff", "#600000"}),
         false},
    };
}

void ColonnesDesPalettes()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("bureau");
}

void Palettes()
{
    ColonnesDesPalettes();
    for (const PaletteNommee& p : LesPalettes())
        QTest::newRow(p.nom) << p.palette << p.bureau;
}

// Puts the row's palette on the application, once the game's style is on it.
// False, and the test failed, where the desktop's own was to be a dark one
// and is not.
bool PoserLaPalette()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, bureau);
    if (!bureau) {
        QApplication::setPalette(palette);
        return true;
    }
    const QPalette actuelle = QApplication::palette();
    if (qEnvironmentVariableIsSet("KORVANE_TEST_SOMBRE") &&
        Luminance(actuelle.color(QPalette::Window).rgb()) >=
            Luminance(actuelle.color(QPalette::WindowText).rgb())) {
        QTest::qFail(qPrintable(QString("the desktop's theme gave no dark palette: windows %1, "
                                        "text %2 (is its Qt platform theme installed?)")
                                    .arg(actuelle.color(QPalette::Window).name(),
                                         actuelle.color(QPalette::WindowText).name())),
                     __FILE__, __LINE__);
        return false;
    }
    return true;
}

// A control as its window draws it (what shows through a label included),
// with a margin of the window round it.
QImage Vue(QWidget* controle, QMargins marges = {})
{
    QWidget* fenetre = controle->window();
    const QRect ou = QRect(controle->mapTo(fenetre, QPoint(0, 0)), controle->size()) + marges;
    return fenetre->grab(ou).toImage().convertToFormat(QImage::Format_RGB32);
}

// What a text is seen as: the colour most of its pixels have, its
// background, and the pixel that stands out most from it, its ink.
struct Texte {
    QRgb fond = 0, encre = 0;
    double contraste = 1;
};

Texte Lire(const QImage& image)
{
    QHash<QRgb, int> nombres;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++nombres[image.pixel(x, y)];
    Texte t;
    int plus = 0;
    for (auto i = nombres.cbegin(); i != nombres.cend(); ++i)
        if (i.value() > plus) {
            plus = i.value();
            t.fond = i.key();
        }
    for (auto i = nombres.cbegin(); i != nombres.cend(); ++i)
        if (const double c = Contraste(i.key(), t.fond); c > t.contraste) {
            t.contraste = c;
            t.encre = i.key();
        }
    return t;
}

// A button's caption, without the focus frame and the button's edge (four
// pixels all round).
Texte Legende(QAbstractButton* bouton)
{
    const bool focus = bouton->hasFocus();
    if (focus)
        bouton->clearFocus();
    const QImage vue = Vue(bouton, QMargins(-4, -4, -4, -4));
    if (focus)
        bouton->setFocus(Qt::OtherFocusReason);
    return Lire(vue);
}

QString Decrire(const QWidget* controle)
{
    return QString("%1 of %2").arg(controle->objectName(), controle->window()->objectName());
}

// Every text the window shows, its labels', its enabled buttons' and its menu
// bar's, stands out from its background.
void TextesLisibles(QWidget* fenetre)
{
    QList<QPair<QWidget*, Texte>> textes;
    for (QLabel* l : fenetre->findChildren<QLabel*>())
        if (l->isVisibleTo(fenetre) && !l->text().isEmpty())
            textes.append({l, Lire(Vue(l))});
    for (QAbstractButton* b : fenetre->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(fenetre) && b->isEnabled())
            textes.append({b, Legende(b)});
    for (QMenuBar* m : fenetre->findChildren<QMenuBar*>())
        textes.append({m, Lire(Vue(m))});
    QVERIFY(!textes.isEmpty());
    for (const auto& [controle, t] : textes)
        QVERIFY2(t.contraste >= 4.5,
                 qPrintable(QString("%1: its text %2 on %3, a contrast of %4 to 1")
                                .arg(Decrire(controle), Nom(t.encre), Nom(t.fond))
                                .arg(t.contraste, 0, 'f', 2)));
}

// The focus frame of a control where the column through its middle crosses
// it, at the top and at the bottom where that edge is on view (the map's
// picture hides the foot of its lowest buttons): the pixel the focus changes
// most within six pixels of the edge, and the pixel just outside the run of
// pixels of its colour there.
struct Cadre {
    QRgb couleur = 0, dehors = 0;
    double changement = 1;
};

QList<Cadre> CadresDe(QWidget* controle)
{
    constexpr int Marge = 3;
    if (!QTest::qWaitFor([&] { return controle->hasFocus(); })) {
        QTest::qFail(qPrintable(Decrire(controle) + " has no focus"), __FILE__, __LINE__);
        return {};
    }
    const QImage avec = Vue(controle, QMargins(0, Marge, 0, Marge));
    controle->clearFocus();
    const QImage sans = Vue(controle, QMargins(0, Marge, 0, Marge));
    controle->setFocus(Qt::OtherFocusReason);
    const QRect vu = controle->visibleRegion().boundingRect();
    const int x = avec.width() / 2;
    QList<Cadre> cadres;
    for (const int sens : {1, -1}) {
        if (sens > 0 ? vu.top() > 0 : vu.bottom() < controle->height() - 1)
            continue;
        const int bord = sens > 0 ? Marge : avec.height() - 1 - Marge;
        Cadre c;
        int plus = bord;
        for (int i = 0; i < 6; ++i) {
            const int y = bord + sens * i;
            if (const double d = Contraste(avec.pixel(x, y), sans.pixel(x, y)); d > c.changement) {
                c.changement = d;
                plus = y;
            }
        }
        c.couleur = avec.pixel(x, plus);
        int debut = plus;
        while (debut - sens >= 0 && debut - sens < avec.height() &&
               Contraste(avec.pixel(x, debut - sens), c.couleur) < 1.2)
            debut -= sens;
        c.dehors = avec.pixel(x, std::clamp(debut - sens, 0, avec.height() - 1));
        cadres << c;
    }
    return cadres;
}

// The focus frame of a button is seen: it changes what it covers, and stands
// out from the button's face and, where the button stands on the plain
// window (not on the map's picture), from what is outside it.
void CadreVisible(QPushButton* bouton, bool surLaFenetre)
{
    const QRgb face = Legende(bouton).fond;
    for (const Cadre& c : CadresDe(bouton)) {
        const QString ou = QString("%1: its focus frame %2 on a face %3, %4 outside it")
                               .arg(Decrire(bouton), Nom(c.couleur), Nom(face), Nom(c.dehors));
        QVERIFY2(c.changement >= 3, qPrintable(ou + ", the focus changes it by " +
                                               QString::number(c.changement, 'f', 2)));
        QVERIFY2(Contraste(c.couleur, face) >= 3,
                 qPrintable(ou + QString(", %1 to 1 with the face")
                                     .arg(Contraste(c.couleur, face), 0, 'f', 2)));
        if (surLaFenetre)
            QVERIFY2(Contraste(c.couleur, c.dehors) >= 3,
                     qPrintable(ou + QString(", %1 to 1 outside")
                                         .arg(Contraste(c.couleur, c.dehors), 0, 'f', 2)));
    }
}

// Every enabled button of a window on its plain background wears a frame
// that is seen when it has the focus.
void CadresVisibles(QWidget* fenetre)
{
    for (QPushButton* b : fenetre->findChildren<QPushButton*>())
        if (b->isVisibleTo(fenetre) && b->isEnabled()) {
            b->setFocus(Qt::OtherFocusReason);
            CadreVisible(b, true);
            if (QTest::currentTestFailed())
                return;
        }
}

// The window is the active one, so that its controls can have the focus.
bool Active(QWidget* fenetre)
{
    fenetre->activateWindow();
    return QTest::qWaitForWindowActive(fenetre);
}

// A window of the game on its own, on screen: every text of it stands out
// and, where the test can give it the keyboard (not on the headless Weston),
// every button's focus frame is seen.
void FenetreLisible(QWidget* fenetre)
{
    TextesLisibles(fenetre);
    if (!QTest::currentTestFailed() && !SurWayland()) {
        QVERIFY(Active(fenetre));
        CadresVisibles(fenetre);
    }
}

} // namespace

class TestCouleurs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PaletteDuBureau() = QApplication::palette(); }
    void init() { RemettreAZero(); }
    void cleanup() { QApplication::setPalette(PaletteDuBureau()); }

    void dialogues_data()
    {
        ColonnesDesPalettes();
        QTest::addColumn<Ouvrir>("ouvrir");
        const QList<QPair<const char*, Ouvrir>> fenetres = {
            {"intro", &Seule<Intro>}, {"Frm1", &Seule<Frm1>}, {"soluce", &Seule<Soluce>}};
        for (const PaletteNommee& p : LesPalettes())
            for (const auto& [nom, ouvrir] : fenetres)
                QTest::addRow("%s, %s", p.nom, nom) << p.palette << p.bureau << ouvrir;
    }

    // The introduction, the information window and the walkthrough: their
    // texts on the light cyan, their buttons' captions and focus frames.
    void dialogues()
    {
        QFETCH(Ouvrir, ouvrir);
        EcranDeTest ecran;
        if (!PoserLaPalette())
            return;
        const std::unique_ptr<QWidget> garde(ouvrir());
        QWidget* fenetre = garde.get();
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));
        FenetreLisible(fenetre);
        fenetre->hide();
    }

    void paletteChangee_data() { Palettes(); }

    // The desktop changing its colours while the game runs (Qt 6.8 follows
    // GNOME's and Plasma's switch between light and dark): a window already
    // up is drawn in the new palette as it would have been made in it.
    void paletteChangee()
    {
        EcranDeTest ecran;
        Frm1 fenetre(nullptr);
        fenetre.Charger();
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        if (!PoserLaPalette())
            return;
        // (The windows hear of it from the event queue.)
        QTRY_COMPARE(fenetre.palette().color(QPalette::Button),
                     QApplication::palette().color(QPalette::Button));
        FenetreLisible(&fenetre);
        fenetre.hide();
    }

    void question_data() { Palettes(); }

    // A question with the painting: its paragraph, its answers' captions and
    // focus frames, and the painting's focus frame, which the light cyan round
    // it sets off.
    void question()
    {
        EcranDeTest ecran;
        if (!PoserLaPalette())
            return;
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            TextesLisibles(modale);
            if (!QTest::currentTestFailed() && !SurWayland()) {
                CadresVisibles(modale);
                QWidget* tableau = Controle(modale, "Image1");
                tableau->setFocus(Qt::OtherFocusReason);
                for (const Cadre& c : CadresDe(tableau))
                    QVERIFY2(Contraste(c.couleur, c.dehors) >= 3,
                             qPrintable(QString("the painting's focus frame %1, %2 outside it")
                                            .arg(Nom(c.couleur), Nom(c.dehors))));
            }
            Cliquer(Controle<Bouton>(modale, "Commande2"));
        };
        ecran.MontrerTableau(true);
        PoserQuestion("Superbe!", "De qui est ce tableau?", "Picasso", "Picassiette");
        ecran.MontrerTableau(false);
        QVERIFY(pilote.fini());
    }

    void carte_data() { Palettes(); }

    // The map: its menu bar, its buttons' captions and focus frames (against
    // their face: round them is the picture), the greyed buttons of the other
    // level still unlike the others; and the restart box, all the desktop's.
    void carte()
    {
        EcranDeTest ecran;
        if (!PoserLaPalette())
            return;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        TextesLisibles(&carte);
        if (QTest::currentTestFailed())
            return;
        const QRgb encre = Legende(carte.Commande(BoutonsDeCarte[0].commande)).encre;
        for (const BoutonDeCarte& b : BoutonsDeCarte) {
            Bouton* bouton = carte.Commande(b.commande);
            QCOMPARE(bouton->isEnabled(), b.niveau == 1);
            if (!bouton->isEnabled()) {
                const QRgb grisee = Legende(bouton).encre;
                const double ecart =
                    std::hypot(qRed(grisee) - qRed(encre), qGreen(grisee) - qGreen(encre),
                               qBlue(grisee) - qBlue(encre));
                QVERIFY2(ecart >= 64,
                         qPrintable(QString("%1: greyed, its caption %2, an enabled one's %3")
                                        .arg(Decrire(bouton), Nom(grisee), Nom(encre))));
            } else if (!SurWayland()) {
                bouton->setFocus(Qt::OtherFocusReason);
                CadreVisible(bouton, false);
                if (QTest::currentTestFailed())
                    return;
            }
        }

        Pilote pilote;
        pilote << [&](QWidget* modale) {
            TextesLisibles(modale);
            if (!QTest::currentTestFailed() && !SurWayland())
                CadresVisibles(modale);
            if (auto* boite = qobject_cast<QMessageBox*>(modale))
                boite->button(QMessageBox::Cancel)->click();
        };
        if (SurWayland())
            Controle<QAction>(&carte, "recommencer")->trigger();
        else
            QTest::keyClick(&carte, Qt::Key_R, Qt::ControlModifier);
        QTRY_VERIFY(pilote.fini());
    }
};

KORVANE_TEST_MAIN(TestCouleurs)
#include "tst_couleurs.moc"
