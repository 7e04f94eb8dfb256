// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The monkey: thousands of random events on the real windows, from the
// introduction on: clicks anywhere in the visible windows (on their buttons
// and pictures more often than not), double-clicks, Tab, Space, Enter and
// Escape, keys held down, close requests from the window system and the menu
// shortcuts. The end of the program starts a fresh game instead, as a new
// process would after its introduction. After every event the game must be
// in a state a player can go on from.
//
// The seed is printed; KORVANE_SINGE_GRAINE replays a run, and
// KORVANE_SINGE_EVENEMENTS sets how many events it has (20,000 by default).

#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "windows/dessin/dessin.h"
#include "etat.h"
#include "exploration.h"
#include "windows/fenetres/frm1.h"
#include "windows/fenetres/intro.h"
#include "joueur.h"
#include "pilote.h"
#include "windows/fenetres/soluce.h"
#include "principal.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <deque>
#include <random>

using namespace korvane;
using namespace korvane::test;

namespace {

// The real windows, except that the end of the program starts a new game.
class EcranDuSinge : public EcranDeTest {
public:
    void Terminer() override
    {
        ++fins;
        NouvellePartie();
    }

    // Every place's scene opens with a question: counting them tells whether
    // a click on a map button played its place.
    int MontrerQuestion(std::string_view titre, std::string_view texte, std::string_view reponse1,
                        std::string_view reponse2) override
    {
        ++questions;
        return EcranDeTest::MontrerQuestion(titre, texte, reponse1, reponse2);
    }
    int questions = 0;
};

unsigned Parametre(const char* nom, unsigned defaut)
{
    bool ok = false;
    const unsigned valeur = qEnvironmentVariable(nom).toUInt(&ok);
    return ok ? valeur : defaut;
}

QString Nom(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

class Singe : public QObject {
public:
    Singe(EcranDuSinge& ecran, unsigned graine, unsigned total)
        : ecran_(ecran), hasard_(graine), graine_(graine), total_(total)
    {
        QMetaObject::invokeMethod(this, &Singe::Avancer, Qt::QueuedConnection);
    }

    // Runs the event loop until every event was played and every window the
    // monkey left open was put away again.
    void Jouer()
    {
        QEventLoop boucle;
        fin_ = &boucle;
        boucle.exec();
        fin_ = nullptr;
    }

    unsigned joues = 0;
    QMap<QString, int> modalesVues; // events after which each modal window was up

private:
    // Plays the next event from the event queue, whichever event loop runs
    // it: an event that opens a modal window waits in that window's event
    // loop, and the monkey goes on playing there. Each call queues the next
    // one first, so exactly one is always waiting; a timer would do too, but
    // when it fires depends on the clock, and a seed would not replay a run.
    void Avancer()
    {
        if (fini_)
            return;
        QMetaObject::invokeMethod(this, &Singe::Avancer, Qt::QueuedConnection);
        JouerUn();
    }

    // Plays one event, inside a modal window's event loop opened by an event
    // being played, but not inside the event processing of the event itself.
    void JouerUn()
    {
        const int niveau = QThread::currentThread()->loopLevel();
        if (!actifs_.empty() && niveau <= actifs_.back())
            return;
        if (joues >= total_ || QTest::currentTestFailed()) {
            Ranger();
            return;
        }
        ++joues;
        actifs_.push_back(niveau);
        // Each event is a deliberate one: to the mouse's clock it comes a
        // double-click interval after the last, even from inside the click
        // that opened the window it plays on. Bursts of clicks have tests of
        // their own (tst_frm2, tst_rebonds).
        QTest::lastMouseTimestamp += QApplication::doubleClickInterval();
        const QString quoi = actifs_.size() == 1 && Tirer(100) == 0 ? Sauter() : Evenement();
        historique_.push_back(quoi);
        if (historique_.size() > 12)
            historique_.pop_front();
        Verifier();
        actifs_.pop_back();
    }

    // After the last event: closes the menus and hides the modal windows one
    // by one, so that every scene left waiting runs to its end; then stops.
    void Ranger()
    {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            menu->close();
            return;
        }
        if (QWidget* modale = QApplication::activeModalWidget()) {
            modale->hide();
            return;
        }
        if (!fin_)
            return; // the introduction was just put away: Jouer() comes next
        fini_ = true;
        fin_->quit();
    }

    // The map once the first game has begun, which loaded it; null on the
    // introduction (Niveau is 0 until then, and 1 or 2 ever after).
    Carte* CarteChargee() { return Niveau != 0 ? &Trouvee<Carte>() : nullptr; }

    int Tirer(int n) { return std::uniform_int_distribution<int>(0, std::max(n, 1) - 1)(hasard_); }

    static QList<QWidget*> Visibles()
    {
        QList<QWidget*> fenetres;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowHandle())
                fenetres << w;
        // In an order of their own: the application keeps them in a hash of
        // their addresses, which would change a run from one process to the next.
        std::sort(fenetres.begin(), fenetres.end(), [](QWidget* a, QWidget* b) {
            return std::make_pair(Nom(a), a->windowTitle()) <
                   std::make_pair(Nom(b), b->windowTitle());
        });
        return fenetres;
    }

    // A point in a window: on one of its buttons or pictures more often than
    // not, which makes the game go forward; anywhere in it otherwise.
    QPoint Point(QWidget* fenetre)
    {
        QList<QWidget*> cibles;
        for (QWidget* w : fenetre->findChildren<QWidget*>())
            if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<Dessin*>(w)) && w->isVisible())
                cibles << w;
        const QSize taille = fenetre->windowHandle()->geometry().size();
        if (!cibles.isEmpty() && Tirer(3) > 0) {
            QWidget* w = cibles[Tirer(int(cibles.size()))];
            const QPoint ou = w->mapTo(fenetre, QPoint(Tirer(w->width()), Tirer(w->height())));
            return {std::clamp(ou.x(), 0, taille.width() - 1),
                    std::clamp(ou.y(), 0, taille.height() - 1)};
        }
        return {Tirer(taille.width()), Tirer(taille.height())};
    }

    // The window the keyboard goes to: the focus window mostly, or any other.
    // A window manager gives the focus back to the window underneath when the
    // focused one goes away; the offscreen platform leaves it on the hidden
    // window, so the monkey does it.
    QWindow* FenetreDuClavier(const QList<QWidget*>& visibles)
    {
        QWindow* focus = QGuiApplication::focusWindow();
        if (!focus || !focus->isVisible()) {
            QWidget* dessus = QApplication::activePopupWidget();
            if (!dessus)
                dessus = QApplication::activeModalWidget();
            if (!dessus)
                dessus = CarteChargee();
            if (dessus && dessus->isVisible()) {
                dessus->activateWindow();
                focus = dessus->windowHandle();
            }
        }
        if (focus && Tirer(5) > 0)
            return focus;
        return visibles[Tirer(int(visibles.size()))]->windowHandle();
    }

    // Random play keeps dying on level one; now and then, between scenes, the
    // monkey goes to a state a player can reach, taken from the exploration of
    // the whole game, so that it plays everywhere.
    QString Sauter()
    {
        if (!CarteChargee() || QApplication::activeModalWidget() ||
            QApplication::activePopupWidget())
            return Evenement();
        if (etats_.empty()) {
            const Etat sauve = Etat::Lire();
            etats_ = Explorer().etats; // with a scripted player of its own
            InstallerEcran(&ecran_);
            sauve.Ecrire();
        }
        const std::size_t i = std::size_t(Tirer(int(etats_.size())));
        const std::int16_t reponse = Reponse;
        etats_[i].Ecrire();
        Reponse = reponse;
        AfficherNiveau();
        return QString("to reachable state %1 (level %2)").arg(i).arg(Niveau);
    }

    // Plays one random event; returns what it was, for the report.
    QString Evenement()
    {
        const QList<QWidget*> visibles = Visibles();
        if (visibles.isEmpty())
            return "nothing on screen";
        const int tirage = Tirer(100);
        if (tirage < 45) {
            QWidget* f = visibles[Tirer(int(visibles.size()))];
            const QPoint ou = Point(f);
            const bool double_ = tirage < 10;
            const QString quoi = QString("%1 %2 (%3,%4)")
                                     .arg(double_ ? "double-click" : "click", Nom(f))
                                     .arg(ou.x())
                                     .arg(ou.y());
            // A click on an enabled map button, with nothing in its way, plays
            // its place: the scene's first question is asked within the click.
            auto* bouton = qobject_cast<Bouton*>(f->childAt(ou));
            const bool joue = !double_ && f == CarteChargee() && bouton && bouton->isEnabled() &&
                              !QApplication::activeModalWidget() &&
                              !QApplication::activePopupWidget();
            const int questions = ecran_.questions;
            if (double_)
                QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, ou);
            else
                QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, ou);
            if (joue && ecran_.questions == questions)
                clicPerdu_ = bouton->objectName();
            return quoi;
        }
        if (tirage < 82) {
            static const Qt::Key touches[] = {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return,
                                              Qt::Key_Escape, Qt::Key_Backtab};
            const Qt::Key touche = touches[Tirer(5)];
            QWindow* f = FenetreDuClavier(visibles);
            const QString quoi =
                QString("key %1 to %2").arg(QKeySequence(touche).toString(), f->objectName());
            if (Tirer(4) == 0) {
                // Held down: the first press, then repeats, then the release.
                QPointer<QWindow> g(f);
                const QString texte = touche == Qt::Key_Space ? " " : "";
                QTest::simulateEvent(f, true, touche, {}, texte, false);
                for (int i = 0; i < 3 && g; ++i) {
                    QTest::simulateEvent(g, false, touche, {}, texte, true);
                    if (g)
                        QTest::simulateEvent(g, true, touche, {}, texte, true);
                }
                if (g)
                    QTest::simulateEvent(g, false, touche, {}, texte, false);
                return quoi + " held";
            }
            QTest::keyClick(f, touche);
            return quoi;
        }
        if (tirage < 97) {
            // Ctrl+Q less often than the others: each one ends the game.
            static const Qt::Key lettres[] = {Qt::Key_R, Qt::Key_R, Qt::Key_I, Qt::Key_I,
                                              Qt::Key_Q};
            const Qt::Key lettre = lettres[Tirer(5)];
            QWindow* f = FenetreDuClavier(visibles);
            const QString quoi =
                QString("Ctrl+%1 to %2").arg(QKeySequence(lettre).toString(), f->objectName());
            QTest::keyClick(f, lettre, Qt::ControlModifier);
            return quoi;
        }
        // The window system drops close requests to a window that a modal one
        // blocks: only the top modal window, or the map when none is up, gets one.
        QWidget* f = QApplication::activeModalWidget();
        if (!f)
            f = QApplication::activePopupWidget();
        if (!f)
            f = CarteChargee();
        if (!f || !f->isVisible())
            return "no window to close";
        const QString quoi = "close request to " + Nom(f);
        FermerParLeSysteme(f);
        return quoi;
    }

    void Echouer(const QString& pourquoi)
    {
        QString rapport = QString("event %1 (seed %2, replay with KORVANE_SINGE_GRAINE=%2): %3\n"
                                  "last events:")
                              .arg(joues)
                              .arg(graine_)
                              .arg(pourquoi);
        for (const QString& e : historique_)
            rapport += "\n  " + e;
        QFAIL(qPrintable(rapport));
    }

    // What must hold between any two events.
    void Verifier()
    {
        if (!clicPerdu_.isEmpty())
            return Echouer("the click on " + clicPerdu_ + " played nothing");
        for (const DrapeauNomme& drapeau : Drapeaux) {
            const std::int16_t d = *drapeau.variable;
            if (d != Faux && d != Vrai)
                return Echouer(QString("flag %1 is %2").arg(drapeau.nom).arg(d));
        }
        Carte* carte = CarteChargee();
        if (!carte) {
            // Still on the introduction: it is up, alone and modal, or it has
            // just been dismissed and the map comes next.
            const QList<QWidget*> visibles = Visibles();
            if (!visibles.isEmpty() &&
                (visibles.size() != 1 || visibles[0] != Construite<Intro>() ||
                 QApplication::activeModalWidget() != visibles[0]))
                return Echouer("the introduction is not the one window up");
            return;
        }
        if (Niveau != 1 && Niveau != 2)
            return Echouer(QString("Niveau is %1").arg(Niveau));
        for (const BoutonDeCarte& b : BoutonsDeCarte)
            if (carte->Commande(b.commande)->isEnabled() != (b.niveau == Niveau))
                return Echouer(
                    QString("Commande%1 does not match level %2").arg(b.commande).arg(Niveau));

        // The modal windows up: one, or the walkthrough over the information.
        QList<QWidget*> modales;
        for (QWidget* w : Visibles())
            if (w->isModal())
                modales << w;
        QWidget* dessus = QApplication::activeModalWidget();
        Frm1* infos = carte->findChild<Frm1*>();
        const bool soluceSurInfos = modales.size() == 2 && infos && infos->findChild<Soluce*>() &&
                                    modales.contains(infos) &&
                                    modales.contains(infos->findChild<Soluce*>()) &&
                                    dessus == infos->findChild<Soluce*>();
        if (modales.size() > 1 && !soluceSurInfos) {
            QStringList noms;
            for (QWidget* w : modales)
                noms << Nom(w);
            return Echouer("more than one modal window up: " + noms.join(", "));
        }
        if (!modales.isEmpty() &&
            dessus != (soluceSurInfos ? infos->findChild<Soluce*>() : modales[0]))
            return Echouer("the modal window up is not the one that takes input");
        if (dessus)
            ++modalesVues[Nom(dessus)];

        // The map takes input exactly when no modal window is up.
        if (!carte->isVisible() || !carte->isEnabled())
            return Echouer("the map is hidden or disabled");
        const bool carteLibre = !QGuiApplication::modalWindow();
        if (carteLibre != modales.isEmpty())
            return Echouer(carteLibre ? "a modal window is up but the map takes input"
                                      : "no modal window is up but the map is blocked");

        // Nothing else is on screen: every window up can be reached.
        for (QWidget* w : Visibles()) {
            const bool joignable =
                w == carte || modales.contains(w) || (w->windowFlags() & Qt::Popup) == Qt::Popup;
            if (!joignable)
                return Echouer(Nom(w) + " is shown, but it is neither the map, nor a modal "
                                        "window up, nor a menu");
        }
    }

    EcranDuSinge& ecran_;
    std::mt19937 hasard_;
    const unsigned graine_, total_;
    QEventLoop* fin_ = nullptr;
    bool fini_ = false;
    QString clicPerdu_;              // the map button whose click played nothing
    std::vector<Etat> etats_;        // every state a player can reach
    std::vector<int> actifs_;        // the loop levels of the events being played
    std::deque<QString> historique_; // the last events, for the report
};

} // namespace

class TestSinge : public QObject {
    Q_OBJECT

    static inline QtMessageHandler suivant = nullptr;

    // The offscreen platform says, every time, what a window system would do
    // and it does not: thousands of lines that would bury a real report.
    static void Filtrer(QtMsgType type, const QMessageLogContext& contexte, const QString& texte)
    {
        if (type == QtWarningMsg && texte.startsWith("This plugin does not support"))
            return;
        suivant(type, contexte, texte);
    }

private slots:
    void initTestCase() { suivant = qInstallMessageHandler(Filtrer); }
    void cleanupTestCase() { qInstallMessageHandler(suivant); }

    void singe()
    {
        const unsigned graine = Parametre("KORVANE_SINGE_GRAINE", 20260101);
        const unsigned total = Parametre("KORVANE_SINGE_EVENEMENTS", 20000);
        qInfo("seed %u, %u events (KORVANE_SINGE_GRAINE, KORVANE_SINGE_EVENEMENTS)", graine, total);
        RemettreAZero();
        EcranDuSinge ecran;
        Singe singe(ecran, graine, total);
        Main(); // returns once the monkey has dismissed the introduction
        if (!QTest::currentTestFailed())
            singe.Jouer();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(singe.joues, total);
        QVERIFY(!QApplication::activeModalWidget());
        QStringList vues;
        for (auto i = singe.modalesVues.cbegin(); i != singe.modalesVues.cend(); ++i)
            vues << QString("%1 %2").arg(i.key()).arg(i.value());
        qInfo("%d ends of the program; events after which each modal window was up: %s", ecran.fins,
              qPrintable(vues.join(", ")));
        // A monkey that never got anywhere would prove little: a long run
        // opens every kind of window.
        if (total >= 10000) {
            QVERIFY(ecran.fins > 0);
            for (const char* nom :
                 {"Frm2", "Frm1", "soluce", "QMessageBox", "Objets", "Choix", "fou"})
                QVERIFY2(singe.modalesVues.contains(nom), nom);
        }
    }
};

KORVANE_TEST_MAIN(TestSinge)
#include "tst_singe.moc"
