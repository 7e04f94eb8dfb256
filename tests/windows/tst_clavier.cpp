// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The whole game from the keyboard alone: the winning path played with key
// presses only, delivered as the keyboard delivers them (to the window that
// has the focus, then to its focus widget), on the real windows, from the
// introduction to "GAGNE!" and "Quitter".

#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "etat.h"
#include "windows/fenetres/image.h"
#include "focus.h"
#include "windows/fenetres/frm1.h"
#include "windows/fenetres/frm2.h"
#include "windows/fenetres/intro.h"
#include "joueur.h"
#include "pilote.h"
#include "solution.h"
#include "principal.h"

#include <QAbstractNativeEventFilter>
#include <QMenu>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <deque>

using namespace korvane;
using namespace korvane::test;

namespace {

// What the scripted player sees on the winning path, to "GAGNE!" and
// "Quitter": its questions and pictures.
QStringList CeQuOnDoitVoir()
{
    QStringList vu;
    for (const Visite& v : JouerLaSolution(1))
        for (const Vue& f : Fenetres(v))
            vu << QString::fromStdString(f.EstUneImage() ? f.titre
                                                         : "? " + f.titre + " [" + f.reponse1 +
                                                               "|" + f.reponse2 + "]");
    return vu;
}

// The widget that keys go to: the focus widget of the window that has the
// keyboard focus.
QWidget* Focus()
{
    QWindow* fenetre = QGuiApplication::focusWindow();
    return fenetre ? qobject_cast<QWidget*>(fenetre->focusObject()) : nullptr;
}

// Presses a key as the keyboard does: to the focus window, which hands it to
// its focus widget (or to the open menu); a window that a modal one blocks
// gets nothing.
void Touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs = {})
{
    // A menu that has just opened gets the keyboard from the X server a
    // moment after it maps; until then the keys still reach it through Qt,
    // but the test waits for it, as it waits for a window.
    if (QWidget* menu = QApplication::activePopupWidget())
        QTRY_COMPARE(QGuiApplication::focusWindow(), menu->windowHandle());
    QWindow* fenetre = QGuiApplication::focusWindow();
    QVERIFY2(fenetre, "no window has the keyboard focus");
    if (!QApplication::activePopupWidget())
        QVERIFY2(Focus(), "no widget has the keyboard focus");
    QTest::keyClick(fenetre, touche, modificateurs);
}

// The keys that press a button or dismiss a picture, taken in turn so that
// each is used along the game.
class Touches {
public:
    explicit Touches(std::initializer_list<Qt::Key> touches) : touches_(touches) {}
    Qt::Key operator()() { return touches_[n_++ % touches_.size()]; }

private:
    QList<Qt::Key> touches_;
    int n_ = 0;
};

QString Legende(QWidget* w)
{
    auto* b = qobject_cast<QPushButton*>(w);
    return b ? b->text() : QString("(%1)").arg(w ? w->objectName() : "rien");
}

// Another X client's connection, as a window manager or a late word of the
// server reaches the game: what it sends comes to the game in the order sent.
class AutreClient : public QAbstractNativeEventFilter {
public:
    AutreClient() : x_(xcb_connect(nullptr, nullptr)) { qApp->installNativeEventFilter(this); }
    ~AutreClient() override
    {
        qApp->removeNativeEventFilter(this);
        xcb_disconnect(x_);
    }
    bool connecte() const { return !xcb_connection_has_error(x_); }

    // Sends an event to a window, for the clients that listen to it there.
    void Envoyer(xcb_window_t fenetre, uint32_t masque, const void* evenement)
    {
        xcb_send_event(x_, 0, fenetre, masque, static_cast<const char*>(evenement));
        xcb_flush(x_);
    }

    xcb_atom_t Atome(const char* nom)
    {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            x_, xcb_intern_atom(x_, 0, uint16_t(std::strlen(nom)), nom), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }

    // Waits until the game has read everything sent before: a property
    // changed on one of its windows after it, whose word the game reads in turn.
    bool Lu(xcb_window_t fenetre)
    {
        temoin_ = Atome("KORVANE_TEMOIN");
        lu_ = false;
        const uint32_t valeur = 1;
        xcb_change_property(x_, XCB_PROP_MODE_REPLACE, fenetre, temoin_, XCB_ATOM_CARDINAL, 32, 1,
                            &valeur);
        xcb_flush(x_);
        return QTest::qWaitFor([this] { return lu_; }, 5000);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(e)->atom == temoin_)
            lu_ = true;
        return false;
    }

private:
    xcb_connection_t* x_;
    xcb_atom_t temoin_ = XCB_ATOM_NONE;
    bool lu_ = false;
};

} // namespace

class TestClavier : public QObject {
    Q_OBJECT

    Touches appuyer{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    Touches fermerImage{Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape};
    ReponsesDeLaSolution reponses;
    QStringList vu;

    // Plays the player's part on whatever modal window is up.
    void Repondre(QWidget* modale)
    {
        // Keys reach a window once the window system has made it active. (A
        // dialog counts as active as soon as the map it belongs to is: wait
        // for the dialog itself to have the keyboard.)
        gestionnaire::AttendreLeClavier(modale);
        QWidget* focus = Focus();
        if (auto* intro = qobject_cast<Intro*>(modale)) {
            QCOMPARE(focus, Controle(intro, "Commande1"));
            Touche(appuyer());
        } else if (auto* f = qobject_cast<Frm2*>(modale)) {
            auto* gauche = Controle<Bouton>(f, "Commande1");
            auto* droite = Controle<Bouton>(f, "Commande2");
            const bool deux = gauche->isVisible();
            vu << QString("? %1 [%2|%3]")
                      .arg(f->windowTitle(), deux ? gauche->text() : QString(), droite->text());
            QVERIFY2(focus == droite, qPrintable(Legende(focus)));
            const int reponse = reponses.Pour(deux);
            QVERIFY2(reponse, qPrintable(f->windowTitle()));
            if (reponse == 1) {
                Touche(Qt::Key_Tab);
                QVERIFY2(Focus() == gauche, qPrintable(Legende(Focus())));
            }
            Touche(appuyer());
        } else if (auto* image = qobject_cast<FenetreImage*>(modale)) {
            vu << image->objectName();
            QVERIFY(image->isAncestorOf(focus) || focus == image);
            Touche(fermerImage());
        } else {
            QFAIL(qPrintable("an unexpected window: " + modale->windowTitle()));
        }
        // The key did it: the window is gone, and the scene goes on.
        QVERIFY2(modale->isHidden(), qPrintable(modale->windowTitle() + modale->objectName()));
    }

    // Moves the focus by Tab to the map button with this caption. On the
    // way, a whole round of Tab visits exactly the enabled buttons, once each.
    void AllerAuBouton(Carte& carte, int legende)
    {
        QStringList actifs;
        for (int n = 1; n <= 12; ++n)
            if (carte.Commande(n)->isEnabled())
                actifs << carte.Commande(n)->text();
        QWidget* depart = Focus();
        QVERIFY2(depart && depart->isEnabled() && actifs.contains(Legende(depart)),
                 qPrintable(Legende(depart)));
        QStringList tour;
        for (int n = 0; n < actifs.size(); ++n) {
            Touche(Qt::Key_Tab);
            tour << Legende(Focus());
        }
        QCOMPARE(Focus(), depart);
        tour.sort();
        actifs.sort();
        QCOMPARE(tour, actifs);
        for (int n = 0; n < actifs.size() && Legende(Focus()) != QString::number(legende); ++n)
            Touche(Qt::Key_Tab);
        QCOMPARE(Legende(Focus()), QString::number(legende));
    }

private slots:
    void initTestCase()
    {
        if (SurWayland())
            QSKIP(SansClavierSurWayland);
    }

    void laVictoireAuClavier()
    {
        const QStringList attendu = CeQuOnDoitVoir();
        QVERIFY(attendu.size() > 30);
        QCOMPARE(attendu.back(), QString("? GAGNE! [Quitter|Recommencer]"));

        EcranDeTest ecran;
        Pilote pilote;
        std::function<void(QWidget*)> repondre = [&](QWidget* modale) {
            Repondre(modale);
            pilote << repondre;
        };
        pilote << repondre;

        Main();
        QVERIFY(!QTest::currentTestFailed());
        Carte& carte = Trouvee<Carte>();
        QVERIFY(AttendreLaFenetre(&carte));
        for (const Etape& e : Solution) {
            AllerAuBouton(carte, e.legende);
            if (QTest::currentTestFailed())
                return;
            const qsizetype avant = vu.size();
            Touche(appuyer());
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(vu.size() > avant, "the button played no scene");
            RendreLaMain(carte);
            // Back on the map, the keyboard is on one of its usable buttons.
            QVERIFY2(Focus() && Focus()->window() == &carte && Focus()->isEnabled(),
                     qPrintable(Legende(Focus())));
        }
        QCOMPARE(vu, attendu);
        QVERIFY(reponses.epuisees());
        QCOMPARE(ecran.fins, 1);
    }

    // The menus by their access keys and shortcuts: Alt+? then I opens the
    // information window, Enter closes it; Ctrl+R asks before a new game,
    // Escape keeps the game, Enter starts a new one; Alt+J then Q quits.
    void lesMenus()
    {
        RemettreAZero();
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        gestionnaire::AttendreLeClavier(&carte); // the keys go where the X server sends them
        Niveau = 2;
        AfficherNiveau();

        QStringList vues;
        // Closes the modal window that is up with a key, after checking
        // where the focus is.
        auto fermer = [&](Qt::Key touche, QWidget* focus = nullptr) {
            return [&, touche, focus](QWidget* modale) {
                vues << modale->windowTitle();
                // The keys go to the box once the window manager has given it
                // the keyboard, a little after it maps (the message box is
                // built anew each time); until then they go to the map.
                gestionnaire::AttendreLeClavier(modale);
                if (focus)
                    QCOMPARE(Focus(), focus);
                Touche(touche);
                QVERIFY(modale->isHidden());
            };
        };
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            QVERIFY(qobject_cast<Frm1*>(modale));
            fermer(Qt::Key_Return, Controle(modale, "Commande1"))(modale);
        };
        Touche(Qt::Key_Question, Qt::AltModifier);
        QVERIFY(Controle<QMenu>(&carte, "MnuAide")->isVisible());
        Touche(Qt::Key_I);
        QVERIFY(pilote.fini());
        QVERIFY(Trouvee<Frm1>().isHidden());
        RendreLaMain(carte);

        pilote << fermer(Qt::Key_Escape) << fermer(Qt::Key_Return);
        Touche(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(Niveau, std::int16_t(2));
        RendreLaMain(carte);
        Touche(Qt::Key_R, Qt::ControlModifier);
        QVERIFY(pilote.fini());
        RendreLaMain(carte);
        QCOMPARE(Niveau, std::int16_t(1));
        QVERIFY(carte.Commande(1)->isEnabled());

        Touche(Qt::Key_J, Qt::AltModifier);
        QVERIFY(Controle<QMenu>(&carte, "MnuJeu")->isVisible());
        Touche(Qt::Key_Q);
        QCOMPARE(ecran.fins, 1);
        QCOMPARE(vues, QStringList({"Copyrights", "Recommencer", "Recommencer"}));
    }

    // After the last question of a scene, the map has the keyboard, for the
    // X server and for Qt, whatever word of the hidden question comes late:
    // a FocusIn the window manager's handing of the keyboard to it left on
    // its way, or Qt's own request that it be made active, which Qt reads
    // back as an activation (it hears its own messages to the root window).
    // Qt took either for the hidden question's activation, and nothing came
    // after to mend it: the map's buttons took no key.
    void laCarteGardeLeClavier_data()
    {
        QTest::addColumn<bool>("demande");
        QTest::newRow("FocusIn") << false;
        QTest::newRow("_NET_ACTIVE_WINDOW") << true;
    }

    void laCarteGardeLeClavier()
    {
        QFETCH(bool, demande);
        if (!gestionnaire::SurX11())
            QSKIP("the X server's words: needs an X server and its window manager");
        RemettreAZero();
        EcranDeTest ecran;
        Carte& carte = CarteALEcran(ecran);
        if (QTest::currentTestFailed())
            return;
        QPointer<QWidget> question;
        Pilote pilote;
        pilote << [&](QWidget* modale) {
            question = modale;
            gestionnaire::AttendreLeClavier(modale);
            Touche(Qt::Key_Space); // «Vous continuez de marcher», the end of the scene
        };
        carte.Commande(1)->setFocus();
        gestionnaire::AttendreLeClavier(&carte);
        Touche(Qt::Key_Space);
        QVERIFY(pilote.fini());
        QVERIFY(question && question->isHidden());
        RendreLaMain(carte);
        QCOMPARE(Focus(), static_cast<QWidget*>(carte.Commande(1)));

        AutreClient autre;
        QVERIFY(autre.connecte());
        const auto cachee = xcb_window_t(question->internalWinId());
        if (demande) {
            xcb_client_message_event_t e = {};
            e.response_type = XCB_CLIENT_MESSAGE;
            e.format = 32;
            e.window = cachee;
            e.type = autre.Atome("_NET_ACTIVE_WINDOW");
            e.data.data32[0] = 1; // from an application
            autre.Envoyer(gestionnaire::Racine(), XCB_EVENT_MASK_STRUCTURE_NOTIFY, &e);
        } else {
            xcb_focus_in_event_t e = {};
            e.response_type = XCB_FOCUS_IN;
            e.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
            e.event = cachee;
            e.mode = XCB_NOTIFY_MODE_NORMAL;
            autre.Envoyer(cachee, XCB_EVENT_MASK_FOCUS_CHANGE, &e);
        }
        QVERIFY(autre.Lu(xcb_window_t(carte.internalWinId())));
        QTRY_VERIFY2(gestionnaire::ALeClavier(&carte) && QApplication::activeWindow() == &carte,
                     qPrintable(QString("active window: %1")
                                    .arg(QApplication::activeWindow()
                                             ? QApplication::activeWindow()->objectName()
                                             : QString("none"))));
        QCOMPARE(Focus(), static_cast<QWidget*>(carte.Commande(1)));
        Touche(Qt::Key_Tab);
        QVERIFY(Focus() != carte.Commande(1) && Focus()->window() == &carte);
    }
};

KORVANE_TEST_MAIN(TestClavier)
#include "tst_clavier.moc"
