// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// Every window at the screen's pixel ratio (run at 1, 1.25, 1.5 and 2 through
// QT_SCALE_FACTOR): the layout stays in logical pixels, what the window shows
// has the ratio's pixels, its pictures are drawn at that ratio and not
// stretched from a 1x drawing, its blue band stays one solid band, and every
// text fits its label or button. Given two screens of different ratios (run on
// two monitors at 1 and 2), each window is moved to the other and back, and
// checked again there.

#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "windows/fenetres/choix.h"
#include "windows/dessin/apparence.h"
#include "windows/dessin/dessin.h"
#include "etat.h"
#include "exploration.h"
#include "windows/fenetres/image.h"
#include "windows/fenetres/fou.h"
#include "windows/fenetres/frm1.h"
#include "windows/fenetres/frm2.h"
#include "windows/fenetres/helico.h"
#include "windows/fenetres/intro.h"
#include "joueur.h"
#include "windows/fenetres/objets.h"
#include "pilote.h"
#include "windows/fenetres/soluce.h"
#include "windows/dessin/twips.h"
#include "principal.h"

#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace korvane;
using namespace korvane::test;

namespace {

// A picture control of a window and the drawing it shows.
struct ImageDeFenetre {
    const Dessin* dessin;
    QString fichier;
};

// Opens a window (shown, not modal) and tells its pictures.
using Ouvrir = std::function<QWidget*(EcranDeTest&, QList<ImageDeFenetre>&)>;

// A rectangle of logical pixels of a window, in the device pixels of its grab
// at a ratio.
QRect EnPixels(const QRect& logique, qreal r)
{
    return QRect(QPoint(int(std::lround(logique.left() * r)), int(std::lround(logique.top() * r))),
                 QPoint(int(std::lround((logique.right() + 1) * r)) - 1,
                        int(std::lround((logique.bottom() + 1) * r)) - 1));
}

// Another screen than the window's, of another pixel ratio, if there is one.
QScreen* AutreEcran(QWidget* fenetre)
{
    for (QScreen* e : QGuiApplication::screens())
        if (e->devicePixelRatio() != fenetre->screen()->devicePixelRatio())
            return e;
    return nullptr;
}

// Moves a window onto a screen as the player does, dragging it there: on X11
// the window manager moves the X window, which keeps its pixels (xdotool
// windowmove asks it to, 40 pixels in from the monitor's corner). Elsewhere
// Qt moves it. Returns whether the move could be asked for.
bool DeplacerVers(QWidget& fenetre, const QScreen& ecran)
{
    // (A screen's corner is where the X server has it, whatever its ratio.)
    const QPoint coin = ecran.geometry().topLeft();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        fenetre.move(coin + QPoint(20, 20));
        return true;
    }
    return QProcess::execute("xdotool",
                             {"windowmove", QString::number(fenetre.winId()),
                              QString::number(coin.x() + 40), QString::number(coin.y() + 40)}) == 0;
}

// The mean difference, per channel from 0 to 255, between two images of the
// same size over the pixels that both references cover fully.
double Ecart(const QImage& a, const QImage& b, const QImage& masque1, const QImage& masque2)
{
    double somme = 0;
    qint64 n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (qAlpha(masque1.pixel(x, y)) < 255 || qAlpha(masque2.pixel(x, y)) < 255)
                continue;
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            somme += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
            n += 3;
        }
    return n ? somme / double(n) : 0;
}

// The drawing rendered here, independently of the game's code: over `dessin`
// device pixels from the top-left of an image of `pixels`.
QImage Rendu(const QString& fichier, QSize pixels, QSizeF dessin)
{
    QSvgRenderer svg(fichier);
    QImage image(pixels, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    svg.render(&peintre, QRectF(QPointF(0, 0), dessin));
    return image;
}

bool Bleu(QRgb p) { return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60; }

// Whether a text fits a rectangle in a font, word-wrapped or on one line.
bool Tient(const QFontMetricsF& metriques, const QRectF& place, const QString& texte, bool retour)
{
    const QRectF pris = metriques.boundingRect(
        place, Qt::AlignLeft | Qt::AlignTop | (retour ? Qt::TextWordWrap : 0), texte);
    return pris.width() <= place.width() + 0.01 && pris.height() <= place.height() + 0.01;
}

QString Taille(const QRectF& r) { return QString("%1x%2").arg(r.width()).arg(r.height()); }

// The window a test builds alone, kept until the test ends.
std::unique_ptr<QWidget>& FenetreSeule()
{
    static std::unique_ptr<QWidget> fenetre;
    return fenetre;
}

// Builds the window of class F alone and loads it, as at its first use.
template <class F> F& Isolee()
{
    auto* fenetre = new F(nullptr);
    FenetreSeule().reset(fenetre);
    fenetre->Charger();
    return *fenetre;
}

// Opens the picture window of class F, whose drawing is `fichier`.
template <class F> Ouvrir OuvrirImage(const char* fichier)
{
    return [fichier](EcranDeTest&, QList<ImageDeFenetre>& liste) -> QWidget* {
        F& fenetre = Isolee<F>();
        liste << ImageDeFenetre{Controle<Dessin>(&fenetre, "dessin"), fichier};
        return &fenetre;
    };
}

} // namespace

Q_DECLARE_METATYPE(Ouvrir)

class TestEchelles : public QObject {
    Q_OBJECT

    // The room a button leaves for its caption, in the style's own terms.
    static QRect Contenu(const QPushButton* b)
    {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        return b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    }

    // Every label and button on view in a window keeps its text inside.
    static void TextesDedans(QWidget* fenetre)
    {
        for (QLabel* l : fenetre->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(fenetre) || l->text().isEmpty())
                continue;
            const QFontMetricsF m(l->font(), l);
            QVERIFY2(Tient(m, l->contentsRect(), l->text(), l->wordWrap()),
                     qPrintable(l->objectName() + ": " + l->text()));
        }
        for (QPushButton* b : fenetre->findChildren<QPushButton*>()) {
            if (!b->isVisibleTo(fenetre) || b->text().isEmpty())
                continue;
            const QFontMetricsF m(b->font(), b);
            QVERIFY2(Tient(m, Contenu(b), b->text(), false),
                     qPrintable(b->objectName() + ": " + b->text() + " in " + Taille(Contenu(b))));
        }
    }

    // The checks of one window at the ratio of the screen it is on.
    static void Verifier(QWidget* fenetre, const QList<ImageDeFenetre>& images, QSize logique)
    {
        const qreal r = fenetre->devicePixelRatioF();
        // The layout is in logical pixels, whatever the ratio.
        if (logique.isValid())
            QCOMPARE(fenetre->size(), logique);

        const QPixmap vue = fenetre->grab();
        QCOMPARE(vue.devicePixelRatio(), r);
        QCOMPARE(vue.size(), (QSizeF(fenetre->size()) * r).toSize());
        const QImage pixels = vue.toImage().convertToFormat(QImage::Format_ARGB32);

        // Each picture carries the ratio's detail: it is the drawing rendered
        // at that ratio, and far from a 1x rendering stretched to the size.
        for (const ImageDeFenetre& i : images) {
            const QString chemin = ":/pictures/" + i.fichier + ".svg";
            const QPixmap& rendu = i.dessin->rendu();
            QCOMPARE(rendu.devicePixelRatio(), r);
            // Drawn at its own size, or stretched to its control's.
            const QSize naturelle = QSvgRenderer(chemin).defaultSize();
            const bool etire = qAbs(rendu.width() - naturelle.width() * r) >= 1;
            const QSize taille = etire ? i.dessin->size() : naturelle;
            // The part of the picture on view, less two pixels of edge all
            // round (frames are drawn over it), in the window and in the
            // drawing.
            const QRect visible = i.dessin->visibleRegion().boundingRect();
            const QPoint origine = i.dessin->mapTo(fenetre, QPoint(0, 0));
            const QRect dansLaVue = EnPixels(visible.translated(origine), r).adjusted(2, 2, -2, -2);
            const QPoint coin = EnPixels(QRect(origine, taille), r).topLeft();
            const QRect dansLeDessin = dansLaVue.translated(-coin);
            // The rendering fits the picture at the ratio: it covers every
            // pixel of it on view, and it is not a pixel larger.
            const QRect montre =
                EnPixels(visible.intersected(QRect(QPoint(0, 0), taille)).translated(origine), r)
                    .translated(-coin);
            QVERIFY2(rendu.rect().contains(montre),
                     qPrintable(QString("%1: %2x%3 shown, %4x%5 rendered")
                                    .arg(i.fichier)
                                    .arg(montre.right() + 1)
                                    .arg(montre.bottom() + 1)
                                    .arg(rendu.width())
                                    .arg(rendu.height())));
            QVERIFY2(rendu.width() < taille.width() * r + 1 &&
                         rendu.height() < taille.height() * r + 1,
                     qPrintable(i.fichier));
            QImage net = Rendu(chemin, rendu.size(), QSizeF(taille) * r).copy(dansLeDessin);
            const QImage etiree =
                Rendu(chemin, taille, taille)
                    .scaled(rendu.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .copy(dansLeDessin);
            // Leave out what lies over the picture: the map's buttons.
            {
                QPainter masque(&net);
                masque.setCompositionMode(QPainter::CompositionMode_Clear);
                for (QWidget* dessus : i.dessin->findChildren<QWidget*>())
                    if (dessus->isVisibleTo(fenetre))
                        masque.fillRect(EnPixels(dessus->geometry().translated(origine), r)
                                            .translated(-dansLaVue.topLeft())
                                            .adjusted(-2, -2, 2, 2),
                                        Qt::transparent);
            }
            const QImage vu = pixels.copy(dansLaVue);
            const double versNet = Ecart(vu, net, net, etiree);
            QVERIFY2(versNet < 2, qPrintable(QString("%1: %2").arg(i.fichier).arg(versNet)));
            if (r != 1) {
                const double versEtire = Ecart(vu, etiree, net, etiree);
                QVERIFY2(versEtire > 3 * versNet + 1,
                         qPrintable(QString("%1: %2 from the sharp picture, %3 from a stretched "
                                            "one")
                                        .arg(i.fichier)
                                        .arg(versNet)
                                        .arg(versEtire)));
            }
        }

        // Rendered once for the ratio: painting the window again draws the
        // same renderings, it does not render the drawings anew.
        QList<qint64> rendus;
        for (const ImageDeFenetre& i : images)
            rendus << i.dessin->rendu().cacheKey();
        fenetre->grab();
        for (int n = 0; n < images.size(); ++n)
            QVERIFY2(images[n].dessin->rendu().cacheKey() == rendus[n],
                     qPrintable(images[n].fichier + " rendered again"));

        // The blue band: in every column clear of the buttons, one run of blue
        // of the band's height, at the same rows all along.
        if (auto* bande = fenetre->findChild<QWidget*>("Forme1")) {
            const QRect zone = EnPixels(bande->geometry(), r).intersected(pixels.rect());
            QList<QRect> boutons;
            for (QPushButton* b : fenetre->findChildren<QPushButton*>())
                if (b->isVisibleTo(fenetre))
                    boutons << EnPixels(b->geometry(), r).adjusted(-2, -2, 2, 2);
            const int hauteur = int(std::lround(Px(135) * r));
            int haut = -1, bas = -1, colonnes = 0;
            for (int x = zone.left(); x <= zone.right(); ++x) {
                if (std::any_of(boutons.begin(), boutons.end(),
                                [&](const QRect& b) { return b.left() <= x && x <= b.right(); }))
                    continue;
                int debut = -1, fin = -1, suites = 0;
                for (int y = qMax(0, zone.top() - 4);
                     y <= qMin(pixels.height() - 1, zone.bottom() + 4); ++y) {
                    const bool bleu = Bleu(pixels.pixel(x, y));
                    if (bleu && (y == 0 || !Bleu(pixels.pixel(x, y - 1)))) {
                        ++suites;
                        debut = y;
                    }
                    if (bleu)
                        fin = y;
                }
                QVERIFY2(suites == 1, qPrintable(QString("column %1: %2 runs").arg(x).arg(suites)));
                QVERIFY2(qAbs(fin - debut + 1 - hauteur) <= 1,
                         qPrintable(QString("column %1: %2 rows").arg(x).arg(fin - debut + 1)));
                if (haut < 0) {
                    haut = debut;
                    bas = fin;
                }
                QCOMPARE(debut, haut);
                QCOMPARE(fin, bas);
                ++colonnes;
            }
            QVERIFY2(colonnes >= 8, qPrintable(QString::number(colonnes)));
        }

        TextesDedans(fenetre);

        // A picture window's own frame: from each edge in to the picture's
        // area, the outer line, the light line, the grey face and the inner
        // line, one after the other, with nothing between them and nothing
        // outside.
        if (auto* image = qobject_cast<FenetreImage*>(fenetre)) {
            const QRect zone = EnPixels(Controle(image, "zone")->geometry(), r);
            const QRgb bandes[] = {Noir.rgb(), Blanc.rgb(),
                                   image->palette().color(QPalette::Window).rgb(), GrisFonce.rgb()};
            const struct {
                const char* cote;
                QPoint depart, pas;
                int longueur;
            } cotes[] = {
                {"left", QPoint(0, zone.center().y()), QPoint(1, 0), zone.left()},
                {"top", QPoint(zone.center().x(), 0), QPoint(0, 1), zone.top()},
                {"right", QPoint(pixels.width() - 1, zone.center().y()), QPoint(-1, 0),
                 pixels.width() - 1 - zone.right()},
                {"bottom", QPoint(zone.center().x(), pixels.height() - 1), QPoint(0, -1),
                 pixels.height() - 1 - zone.bottom()},
            };
            for (const auto& c : cotes) {
                QList<QRgb> suite;
                for (int i = 0; i < c.longueur; ++i) {
                    const QRgb p = pixels.pixel(c.depart + c.pas * i) | 0xff000000;
                    if (suite.isEmpty() || suite.back() != p)
                        suite << p;
                }
                QString vu;
                for (QRgb p : suite)
                    vu += QString(" #%1").arg(p & 0xffffff, 6, 16, QChar('0'));
                QVERIFY2(suite == QList<QRgb>(std::begin(bandes), std::end(bandes)),
                         qPrintable(QString("%1 edge:%2").arg(c.cote, vu)));
            }
        }

        // The map buttons' upward-arrow pointer, at the desktop pointer's
        // size in this screen's pixels.
        if (auto* carte = qobject_cast<Carte*>(fenetre)) {
            const int taille = qEnvironmentVariableIntValue("XCURSOR_SIZE");
            const int attendue = taille > 0 ? taille : int(std::lround(24 * r));
            for (int n = 1; n <= 12; ++n) {
                const QCursor pointeur = carte->Commande(n)->cursor();
                QCOMPARE(pointeur.shape(), Qt::BitmapCursor);
                QCOMPARE(pointeur.pixmap().devicePixelRatio(), r);
                QVERIFY2(qAbs(pointeur.pixmap().height() - attendue) <= 1,
                         qPrintable(QString::number(pointeur.pixmap().height())));
            }
        }
    }

private slots:
    void init() { RemettreAZero(); }
    void cleanup()
    {
        if (FenetreSeule())
            FenetreSeule()->hide();
        FenetreSeule().reset();
    }

    void fenetres_data()
    {
        QTest::addColumn<Ouvrir>("ouvrir");
        QTest::addColumn<QSize>("logique"); // as the original window's layout gives it, if it does
        QTest::newRow("Carte") << Ouvrir([](EcranDeTest&,
                                            QList<ImageDeFenetre>& images) -> QWidget* {
            NouvellePartie(); // loads the map
            images << ImageDeFenetre{Controle<Dessin>(&Trouvee<Carte>(), "fond"), "carte"};
            return &Trouvee<Carte>();
        }) << QSize();
        QTest::newRow("intro") << Ouvrir([](EcranDeTest&,
                                            QList<ImageDeFenetre>& images) -> QWidget* {
            Intro& intro = Isolee<Intro>();
            images << ImageDeFenetre{Controle<Dessin>(&intro, "Image1"), "titre"}
                   << ImageDeFenetre{Controle<Dessin>(&intro, "Dessin1"), "intro"};
            return &intro;
        }) << Twips(7500, 5550);
        QTest::newRow("Frm2") << Ouvrir([](EcranDeTest& e,
                                           QList<ImageDeFenetre>& images) -> QWidget* {
            e.MontrerTableau(true); // loads the question window, the painting on view
            Frm2& question = Trouvee<Frm2>();
            question.Remplir("Superbe!", "Au mur est accroché un magnifique tableau.", "Picasso",
                             "Picassiette");
            images << ImageDeFenetre{Controle<Dessin>(&question, "Image1"), "tableau"};
            return &question;
        }) << Twips(7290, 4065);
        QTest::newRow("Frm1") << Ouvrir([](EcranDeTest&,
                                           QList<ImageDeFenetre>& images) -> QWidget* {
            Frm1& informations = Isolee<Frm1>();
            images << ImageDeFenetre{Controle<Dessin>(&informations, "Dessin1"), "infos"};
            return &informations;
        }) << Twips(4215, 6210);
        QTest::newRow("soluce") << Ouvrir([](EcranDeTest&, QList<ImageDeFenetre>&) -> QWidget* {
            return &Isolee<Soluce>();
        }) << Twips(3930, 3435);
        QTest::newRow("Objets") << OuvrirImage<Objets>("objets") << QSize();
        QTest::newRow("Choix") << OuvrirImage<Choix>("choix") << QSize();
        QTest::newRow("fou") << OuvrirImage<Fou>("fou") << QSize();
        QTest::newRow("Helico") << OuvrirImage<Helico>("helico") << QSize();
    }

    void fenetres()
    {
        QFETCH(Ouvrir, ouvrir);
        QFETCH(QSize, logique);
        EcranDeTest ecran;
        QList<ImageDeFenetre> images;
        QWidget* fenetre = ouvrir(ecran, images);
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(fenetre->devicePixelRatioF(),
                     qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        Verifier(fenetre, images, logique);
        if (QTest::currentTestFailed())
            return;
        // Moved to a screen of another ratio, and back, the window keeps its
        // size in points and renders its pictures anew for the ratio. (Moved
        // by the window manager, its X window keeps its pixels: until it takes
        // its size back, Qt has it at twice or half its size.)
        QScreen* premier = fenetre->screen();
        QScreen* autre = AutreEcran(fenetre);
        // (Given a ratio by screen, it has one of another ratio to go to.)
        QVERIFY(autre || !qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"));
        if (autre) {
            const QSize taille = fenetre->size();
            for (QScreen* vers : {autre, premier}) {
                const qreal avant = fenetre->devicePixelRatioF();
                QVERIFY(DeplacerVers(*fenetre, *vers));
                QTRY_COMPARE(fenetre->screen(), vers);
                QVERIFY(fenetre->devicePixelRatioF() != avant);
                QTRY_COMPARE(fenetre->size(), taille);
                Verifier(fenetre, images, logique);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        fenetre->hide();
    }

    // Every paragraph and answer the scenes ask fits the question window,
    // at this ratio's font rendering.
    void questions()
    {
        EcranDeTest ecran;
        Frm2 f(nullptr); // the window alone, loaded as at its first use
        f.Charger();
        const Exploration x = Explorer();
        InstallerEcran(&ecran);
        QVERIFY(x.questions.size() > 40);
        for (const Question& q : x.questions) {
            f.Remplir(Traduire("Scenes", q.titre), Traduire("Scenes", q.texte),
                      Traduire("Scenes", q.reponse1), Traduire("Scenes", q.reponse2));
            TextesDedans(&f);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

KORVANE_TEST_MAIN(TestEchelles)
#include "tst_echelles.moc"
