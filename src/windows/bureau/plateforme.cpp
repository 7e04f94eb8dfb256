// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/bureau/plateforme.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QPointer>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QVersionNumber>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include <xcb/xcb.h>

namespace korvane {

Plateforme LaPlateforme()
{
    static const Plateforme plateforme = [] {
        const QString nom = QGuiApplication::platformName();
        if (nom == QLatin1String("xcb"))
            return Plateforme::X11;
        // "wayland", "wayland-egl", "wayland-brcm"...: Qt's Wayland client all the same.
        if (nom.startsWith(QLatin1String("wayland")))
            return Plateforme::Wayland;
        return Plateforme::Autre;
    }();
    return plateforme;
}

namespace {

// The game's connection to the X server, where there is one.
xcb_connection_t* ConnexionX()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// An xcb reply, freed with its holder.
struct Liberer {
    void operator()(void* reponse) const { std::free(reponse); }
};
template <class R> std::unique_ptr<R, Liberer> Lire(R* reponse)
{
    return std::unique_ptr<R, Liberer>(reponse);
}

// The root window (the game's windows are on the first screen).
xcb_window_t Racine(xcb_connection_t* x)
{
    return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
}

// An atom, asked of the server once.
xcb_atom_t Atome(xcb_connection_t* x, const char* nom)
{
    static QHash<QByteArray, xcb_atom_t> atomes;
    if (const auto a = atomes.constFind(nom); a != atomes.cend())
        return *a;
    const auto r =
        Lire(xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(qstrlen(nom)), nom), nullptr));
    return atomes[nom] = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window that has the X server's keyboard.
xcb_window_t FocusX(xcb_connection_t* x)
{
    const auto f = Lire(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    return f ? f->focus : xcb_window_t(XCB_WINDOW_NONE);
}

// Whether the X server shows the window: mapped, its frame too.
bool Vue(xcb_connection_t* x, WId id)
{
    const auto a = Lire(xcb_get_window_attributes_reply(
        x, xcb_get_window_attributes(x, xcb_window_t(id)), nullptr));
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Whether the X server has the window at its own size (to a pixel: at a scale
// of 1.25 or 1.5 its pixels are rounded). Fluxbox, going full screen, moves a
// window to the screen's corner before resizing it, and Qt hears of the move
// before the size.
bool SaTailleAuServeur(const QWidget& fenetre)
{
    xcb_connection_t* x = ConnexionX();
    const QWindow* natif = fenetre.windowHandle();
    if (!x || !natif)
        return false;
    const auto g = Lire(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, xcb_window_t(fenetre.internalWinId())), nullptr));
    const QSize taille = fenetre.minimumSize() * natif->devicePixelRatio();
    return g && std::abs(g->width - taille.width()) <= 1 &&
           std::abs(g->height - taille.height()) <= 1;
}

// A screen's points in the X server's pixels and back: Qt scales them from the
// screen's top-left corner, which stays where the server has it.
QPoint EnPixels(const QWindow& natif, QPoint points)
{
    const QPoint coin = natif.screen() ? natif.screen()->geometry().topLeft() : QPoint();
    return (points - coin) * natif.devicePixelRatio() + coin;
}
QPoint EnPoints(const QWindow& natif, QPoint pixels)
{
    const QPoint coin = natif.screen() ? natif.screen()->geometry().topLeft() : QPoint();
    return (pixels - coin) / natif.devicePixelRatio() + coin;
}

// Moves an X window to `pixels` of the root window, as a client moves itself.
void Deplacer(xcb_connection_t* x, WId id, QPoint pixels)
{
    const quint32 valeurs[] = {quint32(pixels.x()), quint32(pixels.y())};
    xcb_configure_window(x, xcb_window_t(id), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, valeurs);
    xcb_flush(x);
}

// The game's top-level window of that X id, if any.
QWidget* FenetreDuJeu(xcb_window_t id)
{
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->internalWinId() == id)
            return fenetre;
    return nullptr;
}

} // namespace

QPoint SurLesEcrans(const QWidget& fenetre, QPoint client)
{
    const QWindow* natif = fenetre.windowHandle();
    const QRect cadre =
        QRect(client, fenetre.size()).marginsAdded(natif ? natif->frameMargins() : QMargins());
    const QList<QScreen*> ecrans = QGuiApplication::screens();
    QRegion dehors(cadre);
    for (const QScreen* ecran : ecrans)
        dehors -= ecran->geometry();
    if (!SurX11() || dehors.isEmpty() || ecrans.isEmpty())
        return client;
    const auto sur = [&cadre](const QScreen* ecran) {
        const QRect tout = ecran->geometry();
        return QPoint(
            std::clamp(cadre.x(), tout.x(), std::max(tout.x(), tout.right() + 1 - cadre.width())),
            std::clamp(cadre.y(), tout.y(),
                       std::max(tout.y(), tout.bottom() + 1 - cadre.height())));
    };
    const auto moins = [&](const QScreen* a, const QScreen* b) {
        return (sur(a) - cadre.topLeft()).manhattanLength() <
               (sur(b) - cadre.topLeft()).manhattanLength();
    };
    return client + sur(*std::min_element(ecrans.begin(), ecrans.end(), moins)) - cadre.topLeft();
}

namespace {

// Takes back, on Wayland, a maximising of a window of fixed size: it keeps the
// screen's size the compositor gives it until the compositor has answered its
// request to be normal again (Weston ends a program drawn at another size
// meanwhile), then takes its own size back.
class GardienDeTaille : public QObject {
    Q_OBJECT // findChild tells it from the window's other children by its class
public:
    GardienDeTaille(QWidget& fenetre, QWindow& natif)
        : QObject(&natif), fenetre_(fenetre), natif_(natif)
    {
        natif.installEventFilter(this);
        connect(&natif, &QWindow::windowStateChanged, this, [this](Qt::WindowState etat) {
            if (etat == Qt::WindowMaximized && Fixe() && phase_ == Phase::Normale) {
                phase_ = Phase::Agrandie;
                natif_.setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            } else if (phase_ == Phase::Normale) {
                natif_.setMaximumSize(fenetre_.maximumSize());
            }
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // (Qt 6.8's adwaita bar comes back from maximised 20 pixels larger.)
        if (event->type() == QEvent::Resize && phase_ == Phase::Normale && Fixe() &&
            !(natif_.windowStates() & Qt::WindowMaximized) &&
            static_cast<const QResizeEvent*>(event)->size() != fenetre_.minimumSize())
            QMetaObject::invokeMethod(
                this, [this] { natif_.resize(fenetre_.minimumSize()); }, Qt::QueuedConnection);
        if (event->type() != QEvent::WindowStateChange)
            return false;
        const bool agrandie = natif_.windowStates() & Qt::WindowMaximized;
        if (phase_ == Phase::Agrandie && agrandie)
            QMetaObject::invokeMethod(this, &GardienDeTaille::Reprendre, Qt::QueuedConnection);
        else if (phase_ == Phase::Reprise && !agrandie) {
            phase_ = Phase::Normale;
            natif_.setMaximumSize(fenetre_.maximumSize());
        }
        return false;
    }

private:
    // (Asked each time: the restart box takes its fixed size as it shows.)
    bool Fixe() const { return fenetre_.minimumSize() == fenetre_.maximumSize(); }

    void Reprendre()
    {
        phase_ = Phase::Reprise;
        natif_.setWindowStates(natif_.windowStates() & ~Qt::WindowMaximized);
    }

    QWidget& fenetre_;
    QWindow& natif_;
    // Maximised until the compositor's answer, then asked to be normal until its next.
    enum class Phase { Normale, Agrandie, Reprise } phase_ = Phase::Normale;
};

// Puts a guard on a window shown on Wayland, once.
void GarderSaTailleSurWayland(QWidget& fenetre)
{
    QWindow* natif = fenetre.windowHandle();
    if (!SurWayland() || !natif ||
        natif->findChild<GardienDeTaille*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new GardienDeTaille(fenetre, *natif);
}

// Tells when the compositor has answered a window's last frame: the second
// frame asked for comes after it (the first may come on an older answer's
// way). A window Qt took for not exposed, the answer being late, is asked
// again once exposed.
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

// GNOME's title-bar settings, as Qt's adwaita bar reads them from the settings
// portal: how far its buttons reach from the edge of the bar (on the side of
// the close button), and whether the title is bold. No portal, no button.
struct ReglagesDeGnome {
    int boutons = 0;
    bool aGauche = false;
    bool gras = false;
};
ReglagesDeGnome reglagesDeGnome;

// Whether Qt draws the title bars, and which: learnt by its frame margins from
// the first window on screen that has Qt's frame.
bool barresDeQt = false;
enum class Barre { Aucune, Bradient, Adwaita };
Barre barre = Barre::Aucune;

void LireLesReglagesDeGnome()
{
    QDBusMessage appel = QDBusMessage::createMethodCall(
        "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
        "org.freedesktop.portal.Settings", "ReadAll");
    appel << QStringList{"org.gnome.desktop.wm.preferences"};
    auto* attente =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(appel), qApp);
    QObject::connect(attente, &QDBusPendingCallWatcher::finished, qApp, [](auto* attente) {
        attente->deleteLater();
        const QDBusMessage reponse = attente->reply();
        if (reponse.type() != QDBusMessage::ReplyMessage || reponse.signature() != "a{sa{sv}}")
            return;
        QMap<QString, QVariantMap> tous;
        qvariant_cast<QDBusArgument>(reponse.arguments().constFirst()) >> tous;
        const QVariantMap reglages = tous.value("org.gnome.desktop.wm.preferences");
        reglagesDeGnome.gras =
            reglages.value("titlebar-font").toString().contains("bold", Qt::CaseInsensitive);
        // "appmenu:minimize,maximize,close": the buttons left and right of the title.
        const QStringList cotes = reglages.value("button-layout").toString().split(':');
        if (cotes.size() == 2) {
            reglagesDeGnome.aGauche = cotes[0].contains("close");
            const QStringList boutons = cotes[reglagesDeGnome.aGauche ? 0 : 1].split(',');
            reglagesDeGnome.boutons = 0;
            for (qsizetype i = 0; i < boutons.size(); ++i)
                if (QStringList{"close", "maximize", "minimize"}.contains(boutons[i]))
                    reglagesDeGnome.boutons =
                        std::max(reglagesDeGnome.boutons,
                                 int(reglagesDeGnome.aGauche ? i + 1 : boutons.size() - i));
        }
        for (QWidget* fenetre : QApplication::topLevelWidgets())
            AjusterLaBarreDeTitre(*fenetre);
    });
}

} // namespace

std::optional<TitreSurLaBarre> OuQtEcritLeTitre(const QString& titre, int largeur)
{
    if (barre == Barre::Aucune)
        return std::nullopt;
    const bool adwaita = barre == Barre::Adwaita;
    // The surface's edge: bradient's frame is 3 pixels each side, adwaita's 10
    // of shadow and 1 of border.
    const int cadre = adwaita ? 11 : 3, surface = largeur + 2 * cadre;
    TitreSurLaBarre t;
    QFont police;
    if (adwaita) {
        // The platform theme's title-bar font (Qt's GTK theme gives its
        // general font), else Cantarell 10.
        const QFont theme = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        if (theme == QFontDatabase::systemFont(QFontDatabase::GeneralFont))
            police = theme;
        else
            police = QFont(QStringLiteral("Cantarell"), 10);
        police.setBold(reglagesDeGnome.gras);
        // Buttons of 24 pixels, 12 apart and 12 from the shadow, and the title
        // 8 pixels from them.
        const int boutons = 10 + 36 * reglagesDeGnome.boutons + 8;
        t.gauche = reglagesDeGnome.aGauche ? boutons : cadre;
        t.droite = surface - (reglagesDeGnome.aGauche ? cadre : boutons);
    } else {
        police.setPixelSize(14);
        // Room for the window's icon, 22 pixels wide, 5 from the frame and
        // from the title; the title 5 pixels from three buttons of 18, 5
        // apart and 8 from the edge.
        t.gauche = cadre + 5 + 22 + 5;
        t.droite = surface - (8 + 3 * 18 + 2 * 5) - 5;
    }
    // Centred by its width in the font it was last drawn in: the
    // application's at a new title's first drawing, then its own (adwaita's
    // not bold until the portal has answered).
    QFont maigre = police;
    maigre.setBold(false);
    t.longueur = QFontMetricsF(police).horizontalAdvance(titre);
    t.debut = surface;
    for (const qreal centree : {QFontMetricsF(QFont()).horizontalAdvance(titre),
                                QFontMetricsF(maigre).horizontalAdvance(titre), t.longueur}) {
        const int debut =
            adwaita ? cadre + (surface - qRound(centree)) / 2 : int((surface - centree) / 2);
        t.debut = std::min(t.debut, qreal(debut));
        t.fin = std::max(t.fin, debut + t.longueur);
    }
    return t;
}

namespace {

// The title that Qt's bar shows whole: the title itself, or its beginning and "…".
QString TitreDeLaBarre(const QString& titre, int largeur)
{
    const auto tient = [largeur](const QString& t) {
        const auto ecrit = OuQtEcritLeTitre(t, largeur);
        return !ecrit || ecrit->Tient();
    };
    if (tient(titre))
        return titre;
    for (qsizetype n = titre.size() - 1; n > 0; --n) {
        const QString court = titre.left(n).trimmed() + QChar(0x2026); // …
        if (tient(court))
            return court;
    }
    return QString(QChar(0x2026));
}

} // namespace

int LargeurPourLeTitre(const QString& titre)
{
    if (barre == Barre::Aucune)
        return 0;
    int largeur = 0;
    while (!OuQtEcritLeTitre(titre, largeur)->Tient() && largeur < 4000)
        largeur += 2;
    return largeur;
}

QString LaBarreDeTitre()
{
    return barre == Barre::Bradient  ? QStringLiteral("bradient")
           : barre == Barre::Adwaita ? QStringLiteral("adwaita")
                                     : QString();
}

void AjusterLaBarreDeTitre(QWidget& fenetre)
{
    QWindow* natif = fenetre.windowHandle();
    if (!SurWayland() || !natif)
        return;
    if (!barresDeQt && natif->isExposed() && natif->frameMargins().top() > 0) {
        barresDeQt = true;
        const QMargins marges = natif->frameMargins();
        barre = marges == QMargins(3, 30, 3, 3)      ? Barre::Bradient
                : marges == QMargins(11, 49, 11, 11) ? Barre::Adwaita
                                                     : Barre::Aucune;
        if (barre == Barre::Adwaita)
            LireLesReglagesDeGnome();
    }
    if (barre == Barre::Aucune)
        return;
    const QString titre = TitreDeLaBarre(fenetre.windowTitle(), fenetre.width());
    if (natif->title() == titre)
        return;
    natif->setTitle(titre);
    // Qt draws the title bar again with the window's next frame.
    if (fenetre.isVisible())
        fenetre.update();
}

bool HideEnCourseAvecLeCompositeur(const QVersionNumber& qt)
{
    return qt < QVersionNumber(6, 4, 3);
}

void CacherApresSaDerniereImage(QWidget& fenetre, const std::function<void()>& cacher)
{
    static const bool enCourse = HideEnCourseAvecLeCompositeur(QLibraryInfo::version());
    QWindow* natif = fenetre.windowHandle();
    if (!natif || !enCourse || !SurWayland()) {
        cacher();
        return;
    }
    // A frame drawn now would ask the compositor for another answer.
    fenetre.setUpdatesEnabled(false);
    {
        QEventLoop boucle;
        GuetteurDImage guetteur(*natif, boucle);
        QTimer::singleShot(500, &boucle, &QEventLoop::quit);
        if (!guetteur.vue())
            boucle.exec(QEventLoop::ExcludeUserInputEvents);
    }
    cacher();
    fenetre.setUpdatesEnabled(true);
}

namespace {

// The windows a window manager has put in a frame of its own at least once.
QSet<quint32> encadrees;

// For each window the game hid, the number the X server gives a request of
// the game's made just after: an unmapping whose event bears an earlier
// number (the last request of the game's read when it happened) is the
// game's own, however late it comes.
QHash<quint32, quint32> apresLaCachee;

// The windows another client unmapped while the game shows them, until the
// window manager lets go of them (or maps them again, or the game hides them).
QSet<quint32> cacheesParUnAutre;

// The window comes back, or a menu closes, as the window takes it.
void RamenerFenetre(QWidget& fenetre)
{
    QEvent ramener(EvenementRamener);
    ramener.setAccepted(false);
    QCoreApplication::sendEvent(&fenetre, &ramener);
    if (ramener.isAccepted())
        return;
    fenetre.hide();
    fenetre.windowHandle()->destroy();
}

// Whether the window manager has let go of a hidden window: withdrawn (its
// WM_STATE says so, or there is none, where no window manager runs: neither
// minimised nor shaded nor shown), and handed back to the root window (it
// marks it withdrawn first, then takes its frame away).
bool Lachee(WId id)
{
    xcb_connection_t* x = ConnexionX();
    const xcb_atom_t atome = x ? Atome(x, "WM_STATE") : xcb_atom_t(XCB_ATOM_NONE);
    if (!atome || !id)
        return false;
    const auto etat = Lire(xcb_get_property_reply(
        x, xcb_get_property(x, 0, xcb_window_t(id), atome, atome, 0, 1), nullptr));
    // WithdrawnState is 0; NormalState 1, IconicState 3.
    if (etat && xcb_get_property_value_length(etat.get()) >= 4 &&
        *static_cast<const quint32*>(xcb_get_property_value(etat.get())) != 0)
        return false;
    const auto arbre = Lire(xcb_query_tree_reply(x, xcb_query_tree(x, xcb_window_t(id)), nullptr));
    return arbre && arbre->parent == arbre->root;
}

// How long a window manager may take to let go of a hidden window (mutter: a
// hundredth of a second, a few tenths as it frames a window the first time).
constexpr int DelaiDuRetrait = 1000; // ms

// Whether a number the X server gave comes before another (they wrap round).
bool Avant(quint32 numero, quint32 autre) { return qint32(numero - autre) < 0; }

// A window another client unmapped comes back once the window manager has let
// go of it, not minimised (a window manager that minimises a window unmaps it
// too); where none runs, at once.
void Examiner(quint32 id)
{
    QWidget* fenetre = FenetreDuJeu(id);
    if (!cacheesParUnAutre.contains(id) ||
        (fenetre && fenetre->isVisible() &&
         (fenetre->windowState() & Qt::WindowMinimized || !Lachee(id))))
        return; // (still out of the window manager's hands)
    cacheesParUnAutre.remove(id); // (or the game has hidden it since)
    if (fenetre && fenetre->isVisible())
        RamenerFenetre(*fenetre);
}

} // namespace

const QEvent::Type EvenementRamener = QEvent::Type(QEvent::registerEventType());

namespace {

// The X connection, where a window manager has framed the window; else null.
xcb_connection_t* SousUnGestionnaire(const QWidget& fenetre)
{
    xcb_connection_t* x = SurX11() ? ConnexionX() : nullptr;
    return x && fenetre.windowHandle() && encadrees.contains(quint32(fenetre.internalWinId()))
               ? x
               : nullptr;
}

// What the game knows of a window's place on X11, kept with the window (in points).
class Place : public QObject {
    Q_OBJECT // findChild tells it from the window's other children by its class
public:
    using QObject::QObject;
    static Place& De(QWidget& fenetre)
    {
        auto* place = fenetre.findChild<Place*>(QString(), Qt::FindDirectChildrenOnly);
        return place ? *place : *new Place(&fenetre);
    }

    // Where it last was at its own size, neither maximised nor full screen.
    std::optional<QPoint> normale;
    // What the window manager added, last time, to where ReprendreSaPlace put it.
    QPoint ajout;
    // A maximising or full screen undone: where it goes back to, and until
    // when (in milliseconds since the epoch); what was last asked for, where
    // it was then, and how many looks found it still there.
    std::optional<QPoint> retour, demande, depart;
    qint64 echeance = 0;
    int attentes = 0;
};

// How long, once it has its size again, the window manager may take to let go
// of a window going back, before the place is the player's again (a drag is
// not undone); ten times that from the full screen until it has its size again.
constexpr int DelaiDuRetour = 3000; // ms

} // namespace

QPoint PositionReelle(const QWidget& fenetre)
{
    const QWindow* natif = fenetre.windowHandle();
    xcb_connection_t* x = SousUnGestionnaire(fenetre);
    if (!x || !natif->isExposed())
        return fenetre.geometry().topLeft();
    const auto ici = Lire(xcb_translate_coordinates_reply(
        x, xcb_translate_coordinates(x, xcb_window_t(fenetre.internalWinId()), Racine(x), 0, 0),
        nullptr));
    return ici ? EnPoints(*natif, QPoint(ici->dst_x, ici->dst_y)) : fenetre.geometry().topLeft();
}

QPoint ReprendreSaPlace(QWidget& fenetre, QPoint place)
{
    // (A window no window manager ever framed is where the game put it.)
    const WId id = fenetre.internalWinId();
    const QWindow* natif = fenetre.windowHandle();
    xcb_connection_t* x = SousUnGestionnaire(fenetre);
    if (!x || !id)
        return place;
    // The server is asked over and over, the game's events left waiting.
    QElapsedTimer attente;
    attente.start();
    while (!Lachee(id)) {
        // Still held: moved as the window asks, its client area (nothing to take off).
        if (attente.elapsed() > DelaiDuRetrait)
            return place;
        QThread::msleep(2);
    }
    // To be framed anew: what the window manager adds is taken off. Moved
    // through the server: Qt may not have heard where it was left, and,
    // thinking it in its place, would not move it.
    place -= Place::De(fenetre).ajout;
    const QPoint voulue = EnPixels(*natif, place);
    const auto ici = [x, id, voulue] {
        const auto g =
            Lire(xcb_get_geometry_reply(x, xcb_get_geometry(x, xcb_window_t(id)), nullptr));
        return g ? QPoint(g->x, g->y) : voulue;
    };
    if (ici() == voulue)
        return place;
    Deplacer(x, id, voulue);
    // (The window manager moves it: shown before, mutter takes it up from where it was.)
    while (ici() != voulue && attente.elapsed() <= DelaiDuRetrait)
        QThread::msleep(1);
    return place;
}

namespace {

// Asks for a window's client area at `place` through the server: Qt, thinking
// it there already, might not. With `parQt`, through Qt where it thinks it
// elsewhere, which puts the place in the window's hints too (IceWM and
// Fluxbox, under Qt 6.8, go by them as they leave full screen).
void Demander(QWidget& fenetre, QPoint place, bool parQt = false)
{
    const QWindow* natif = fenetre.windowHandle();
    xcb_connection_t* x = ConnexionX();
    if (!natif || !x)
        return;
    if (parQt && fenetre.geometry().topLeft() != place) {
        fenetre.setGeometry(QRect(place, fenetre.size()));
        return;
    }
    Deplacer(x, fenetre.internalWinId(), EnPixels(*natif, place));
}

// Moves a window back to where it goes, once its size is its own again, and
// keeps it there while that lasts.
void Retourner(QWidget& fenetre)
{
    Place& p = Place::De(fenetre);
    if (!p.retour)
        return;
    const qint64 maintenant = QDateTime::currentMSecsSinceEpoch();
    if (maintenant > p.echeance) {
        p.retour = p.demande = p.depart = std::nullopt;
        p.attentes = 0;
        return;
    }
    // Looked at until its time is over: the window manager may move it again
    // after full screen (i3, to the screen's corner), telling Qt nothing.
    QTimer::singleShot(20, &fenetre, [&fenetre] { Retourner(fenetre); });
    if (fenetre.size() != fenetre.minimumSize() ||
        fenetre.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    if (!p.demande && p.echeance > maintenant + DelaiDuRetour)
        p.echeance = maintenant + DelaiDuRetour; // its size again
    // What the window manager added to the last request is taken off the
    // next (IceWM takes a window's place for its frame's).
    const QPoint ici = PositionReelle(fenetre);
    if (ici == *p.retour) {
        p.demande = p.depart = std::nullopt;
        return;
    }
    // Not moved yet: after a tenth of a second, asked again from the start
    // (IceWM and Fluxbox, under Qt 6.8, ignore a request as they leave full screen).
    if (p.demande && p.depart == ici) {
        p.attentes = (p.attentes + 1) % 5;
        if (p.attentes == 0) {
            Demander(fenetre, *p.retour, true);
            p.demande = p.retour;
        }
        return;
    }
    p.attentes = 0;
    p.demande = p.demande ? *p.demande + *p.retour - ici : *p.retour;
    p.depart = ici;
    Demander(fenetre, *p.demande, true);
}

} // namespace

namespace {

// Follows a window drawn where it is to be until it stands still for a tenth
// of a second, a second at most: the window manager may still be placing it
// (Fluxbox, on a loaded machine, draws it a pixel off and moves it there just
// after, telling Qt nothing), and where it then stands, as the X server and
// Qt both have it at its own size, is where a maximising or full screen
// undone brings it back. `ou`: where it was at the last look.
void SuivreSaPlace(QWidget& fenetre, QPoint ou, QElapsedTimer depuis, QElapsedTimer immobile)
{
    constexpr int Intervalle = 20, Immobile = 100, AuPlus = 1000; // ms
    if (depuis.elapsed() >= AuPlus || immobile.elapsed() >= Immobile)
        return;
    QTimer::singleShot(Intervalle, &fenetre, [&fenetre, ou, depuis, immobile]() mutable {
        // Over once it is hidden, or going full screen or back.
        const QWindow* natif = fenetre.windowHandle();
        if (!fenetre.isVisible() || !natif || Place::De(fenetre).retour ||
            fenetre.windowState() &
                (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
            return;
        QPoint ici = ou;
        if (natif->isExposed() && fenetre.size() == fenetre.minimumSize() &&
            SaTailleAuServeur(fenetre))
            ici = PositionReelle(fenetre);
        if (ici != ou && ici == fenetre.geometry().topLeft()) {
            Place::De(fenetre).normale = ici;
            immobile.start();
        }
        SuivreSaPlace(fenetre, ici, depuis, immobile);
    });
}

} // namespace

void RectifierSaPlace(QWidget& fenetre, std::optional<QPoint> place)
{
    if (!SousUnGestionnaire(fenetre))
        return;
    Place& p = Place::De(fenetre);
    // Where it is, looked at once: the window manager may still be putting
    // it there (KWin, on a loaded machine, maps a window in a frame it has yet
    // to move from the screen's corner), and a window first shown is where it
    // is, whenever it is looked at.
    const QPoint ici = PositionReelle(fenetre);
    // Where a maximising or full screen undone puts it back (GarderLaTaille).
    p.normale = place.value_or(ici);
    if (!place || ici == *place) {
        QElapsedTimer depuis;
        depuis.start();
        SuivreSaPlace(fenetre, ici, depuis, depuis);
        return;
    }
    const QPoint ecart = ici - *place;
    // Asked for `place` less what was added before, it is `ecart` off.
    p.ajout += ecart;
    // (A window moving itself gives its client area's place, even to i3.)
    Demander(fenetre, *place);
}

void GarderLaTaille(QWidget& fenetre, const QEvent& evenement)
{
    constexpr Qt::WindowStates agrandie = Qt::WindowMaximized | Qt::WindowFullScreen;
    // (A fixed size is a size the window's minimum and maximum both are.)
    const QSize taille = fenetre.minimumSize();
    const bool fixe = taille == fenetre.maximumSize();
    if (evenement.type() == QEvent::Show)
        GarderSaTailleSurWayland(fenetre);
    if (evenement.type() == QEvent::WindowStateChange && fenetre.windowState() & agrandie) {
        // Undone, it goes back where it was, on X11 (i3, IceWM and Fluxbox
        // would leave it at the screen's corner, its title bar above it).
        if (SurX11() && fixe) {
            Place& p = Place::De(fenetre);
            if (p.normale && !p.retour) {
                p.retour = p.normale;
                p.echeance = QDateTime::currentMSecsSinceEpoch() + 10 * DelaiDuRetour;
                QMetaObject::invokeMethod(
                    &fenetre, [&fenetre] { Retourner(fenetre); }, Qt::QueuedConnection);
            }
        }
        QMetaObject::invokeMethod(
            &fenetre,
            [&fenetre, agrandie] {
                fenetre.setWindowState(fenetre.windowState() & ~agrandie);
                // Its size given back first took the state off the widget
                // alone: from Qt 6.8 a resize no longer takes the X window out
                // of full screen, and IceWM and Fluxbox keep it at the
                // screen's corner. The window is asked too.
                if (QWindow* natif = fenetre.windowHandle();
                    natif && natif->windowStates() & agrandie)
                    natif->setWindowStates(natif->windowStates() & ~agrandie);
            },
            Qt::QueuedConnection);
    }
    if ((evenement.type() == QEvent::Move || evenement.type() == QEvent::Resize) && SurX11() &&
        fixe && !(fenetre.windowState() & agrandie) && fenetre.size() == taille) {
        // (Where the server has it, when Qt agrees: either may lag as a window
        // manager maps a window, and IceWM tells Qt a title bar off.)
        if (Place& p = Place::De(fenetre); !p.retour) {
            const QPoint ici = PositionReelle(fenetre);
            if (fenetre.windowHandle() && fenetre.windowHandle()->isExposed() &&
                ici == fenetre.geometry().topLeft() && SaTailleAuServeur(fenetre))
                p.normale = ici;
        }
    }
    // (On X11: a Wayland compositor is answered apart, GarderSaTailleSurWayland.)
    if (evenement.type() == QEvent::Resize && SurX11() && fixe &&
        static_cast<const QResizeEvent&>(evenement).size() != taille)
        QMetaObject::invokeMethod(
            &fenetre,
            [&fenetre] {
                if (fenetre.minimumSize() == fenetre.maximumSize())
                    fenetre.resize(fenetre.minimumSize());
            },
            Qt::QueuedConnection);
}

namespace {

// Asks the window manager to make a window active as a task bar asks it
// (IceWM honours that where it may refuse a program's own request).
void Activer(xcb_connection_t* x, WId id)
{
    xcb_client_message_event_t e = {};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = xcb_window_t(id);
    e.type = Atome(x, "_NET_ACTIVE_WINDOW");
    e.data.data32[0] = 2; // the player, through a pager or task bar
    e.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, 0, Racine(x),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(x);
}

} // namespace

void RamenerDevant(QWidget& fenetre)
{
    QMetaObject::invokeMethod(
        &fenetre,
        [f = QPointer<QWidget>(&fenetre)] {
            if (!f || !f->isVisible())
                return;
            if (SurWayland()) {
                // Where Qt draws the title bars, its own minimise took the
                // map along (Fenetre): the compositor is left to hand the
                // keyboard in its time.
                f->activateWindow();
                if (barresDeQt)
                    return;
                QTimer::singleShot(150, f, [f] {
                    if (!f || !f->isVisible() || f->isActiveWindow())
                        return;
                    RamenerFenetre(*f);
                    f->activateWindow();
                });
                return;
            }
            if (f->windowState() & Qt::WindowMinimized)
                f->setWindowState(f->windowState() & ~Qt::WindowMinimized);
            f->raise();
            if (xcb_connection_t* x = ConnexionX(); x && !Vue(x, f->internalWinId())) {
                // Hidden by its frame alone, which Qt knows nothing of
                // (IceWM's minimise, i3's scratchpad): mapping it asks the
                // window manager to show it normal (ICCCM).
                xcb_map_window(x, xcb_window_t(f->internalWinId()));
                Activer(x, f->internalWinId());
                return;
            }
            f->activateWindow();
        },
        Qt::QueuedConnection);
}

namespace {

// Tells Qt, as the X server would, that the window has the keyboard (a
// FocusIn) or has lost it (a FocusOut): sent to the game's own window.
void DireLeFocus(xcb_connection_t* x, xcb_window_t fenetre, bool recu)
{
    xcb_focus_in_event_t e = {};
    e.response_type = recu ? XCB_FOCUS_IN : XCB_FOCUS_OUT;
    e.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    e.event = fenetre;
    e.mode = XCB_NOTIFY_MODE_NORMAL;
    xcb_send_event(x, 0, fenetre, XCB_EVENT_MASK_FOCUS_CHANGE, reinterpret_cast<const char*>(&e));
    xcb_flush(x);
}

// Where Qt's active window is one the game has hidden: the window that has
// the keyboard is made Qt's active one.
void RecalerLeClavier()
{
    QWindow* actif = QGuiApplication::focusWindow();
    xcb_connection_t* x = ConnexionX();
    if (!actif || actif->isVisible() || !actif->handle() || !x)
        return;
    const xcb_window_t focus = FocusX(x);
    if (const QWidget* w = FenetreDuJeu(focus); w && w->isVisible() && w->windowHandle() != actif) {
        DireLeFocus(x, focus, true);
        return;
    }
    // Elsewhere (another program, or not given yet): the hidden window lets
    // go of it; a FocusIn that comes meanwhile wins.
    DireLeFocus(x, xcb_window_t(actif->winId()), false);
}

// Once Qt has heard a whole change of the monitors, every window on screen
// is brought where it is seen whole.
void RamenerSurLesEcrans()
{
    QTimer::singleShot(0, qApp, [] {
        for (QWidget* fenetre : QApplication::topLevelWidgets()) {
            const QWindow* natif = fenetre->windowHandle();
            if (!fenetre->isVisible() || !natif ||
                (fenetre->windowType() != Qt::Window && fenetre->windowType() != Qt::Dialog))
                continue;
            // (The client area is moved: a frame's place, Qt may send
            // unadjusted, and mutter then puts it a title bar higher.)
            const QRect client = fenetre->geometry();
            if (const QPoint vers = SurLesEcrans(*fenetre, client.topLeft());
                vers != client.topLeft())
                fenetre->setGeometry(QRect(vers, client.size()));
        }
    });
}

// The one watch of the X server's events, and of Qt's hidings (SuivreLeBureau).
class Veille : public QObject, public QAbstractNativeEventFilter {
public:
    // Kept by the application, and gone with it.
    Veille() : QObject(qApp) {}

    // Each window Qt hides (a menu too), once unmapped: the number of a
    // request that does nothing, made now, is noted.
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && objet->isWindowType())
            if (const auto* natif = static_cast<QWindow*>(objet); natif->handle())
                if (xcb_connection_t* x = ConnexionX()) {
                    const auto id = quint32(natif->winId());
                    apresLaCachee.insert(id, xcb_no_operation(x).sequence);
                    cacheesParUnAutre.remove(id);
                }
        return false;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* evenement = static_cast<const xcb_generic_event_t*>(message);
        // (A message another client sent, not the server's word: it unmaps nothing.)
        const bool synthetique = evenement->response_type & 0x80;
        switch (evenement->response_type & 0x7f) {
        case XCB_REPARENT_NOTIFY: {
            const auto* e = static_cast<const xcb_reparent_notify_event_t*>(message);
            if (xcb_connection_t* x = ConnexionX(); x && e->parent != Racine(x))
                encadrees.insert(e->window);
            Revoir(e->window);
            return false;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* e = static_cast<const xcb_property_notify_event_t*>(message);
            if (!cacheesParUnAutre.isEmpty() && e->atom == Atome(ConnexionX(), "WM_STATE"))
                Revoir(e->window);
            return false;
        }
        case XCB_MAP_NOTIFY:
            cacheesParUnAutre.remove(static_cast<const xcb_map_notify_event_t*>(message)->window);
            return false;
        case XCB_UNMAP_NOTIFY: {
            const auto* e = static_cast<const xcb_unmap_notify_event_t*>(message);
            if (synthetique || e->event != e->window)
                return false;
            const auto cachee = apresLaCachee.constFind(e->window);
            if (cachee != apresLaCachee.cend() && Avant(evenement->full_sequence, *cachee))
                return false; // the game's own
            if (const QWidget* fenetre = FenetreDuJeu(e->window); fenetre && fenetre->isVisible()) {
                cacheesParUnAutre.insert(e->window);
                Revoir(e->window);
            }
            return false;
        }
        case XCB_DESTROY_NOTIFY: {
            // The game's own windows are destroyed by Qt, which forgets their
            // id first: a window that still has this one was destroyed by another.
            const quint32 id = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
            apresLaCachee.remove(id);
            if (QWidget* fenetre = FenetreDuJeu(id))
                QMetaObject::invokeMethod(
                    qApp,
                    [f = QPointer<QWidget>(fenetre)] {
                        if (f)
                            RamenerFenetre(*f);
                    },
                    Qt::QueuedConnection);
            return false;
        }
        case XCB_KEY_PRESS:
        case XCB_KEY_RELEASE: {
            // A key on a window a modal window blocks, which Qt would pass on
            // to the modal window, seen or not (in sway's scratchpad): none.
            const xcb_window_t id = static_cast<const xcb_key_press_event_t*>(message)->event;
            const QWidget* modale = QApplication::activeModalWidget();
            return modale && modale->isVisible() && modale->internalWinId() != id &&
                   FenetreDuJeu(id);
        }
        case XCB_FOCUS_IN: {
            const auto* e = static_cast<const xcb_focus_in_event_t*>(message);
            if (e->mode != XCB_NOTIFY_MODE_UNGRAB && e->detail != XCB_NOTIFY_DETAIL_POINTER &&
                e->detail != XCB_NOTIFY_DETAIL_INFERIOR)
                Delaissee(e->event);
            return false;
        }
        default: return false;
        }
    }

private:
    // Long enough, on a loaded machine, for the window manager to hand the
    // keyboard on; and then to show the window asked for.
    static constexpr int DelaiDuRelais = 300;    // ms
    static constexpr int DelaiDuRenouveau = 500; // ms
    // The modal window looked at, while it is.
    QPointer<QWidget> enVue_;

    // A window another client unmapped is looked at again, once Qt is done
    // with the event.
    static void Revoir(quint32 id)
    {
        if (cacheesParUnAutre.contains(id))
            QMetaObject::invokeMethod(
                qApp, [id] { Examiner(id); }, Qt::QueuedConnection);
    }

    // The keyboard given to `dessous`, a window of the game a modal window
    // blocks: if the modal window is out of sight and `dessous` stays on
    // screen with the keyboard, the modal window is brought back, then made
    // anew. (Openbox, minimising a dialog, takes the window under it along.)
    void Delaissee(xcb_window_t dessous)
    {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale || !modale->isVisible() || modale->internalWinId() == dessous ||
            !FenetreDuJeu(dessous))
            return;
        // (One look at a time: the keyboard may be handed twice over.)
        if (enVue_ == modale)
            return;
        enVue_ = modale;
        QTimer::singleShot(DelaiDuRelais, modale, [this, m = QPointer<QWidget>(modale), dessous] {
            if (!Attend(m, dessous)) {
                enVue_ = nullptr;
                return;
            }
            RamenerDevant(*m);
            // (sway on Xwayland keeps its scratchpad's windows: a new one
            // shows where the player is.)
            QTimer::singleShot(DelaiDuRenouveau, m, [this, m, dessous] {
                enVue_ = nullptr;
                if (!Attend(m, dessous))
                    return;
                RamenerFenetre(*m);
                m->activateWindow();
            });
        });
    }

    // Whether the modal window still waits out of the keyboard's way, the
    // window under it on screen with the keyboard.
    static bool Attend(const QPointer<QWidget>& m, xcb_window_t dessous)
    {
        xcb_connection_t* x = ConnexionX();
        if (!m || !m->isVisible() || !x || QApplication::activeModalWidget() != m)
            return false;
        return FocusX(x) == dessous && Vue(x, dessous);
    }
};

} // namespace

void SuivreLeBureau()
{
    static const bool suivi = [] {
        // (The connection Qt's Wayland integration makes as it starts.)
        if (SurWayland() && QLibraryInfo::version() < QVersionNumber(6, 5))
            QObject::disconnect(qApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
        if (!SurX11() || !ConnexionX())
            return false;
        auto* veille = new Veille;
        qApp->installNativeEventFilter(veille);
        qApp->installEventFilter(veille);
        // (Once Qt is done with the activation it took.)
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* w) {
            if (w && !w->isVisible())
                QMetaObject::invokeMethod(qApp, &RecalerLeClavier, Qt::QueuedConnection);
        });
        const auto suivre = [](QScreen* ecran) {
            QObject::connect(ecran, &QScreen::geometryChanged, qApp, &RamenerSurLesEcrans);
        };
        for (QScreen* ecran : QGuiApplication::screens())
            suivre(ecran);
        QObject::connect(qApp, &QGuiApplication::screenAdded, qApp, suivre);
        QObject::connect(qApp, &QGuiApplication::screenRemoved, qApp, &RamenerSurLesEcrans);
        return true;
    }();
    (void)suivi;
}

} // namespace korvane

#include "plateforme.moc"
