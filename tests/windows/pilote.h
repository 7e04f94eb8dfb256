// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// Plays the player's part against the real windows: each step runs, from a
// timer, once a modal window is up, so a test can answer the dialogs that a
// scene opens while the test's own call waits in their event loops.

#include "etat.h"
#include "windows/bureau/langue.h"
#include "windows/bureau/plateforme.h"
#include "windows/bureau/souris.h"
#include "windows/fenetres/carte.h"
#include "windows/fenetres/ecranqt.h"
#include "windows/fenetres/fenetre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace korvane::test {

// The language the windows are tested in: French, or the language of the
// game's catalogues the test is run in with KORVANE_TEST_LANGUE=CODE.
inline Langue LangueDesTests()
{
    const QString nom = qEnvironmentVariable("KORVANE_TEST_LANGUE");
    const std::optional<Langue> langue = LangueNommee(nom);
    if (!nom.isEmpty() && !langue)
        qFatal("KORVANE_TEST_LANGUE=%s: the game has no catalogue for it", qPrintable(nom));
    return langue.value_or(Francais);
}

// The real windows, except that the end of the program is only counted.
class EcranDeTest : public EcranQt {
public:
    EcranDeTest()
    {
        InstallerLangue(LangueDesTests());
        InstallerEcran(this);
    }
    ~EcranDeTest() override { InstallerEcran(nullptr); }
    void Terminer() override { ++fins; }
    int fins = 0;
};

class Pilote : public QObject {
public:
    using Etape = std::function<void(QWidget* modale)>;

    Pilote()
    {
        minuterie_.setInterval(1);
        connect(&minuterie_, &QTimer::timeout, this, [this] { Avancer(); });
        minuterie_.start();
        depuis_.start();
    }

    // Adds a step, run on the modal window that is up when its turn comes.
    Pilote& operator<<(Etape etape)
    {
        etapes_.push_back(std::move(etape));
        return *this;
    }

    bool fini() const { return etapes_.empty(); }
    // Drops the steps left waiting.
    void Vider() { etapes_.clear(); }

    // Titles of the modal windows the steps ran on, in order.
    QStringList vues;

private:
    // How long the pilot waits, with a step to run or a modal window up, for
    // the next step to start. A window shown modelessly, or a modal one that
    // no step answers, fails the test then, instead of hanging it until
    // ctest's timeout.
    static constexpr int Patience = 5000; // ms

    void Avancer()
    {
        QWidget* modale = QApplication::activeModalWidget();
        const bool up = modale && modale->isVisible();
        // After a failed check nothing is left waiting: the test must end,
        // not hang in a dialog nobody answers.
        if (QTest::currentTestFailed()) {
            if (up && !occupees_.contains(modale)) {
                modale->hide();
                depuis_.start();
            } else if (bloque_ || depuis_.elapsed() > Patience) {
                bloque_ = true;
                CacherUnDialogue();
            }
            return;
        }
        if (!up && etapes_.empty()) {
            depuis_.start(); // nothing expected
            return;
        }
        if (depuis_.elapsed() > Patience) {
            Bloque(up ? modale : nullptr);
            return;
        }
        // A window that draws nothing is on its way out (on Wayland the
        // game stops drawing a window it hides until the compositor has
        // answered its last frame, in a loop that takes no input): the player
        // cannot act on it, nor can a step.
        if (enAttente_ || !up || !modale->updatesEnabled() || occupees_.contains(modale) ||
            etapes_.empty())
            return;
        // The step runs from the event queue, not from this timer: a step that
        // opens a modal window of its own (a double-click that shows the
        // walkthrough) waits in its event loop, and this timer must go on
        // firing there for the next step.
        enAttente_ = true;
        QMetaObject::invokeMethod(
            this,
            [this, fenetre = QPointer<QWidget>(modale)] {
                enAttente_ = false;
                if (!fenetre)
                    return;
                Etape etape = std::move(etapes_.front());
                etapes_.pop_front();
                vues << fenetre->windowTitle();
                depuis_.start();
                // While a step acts on a window, the next one waits for
                // another window: a click may process events before it returns.
                occupees_.append(fenetre.data());
                // The player reads the window before acting: a question or
                // a picture takes no click that comes within the desktop's
                // double-click interval of the click that brought it up, and
                // a click made from inside that click's handling would,
                // to the mouse's clock, come a millisecond after it.
                QTest::lastMouseTimestamp += QApplication::doubleClickInterval();
                etape(fenetre);
                occupees_.removeOne(fenetre.data());
                depuis_.start();
            },
            Qt::QueuedConnection);
    }

    static QString Nom(const QWidget* w)
    {
        return QString("%1 \"%2\"%3")
            .arg(w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName(),
                 w->windowTitle(), w->isModal() ? "" : " (not modal)");
    }

    // Fails the test with what is up and what the pilot was waiting for.
    void Bloque(QWidget* modale)
    {
        bloque_ = true;
        QStringList fenetres;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                fenetres << Nom(w);
        const QString apres = vues.isEmpty() ? "before any step" : "after " + vues.join(", ");
        QString pourquoi;
        if (!modale)
            pourquoi =
                QString("no modal window came up for the next step (%1 left)").arg(etapes_.size());
        else if (occupees_.contains(modale))
            pourquoi = "the step on " + Nom(modale) + " did not end";
        else if (etapes_.empty())
            pourquoi = "no step is left to answer " + Nom(modale);
        else
            pourquoi = "no step ran on " + Nom(modale);
        QTest::qFail(qPrintable(QString("the pilot waited %1 s: %2 (%3); windows up: %4")
                                    .arg(Patience / 1000)
                                    .arg(pourquoi, apres,
                                         fenetres.isEmpty() ? "none" : fenetres.join(", "))),
                     __FILE__, __LINE__);
    }

    // Once the pilot found the test stuck, hides the dialogs still up, one by
    // one, the top one first, modal or not: whatever waits for them goes on.
    static void CacherUnDialogue()
    {
        QWidget* dessus = QApplication::activeModalWidget();
        if (!dessus || !dessus->isVisible()) {
            dessus = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && qobject_cast<QDialog*>(w))
                    dessus = w;
        }
        if (dessus)
            dessus->hide();
    }

    bool enAttente_ = false;
    bool bloque_ = false;
    QElapsedTimer depuis_; // since the last step started or ended, or nothing was expected
    QList<QWidget*> occupees_;
    std::deque<Etape> etapes_;
    QTimer minuterie_;
};

// The control of a window named `nom` (a button, a label, a picture, a menu),
// found as a screen reader or a script finds it. A window without it stops the
// test at once, naming both: nothing after could be checked.
template <class T = QWidget> T* Controle(const QObject* fenetre, const QString& nom)
{
    T* controle = fenetre->findChild<T*>(nom);
    if (!controle)
        qFatal("%s has no %s named %s", qPrintable(fenetre->objectName()),
               T::staticMetaObject.className(), qPrintable(nom));
    return controle;
}

// The window of class F, if one was built (loaded or not), else null.
template <class F> F* Construite()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<F*>(w))
            return f;
    return nullptr;
}

// The window of class F, which the game must have built: a test that finds
// none stops at once, naming the class, for nothing after could be checked.
template <class F> F& Trouvee()
{
    F* fenetre = Construite<F>();
    if (!fenetre)
        qFatal("no window of class %s among the application's windows",
               F::staticMetaObject.className());
    return *fenetre;
}

// Whether a window stands centred on the screen, as its loading puts it.
inline bool Centree(const QWidget& fenetre)
{
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    return (fenetre.geometry().center() - centre).manhattanLength() <= 2;
}

// Clicks a widget through its window, as the window system would deliver it:
// modality applies.
inline void Cliquer(QWidget* widget, QPoint ou = {})
{
    if (ou.isNull())
        ou = widget->rect().center();
    QWidget* fenetre = widget->window();
    QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, {}, widget->mapTo(fenetre, ou));
}

// A press or a release of the left button as the window system delivers it,
// at a given instant of the mouse's clock: Qt pairs two presses into a
// double-click by that clock, and modality applies.
inline void BoutonSouris(QWindow* fenetre, QPoint ou, QEvent::Type type, int instant)
{
    const bool presse = type == QEvent::MouseButtonPress;
    // Set first: a release may run a scene whose windows are clicked in turn.
    QTest::lastMouseTimestamp = std::max(QTest::lastMouseTimestamp, instant);
    qt_handleMouseEvent(fenetre, ou, fenetre->mapToGlobal(ou),
                        presse ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, type,
                        Qt::NoModifier, instant);
}

inline void ClicA(QWindow* fenetre, QPoint ou, int instant)
{
    BoutonSouris(fenetre, ou, QEvent::MouseButtonPress, instant);
    BoutonSouris(fenetre, ou, QEvent::MouseButtonRelease, instant);
}

// The second half of a double-click as the widgets see it: a double-click
// event and its release, with no single press before them, a moment after
// the latest mouse event.
inline void SecondeMoitieDuDoubleClic(QWidget* widget)
{
    const QPointF ou = widget->rect().center();
    const QPointF global = widget->mapToGlobal(ou);
    const auto instant = quint64(Souris::Suivre().dernierInstant() + 1);
    QMouseEvent double_(QEvent::MouseButtonDblClick, ou, global, Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    double_.setTimestamp(instant);
    QApplication::sendEvent(widget, &double_);
    QMouseEvent relache(QEvent::MouseButtonRelease, ou, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    relache.setTimestamp(instant);
    QApplication::sendEvent(widget, &relache);
}

// Whether the windows run as Wayland clients (the product's own answer, for
// wayland and wayland-egl alike). There the compositor places every window (a
// client cannot centre itself or read where it is), and a headless Weston has
// no keyboard: no window of the game is ever active, so shortcuts and the
// keyboard focus cannot be played there.
using korvane::SurWayland;

// Why a test of the keyboard cannot run on the test's Weston.
inline constexpr char SansClavierSurWayland[] =
    "Wayland: the headless Weston has no keyboard, so no window is ever active";

// Waits until a shown window is active, or only on screen where no window
// ever becomes active (a headless Weston).
inline bool AttendreLaFenetre(QWidget* fenetre)
{
    return SurWayland() ? QTest::qWaitForWindowExposed(fenetre)
                        : QTest::qWaitForWindowActive(fenetre);
}

// The map on screen, as a new game leaves it: loaded by the game's first
// button update, shown, and on screen for the player, active where a window
// can be (it is asked for, as a click on it would: an X server without a
// window manager gives the keyboard to no window of its own), only exposed on
// the headless Weston. A map that does not come fails the test; the caller
// then returns.
inline Carte& CarteALEcran(EcranDeTest& /* the screen the game runs on */)
{
    NouvellePartie();
    Carte& carte = Trouvee<Carte>();
    carte.show();
    bool venue = QTest::qWaitForWindowExposed(&carte);
    if (venue && !SurWayland()) {
        carte.activateWindow();
        venue = QTest::qWaitForWindowActive(&carte);
    }
    if (!venue)
        QTest::qFail(SurWayland() ? "the map was never exposed" : "the map never became active",
                     __FILE__, __LINE__);
    return carte;
}

// Lets the events already queued run: what a click or a key left to happen
// from the event queue (a second scene) has happened once this returns.
inline void ViderLaFile()
{
    auto videe = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        qApp,
        [videe] {
            // Posted after whatever the events before it posted in turn.
            QMetaObject::invokeMethod(qApp, [videe] { *videe = true; }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    QTRY_VERIFY(*videe);
}

// The maximise button that Qt draws on every window's title bar under
// Wayland: the window keeps its size (Weston would end a program whose window
// of fixed size took the maximised state). Elsewhere it does nothing.
inline void MaximiserNeFaitRien(QWidget* fenetre)
{
    if (!SurWayland())
        return;
    // On screen first, as the player sees it: a window asked to be maximised
    // before it is mapped is another case (sway tiles a window whose largest
    // size is not its smallest at its mapping).
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    // The frame as the window has it: under Qt 6.11 the widget's own copy
    // leaves out the title bar Qt draws until the window is next moved or
    // resized (as here, maximised), where under 6.4 and 6.8 it has it at once.
    const QSize taille = fenetre->windowHandle()->frameGeometry().size();
    fenetre->windowHandle()->setWindowStates(Qt::WindowMaximized); // as the button does
    // Until the compositor has answered and the window has taken it back: on
    // a slow machine (the sanitizer build) that takes longer than on a fast one.
    QTRY_VERIFY_WITH_TIMEOUT(!(fenetre->windowHandle()->windowStates() & Qt::WindowMaximized),
                             5000);
    QTRY_COMPARE_WITH_TIMEOUT(fenetre->size(), fenetre->minimumSize(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(fenetre->windowHandle()->size(), fenetre->minimumSize(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(fenetre->windowHandle()->frameGeometry().size(), taille, 5000);
    QVERIFY(fenetre->isVisible());
}

// The window a dialog is transient for: the one the compositor or the window
// manager places it over and keeps it above.
inline QWidget* ParentTransitoire(QWidget* fenetre)
{
    QWindow* parent =
        fenetre->windowHandle() ? fenetre->windowHandle()->transientParent() : nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (parent && w->windowHandle() == parent)
            return w;
    return nullptr;
}

// Asks a window to close as the window system does for Alt+F4 or its close
// button.
inline void FermerParLeSysteme(QWidget* fenetre)
{
    QCloseEvent fermeture;
    QCoreApplication::sendEvent(fenetre->windowHandle(), &fermeture);
}

} // namespace korvane::test
