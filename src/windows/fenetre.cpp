// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "fenetre.h"

#include "apparence.h"
#include "dessin.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QBackingStore>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstring>

namespace korvane {

void Centrer(QWidget& fenetre)
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QRect tout = ecran->geometry();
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
    const QRect libre = ecran->availableGeometry();
    fenetre.move(client.width() <= tout.width() ? tout.x() + (tout.width() - client.width()) / 2
                                                : libre.x(),
                 client.height() <= tout.height() ? tout.y() + (tout.height() - client.height()) / 2
                                                  : libre.y());
}

void EnvoyerDeplacementsEnAttente(QWidget& fenetre)
{
    if (fenetre.testAttribute(Qt::WA_PendingMoveEvent)) {
        QMoveEvent deplacement(fenetre.pos(), fenetre.pos());
        QCoreApplication::sendEvent(&fenetre, &deplacement);
        fenetre.setAttribute(Qt::WA_PendingMoveEvent, false);
    }
    if (fenetre.testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent taille(fenetre.size(), QSize());
        QCoreApplication::sendEvent(&fenetre, &taille);
        fenetre.setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    for (QObject* enfant : fenetre.children())
        if (auto* controle = qobject_cast<QWidget*>(enfant); controle && !controle->isWindow())
            EnvoyerDeplacementsEnAttente(*controle);
}

void GarderLaTaille(QWidget& fenetre)
{
    constexpr Qt::WindowStates agrandie = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (fenetre.windowState() & agrandie)
        QMetaObject::invokeMethod(
            &fenetre,
            [&fenetre, agrandie] { fenetre.setWindowState(fenetre.windowState() & ~agrandie); },
            Qt::QueuedConnection);
}

namespace {

// Takes back, on Wayland, a maximising of a window of fixed size. Asked for,
// it is answered by the compositor with the size of the screen, which the
// window must then take: it may, until it has its own again.
class GardienDeTaille : public QObject {
public:
    GardienDeTaille(QWidget& fenetre, QWindow& natif)
        : QObject(&natif), fenetre_(fenetre), natif_(natif)
    {
        natif.installEventFilter(this);
        connect(&natif, &QWindow::windowStateChanged, this, [this](Qt::WindowState etat) {
            if (etat == Qt::WindowMaximized && Fixe()) {
                attente_ = true;
                natif_.setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            } else if (!attente_) {
                // (A state the compositor sent before the request does not
                // end the wait for its answer.)
                natif_.setMaximumSize(fenetre_.maximumSize());
            }
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The compositor's answer is in: now the request can be taken back.
        if (event->type() == QEvent::WindowStateChange && attente_ &&
            natif_.windowStates() & Qt::WindowMaximized)
            QMetaObject::invokeMethod(this, &GardienDeTaille::Reprendre, Qt::QueuedConnection);
        return false;
    }

private:
    // (Asked each time: the restart box takes its fixed size as it shows.)
    bool Fixe() const { return fenetre_.minimumSize() == fenetre_.maximumSize(); }

    void Reprendre()
    {
        attente_ = false;
        natif_.setWindowStates(natif_.windowStates() & ~Qt::WindowMaximized);
        natif_.setMaximumSize(fenetre_.maximumSize());
    }

    QWidget& fenetre_;
    QWindow& natif_;
    bool attente_ = false; // maximised on request, until the compositor's answer
};

} // namespace

void GarderSaTailleSurWayland(QWidget& fenetre)
{
    QWindow* natif = fenetre.windowHandle();
    if (QGuiApplication::platformName() != QLatin1String("wayland") || !natif ||
        natif->findChild<GardienDeTaille*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new GardienDeTaille(fenetre, *natif);
}

namespace {

// Tells when the compositor has answered a window's last frame. Qt delivers a
// frame asked for of a shown window once the compositor has answered the last
// one, after its event thread is done with that answer; but it may also
// deliver one that the answer to an earlier frame left on its way, with a
// newer frame still unanswered. So a frame is asked for, and once it comes
// another: that one comes after the answer to the newest. A window that Qt
// took for not exposed, the answer being late, is exposed again then, and
// asked for its frame.
class GuetteurDImage : public QObject {
public:
    GuetteurDImage(QWindow& natif, QEventLoop& boucle) : natif_(natif), boucle_(boucle)
    {
        natif.installEventFilter(this);
        natif.requestUpdate();
    }
    ~GuetteurDImage() override { natif_.removeEventFilter(this); }

    bool vue() const { return vues_ == 2; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest && vues_ < 2) {
            if (++vues_ == 2)
                boucle_.quit();
            else
                natif_.requestUpdate();
            return true; // asked for here, not by the widgets: nothing to paint
        }
        if (event->type() == QEvent::Expose && natif_.isExposed())
            natif_.requestUpdate();
        return false;
    }

private:
    QWindow& natif_;
    QEventLoop& boucle_;
    int vues_ = 0; // frames asked for that came
};

} // namespace

bool AttendreSaDerniereImage(QWidget& fenetre)
{
    QWindow* natif = fenetre.windowHandle();
    if (!natif || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    // A frame drawn now would ask the compositor for another answer.
    fenetre.setUpdatesEnabled(false);
    QEventLoop boucle;
    GuetteurDImage guetteur(*natif, boucle);
    QTimer::singleShot(500, &boucle, &QEventLoop::quit);
    if (!guetteur.vue())
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    return true;
}

Souris& Souris::Suivre()
{
    static Souris* souris = [] {
        auto* s = new Souris;
        s->setParent(qApp);
        qApp->installEventFilter(s);
        return s;
    }();
    return *souris;
}

bool Souris::eventFilter(QObject* objet, QEvent* evenement)
{
    switch (evenement->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        dernierInstant_ = qint64(static_cast<QMouseEvent*>(evenement)->timestamp());
        break;
    case QEvent::MouseButtonRelease:
        dernierInstant_ = qint64(static_cast<QMouseEvent*>(evenement)->timestamp());
        montreesAuLacher_ = montrees_;
        break;
    case QEvent::Show:
        if (objet->isWidgetType() && static_cast<QWidget*>(objet)->isWindow())
            ++montrees_;
        break;
    default: break;
    }
    return false;
}

void PreparerDessin(QWidget& fenetre)
{
    // The pixels the window is drawn into, shared with the X server.
    fenetre.backingStore()->resize(fenetre.size());
    RendreDessinsEnAvance(fenetre);
}

void ToucherPixels(QWidget& fenetre)
{
    QBackingStore* pixels = fenetre.backingStore();
    const QRect tout(QPoint(), fenetre.size());
    pixels->resize(tout.size());
    pixels->beginPaint(tout);
    QPainter(pixels->paintDevice()).fillRect(tout, fenetre.palette().window());
    pixels->endPaint();
}

void LibererDessin(QWidget& fenetre)
{
    // (a window's next paint makes its pixels the window's size again)
    if (QBackingStore* pixels = fenetre.backingStore())
        pixels->resize(QSize(1, 1));
    for (Dessin* dessin : fenetre.findChildren<Dessin*>())
        dessin->Liberer();
}

namespace {

void PeindreControles(const QWidget& fenetre, const QWidget& parent, QPainter& peintre)
{
    // Each control alone, its children after it, the pictures left out: a
    // picture is drawn by its worker thread. (The controls as they are now:
    // drawing one may lay it out, and its style give the parent a child.)
    QList<QPointer<QWidget>> controles;
    for (QObject* enfant : parent.children())
        if (auto* controle = qobject_cast<QWidget*>(enfant))
            controles << controle;
    for (QWidget* controle : controles) {
        if (!controle || controle->isWindow() || !controle->isVisibleTo(&fenetre))
            continue;
        if (!qobject_cast<Dessin*>(controle))
            controle->render(&peintre, controle->mapTo(&fenetre, QPoint()), QRegion(),
                             QWidget::DrawWindowBackground);
        PeindreControles(fenetre, *controle, peintre);
    }
}

} // namespace

void PeindreEnAvance(QWidget& fenetre)
{
    const qreal ratio = fenetre.devicePixelRatioF();
    QImage image(fenetre.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter peintre(&image);
    PeindreControles(fenetre, fenetre, peintre);
}

Fenetre::Fenetre(QWidget* parent, Qt::WindowFlags drapeaux, QSize client, const QColor& fond)
    : Chargement(parent, drapeaux)
{
    Souris::Suivre();
    setFixedSize(client);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, fond);
    setPalette(palette);
}

int Fenetre::MontrerModal()
{
    Charger();
    setWindowModality(Qt::ApplicationModal);
    int resultat;
    do {
        aRamener_ = false;
        resultat = exec();
    } while (aRamener_);
    return resultat;
}

void Fenetre::Ramener()
{
    aRamener_ = isVisible();
    hide();
    windowHandle()->destroy();
}

namespace {

// The X server's word that a window is gone (DestroyNotify): its code, and
// the window's id after the event's header and the window it was reported to.
constexpr unsigned char FenetreDetruite = 17;
constexpr std::size_t IdDeLaFenetre = 8;

void RamenerFenetre(QWidget& fenetre)
{
    if (auto* f = qobject_cast<Fenetre*>(&fenetre)) {
        f->Ramener();
        return;
    }
    const bool visible = fenetre.isVisible();
    fenetre.hide();
    fenetre.windowHandle()->destroy();
    if (visible && fenetre.windowType() != Qt::Popup)
        fenetre.show();
}

class Rappel : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* octets = static_cast<const unsigned char*>(message);
        if ((octets[0] & 0x7f) != FenetreDetruite)
            return false;
        quint32 id;
        std::memcpy(&id, octets + IdDeLaFenetre, sizeof id);
        // The game's own windows are destroyed by Qt, which forgets their id
        // first: a window that still has this one was destroyed by another.
        for (QWidget* fenetre : QApplication::topLevelWidgets())
            if (fenetre->internalWinId() == id)
                QMetaObject::invokeMethod(
                    qApp,
                    [f = QPointer<QWidget>(fenetre)] {
                        if (f)
                            RamenerFenetre(*f);
                    },
                    Qt::QueuedConnection);
        return false;
    }
};

} // namespace

void RamenerLesFenetresDetruites()
{
    static Rappel* rappel = [] {
        auto* r = new Rappel;
        qApp->installNativeEventFilter(r);
        return r;
    }();
    (void)rappel;
}

bool Fenetre::TropTot(const QMouseEvent& pression) const
{
    // Before any mouse event, or in another clock (events made up by hand),
    // nothing tells when the press began: it acts.
    const qint64 ecart = qint64(pression.timestamp()) - apparition_;
    return apparition_ >= 0 && ecart >= 0 && ecart < QApplication::doubleClickInterval();
}

void Fenetre::Finir(int numero)
{
    setResult(numero);
    hide();
}

void Fenetre::Bande(const QRect& rectangle)
{
    auto* bande = new QWidget(this);
    bande->setObjectName("Forme1");
    bande->setGeometry(rectangle);
    bande->setAutoFillBackground(true);
    QPalette palette = bande->palette();
    palette.setColor(QPalette::Window, BleuBande);
    bande->setPalette(palette);
    bande->lower();
}

void Fenetre::showEvent(QShowEvent* event)
{
    apparition_ = Souris::Suivre().dernierInstant();
    QDialog::showEvent(event);
    // A window that hides stops being the active one at once, while the
    // window system still holds the keyboard on it; shown again straight away,
    // as the question window is for each question of a scene, it gets no word
    // from the window system, and no window would be active: its buttons would
    // take the keys but none would have the focus, nor show it, and a screen
    // reader would not read the new question.
    if (QGuiApplication::focusWindow() == windowHandle() && QApplication::activeWindow() != this)
        QApplication::setActiveWindow(this);
    GarderSaTailleSurWayland(*this);
}

void Fenetre::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !echapFerme_) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace korvane
