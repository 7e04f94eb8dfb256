// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// Start-up, the map window, its menus and the end of the program, in the real
// windows.

#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "windows/dessin/apparence.h"
#include "windows/dessin/dessin.h"
#include "windows/dessin/twips.h"
#include "barre.h"
#include "etat.h"
#include "focus.h"
#include "windows/fenetres/fou.h"
#include "windows/fenetres/frm1.h"
#include "windows/fenetres/frm2.h"
#include "windows/fenetres/intro.h"
#include "joueur.h"
#include "pilote.h"
#include "question.h"
#include "principal.h"

#include <QBackingStore>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <sys/wait.h>
#include <unistd.h>

using namespace korvane;
using namespace korvane::test;

// GNOME's settings portal, as much of it as Qt's adwaita title bar reads
// (and the game after it): the title bar's buttons, KORVANE_TEST_GNOME
// ("appmenu:minimize,maximize,close"), and its bold font.
using ReglagesDuPortail = QMap<QString, QVariantMap>;
class PortailDeGnome : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public slots:
    ReglagesDuPortail ReadAll(const QStringList&)
    {
        return {{"org.gnome.desktop.wm.preferences",
                 {{"button-layout", qEnvironmentVariable("KORVANE_TEST_GNOME")},
                  {"titlebar-font", QString("Cantarell Bold 11")}}}};
    }
};

// Hears, while it lives, whether Qt's Wayland client refused to map a menu:
// from Qt 6.11 it maps one only as a popup that grabs the input event the
// compositor gave its window, and a compositor without a seat (the headless
// Weston) gives none, the test's clicks coming through Qt alone (Qt 6.8 maps
// such a menu as a window of its own). Qt's messages still go to the log.
class RefusDuMenu {
public:
    RefusDuMenu()
    {
        refuse_ = false;
        precedent_ = qInstallMessageHandler(Ecouter);
    }
    ~RefusDuMenu() { qInstallMessageHandler(precedent_); }
    RefusDuMenu(const RefusDuMenu&) = delete;
    RefusDuMenu& operator=(const RefusDuMenu&) = delete;
    static bool Refuse() { return refuse_; }

private:
    static void Ecouter(QtMsgType type, const QMessageLogContext& contexte, const QString& texte)
    {
        if (texte.startsWith("Failed to create grabbing popup"))
            refuse_ = true;
        precedent_(type, contexte, texte);
    }
    static inline QtMessageHandler precedent_ = nullptr;
    static inline bool refuse_ = false;
};

class TestCarte : public QObject {
    Q_OBJECT

    static void MettreAuNiveau2()
    {
        Niveau = 2;
        AfficherNiveau();
        for (const DrapeauNomme& drapeau : Drapeaux)
            *drapeau.variable = Vrai;
    }

    static QWidgetList Visibles()
    {
        QWidgetList visibles;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                visibles << w;
        return visibles;
    }

    // The controls painted, in the order of their paints, from the latest
    // mouse release on (the press drew a button pressed).
    class Peintures : public QObject {
    public:
        Peintures() { qApp->installEventFilter(this); }
        // The first paint of a control of the window, or of the control, -1 if none.
        int premiere(const QWidget* fenetreOuControle) const
        {
            for (int i = 0; i < peints_.size(); ++i)
                if (peints_[i] == fenetreOuControle ||
                    (peints_[i] && peints_[i]->window() == fenetreOuControle))
                    return i;
            return -1;
        }

    protected:
        bool eventFilter(QObject* objet, QEvent* evenement) override
        {
            if (evenement->type() == QEvent::MouseButtonRelease)
                peints_.clear();
            if (evenement->type() == QEvent::Paint && objet->isWidgetType())
                peints_ << static_cast<QWidget*>(objet);
            return false;
        }

    private:
        QList<QPointer<QWidget>> peints_;
    };

    // The windows shown so far, from the fixture's making on, as the
    // window system hears of them.
    class Montrees : public QObject {
    public:
        Montrees() { qApp->installEventFilter(this); }
        bool contains(const QWidget* fenetre) const { return montrees_.contains(fenetre); }

    protected:
        bool eventFilter(QObject* objet, QEvent* evenement) override
        {
            if (evenement->type() == QEvent::Show && objet->isWidgetType() &&
                static_cast<QWidget*>(objet)->isWindow())
                montrees_ << objet;
            return false;
        }

    private:
        QList<const QObject*> montrees_;
    };

    // A window built ahead and not loaded: hidden, never shown yet.
    static bool JamaisMontree(const QWidget& fenetre, const Montrees& montrees)
    {
        return fenetre.isHidden() && !montrees.contains(&fenetre);
    }

    // The map as the engine's first button update loads it (centred), every
    // button still enabled: no new game yet.
    static Carte& CarteChargee(EcranDeTest& ecran)
    {
        ecran.ActiverBouton(1, true);
        return Trouvee<Carte>();
    }

    // What Qt's own title bar shows of a window's title on Wayland: the title
    // itself where it fits, else as much of it as fits, ended with "…", so
    // that the bar shows no title cut short without a sign; the window's
    // title itself, which a screen reader reads, stays whole. Where Qt draws
    // no title bar (X11, KWin, offscreen), the window system is given the
    // whole title.
    static void VerifierLaBarre(QWidget* fenetre, const QString& titre)
    {
        QCOMPARE(fenetre->windowTitle(), titre);
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));
        if (!BarresDeQt(*fenetre)) {
            QCOMPARE(LaBarreDeTitre(), QString());
            QCOMPARE(fenetre->windowHandle()->title(), titre);
            return;
        }
        const QChar points(0x2026); // …
        QString pourquoi;
        const auto juste = [&] {
            const QString barre = fenetre->windowHandle()->title();
            const bool entier = barre == titre;
            const bool raccourci = barre.size() > 1 && barre.endsWith(points) &&
                                   titre.startsWith(barre.chopped(1)) &&
                                   barre.size() <= titre.size();
            pourquoi = QString("%1: the bar shows «%2»").arg(fenetre->objectName(), barre);
            QString ou;
            const bool montre = LaBarreLeMontre(barre, fenetre->width(), &ou);
            if (!montre)
                pourquoi += ": " + ou;
            return (entier || raccourci) && montre;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(juste(), qPrintable(pourquoi), 3000);
        QCOMPARE(fenetre->windowTitle(), titre);
    }

    // No control of the window has a native window of its own: they are
    // drawn into it, and keys, focus and paints go through it.
    static void UneSeuleFenetreNative(QWidget& fenetre)
    {
        for (QWidget* w : fenetre.findChildren<QWidget*>()) {
            if (w->isWindow() || w->window() != &fenetre)
                continue; // a window of its own, or a control of one (the restart box)
            const QString nom = QString("%1 %2").arg(w->metaObject()->className(), w->objectName());
            QVERIFY2(!w->internalWinId(), qPrintable(nom + " has a native window"));
            QVERIFY2(!w->testAttribute(Qt::WA_NativeWindow),
                     qPrintable(nom + " asks for a native window"));
        }
    }

    // Moves the map away from the middle of the screen, where its loading
    // put it, as the player drags it by its title bar: where it then is. On
    // Wayland, where the compositor places the windows, it stays put.
    static QPoint Deplacer(Carte& carte)
    {
        if (SurWayland())
            return carte.pos();
        const QPoint ailleurs = carte.pos() + QPoint(-173, 97);
        carte.move(ailleurs);
        [&] { QTRY_COMPARE(carte.pos(), ailleurs); }();
        return carte.pos();
    }

    // To the map, once what the game does ahead while the player reads it
    // is over: the introduction gives back its pixels, the question window
    // is built and readied, then its fonts are looked up and it is painted
    // once off screen, one step per turn of the event loop.
    static Carte& JusquALaCarte(EcranDeTest&)
    {
        Pilote pilote;
        pilote << [&](QWidget* intro) {
            QVERIFY(QTest::qWaitForWindowExposed(intro)); // seen by the player
            Cliquer(Controle<Bouton>(intro, "Commande1"));
        };
        Main();
        Carte& carte = Trouvee<Carte>();
        [&] {
            QVERIFY(pilote.fini() && QTest::qWaitForWindowExposed(&carte));
            Intro& intro = Trouvee<Intro>();
            QTRY_COMPARE(intro.backingStore()->size(), QSize(1, 1));
            QTRY_VERIFY(Construite<Frm2>() && Construite<Frm2>()->windowHandle());
            for (int etape = 0; etape < 2; ++etape) // the fonts, the paint off screen
                ViderLaFile();
        }();
        return carte;
    }

    // Whether Qt draws the window's title bar: on Wayland, where the
    // compositor draws none, its frame.
    static bool BarresDeQt(const QWidget& fenetre)
    {
        return SurWayland() && !fenetre.windowHandle()->frameMargins().isNull();
    }

    // The decoration Qt's Wayland client takes for its title bars, as it
    // chooses it: the one QT_WAYLAND_DECORATION names, if installed; else, on
    // a GNOME desktop, adwaita, if installed (from Qt 6.8); else bradient.
    static QString LaBarreQueQtPrend()
    {
        const QString greffon =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/wayland-decoration-client/lib%1.so";
        const QString demandee = qEnvironmentVariable("QT_WAYLAND_DECORATION");
        if (!demandee.isEmpty() && QFile::exists(greffon.arg(demandee)))
            return demandee;
        if (qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':').contains("GNOME") &&
            QFile::exists(greffon.arg("adwaita")))
            return "adwaita";
        return "bradient";
    }

    // The compositor's own picture of its output (tests/serveurs/lancer --capture).
    static QImage ImageDuCompositeur()
    {
        QTemporaryDir dossier;
        QProcess capture;
        capture.setWorkingDirectory(dossier.path());
        capture.start(qEnvironmentVariable("KORVANE_CAPTURE"), QStringList());
        [&] { QTRY_COMPARE_WITH_TIMEOUT(capture.state(), QProcess::NotRunning, 10000); }();
        const QStringList images = QDir(dossier.path()).entryList({"*.png"});
        return images.isEmpty() ? QImage() : QImage(dossier.filePath(images.front()));
    }

    // Where the title on a question's title bar has ink in the compositor's
    // picture, between x = de and a (from the left edge of its surface, in
    // the window's pixels): the first and last columns, or nothing.
    static std::optional<std::pair<qreal, qreal>>
    EncreDuTitre(const QImage& image, const QWidget& question, qreal de, qreal a, QString& pourquoi)
    {
        const qreal echelle = question.devicePixelRatioF();
        const int largeur = qRound(question.width() * echelle);
        // The client's top-left corner: the first row of the question's light
        // cyan as wide as the window.
        QPoint client(-1, -1);
        for (int y = 0; y < image.height() && client.y() < 0; ++y)
            for (int x = 0, n = 0; x < image.width(); ++x) {
                n = image.pixelColor(x, y) == CyanClair ? n + 1 : 0;
                if (n >= largeur - 1) {
                    client = {x + 1 - n, y};
                    break;
                }
            }
        if (client.y() < 0) {
            pourquoi = "the question is not seen whole on the screen";
            return std::nullopt;
        }
        const qreal bord = question.windowHandle()->frameMargins().left();
        const QColor fond = image.pixelColor(client + QPoint(int(echelle), -3 * int(echelle)));
        // (Ink: the title's colour, grey when the window is not active, not
        // the bar's border, a lighter grey.)
        const auto encre = [&](int x) {
            for (int y = client.y() - int(24 * echelle); y < client.y() - int(8 * echelle); ++y) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - fond.red()) + std::abs(c.green() - fond.green()) +
                        std::abs(c.blue() - fond.blue()) >
                    120)
                    return true;
            }
            return false;
        };
        // (Over the client's width: a bar's shadow shows what is behind it.)
        std::optional<std::pair<qreal, qreal>> trouvee;
        for (int x = client.x() + int(std::max(de - bord, qreal(0)) * echelle);
             x < client.x() + std::min(a - bord, qreal(question.width())) * echelle; ++x)
            if (encre(x)) {
                const qreal ici = (x - client.x()) / echelle + bord;
                trouvee = {trouvee ? trouvee->first : ici, ici + 1 / echelle};
            }
        if (!trouvee)
            pourquoi = "no ink on the title bar";
        return trouvee;
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("KORVANE_TEST_GNOME"))
            return;
        qDBusRegisterMetaType<ReglagesDuPortail>();
        static PortailDeGnome portail;
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY2(bus.registerService("org.freedesktop.portal.Desktop") &&
                     bus.registerObject("/org/freedesktop/portal/desktop", &portail,
                                        QDBusConnection::ExportAllSlots),
                 "no session bus for GNOME's settings portal (tests/serveurs/lancer --bus)");
    }

    void init() { RemettreAZero(); }

    // The introduction comes alone; the map only after its button, on level one.
    void demarrage()
    {
        Montrees montrees;
        EcranDeTest ecran;
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            // The introduction is loaded; the map, built ahead or not, was
            // never shown.
            QCOMPARE(modale, static_cast<QWidget*>(Construite<Intro>()));
            // (On Wayland the compositor places the windows: no centring to see.)
            if (!SurWayland())
                QVERIFY(Centree(*modale));
            QVERIFY(!Construite<Carte>() || JamaisMontree(*Construite<Carte>(), montrees));
            QCOMPARE(Visibles(), QWidgetList{modale});
            Cliquer(Controle<Bouton>(modale, "Commande1"));
        };
        Main();
        QVERIFY(pilote.fini());
        QVERIFY(Trouvee<Intro>().isHidden());
        Carte& carte = Trouvee<Carte>();
        QVERIFY(carte.isVisible());
        QVERIFY(!carte.isModal());
        for (const BoutonDeCarte& b : BoutonsDeCarte) {
            QVERIFY(carte.Commande(b.commande)->isVisible());
            QCOMPARE(carte.Commande(b.commande)->isEnabled(), b.niveau == 1);
        }
    }

    // While the player reads a window, the next ones are built, hidden; each
    // is loaded (centred) only at its first use, as the same window.
    void fenetresPrepareesEnAvance()
    {
        Montrees montrees;
        EcranDeTest ecran;
        Carte* preparee = nullptr;
        Pilote pilote;
        pilote << [&](QWidget* intro) {
            QTRY_VERIFY(Construite<Carte>());
            preparee = Construite<Carte>();
            QVERIFY(preparee->testAttribute(Qt::WA_WState_Created));
            QVERIFY(JamaisMontree(*preparee, montrees));
            // (placed ahead where it would be loaded; loading centres it on
            // the screen as it is then)
            preparee->move(0, 0);
            Cliquer(Controle<Bouton>(intro, "Commande1"));
        };
        Main();
        QVERIFY(pilote.fini());
        QCOMPARE(Construite<Carte>(), preparee);
        QVERIFY(Centree(*preparee)); // loaded

        // Behind the map, the question window.
        QTRY_VERIFY(Construite<Frm2>());
        Frm2* question = Construite<Frm2>();
        QVERIFY(question->testAttribute(Qt::WA_WState_Created));
        QVERIFY(JamaisMontree(*question, montrees));
        // Their controls stay drawn into their window, none becomes a
        // native window of its own (which would change how keys and focus go).
        for (QWidget* fenetre : {static_cast<QWidget*>(preparee), static_cast<QWidget*>(question)})
            for (QWidget* w : fenetre->findChildren<QWidget*>())
                QVERIFY2(w->isWindow() || !w->internalWinId(), qPrintable(w->objectName()));
        pilote << [&](QWidget* modale) {
            QCOMPARE(modale, static_cast<QWidget*>(question));
            QVERIFY(Centree(*modale));
            Cliquer(Controle<Bouton>(question, "Commande2")); // "Vous continuez de marcher"
        };
        Cliquer(preparee->Commande(1));
        QVERIFY(pilote.fini());
        QCOMPARE(Construite<Frm2>(), question);
    }

    // What is readied ahead is what the player sees: the map's picture,
    // rendered while the introduction is up, is the one its paint draws, at
    // the map's pixel ratio; the picture windows, built while the first
    // question is up, are loaded only when a scene shows them, with the
    // picture rendered ahead. The question window keeps its native window
    // from one answer to the next, and the introduction gives back what it
    // kept to be drawn again once the map is up, and is drawn in full if it
    // shows again.
    void dessinsPreparesEnAvance()
    {
        Montrees montrees;
        EcranDeTest ecran;
        Pilote pilote;
        qint64 carteAvance = 0;
        pilote << [&](QWidget* intro) {
            QTRY_VERIFY(Construite<Carte>()); // built and readied in one step
            QTRY_VERIFY(Construite<Carte>()->windowHandle());
            const QPixmap& rendu = Controle<Dessin>(Construite<Carte>(), "fond")->rendu();
            QCOMPARE(rendu.devicePixelRatio(), Construite<Carte>()->devicePixelRatioF());
            carteAvance = rendu.cacheKey();
            Cliquer(Controle<Bouton>(intro, "Commande1"));
        };
        Main();
        QVERIFY(pilote.fini());
        Carte& carte = Trouvee<Carte>();
        QVERIFY(QTest::qWaitForWindowExposed(&carte));
        carte.grab();
        QCOMPARE(Controle<Dessin>(&carte, "fond")->rendu().cacheKey(), carteAvance);

        Intro& intro = Trouvee<Intro>();
        QTRY_COMPARE(intro.backingStore()->size(), QSize(1, 1));
        QTRY_VERIFY(Construite<Frm2>());

        Fou* fou = nullptr;
        qint64 fouAvance = 0;
        WId question = 0;
        pilote << [&](QWidget* modale) { // "Porte 1"
            QTRY_VERIFY(Construite<Fou>() && Controle<Dessin>(Construite<Fou>(), "dessin"));
            fou = Construite<Fou>();
            QVERIFY(fou->testAttribute(Qt::WA_WState_Created));
            QVERIFY(JamaisMontree(*fou, montrees));
            fou->move(0, 0);
            fouAvance = Controle<Dessin>(fou, "dessin")->rendu().cacheKey();
            question = modale->internalWinId();
            Cliquer(Controle<Bouton>(modale, "Commande1")); // "Vous entrez"
        };
        pilote << [&](QWidget* modale) { // "Pièce 1"
            QCOMPARE(modale->internalWinId(), question);
            Cliquer(Controle<Bouton>(modale, "Commande2")); // "Vous sortez de la pièce"
        };
        pilote << [&](QWidget* modale) {
            QCOMPARE(modale, static_cast<QWidget*>(fou));
            QVERIFY(Centree(*modale)); // loaded now
            QVERIFY(QTest::qWaitForWindowExposed(modale));
            modale->grab();
            QCOMPARE(Controle<Dessin>(modale, "dessin")->rendu().cacheKey(), fouAvance);
            Cliquer(modale);
        };
        Cliquer(carte.Commande(1));
        QVERIFY(pilote.fini());

        intro.show();
        QVERIFY(QTest::qWaitForWindowExposed(&intro));
        QTRY_COMPARE(intro.backingStore()->size(), intro.size());
        QVERIFY(!Controle<Dessin>(&intro, "Dessin1")->rendu().isNull());
        intro.hide();
    }

    // What a click brings up is drawn before the rest: the map button's
    // released look, and the map no longer lit under the pointer, wait for
    // the question's first frame; then they are drawn, the question still up.
    void leClicDAbord()
    {
        EcranDeTest ecran;
        Carte& carte = JusquALaCarte(ecran);
        if (QTest::currentTestFailed())
            return;
        Bouton* porte = carte.Commande(1);
        Peintures peintures;
        Pilote pilote;
        pilote << [&](QWidget* modale) { // "Porte 1"
            QTRY_VERIFY(peintures.premiere(porte) >= 0);
            QVERIFY(peintures.premiere(modale) >= 0);
            QVERIFY(peintures.premiere(modale) < peintures.premiere(porte));
            QVERIFY(!porte->isDown());
            Cliquer(Controle<Bouton>(modale, "Commande2")); // "Vous continuez de marcher"
        };
        Cliquer(porte);
        QVERIFY(pilote.fini());
    }

    // A window shown that never reaches the screen holds the others' paints
    // back for a moment only.
    void uneFenetreQuiNArrivePas()
    {
        EcranDeTest ecran;
        Carte& carte = JusquALaCarte(ecran);
        if (QTest::currentTestFailed())
            return;
        Fou fou(&carte); // a picture window of its own, shown as the game shows one
        fou.Charger();
        fou.Preparer();
        fou.setAttribute(Qt::WA_DontShowOnScreen);
        Peintures peintures;
        fou.show();
        QVERIFY(fou.windowHandle());
        carte.Commande(1)->update();
        QTRY_VERIFY(peintures.premiere(carte.Commande(1)) >= 0);
        fou.hide();
        fou.setAttribute(Qt::WA_DontShowOnScreen, false);
    }

    // The twelve buttons the engine sets, each with the caption it gives,
    // at its place on the map's picture, in twips from the picture's top-left
    // corner: over the door, the ladder or the stairs it leads to, where the
    // player sees it.
    void boutons_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("legende");
        QTest::addColumn<QRect>("place"); // in twips
        const auto ligne = [](int legende, int numero, int gauche, int haut, int largeur,
                              int hauteur) {
            QTest::addRow("%d", legende)
                << numero << legende << QRect(gauche, haut, largeur, hauteur);
        };
        ligne(1, 1, 960, 5280, 300, 300);
        ligne(2, 2, 1920, 5520, 300, 300);
        ligne(3, 3, 3480, 5520, 300, 300);
        ligne(4, 4, 4320, 5160, 300, 300);
        ligne(5, 5, 4800, 4920, 300, 300);
        ligne(6, 12, 4800, 3360, 300, 300);
        ligne(7, 11, 3960, 3360, 300, 300);
        ligne(8, 10, 3480, 3360, 300, 300);
        ligne(9, 9, 2760, 3240, 300, 300);
        ligne(10, 8, 2040, 3360, 400, 300);
        ligne(11, 7, 1320, 3360, 400, 300);
        ligne(12, 6, 960, 2520, 400, 300);
    }

    void boutons()
    {
        QFETCH(int, numero);
        QFETCH(int, legende);
        QFETCH(QRect, place);
        EcranDeTest ecran;
        Carte& carte = CarteChargee(ecran);
        Bouton* b = carte.Commande(numero);
        QCOMPARE(b->objectName(), QString("Commande%1").arg(numero));
        QCOMPARE(b->text(), QString::number(legende));
        auto* fond = Controle<Dessin>(&carte, "fond");
        QCOMPARE(b->parentWidget(), static_cast<QWidget*>(fond));
        QCOMPARE(b->geometry(), Twips(place.x(), place.y(), place.width(), place.height()));
        // On the picture as the window shows it: the laid-out form lets the
        // bottom row ("2", "3") hang two pixels below the window's edge, no more.
        const QRect vue = QRect(QPoint(), fond->rendu().deviceIndependentSize().toSize())
                              .intersected(fond->rect())
                              .intersected(carte.centralWidget()->rect());
        const QRect montre = b->geometry().intersected(vue);
        QVERIFY2(!b->geometry().isEmpty() && montre.contains(b->geometry().center()) &&
                     montre.width() >= b->width() - 2 && montre.height() >= b->height() - 2,
                 qPrintable(QString("%1,%2 %3x%4 on %5x%6")
                                .arg(b->x())
                                .arg(b->y())
                                .arg(b->width())
                                .arg(b->height())
                                .arg(vue.width())
                                .arg(vue.height())));
        // Apart from every other button.
        for (const BoutonDeCarte& autre : BoutonsDeCarte)
            if (autre.commande != numero)
                QVERIFY2(!b->geometry().intersects(carte.Commande(autre.commande)->geometry()),
                         qPrintable(QString("Commande%1").arg(autre.commande)));
        QVERIFY(b->isVisibleTo(&carte));
        QCOMPARE(b->cursor().shape(), Qt::BitmapCursor); // an upward arrow of its own
        QVERIFY(b->isEnabled()); // every button is enabled until the first new game
    }

    void fenetre()
    {
        EcranDeTest ecran;
        Carte& carte = CarteChargee(ecran);
        carte.layout()->activate();
        QCOMPARE(carte.centralWidget()->size(), QSize(354, 386));
        QCOMPARE(carte.centralWidget()->y(), carte.menuBar()->height());
        QCOMPARE(carte.minimumSize(), carte.maximumSize());
        QVERIFY(carte.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(carte.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(carte.windowTitle().startsWith("KORVANE"));
        QVERIFY(Centree(carte));
        // The picture is drawn at its own size, cut at the right and bottom.
        QCOMPARE(Controle<Dessin>(&carte, "fond")->rendu().deviceIndependentSize().toSize(),
                 QSize(356, 387));
    }

    void menus()
    {
        EcranDeTest ecran;
        Carte& carte = CarteChargee(ecran);
        const QList<QAction*> titres = carte.menuBar()->actions();
        QCOMPARE(titres.size(), 2);
        QCOMPARE(titres[0]->text(), QString("&Jeu"));
        QCOMPARE(titres[1]->text(), QString("&?"));
        const QList<QAction*> jeu = Controle<QMenu>(&carte, "MnuJeu")->actions();
        QCOMPARE(jeu.size(), 3);
        QCOMPARE(jeu[0]->text(), QString("&Recommencer"));
        QCOMPARE(jeu[0]->shortcut(), QKeySequence("Ctrl+R"));
        QVERIFY(jeu[1]->isSeparator());
        QCOMPARE(jeu[2]->text(), QString("&Quitter"));
        QCOMPARE(jeu[2]->shortcut(), QKeySequence("Ctrl+Q"));
        const QList<QAction*> aide = Controle<QMenu>(&carte, "MnuAide")->actions();
        QCOMPARE(aide.size(), 1);
        QCOMPARE(aide[0]->text(), QString("&Informations"));
        QCOMPARE(aide[0]->shortcut(), QKeySequence("Ctrl+I"));
    }

    // The menus, opened by a click on their title in the menu bar and closed
    // by Escape, over and over, as a player may: on Wayland each closing
    // waits for the compositor's answer to the menu's last frame (under
    // tests/serveurs/rappels_lents, which slows those answers, a menu hidden
    // under one aborts the game, as Qt 6.4.2 does).
    void menusOuvertsEtFermes()
    {
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        QMenuBar* barre = carte.menuBar();
        const RefusDuMenu refus;
        for (int fois = 0; fois < 40; ++fois) {
            auto* menu = Controle<QMenu>(&carte, fois % 4 == 3 ? "MnuAide" : "MnuJeu");
            const QPoint titre = barre->actionGeometry(menu->menuAction()).center();
            QTest::mouseClick(carte.windowHandle(), Qt::LeftButton, {},
                              barre->mapTo(&carte, titre));
            const bool ouvert = QTest::qWaitForWindowExposed(menu);
            if (!ouvert && fois == 0 && RefusDuMenu::Refuse())
                QSKIP("Qt maps a menu on Wayland only for a click the compositor gave, and this "
                      "compositor has no seat to give one (Qt 6.11 and the headless Weston)");
            QVERIFY2(ouvert, qPrintable(QString::number(fois)));
            QTest::qWait(fois % 3 * 10); // read for a moment, or not at all
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(menu->isHidden());
            QVERIFY(menu->updatesEnabled());
        }
        QVERIFY(carte.isVisible());
        QCOMPARE(ecran.fins, 0);
    }

    // On Wayland (Weston, mutter), where Qt draws the title bars, and where
    // it draws none (offscreen here): the map's, a question's with a long
    // title, the information window's and the restart box's.
    void titresDesBarres_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("question");
        const QString sans; // (no question of its own)
        QTest::newRow("map") << "Carte" << sans;
        QTest::newRow("question, the game's longest title")
            << "Frm2" << QString("Pièce 2: Dans l'antre du sphinx");
        QTest::newRow("question, a title longer than its bar")
            << "Frm2"
            << QString("Pièce 2: Dans l'antre du sphinx, La vieille sorcière, La grotte du dragon");
        QTest::newRow("information") << "Frm1" << sans;
        QTest::newRow("restart box") << "QMessageBox" << sans;
    }

    void titresDesBarres()
    {
        QFETCH(QString, fenetre);
        QFETCH(QString, question);
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        // The game knows the bar Qt took, from its frame.
        if (BarresDeQt(carte))
            QCOMPARE(LaBarreDeTitre(), LaBarreQueQtPrend());
        Pilote pilote;
        if (fenetre == "Carte") {
            VerifierLaBarre(&carte, "KORVANE - © 2026 l'équipe KORVANE");
        } else if (fenetre == "Frm2") {
            pilote << [&](QWidget* modale) {
                VerifierLaBarre(modale, question);
                Cliquer(Controle<Bouton>(modale, "Commande2"));
            };
            PoserQuestion(question.toStdString(), "Une porte.", "Vous entrez", "Vous continuez");
        } else if (fenetre == "Frm1") {
            pilote << [&](QWidget* modale) {
                QVERIFY(qobject_cast<Frm1*>(modale));
                VerifierLaBarre(modale, "Copyrights");
                Cliquer(Controle<Bouton>(modale, "Commande1"));
            };
            Controle<QAction>(&carte, "Infos")->trigger();
        } else {
            pilote << [&](QWidget* modale) {
                auto* boite = qobject_cast<QMessageBox*>(modale);
                QVERIFY(boite);
                VerifierLaBarre(boite, "Recommencer");
                boite->button(QMessageBox::Cancel)->click();
            };
            Controle<QAction>(&carte, "recommencer")->trigger();
        }
        QTRY_VERIFY(pilote.fini());
    }

    // What the compositor shows of a question's title on Qt's title bar, in
    // its own picture of the screen, at its scale: the title drawn where the
    // game works it out, so that a title too long for the bar ends with its
    // "…" there and is not cut where the buttons begin.
    void titresALEcran_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::newRow("a short title, whole") << QString("Pièce 2");
        QTest::newRow("the game's longest title") << QString("Pièce 2: Dans l'antre du sphinx");
        QTest::newRow("a title longer than its bar, shortened")
            << QString("Pièce 2: Dans l'antre du sphinx, La vieille sorcière, La grotte du dragon");
    }

    void titresALEcran()
    {
        QFETCH(QString, titre);
        if (!SurWayland() || qEnvironmentVariableIsEmpty("KORVANE_CAPTURE"))
            QSKIP("needs a compositor that gives its picture (tests/serveurs/lancer --capture)");
        EcranDeTest ecran;
        CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(LaBarreDeTitre(), LaBarreQueQtPrend());
        Pilote pilote;
        pilote << [&](QWidget* question) {
            [&] {
                VerifierLaBarre(question, titre);
                if (QTest::currentTestFailed())
                    return;
                const QString barre = question->windowHandle()->title();
                const QString rangee = QTest::currentDataTag();
                if (rangee.endsWith("whole"))
                    QCOMPARE(barre, titre);
                if (rangee.endsWith("shortened"))
                    QVERIFY(barre != titre);
                const auto ecrit = OuQtEcritLeTitre(barre, question->width());
                QVERIFY(ecrit);
                // (Qt draws the bar with the window's next frame, and the
                // compositor the window in its own time.)
                QImage image;
                QString pourquoi;
                std::optional<std::pair<qreal, qreal>> encre;
                for (int essai = 0; essai < 10 && !encre; ++essai) {
                    QTest::qWait(300);
                    image = ImageDuCompositeur();
                    QVERIFY2(!image.isNull(), "the compositor gave no picture");
                    encre = EncreDuTitre(image, *question, ecrit->gauche - 2, ecrit->droite + 3,
                                         pourquoi);
                }
                const QString garde = QDir::temp().filePath("korvane-barre.png");
                if (!encre)
                    image.save(garde);
                QVERIFY2(encre, qPrintable(pourquoi + " (the picture: " + garde + ")"));
                const QString lu =
                    QString("on the %1 bar over %2 pixels, «%3» has ink from x = %4 to %5, "
                            "where the game draws %6 pixels of it between %7 and %8")
                        .arg(LaBarreDeTitre())
                        .arg(question->width())
                        .arg(barre)
                        .arg(encre->first)
                        .arg(encre->second)
                        .arg(ecrit->longueur)
                        .arg(ecrit->debut)
                        .arg(ecrit->fin);
                // (The first and last glyphs' ink falls a pixel or three
                // inside their advances; a title cut short loses more.)
                const bool juste = encre->first >= ecrit->debut - 1 &&
                                   encre->second <= ecrit->fin + 1 &&
                                   encre->second - encre->first >= ecrit->longueur - 6;
                if (!juste)
                    image.save(garde);
                QVERIFY2(juste, qPrintable(lu + " (the picture: " + garde + ")"));
                qInfo().noquote() << lu;
            }();
            Cliquer(Controle<Bouton>(question, "Commande2"));
        };
        PoserQuestion(titre.toStdString(), "Une porte.", "Vous entrez", "Vous continuez");
        QTRY_VERIFY(pilote.fini());
    }

    void recommencer_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("echap");
        QTest::newRow("OK") << true << false;
        QTest::newRow("Annuler") << false << false;
        QTest::newRow("Échap") << false << true;
    }

    void recommencer()
    {
        QFETCH(bool, ok);
        QFETCH(bool, echap);
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        MettreAuNiveau2();
        Reponse = 2;
        const QPoint ou = Deplacer(carte);
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            auto* boite = qobject_cast<QMessageBox*>(modale);
            QVERIFY(boite);
            QCOMPARE(ParentTransitoire(boite), static_cast<QWidget*>(&carte));
            MaximiserNeFaitRien(boite);
            QCOMPARE(boite->windowTitle(), QString("Recommencer"));
            QCOMPARE(boite->text(), QString("En êtes vous vraiment sûr?"));
            QCOMPARE(boite->icon(), QMessageBox::Question);
            QCOMPARE(boite->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
            QCOMPARE(boite->defaultButton(), boite->button(QMessageBox::Ok));
            QCOMPARE(boite->button(QMessageBox::Ok)->text(), QString("OK"));
            QCOMPARE(boite->button(QMessageBox::Cancel)->text(), QString("Annuler"));
            // Its OK button has the focus as it opens, and wears the thick
            // frame the game's own buttons wear (not the desktop style's
            // faint line).
            QCOMPARE(boite->focusWidget(), boite->button(QMessageBox::Ok));
            VerifierFocusVisible(boite->button(QMessageBox::Ok));
            if (echap)
                QTest::keyClick(boite, Qt::Key_Escape);
            else
                boite->button(ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        };
        if (SurWayland())
            Controle<QAction>(&carte, "recommencer")
                ->trigger(); // the map is never active there: no shortcut reaches it
        else
            QTest::keyClick(&carte, Qt::Key_R, Qt::ControlModifier);
        QTRY_VERIFY(pilote.fini());
        QCOMPARE(Niveau, std::int16_t(ok ? 1 : 2));
        for (const DrapeauNomme& drapeau : Drapeaux)
            QCOMPARE(*drapeau.variable, ok ? Faux : Vrai);
        QCOMPARE(Reponse, std::int16_t(2));
        for (const BoutonDeCarte& b : BoutonsDeCarte)
            QCOMPARE(carte.Commande(b.commande)->isEnabled(), (b.niveau == 1) == ok);
        QCOMPARE(carte.pos(), ou);
        QVERIFY(!Construite<Intro>());
    }

    // The map stays where the player moved it when a scene changes its
    // buttons: up the ladder to level two, down by door 5 to level one, and
    // a new game from the question that ends a lost one. Only its first
    // showing centres it.
    void laCarteResteOuLeJoueurLaMise_data()
    {
        QTest::addColumn<int>("niveau");          // the level played from
        QTest::addColumn<bool>("vitamines");      // whether the ladder can be climbed
        QTest::addColumn<int>("legende");         // the map button played, by its caption
        QTest::addColumn<QList<int>>("reponses"); // each window's: 1 left, 2 right, 0 a picture
        QTest::addColumn<QStringList>("vues");    // the windows' titles
        QTest::addColumn<int>("niveauApres");
        QTest::newRow("up the ladder") << 1 << true << 5 << QList<int>{1, 2, 0}
                                       << QStringList{"Echelle 1", "Pfff...", ""} << 2;
        QTest::newRow("down by door 5")
            << 2 << true << 6 << QList<int>{1, 2, 0} << QStringList{"Attention!", "Ouf!", ""} << 1;
        QTest::newRow("lost on the ladder, a new game")
            << 1 << false << 5 << QList<int>{1, 2} << QStringList{"Echelle 1", "PERDU!"} << 1;
    }

    void laCarteResteOuLeJoueurLaMise()
    {
        QFETCH(int, niveau);
        QFETCH(bool, vitamines);
        QFETCH(int, legende);
        QFETCH(QList<int>, reponses);
        QFETCH(QStringList, vues);
        QFETCH(int, niveauApres);
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        // Past the painting and its key, with the propulsor that takes the
        // player down by door 5.
        MettreAuNiveau2();
        Niveau = std::int16_t(niveau);
        AfficherNiveau();
        Vitamines = vitamines ? Vrai : Faux;
        const QPoint ou = Deplacer(carte);
        Pilote pilote;
        for (int reponse : reponses)
            pilote << [reponse](QWidget* modale) {
                if (reponse == 0)
                    Cliquer(modale);
                else
                    Cliquer(Controle<Bouton>(modale, QString("Commande%1").arg(reponse)));
            };
        Cliquer(carte.Commande(BoutonDeLaLegende(legende).commande));
        QVERIFY(pilote.fini());
        QCOMPARE(pilote.vues, vues);
        QCOMPARE(Niveau, std::int16_t(niveauApres));
        QCOMPARE(carte.Commande(BoutonDeLaLegende(legende).commande)->isEnabled(),
                 BoutonDeLaLegende(legende).niveau == niveauApres);
        QCOMPARE(carte.pos(), ou);
        QVERIFY(carte.isVisible());
    }

    // Nothing Qt writes on screen is in English, whatever the desktop's
    // language (this test runs under LANG=C, en_US and fr_FR too): every text
    // the game's windows ask Qt's own catalogue for, from the introduction,
    // the map and its menus, the confirmation box, a question, a picture and
    // the information and solution windows, reads the same in French, or the
    // game gives its own.
    void lesMotsDeQt()
    {
        if (SurWayland())
            QSKIP(SansClavierSurWayland); // the menus by their shortcuts
        class Catalogue : public QTranslator {
        public:
            QString translate(const char* contexte, const char* source, const char*,
                              int) const override
            {
                demandes << QString("%1: %2").arg(contexte, source);
                return {};
            }
            bool isEmpty() const override { return false; }
            mutable QStringList demandes;
        } catalogue;
        QCoreApplication::installTranslator(&catalogue);
        {
            EcranDeTest ecran;
            Pilote pilote;
            pilote << [](QWidget* modale) { Cliquer(modale->focusWidget()); };
            Main();
            Carte& carte = Trouvee<Carte>();
            QVERIFY(QTest::qWaitForWindowActive(&carte));
            for (QMenu* menu :
                 {Controle<QMenu>(&carte, "MnuJeu"), Controle<QMenu>(&carte, "MnuAide")}) {
                menu->popup(carte.mapToGlobal(QPoint(0, 0)));
                QVERIFY(QTest::qWaitForWindowExposed(menu));
                menu->grab();
                menu->hide();
            }
            QStringList legendes;
            pilote << [&](QWidget* modale) {
                for (QAbstractButton* b : modale->findChildren<QAbstractButton*>())
                    legendes << b->text();
                modale->grab();
                QTest::keyClick(modale, Qt::Key_Escape);
            };
            QTest::keyClick(&carte, Qt::Key_R, Qt::ControlModifier);
            QTRY_VERIFY(pilote.fini());
            legendes.sort();
            QCOMPARE(legendes, QStringList({"Annuler", "OK"}));
            pilote << [](QWidget* modale) {
                auto* f = qobject_cast<Frm1*>(modale);
                QVERIFY(f);
                auto* dessin = Controle<Dessin>(f, "Dessin1");
                QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {},
                                   dessin->mapTo(f, dessin->rect().center()));
            };
            pilote << [](QWidget* modale) { Cliquer(modale->focusWidget()); };
            pilote << [](QWidget* modale) { Cliquer(modale->focusWidget()); };
            RendreLaMain(carte);
            QTest::keyClick(&carte, Qt::Key_I, Qt::ControlModifier);
            QTRY_VERIFY(pilote.fini());
            pilote << [](QWidget* modale) { Cliquer(modale->focusWidget()); };
            ecran.MontrerQuestion("Porte", "Une porte.", "Vous entrez", "Vous passez");
            pilote << [](QWidget* modale) { Cliquer(modale); };
            ecran.MontrerImage(Image::Objets);
            QVERIFY(pilote.fini());
        }
        QCoreApplication::removeTranslator(&catalogue);
        // What Qt asked for, and why each is right in a French game.
        const QStringList compris = {
            "QGuiApplication: QT_LAYOUT_DIRECTION", // not a text: French reads left to right
            "QShortcut: Ctrl",
            "QShortcut: +", // "Ctrl+R" in the menus, French as it is
            "QPlatformTheme: OK",
            "QPlatformTheme: Cancel", // the box's, written by the game
        };
        QStringList inattendus;
        for (const QString& demande : catalogue.demandes)
            if (!compris.contains(demande) && !inattendus.contains(demande))
                inattendus << demande;
        QVERIFY2(inattendus.isEmpty(), qPrintable("Qt's own words: " + inattendus.join(" | ")));
    }

    // The map is one native window, its controls drawn into it, before the
    // restart box and after the box was shown and cancelled: a control with
    // a native window of its own would take keys, focus and paints its own way.
    void uneSeuleFenetreNativeApresLaConfirmation()
    {
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        UneSeuleFenetreNative(carte);
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            auto* boite = qobject_cast<QMessageBox*>(modale);
            QVERIFY(boite);
            QVERIFY(QTest::qWaitForWindowExposed(boite));
            QAbstractButton* annuler = nullptr;
            for (QAbstractButton* b : boite->buttons())
                if (b->text() == QString("Annuler"))
                    annuler = b;
            QVERIFY(annuler);
            Cliquer(annuler);
        };
        Controle<QAction>(&carte, "recommencer")->trigger(); // as the menu does
        QTRY_VERIFY(pilote.fini());
        QCOMPARE(pilote.vues, QStringList{"Recommencer"});
        QVERIFY(carte.isVisible());
        UneSeuleFenetreNative(carte);
    }

    void quitter_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::newRow("menu Quitter") << "menu";
        QTest::newRow("Ctrl+Q") << "raccourci";
        QTest::newRow("fermeture") << "fermeture";
    }

    // Each way out ends the program at once, asking nothing.
    void quitter()
    {
        QFETCH(QString, comment);
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        if (comment == "menu")
            Controle<QAction>(&carte, "Quitter")->trigger();
        else if (comment == "raccourci") {
            if (SurWayland())
                QSKIP(SansClavierSurWayland);
            QTest::keyClick(&carte, Qt::Key_Q, Qt::ControlModifier);
        } else
            FermerParLeSysteme(&carte);
        QCOMPARE(ecran.fins, 1);
        QVERIFY(!Construite<Frm2>());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(carte.isVisible()); // the map's own close handling did not hide it
    }

    // The real end: the process is gone at once, with status 0, and nothing
    // after the call runs.
    void finDuJeuTermineLeProcessus()
    {
        EcranQt ecran;
        InstallerEcran(&ecran);
        const pid_t enfant = fork();
        QVERIFY(enfant >= 0);
        if (enfant == 0) {
            FinDuJeu();
            _exit(42);
        }
        int statut = 0;
        QCOMPARE(waitpid(enfant, &statut, 0), enfant);
        InstallerEcran(nullptr);
        QVERIFY(WIFEXITED(statut));
        QCOMPARE(WEXITSTATUS(statut), 0);
    }

    void boutonGriseNeFaitRien()
    {
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        Cliquer(carte.Commande(12)); // "6", greyed on level one
        QVERIFY(!Construite<Frm2>());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void tabulationParLesBoutonsActifs_data()
    {
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QStringList>("legendes");
        QTest::newRow("niveau 1") << 1 << QStringList{"1", "2", "3", "4", "5", "1"};
        QTest::newRow("niveau 2") << 2 << QStringList{"6", "7", "8", "9", "10", "11", "12", "6"};
    }

    void tabulationParLesBoutonsActifs()
    {
        QFETCH(int, niveau);
        QFETCH(QStringList, legendes);
        if (SurWayland())
            QSKIP(SansClavierSurWayland);
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        Niveau = std::int16_t(niveau);
        AfficherNiveau();
        carte.Commande(niveau == 1 ? 1 : 12)->setFocus();
        QStringList vues;
        for (int i = 0; i < legendes.size(); ++i) {
            vues << qobject_cast<QPushButton*>(QApplication::focusWidget())->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(vues, legendes);
    }
};

KORVANE_TEST_MAIN(TestCarte)
#include "tst_carte.moc"
