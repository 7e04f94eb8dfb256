// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/fenetres/fenetre.h"

#include "windows/bureau/plateforme.h"
#include "windows/bureau/souris.h"
#include "windows/dessin/apparence.h"
#include "windows/dessin/dessin.h"
#include "windows/fenetres/ordre.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <memory>

namespace korvane {

namespace {

// Names a window to a screen reader by its whole title, where its title bar
// shows it shortened (Qt's own bar on Wayland): Qt 6.11 names a window by its
// native window's title (QAccessibleWidget::text), where 6.4 and 6.8 name it
// by the widget's. A window with a name of its own keeps it.
void NommerParSonTitre(QWidget& fenetre)
{
    const QWindow* natif = fenetre.windowHandle();
    const bool parSonTitre = fenetre.property("korvane-nom-du-titre").toBool();
    if (!natif || (!parSonTitre && (!fenetre.accessibleName().isEmpty() ||
                                    natif->title() == fenetre.windowTitle())))
        return;
    fenetre.setAccessibleName(fenetre.windowTitle());
    fenetre.setProperty("korvane-nom-du-titre", true);
}

// Where the game's window that hid last was, while it is there.
QPointer<const QWidget> derniere;
QRect dernierePlace;

// The monitor a window is loaded on: that of the window it belongs to (the
// map, or the information window for the walkthrough); for a window of its
// own, that of the window the player saw last (the map opens where the
// introduction was); the primary monitor for the first (the introduction).
QScreen* EcranDeChargement(const QWidget& fenetre)
{
    const QWidget* dessous = fenetre.parentWidget() ? fenetre.parentWidget()->window() : nullptr;
    const QRect voisine = dessous    ? QRect(PositionReelle(*dessous), dessous->size())
                          : derniere ? dernierePlace
                                     : QRect();
    QScreen* ecran = voisine.isValid() ? QGuiApplication::screenAt(voisine.center()) : nullptr;
    return ecran ? ecran : QGuiApplication::primaryScreen();
}

// Centres a window's client area on a monitor, as it is now; a window larger
// than the monitor has its top-left corner, and its title bar, on it.
void Centrer(QWidget& fenetre, const QScreen& ecran)
{
    const QRect tout = ecran.geometry();
    const QSize client = fenetre.size();
    if (client.width() <= tout.width() && client.height() <= tout.height()) {
        fenetre.setGeometry(QRect(tout.x() + (tout.width() - client.width()) / 2,
                                  tout.y() + (tout.height() - client.height()) / 2, client.width(),
                                  client.height()));
        return;
    }
    // Too large for the screen: centred, its title bar and its left edge
    // would be out of reach of the mouse. Its top-left corner goes to the
    // top-left of the screen's free area instead, along the side it does not
    // fit; move() places the frame, title bar included.
    const QRect libre = ecran.availableGeometry();
    fenetre.move(client.width() <= tout.width() ? tout.x() + (tout.width() - client.width()) / 2
                                                : libre.x(),
                 client.height() <= tout.height() ? tout.y() + (tout.height() - client.height()) / 2
                                                  : libre.y());
}

// Runs the actions from the i-th on, one per turn of the event loop.
void Enchainer(QObject* contexte, std::shared_ptr<const std::vector<std::function<void()>>> actions,
               std::size_t i)
{
    (*actions)[i]();
    if (i + 1 < actions->size())
        QTimer::singleShot(0, contexte,
                           [contexte, actions, i] { Enchainer(contexte, actions, i + 1); });
}

} // namespace

template <class Base> void Fenetre<Base>::Charger()
{
    Souris::Suivre(); // (from before the window's first showing)
    if (chargee_)
        return;
    chargee_ = true;
    if (centree_)
        Centrer(*this, *EcranDeChargement(*this)); // as it is now, not when the window was built
}

template <class Base> void Fenetre<Base>::Preparer()
{
    // create(), not winId(): winId() would make every other child of the
    // parent window a native window of its own.
    this->create();
    this->ensurePolished();
    RendreDessinsEnAvance(*this);
}

template <class Base> int Fenetre<Base>::MontrerModal()
{
    Charger();
    this->setWindowModality(Qt::ApplicationModal);
    numero_ = 0;
    finie_ = false;
    this->show();
    QEventLoop boucle;
    boucle_ = &boucle;
    boucle.exec(QEventLoop::DialogExec);
    boucle_ = nullptr;
    return numero_;
}

template <class Base> void Fenetre<Base>::Finir(int numero)
{
    numero_ = numero;
    finie_ = true;
    this->hide();
}

template <class Base> void Fenetre<Base>::QuandAffichee(std::function<void()> action)
{
    actions_.push_back(std::move(action));
}

template <class Base> void Fenetre<Base>::setVisible(bool visible)
{
    if (visible) {
        const bool montree = !this->isVisible();
        if (montree && laissee_) {
            // Seen whole: back on the monitors if part of it is on none.
            *laissee_ = SurLesEcrans(*this, *laissee_);
            // (Once the window manager has let go of it: mutter, taking it up
            // again too soon, would put it a title bar higher.)
            const QPoint demandee = ReprendreSaPlace(*this, *laissee_);
            if (demandee != this->geometry().topLeft())
                this->setGeometry(QRect(demandee, this->size()));
        }
        Base::setVisible(true);
        if (montree && this->windowHandle()) {
            enAttente_ = true;
            EnRoute(*this);
        }
        return;
    }
    if (!this->isVisible() || enCache_)
        return; // hidden, or on its way there
    enCache_ = true;
    // Where it comes back: a window manager may report another place once it
    // is hidden (mutter, reparenting it, its frame's).
    laissee_ = PositionReelle(*this);
    derniere = this;
    dernierePlace = QRect(*laissee_, this->size());
    CacherApresSaDerniereImage(*this, [this] { Base::setVisible(false); });
    enCache_ = false;
    enAttente_ = false;
    PlusEnRoute(*this);
    if (!ramenee_ && boucle_)
        boucle_->quit();
}

template <class Base> void Fenetre<Base>::Habiller(QSize client, const QColor& fond)
{
    this->setFixedSize(client);
    this->setAutoFillBackground(true);
    this->setPalette(PaletteDuJeu(fond));
}

template <class Base> void Fenetre<Base>::Bande(const QRect& rectangle)
{
    auto* bande = new QWidget(this);
    bande->setObjectName("Forme1");
    bande->setGeometry(rectangle);
    bande->setAutoFillBackground(true);
    bande->setPalette(PaletteDuJeu(BleuBande));
    bande->lower();
}

template <class Base> void Fenetre<Base>::TexteLu(const QString& texte)
{
    auto* lu = new QLabel(this);
    lu->setObjectName("TexteLu");
    lu->setGeometry(QRect());
    lu->setAccessibleName(texte);
}

template <class Base> bool Fenetre<Base>::event(QEvent* event)
{
    if (event->type() == EvenementRamener) {
        event->accept();
        Ramener();
        return true;
    }
    // (a repaint that waits is asked for again once it may be drawn)
    if (event->type() == QEvent::UpdateRequest && PeintureEnAttente(*this))
        return true;
    const bool resultat = Base::event(event);
    GarderLaTaille(*this, *event);
    if (event->type() == QEvent::WindowTitleChange) {
        AjusterLaBarreDeTitre(*this);
        NommerParSonTitre(*this);
    }
    return resultat;
}

template <class Base> void Fenetre<Base>::showEvent(QShowEvent* event)
{
    Base::showEvent(event);
    QWindow* natif = this->windowHandle();
    // A window that hides stops being the active one at once, while the
    // window system still holds the keyboard on it; shown again straight away,
    // as the question window is for each question of a scene, it gets no word
    // from the window system, and no window would be active: its buttons would
    // take the keys but none would have the focus, nor show it, and a screen
    // reader would not read the new question.
    // (Qt 6.5 deprecates setActiveWindow for activateWindow, which asks the
    // window system, and the window system, whose keyboard is already on this
    // window, answers nothing: Qt's own idea is what is out of date here.)
    if (QGuiApplication::focusWindow() == natif && QApplication::activeWindow() != this) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(this);
        QT_WARNING_POP
    }
    if (natif && !natif->property("korvane").isValid()) {
        natif->setProperty("korvane", true);
        natif->installEventFilter(this);
        // On Wayland a window the player must answer, minimised from Qt's own
        // title bar, takes the window it belongs to along, as window managers
        // do on X11: no window is left on screen that takes no input. (The
        // native window tells it: Qt tells the window's widget nothing.)
        QObject::connect(natif, &QWindow::windowStateChanged, this, [this](Qt::WindowState etat) {
            QWidget* dessous = this->parentWidget() ? this->parentWidget()->window() : nullptr;
            if (SurWayland() && etat == Qt::WindowMinimized && this->isModal() && dessous &&
                dessous->isVisible() && dessous->windowHandle() &&
                !(dessous->windowHandle()->windowStates() & Qt::WindowMinimized))
                dessous->windowHandle()->setWindowStates(Qt::WindowMinimized);
        });
    }
    if (focus_)
        focus_->setFocus(Qt::OtherFocusReason);
}

template <class Base> bool Fenetre<Base>::eventFilter(QObject* objet, QEvent* event)
{
    // Its first frame is drawn as the expose is handled; then it is on screen.
    if (event->type() == QEvent::Expose && enAttente_ && objet == this->windowHandle() &&
        this->windowHandle()->isExposed()) {
        enAttente_ = false;
        AjusterLaBarreDeTitre(*this);
        NommerParSonTitre(*this);
        RectifierSaPlace(*this, laissee_);
        QMetaObject::invokeMethod(
            this,
            [this] {
                PlusEnRoute(*this);
                if (actions_.empty())
                    return;
                // Long enough for the first frame to be sent.
                auto actions = std::make_shared<const std::vector<std::function<void()>>>(
                    std::exchange(actions_, {}));
                QTimer::singleShot(std::chrono::milliseconds(10), this,
                                   [this, actions] { Enchainer(this, actions, 0); });
            },
            Qt::QueuedConnection);
    }
    return Base::eventFilter(objet, event);
}

template <class Base> void Fenetre<Base>::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !echapFerme_) {
        event->accept();
        return;
    }
    Base::keyPressEvent(event);
}

template <class Base> void Fenetre<Base>::Ramener()
{
    // Another client destroyed its native window: it comes back where it was,
    // with a new one, and a modal showing goes on waiting.
    const bool visible = this->isVisible();
    ramenee_ = true;
    this->hide();
    this->windowHandle()->destroy();
    ramenee_ = false;
    // An answer given while it went (its hiding waits for the compositor)
    // ends the showing: the player's click is not lost to the coming back.
    if (finie_ && boucle_)
        boucle_->quit();
    else if (visible)
        this->show();
}

template class Fenetre<QDialog>;
template class Fenetre<QMainWindow>;
template class Fenetre<QMessageBox>;

} // namespace korvane
