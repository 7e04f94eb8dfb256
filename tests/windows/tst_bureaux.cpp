// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// What players saw go wrong on the desktops they have, each played as they
// played it: GNOME's mutter and KDE's KWin, on X11 and on Wayland, the tiling
// i3 and sway (on Wayland and on its Xwayland), IceWM and Fluxbox (run through
// tests/serveurs/lancer --mutter-x11, --mutter-wayland, --kwin-x11,
// --kwin-wayland, --i3, --sway, --sway-x11, --icewm or --fluxbox). Each test
// is for the desktops where it was seen.
//
// What the desktop does to a window is asked as it is done there. On X11 the
// window manager is asked as its frame and a task bar ask it (gestionnaire.h).
// On Wayland a client cannot ask another window's state, nor minimise or close
// a window as the compositor does: under KWin, whose title bars are its own,
// the test asks KWin itself, by a script loaded over the desktop's session
// bus; under mutter, whose title bars Qt draws, the minimise button of Qt's
// title bar asks the compositor for it (xdg_toplevel.set_minimized), and so
// does the test.

#include "barre.h"
#include "etat.h"
#include "focus.h"
#include "gestionnaire.h"
#include "joueur.h"
#include "pilote.h"
#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "windows/fenetres/frm1.h"
#include "windows/fenetres/frm2.h"
#include "windows/fenetres/intro.h"
#include "principal.h"
#include "windows/fenetres/soluce.h"
#include "windows/dessin/dessin.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

using namespace korvane;
using namespace korvane::test;
using namespace korvane::test::gestionnaire;

namespace {

// The desktop the test runs on, as lancer tells it.
bool SurKWin() { return qEnvironmentVariable("XDG_CURRENT_DESKTOP") == "KDE"; }
bool SurMutter() { return qEnvironmentVariable("XDG_CURRENT_DESKTOP") == "GNOME"; }

// KWin's scripting, over the desktop's session bus: a script is loaded, run,
// and reports back by calling this object.
class KWin : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.korvane.Essai")

public:
    KWin()
    {
        auto bus = QDBusConnection::sessionBus();
        service_ = QString("org.korvane.Essai.p%1").arg(QCoreApplication::applicationPid());
        pret_ = bus.registerService(service_) &&
                bus.registerObject("/", this, QDBusConnection::ExportScriptableSlots);
    }

    // Runs, on each of the game's windows titled `titre` that KWin manages
    // (`c` in the code), a piece of script, and returns what the last
    // expression `rapport` of the script gave, as text; an empty string if
    // KWin did not answer.
    QString Script(const QString& titre, const QString& action, const QString& rapport = "\"\"")
    {
        if (!pret_)
            return {};
        QTemporaryFile fichier;
        if (!fichier.open())
            return {};
        const QString code =
            QString("var r = \"none\";\n"
                    // (KWin 6 calls them windows, KWin 5 clients.)
                    "var clients = workspace.windowList ? workspace.windowList() : "
                    "workspace.clientList();\n"
                    "for (var i = 0; i < clients.length; ++i) {\n"
                    "  var c = clients[i];\n"
                    "  if (c.pid == %1 && c.caption == %2) { %3; r = String(%4); }\n"
                    "}\n"
                    "if (%2 == \"\") { r = \"\"; for (var i = 0; i < clients.length; ++i) r += "
                    "clients[i].pid + \":\" + clients[i].caption + \":\" + clients[i].minimized + "
                    "\"; \"; }\n"
                    "callDBus(\"%5\", \"/\", \"org.korvane.Essai\", \"Rapport\", r);\n")
                .arg(QCoreApplication::applicationPid())
                .arg(Chaine(titre), action, rapport, service_);
        fichier.write(code.toUtf8());
        fichier.flush();
        const QString nom = QString("korvane%1").arg(++scripts_);
        Appeler("loadScript", {fichier.fileName(), nom});
        reponse_.clear();
        repondu_ = false;
        Appeler("start", {});
        (void)QTest::qWaitFor([this] { return repondu_; }, 5000);
        if (!repondu_)
            QTest::qFail("KWin ran no script", __FILE__, __LINE__);
        Appeler("unloadScript", {nom});
        return reponse_;
    }

    // Whether KWin manages the window yet: a window Qt has shown is managed
    // once its first frame is in.
    bool Connue(QWidget* fenetre) { return Script(fenetre->windowTitle(), "", "true") == "true"; }

    bool Minimisee(QWidget* fenetre)
    {
        const QString r = Script(fenetre->windowTitle(), "", "c.minimized");
        if (r != "true" && r != "false")
            qWarning("KWin found no window «%s»: %s (%s)", qPrintable(fenetre->windowTitle()),
                     qPrintable(r), qPrintable(Script("", "", "")));
        return r == "true";
    }
    void Minimiser(QWidget* fenetre) { Script(fenetre->windowTitle(), "c.minimized = true"); }
    // A click on the window's entry in the task manager: back, and active.
    void Activer(QWidget* fenetre)
    {
        Script(fenetre->windowTitle(), "c.minimized = false; if (workspace.windowList) "
                                       "workspace.activeWindow = c; else workspace.activeClient = c");
    }
    // Its title bar's ×, which KWin draws.
    void Fermer(QWidget* fenetre) { Script(fenetre->windowTitle(), "c.closeWindow()"); }

public slots:
    Q_SCRIPTABLE void Rapport(const QString& r)
    {
        reponse_ = r;
        repondu_ = true;
    }

private:
    static QString Chaine(const QString& s)
    {
        QString echappee = s;
        echappee.replace('\\', "\\\\").replace('"', "\\\"");
        return '"' + echappee + '"';
    }

    static void Appeler(const QString& methode, const QVariantList& arguments)
    {
        QDBusMessage m = QDBusMessage::createMethodCall("org.kde.KWin", "/Scripting",
                                                        "org.kde.kwin.Scripting", methode);
        m.setArguments(arguments);
        QDBusConnection::sessionBus().call(m, QDBus::Block, 5000);
    }

    QString service_;
    bool pret_ = false;
    int scripts_ = 0;
    QString reponse_;
    bool repondu_ = false;
};

// Where the X server has a window's client area, on the root window, whatever
// Qt thinks: where the player sees it.
QPoint SurLeServeur(QWidget* fenetre)
{
    xcb_connection_t* c = Connexion();
    xcb_translate_coordinates_reply_t* r = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, xcb_window_t(fenetre->winId()), Racine(), 0, 0), nullptr);
    const QPoint ici = r ? QPoint(r->dst_x, r->dst_y) : QPoint(-1, -1);
    std::free(r);
    return ici;
}

// Where a window that just came up stands for the player, once the window
// manager is done placing it: on X11 where the server has it (read until it
// stays put for a tenth of a second), elsewhere where Qt has it.
QRect Place(QWidget* fenetre)
{
    if (!SurX11())
        return fenetre->geometry();
    QPoint avant = SurLeServeur(fenetre);
    QElapsedTimer depuis;
    depuis.start();
    for (int fois = 0; fois < 20; ++fois) {
        QTest::qWait(100);
        const QPoint ici = SurLeServeur(fenetre);
        if (ici == avant)
            break;
        avant = ici;
    }
    return QRect(avant, fenetre->size());
}

// The titles of the game's windows that sway marks urgent (a red title and
// workspace), as swaymsg reads sway's tree; null if sway did not answer.
std::optional<QStringList> UrgentesSousSway()
{
    QProcess swaymsg;
    swaymsg.start("swaymsg", {"-t", "get_tree", "-r"});
    if (!swaymsg.waitForFinished(5000) || swaymsg.exitCode() != 0)
        return std::nullopt;
    QStringList urgentes;
    const std::function<void(const QJsonObject&)> parcourir = [&](const QJsonObject& noeud) {
        if (noeud.value("pid").toInteger() == QCoreApplication::applicationPid() &&
            noeud.value("urgent").toBool())
            urgentes << noeud.value("name").toString();
        for (const char* enfants : {"nodes", "floating_nodes"})
            for (const QJsonValue& enfant : noeud.value(enfants).toArray())
                parcourir(enfant.toObject());
    };
    parcourir(QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).object());
    return urgentes;
}

// A click of the player's, through the X server (xdotool, by XTEST): the
// window manager sees it as a player's, where Qt's own test events go to the
// window alone. `ou` is on the screen.
void CliquerAuServeur(QPoint ou)
{
    const int fin = QProcess::execute(
        "xdotool", {"mousemove", QString::number(ou.x()), QString::number(ou.y()), "click", "1"});
    QVERIFY2(fin == 0, "xdotool could not click (scripts/setup installs it)");
}

// A key of the player's, through the window system, to the window that has
// the keyboard: by a virtual keyboard (wtype) on Wayland, XTEST (xdotool) on X11.
void ToucheAuServeur(const QString& touche)
{
    const int fin = SurWayland() ? QProcess::execute("wtype", {"-k", touche})
                                 : QProcess::execute("xdotool", {"key", touche});
    QVERIFY2(fin == 0, "wtype or xdotool could not press a key (scripts/setup installs them)");
}

// The children of an X window, in stacking order, with their place on the root window.
QList<QRect> Enfants(xcb_window_t parent)
{
    xcb_connection_t* c = Connexion();
    QList<QRect> enfants;
    xcb_query_tree_reply_t* arbre = xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr);
    if (!arbre)
        return enfants;
    const xcb_window_t* fils = xcb_query_tree_children(arbre);
    for (int i = 0; i < xcb_query_tree_children_length(arbre); ++i) {
        xcb_get_geometry_reply_t* g =
            xcb_get_geometry_reply(c, xcb_get_geometry(c, fils[i]), nullptr);
        xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, fils[i], Racine(), 0, 0), nullptr);
        if (g && t)
            enfants << QRect(t->dst_x, t->dst_y, g->width, g->height);
        std::free(g);
        std::free(t);
    }
    std::free(arbre);
    return enfants;
}

// The X window of that name, among the root window's descendants.
xcb_window_t Nommee(const QByteArray& nom, xcb_window_t dans = Racine())
{
    xcb_connection_t* c = Connexion();
    xcb_query_tree_reply_t* arbre = xcb_query_tree_reply(c, xcb_query_tree(c, dans), nullptr);
    xcb_window_t trouvee = XCB_WINDOW_NONE;
    if (!arbre)
        return trouvee;
    const xcb_window_t* fils = xcb_query_tree_children(arbre);
    for (int i = 0; i < xcb_query_tree_children_length(arbre) && !trouvee; ++i) {
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, fils[i], XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 64), nullptr);
        if (r && QByteArray(static_cast<const char*>(xcb_get_property_value(r)),
                            xcb_get_property_value_length(r)) == nom)
            trouvee = fils[i];
        std::free(r);
        if (!trouvee)
            trouvee = Nommee(nom, fils[i]);
    }
    std::free(arbre);
    return trouvee;
}

// Whether the X server shows a window: mapped, and its frame too (a window
// manager may hide a window by its frame alone: IceWM's minimised windows
// stay mapped, and exposed for Qt).
bool VueAuServeur(QWidget* fenetre)
{
    xcb_connection_t* c = Connexion();
    xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(
        c, xcb_get_window_attributes(c, xcb_window_t(fenetre->winId())), nullptr);
    const bool vue = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return vue;
}

// Whether a window went out of sight, if only for a moment, as the server
// says it.
class Guet : public QObject {
public:
    explicit Guet(QWidget* fenetre)
    {
        connect(&minuterie_, &QTimer::timeout, this,
                [this, fenetre] { parti = parti || !VueAuServeur(fenetre); });
        minuterie_.start(1);
    }
    bool parti = false;

private:
    QTimer minuterie_;
};

// Whether the window manager shows the window: mapped, not minimised.
bool Montree(QWidget* fenetre)
{
    return fenetre->isVisible() && !AEtat(fenetre, "_NET_WM_STATE_HIDDEN") &&
           fenetre->windowHandle()->isExposed() && (!SurX11() || VueAuServeur(fenetre));
}

// The window the compositor or the window manager made active, as Qt hears it.
QString Active()
{
    QWindow* w = QGuiApplication::focusWindow();
    // (The window's own title: a title bar may show it shortened.)
    for (QWidget* f : QApplication::topLevelWidgets())
        if (w && f->windowHandle() == w)
            return f->windowTitle();
    return w ? w->title() : QString("none");
}

} // namespace

class TestBureaux : public QObject {
    Q_OBJECT

    EcranDeTest* ecran_ = nullptr;
    Pilote* pilote_ = nullptr;
    KWin* kwin_ = nullptr;

    Carte& carte() { return Trouvee<Carte>(); }

    void Demarrer()
    {
        *pilote_ << [](QWidget* intro) {
            QVERIFY(qobject_cast<Intro*>(intro));
            // On screen first, as the player sees it: hidden before the
            // window manager has shown it, it may keep a button on the task
            // bar (IceWM's).
            QVERIFY(QTest::qWaitForWindowExposed(intro));
            Cliquer(intro->focusWidget()); // "C'est parti!"
        };
        Main();
        QVERIFY(carte().isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&carte()));
        // Until the desktop has made it active, as a player waits for it.
        if (SurKWin() || SurMutter())
            QTRY_VERIFY(QGuiApplication::focusWindow() == carte().windowHandle());
    }

    // The door 1 question, up until the step returns, then answered by its
    // right-hand button (the player walks on).
    void PorteUn(std::function<void(Frm2*)> geste)
    {
        *pilote_ << [this, geste](QWidget* modale) {
            auto* q = qobject_cast<Frm2*>(modale);
            QVERIFY(q);
            QCOMPARE(q->windowTitle(), QString("Porte 1"));
            QVERIFY(QTest::qWaitForWindowExposed(q));
            if (SurKWin() && SurWayland())
                QTRY_VERIFY(kwin_->Connue(q));
            geste(q);
            if (QTest::currentTestFailed() || q->isHidden())
                return;
            Cliquer(Controle<Bouton>(q, "Commande2"));
        };
        Cliquer(carte().Commande(1));
        QTRY_VERIFY(pilote_->fini());
    }

    // The question minimised as the desktop's title bar does it.
    void MinimiserLaQuestion(QWidget* q)
    {
        if (SurKWin()) {
            kwin_->Minimiser(q);
            QTRY_VERIFY(kwin_->Minimisee(q));
        } else {
            q->windowHandle()->setWindowState(Qt::WindowMinimized); // Qt's own button
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariable("XDG_CURRENT_DESKTOP").isEmpty(),
                 "needs a desktop: run through tests/serveurs/lancer --mutter-x11, "
                 "--mutter-wayland, --kwin-x11, --kwin-wayland, --i3, --sway, --sway-x11, "
                 "--icewm or --fluxbox");
        kwin_ = new KWin;
    }

    void cleanupTestCase() { delete kwin_; }

    void init()
    {
        RemettreAZero();
        ecran_ = new EcranDeTest;
        pilote_ = new Pilote;
    }

    void cleanup()
    {
        delete pilote_;
        delete ecran_;
    }

    // A question minimised from its title bar, then a click or a key on the
    // map: the question comes back in front of it with the keyboard (or the
    // map had gone with it). The player has nothing else on screen to turn to.
    void questionMinimisee_data()
    {
        QTest::addColumn<bool>("clic");
        QTest::newRow("a click on the map") << true;
        QTest::newRow("a key on the map") << false;
    }
    void questionMinimisee()
    {
        QFETCH(bool, clic);
        Demarrer();
        // Whether the game asked for the map minimised (a compositor may then
        // say nothing more of it to Qt).
        bool carteDemandeeMinimisee = false;
        connect(
            carte().windowHandle(), &QWindow::windowStateChanged, this,
            [&](Qt::WindowState etat) { carteDemandeeMinimisee |= etat == Qt::WindowMinimized; });
        PorteUn([&](Frm2* q) {
            MinimiserLaQuestion(q);
            // The desktop hands the keyboard to the map, from which the game
            // may bring the question back at once, before any click or key.
            (void)QTest::qWaitFor([&] { return Active() == carte().windowTitle(); }, 2000);
            QWindow* fenetre = carte().windowHandle();
            if (Active() != carte().windowTitle())
                ;
            else if (clic)
                QTest::mouseClick(fenetre, Qt::LeftButton, {},
                                  carte().Commande(2)->mapTo(&carte(), QPoint(5, 5)));
            else
                QTest::keyClick(fenetre, Qt::Key_Space);
            const bool carteMinimisee =
                SurKWin() ? kwin_->Minimisee(&carte()) : carteDemandeeMinimisee;
            if (carteMinimisee)
                return; // the map went with the question: nothing is left that ignores input
            // (Not QTRY: on failure it waits twice as long again, past the pilot's patience.)
            (void)QTest::qWaitFor([&] { return Active() == q->windowTitle(); }, 2000);
            QVERIFY2(Active() == q->windowTitle(),
                     qPrintable("the question stays minimised; the window active is " + Active()));
            if (SurKWin())
                QVERIFY(!kwin_->Minimisee(q));
            QVERIFY(q->focusWidget() && q->focusWidget()->hasFocus());
        });
        QCOMPARE(ecran_->fins, 0);
    }

    // The question, or the walkthrough over the information window, minimised
    // by its own button on IceWM's task bar (a click on the active window's
    // button minimises it, and IceWM takes nothing along): the player clicks
    // the window under it, which takes no click while it waits, and the
    // minimised window comes back in front with the keyboard (or it came back
    // as soon as the window under it was handed the keyboard).
    void minimiseeParLaBarre_data()
    {
        QTest::addColumn<bool>("soluce");
        QTest::newRow("door 1's question, over the map") << false;
        QTest::newRow("the walkthrough, over the information window") << true;
    }
    void minimiseeParLaBarre()
    {
        QFETCH(bool, soluce);
        const xcb_window_t taches = Nommee("TaskPane");
        QVERIFY2(taches, "no IceWM task bar: run through tests/serveurs/lancer --icewm");
        Demarrer();
        // Each in a step of its own, as the player waits for each: the window
        // minimised, then back in front.
        const auto minimiser = [&](QWidget* fenetre, QWidget* dessous) {
            AttendreLeClavier(fenetre);
            // Out of sight once at least, as the player saw it go.
            Guet guet(fenetre);
            // Its button, one of the bar's, which tells none by name: each in
            // turn, until one minimises it (another's brings that one forward).
            // One for each window on screen, each laid out, in IceWM's own
            // time: a new one is a point at first.
            const qsizetype fenetres = dessous == &carte() ? 2 : 3;
            const auto boutons = [&] {
                QList<QRect> poses;
                for (const QRect& b : Enfants(taches)) {
                    if (b.width() <= 1)
                        return QList<QRect>();
                    poses << b;
                }
                return poses;
            };
            QTRY_COMPARE(boutons().size(), fenetres);
            for (const QRect& bouton : boutons()) {
                CliquerAuServeur(bouton.center());
                // IceWM answers in its own time: the window's own button
                // minimises it, another's makes that window active (and the
                // game brings this one back in front of it).
                (void)QTest::qWaitFor([&] { return guet.parti || !ALeClavier(fenetre); }, 3000);
                if (QTest::qWaitFor([&] { return guet.parti; }, 300))
                    break;
                AttendreLeClavier(fenetre);
            }
            // (IceWM 3.8.2 and later minimise from the task bar only a window
            // the player may minimise; the question asks for no minimise
            // button, and there it cannot be minimised at all.)
            if (!guet.parti && !Permis(fenetre, "_NET_WM_ACTION_MINIMIZE"))
                QSKIP("this IceWM minimises from its task bar only a window that may be "
                      "minimised, and the window asks for no minimise button: the player "
                      "cannot minimise it");
            QVERIFY2(guet.parti, "no button of the task bar minimised the window");
        };
        const auto revenue = [&](QWidget* fenetre, QWidget* dessous) {
            if (!QTest::qWaitFor([&] { return Montree(fenetre) && ALeClavier(fenetre); }, 1000)) {
                const QPoint coin = dessous->mapToGlobal(QPoint(dessous->width() / 2, 40));
                CliquerAuServeur(coin);
            }
            QTRY_VERIFY2_WITH_TIMEOUT(Montree(fenetre),
                                      "the window under it is clicked; it stays minimised", 2500);
            AttendreLeClavier(fenetre);
            QVERIFY(fenetre->focusWidget() && fenetre->focusWidget()->hasFocus());
        };
        if (!soluce) {
            *pilote_ << [&](QWidget* modale) {
                QCOMPARE(modale->windowTitle(), QString("Porte 1"));
                minimiser(modale, &carte());
            };
            *pilote_ << [&](QWidget* modale) {
                QCOMPARE(modale->windowTitle(), QString("Porte 1"));
                revenue(modale, &carte());
                if (!QTest::currentTestFailed())
                    Cliquer(Controle<Bouton>(modale, "Commande2"));
            };
            Cliquer(carte().Commande(1));
            QTRY_VERIFY(pilote_->fini());
            return;
        }
        *pilote_ << [](QWidget* modale) {
            auto* f = qobject_cast<Frm1*>(modale);
            QVERIFY(f);
            AttendreLeClavier(f);
            auto* dessin = Controle<Dessin>(f, "Dessin1");
            QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {},
                               dessin->mapTo(f, dessin->rect().center()));
        };
        *pilote_ << [&](QWidget* modale) {
            QVERIFY(qobject_cast<Soluce*>(modale));
            minimiser(modale, &Trouvee<Frm1>());
        };
        *pilote_ << [&](QWidget* modale) {
            QVERIFY(qobject_cast<Soluce*>(modale));
            revenue(modale, &Trouvee<Frm1>());
            if (!QTest::currentTestFailed())
                Cliquer(Controle<Bouton>(modale, "Commande1")); // "Merci..."
        };
        *pilote_ << [](QWidget* modale) {
            // The information window's «OK» takes its click again.
            auto* f = qobject_cast<Frm1*>(modale);
            QVERIFY(f);
            AttendreLeClavier(f);
            Cliquer(Controle<Bouton>(f, "Commande1"));
        };
        Controle<QAction>(&carte(), "Infos")->trigger();
        QTRY_VERIFY(pilote_->fini());
        QVERIFY(Trouvee<Frm1>().isHidden());
    }

    // Under sway nothing of the game is marked urgent (a red title, a red
    // workspace) along a scene played from the keyboard: not the map while
    // its question, then the question after it, then the picture are up, nor
    // any of those.
    void rienDUrgent()
    {
        QVERIFY2(UrgentesSousSway(), "swaymsg does not answer: run through tests/serveurs/lancer --sway");
        Demarrer();
        QStringList vues;
        const auto regarder = [&](QWidget* fenetre) {
            QVERIFY(QTest::qWaitForWindowExposed(fenetre));
            // (Long enough for sway to hear any request of the window's.)
            QTest::qWait(300);
            const std::optional<QStringList> urgentes = UrgentesSousSway();
            QVERIFY(urgentes);
            vues << urgentes->join(", ");
            QVERIFY2(urgentes->isEmpty(), qPrintable("marked urgent: " + vues.join(" / ")));
        };
        // Each answered by the key that presses the button with the focus.
        const auto repondre = [&](QWidget* fenetre, const char* bouton) {
            Controle(fenetre, bouton)->setFocus(Qt::TabFocusReason);
            ToucheAuServeur("Return");
            QTRY_VERIFY(fenetre->isHidden());
        };
        *pilote_ << [&](QWidget* modale) {
            QCOMPARE(modale->windowTitle(), QString("Porte 1"));
            regarder(modale);
            repondre(modale, "Commande1"); // "Vous entrez"
        };
        *pilote_ << [&](QWidget* modale) {
            QCOMPARE(modale->windowTitle(), QString("Pièce 1"));
            regarder(modale);
            repondre(modale, "Commande2"); // "Vous sortez de la pièce"
        };
        *pilote_ << [&](QWidget* image) {
            regarder(image);
            ToucheAuServeur("Return");
        };
        Cliquer(carte().Commande(1));
        QTRY_VERIFY(pilote_->fini());
        QTest::qWait(300);
        const std::optional<QStringList> apres = UrgentesSousSway();
        QVERIFY(apres);
        QVERIFY2(apres->isEmpty(), qPrintable("marked urgent after the scene: " + apres->join(", ")));
    }

    // A question put full screen by the window manager (a key binding, a task
    // bar's menu) is undone at once, and comes back where it was, as the
    // player left it: i3, IceWM and Fluxbox put it at the screen's corner, its
    // title bar above the screen.
    void pleinEcranDefait()
    {
        Demarrer();
        PorteUn([&](Frm2* q) {
            AttendreLeClavier(q);
            const QRect place = Place(q);
            bool plein = false;
            connect(q->windowHandle(), &QWindow::windowStateChanged, this,
                    [&](Qt::WindowState etat) { plein |= etat == Qt::WindowFullScreen; });
            DemanderEtat(q, true, "_NET_WM_STATE_FULLSCREEN");
            QTRY_VERIFY2(plein || AEtat(q, "_NET_WM_STATE_FULLSCREEN"),
                         "the window manager did not put the question full screen");
            QVERIFY(q->isVisible());
            QTRY_VERIFY(!AEtat(q, "_NET_WM_STATE_FULLSCREEN"));
            QTRY_COMPARE(q->size(), q->minimumSize());
            QTRY_COMPARE_WITH_TIMEOUT(Place(q), place, 3000);
        });
    }

    // A question sent to i3's or sway's scratchpad (out of sight, on no
    // workspace): the map does not stay on screen looking as if it took
    // input and taking none, and a key typed on it does not answer the hidden
    // question: the question comes back in front, with the keyboard.
    void questionAuBrouillon()
    {
        Demarrer();
        bool repondue = false;
        QPointer<Frm2> question;
        // The player sends it away and, seeing the map, presses a key on it.
        *pilote_ << [&](QWidget* modale) {
            question = qobject_cast<Frm2*>(modale);
            QVERIFY(question);
            QCOMPARE(question->windowTitle(), QString("Porte 1"));
            AttendreLeClavier(question);
            for (const char* bouton : {"Commande1", "Commande2"})
                connect(Controle<Bouton>(question, bouton), &QPushButton::clicked, this,
                        [&] { repondue = true; });
            // i3 hides the frame of a window in its scratchpad from the X
            // server, which tells it gone; sway keeps an Xwayland window
            // mapped there, and only its answer tells it moved (swaymsg fails
            // on no window, where i3-msg succeeds). Watched from before it
            // goes, and while the command runs: the game may bring it back a
            // moment after it went, before a slow command has even returned
            // (the map was handed the keyboard as the question came up, and
            // is looked at then).
            const bool sway = qEnvironmentVariableIsSet("SWAYSOCK");
            Guet guet(question);
            QProcess commande;
            commande.start(sway ? "swaymsg" : "i3-msg",
                           {QString("[id=%1] move scratchpad").arg(question->winId())});
            const bool fini =
                QTest::qWaitFor([&] { return commande.state() == QProcess::NotRunning; }, 5000);
            QVERIFY2(fini && commande.exitStatus() == QProcess::NormalExit &&
                         commande.exitCode() == 0,
                     "neither i3-msg nor swaymsg moved the question");
            if (!sway)
                QTRY_VERIFY2(guet.parti, "the question did not go to the scratchpad");
            if (!QTest::qWaitFor([&] { return Montree(question) && ALeClavier(question); }, 700)) {
                ToucheAuServeur("Return");
                QTest::qWait(200);
                QVERIFY2(!repondue, "a key on the map answered the hidden question");
            }
        };
        // Then it is back in front, with the keyboard, and answered so.
        *pilote_ << [&](QWidget* modale) {
            QCOMPARE(modale, static_cast<QWidget*>(question.data()));
            QTRY_VERIFY2_WITH_TIMEOUT(Montree(question), "the question stays out of sight", 4000);
            AttendreLeClavier(question);
            ToucheAuServeur("Return");
            QTRY_VERIFY(repondue);
        };
        Cliquer(carte().Commande(1));
        QTRY_VERIFY(pilote_->fini());
    }

    // The map closed by the compositor (its × on KWin's title bar) while a
    // question is up: ignored, the question stays and the game goes on; with
    // no question up, it ends the game.
    void carteFermeeSousUneQuestion()
    {
        Demarrer();
        PorteUn([&](Frm2* q) {
            kwin_->Fermer(&carte());
            QTest::qWait(1000);
            QVERIFY2(ecran_->fins == 0, "the game ended under the question");
            QVERIFY2(q->isVisible(), "the question is gone unanswered");
            QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(q));
            QVERIFY(carte().isVisible());
        });
        QCOMPARE(ecran_->fins, 0);
        kwin_->Fermer(&carte());
        QTRY_COMPARE(ecran_->fins, 1);
    }

    // The map minimised from its frame while a question is up: the question
    // goes with it and both come back together (as under openbox and mutter),
    // or, left alone on screen, once answered it brings the map back: the
    // player is never left with nothing of the game on screen.
    void carteMinimiseeSousUneQuestion()
    {
        Demarrer();
        PorteUn([&](Frm2* q) {
            Minimiser(&carte());
            QTRY_VERIFY(AEtat(&carte(), "_NET_WM_STATE_HIDDEN"));
            if (!QTest::qWaitFor([&] { return !Montree(q); }, 1500))
                return; // left alone on screen: answered now
            Activer(&carte());
            QTRY_VERIFY(Montree(&carte()));
            QTRY_VERIFY(Montree(q));
            AttendreLeClavier(q);
        });
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(Montree(&carte()),
                                  "the map minimised, the question stayed on screen alone; once "
                                  "answered, nothing of the game is on screen",
                                  3000);
        AttendreLeClavier(&carte());
    }

    // The map minimised under a question, then restored from the task bar:
    // both come back, the keyboard on the question, as on X11.
    void focusApresRestauration()
    {
        Demarrer();
        PorteUn([&](Frm2* q) {
            kwin_->Minimiser(&carte());
            QTRY_VERIFY(kwin_->Minimisee(&carte()));
            kwin_->Activer(&carte());
            QTRY_VERIFY(!kwin_->Minimisee(&carte()));
            QTRY_VERIFY(!kwin_->Minimisee(q));
            (void)QTest::qWaitFor([&] { return Active() == q->windowTitle(); }, 2000);
            QVERIFY2(
                Active() == q->windowTitle(),
                qPrintable("the window active is " + Active() + ", its focus on " +
                           (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                        : QString("nothing"))));
            QVERIFY(q->focusWidget() && q->focusWidget()->hasFocus());
        });
    }

    // A window opened again comes back exactly where it was, where the player
    // sees it: the window manager's frame is not the window's place (mutter's
    // own setting, dialogs not attached to their window, shows it: GNOME Shell
    // attaches them; i3 puts the frame of a floating window where the window
    // asks to be, drawn a border and a title bar lower each time). The
    // window manager lets go of a window hidden in its own time: the question
    // window is also opened again at once, for the room behind door 1, while
    // mutter still holds it.
    void rouverteALaMemePlace_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::newRow("door 1's question") << "question";
        QTest::newRow("the information window") << "informations";
        QTest::newRow("the room behind door 1, at once") << "pièce";
    }
    void rouverteALaMemePlace()
    {
        QFETCH(QString, fenetre);
        Demarrer();
        QList<QRect> places;
        for (int fois = 0; fois < 6; ++fois) {
            if (fenetre == "informations") {
                *pilote_ << [&](QWidget* modale) {
                    auto* f = qobject_cast<Frm1*>(modale);
                    QVERIFY(f);
                    QVERIFY(QTest::qWaitForWindowExposed(f));
                    places << Place(f);
                    Cliquer(Controle<Bouton>(f, "Commande1"));
                };
                Controle<QAction>(&carte(), "Infos")->trigger();
                QVERIFY(pilote_->fini());
            } else if (fenetre == "pièce" && fois == 0) {
                *pilote_ << [&](QWidget* modale) {
                    QCOMPARE(modale->windowTitle(), QString("Porte 1"));
                    QVERIFY(QTest::qWaitForWindowExposed(modale));
                    places << Place(modale);
                    Cliquer(Controle<Bouton>(modale, "Commande1")); // "Vous entrez"
                };
                *pilote_ << [&](QWidget* modale) {
                    QCOMPARE(modale->windowTitle(), QString("Pièce 1"));
                    QVERIFY(QTest::qWaitForWindowExposed(modale));
                    places << Place(modale);
                    Cliquer(Controle<Bouton>(modale, "Commande2")); // "Vous sortez de la pièce"
                };
                *pilote_ << [](QWidget* voix) { // its picture, seen, then dismissed
                    AttendreLeClavier(voix);
                    Cliquer(voix);
                };
                Cliquer(carte().Commande(1));
                QTRY_VERIFY(pilote_->fini());
            } else {
                PorteUn([&](Frm2* q) { places << Place(q); });
            }
            if (QTest::currentTestFailed())
                return;
            // (Back on the map, as a player waits for it: whether this window
            // manager gives the keyboard back at once is not what is looked at.)
            (void)QTest::qWaitFor([&] { return ALeClavier(&carte()); }, 2000);
        }
        QStringList ou;
        for (const QRect& r : places)
            ou << QString("%1,%2").arg(r.x()).arg(r.y());
        for (const QRect& r : places)
            QVERIFY2(r == places.front(), qPrintable("opened at " + ou.join("; ")));
    }

    // The restart box's title reads whole on the title bar that Qt draws
    // under mutter (mutter draws none for Wayland clients): bradient's on Qt
    // 6.4, adwaita's from Qt 6.8, as the game works it out (barre.h).
    void titreDeLaConfirmation()
    {
        Demarrer();
        QAction* recommencer = nullptr;
        for (QAction* a : carte().findChildren<QAction*>())
            if (a->text() == "&Recommencer")
                recommencer = a;
        QVERIFY(recommencer);
        *pilote_ << [](QWidget* modale) {
            auto* boite = qobject_cast<QMessageBox*>(modale);
            QVERIFY(boite);
            QVERIFY(QTest::qWaitForWindowExposed(boite));
            // What the title bar shows: the whole title, not a shortened one.
            const QString titre = boite->windowHandle()->title();
            QCOMPARE(titre, boite->windowTitle());
            QString pourquoi;
            QVERIFY2(LaBarreLeMontre(titre, boite->width(), &pourquoi), qPrintable(pourquoi));
            boite->button(QMessageBox::Cancel)->click();
        };
        recommencer->trigger();
        QTRY_VERIFY(pilote_->fini());
    }
};

KORVANE_TEST_MAIN(TestBureaux)
#include "tst_bureaux.moc"
