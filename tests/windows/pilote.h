// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// Plays the player's part against the real windows: each step runs, from a
// timer, once a modal window is up, so a test can answer the dialogs that a
// scene opens while the test's own call waits in their event loops.

#include "ecranqt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace korvane::test {

// The real windows, except that the end of the program is only counted.
class EcranDeTest : public EcranQt {
public:
    EcranDeTest() { InstallerEcran(this); }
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
    }

    // Adds a step, run on the modal window that is up when its turn comes.
    Pilote& operator<<(Etape etape)
    {
        etapes_.push_back(std::move(etape));
        return *this;
    }

    bool fini() const { return etapes_.empty(); }

    // Titles of the modal windows the steps ran on, in order.
    QStringList vues;

private:
    void Avancer()
    {
        QWidget* modale = QApplication::activeModalWidget();
        if (enAttente_ || !modale || !modale->isVisible() || occupees_.contains(modale))
            return;
        // After a failed check nothing is left waiting: the test must end,
        // not hang in a dialog nobody answers.
        if (QTest::currentTestFailed()) {
            modale->hide();
            return;
        }
        if (etapes_.empty())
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
                // While a step acts on a window, the next one waits for
                // another window: a click may process events before it returns.
                occupees_.append(fenetre.data());
                etape(fenetre);
                occupees_.removeOne(fenetre.data());
            },
            Qt::QueuedConnection);
    }

    bool enAttente_ = false;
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

// The second half of a double-click as the widgets see it: a double-click
// event and its release, with no single press before them.
inline void SecondeMoitieDuDoubleClic(QWidget* widget)
{
    const QPointF ou = widget->rect().center();
    const QPointF global = widget->mapToGlobal(ou);
    QMouseEvent double_(QEvent::MouseButtonDblClick, ou, global, Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &double_);
    QMouseEvent relache(QEvent::MouseButtonRelease, ou, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &relache);
}

// Asks a window to close as the window system does for Alt+F4 or its close
// button.
inline void FermerParLeSysteme(QWidget* fenetre)
{
    QCloseEvent fermeture;
    QCoreApplication::sendEvent(fenetre->windowHandle(), &fermeture);
}

} // namespace korvane::test
