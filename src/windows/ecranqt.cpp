// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "ecranqt.h"

#include "bouton.h"
#include "carte.h"
#include "choix.h"
#include "dessin.h"
#include "fenetre.h"
#include "fou.h"
#include "frm2.h"
#include "helico.h"
#include "intro.h"
#include "objets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#include <unistd.h>
#endif

#include <malloc.h>

static void ChargerRessources() { Q_INIT_RESOURCE(korvane); }

namespace korvane {

const char* const IdentifiantBureau = "org.korvane.Korvane";

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The process the screen was made in: a copy forked from it (a test of the
// end of the program) has lost its other threads, and what only their
// stacks point to would look leaked.
pid_t processusDeLEcran = 0;
#endif

// The allocator's settings, made before main() so that the toolkit's own
// threads follow them too. The threads that render pictures share the
// allocator's memory with the rest of the program, rather than each keeping
// a heap of its own; and pictures and the images windows are drawn into,
// rendered and dropped as windows are built ahead and shown, go back to the
// system when they are freed (left to itself, the allocator would keep their
// memory for later ones once the first was freed).
const bool AllocateurRegle = [] {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    return true;
}();

QString Utf8(std::string_view texte)
{
    return QString::fromUtf8(texte.data(), qsizetype(texte.size()));
}

// Runs actions once, a little after a window is first drawn: the window
// reaches the screen first, and the actions run while the player reads it,
// one per turn of the event loop, so that a click waits for one at most. The
// window's native window must exist.
class ApresPremiereImage : public QObject {
public:
    ApresPremiereImage(QWidget& fenetre, std::vector<std::function<void()>> actions)
        : QObject(&fenetre), actions_(std::move(actions))
    {
        setObjectName("enAvance"); // (for a test to wait for)
        fenetre.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Expose && static_cast<QWindow*>(objet)->isExposed()) {
            objet->removeEventFilter(this);
            // Long enough for the first frame to be drawn and sent.
            QTimer::singleShot(std::chrono::milliseconds(10), this, [this] { Suivante(); });
        }
        return false;
    }

private:
    void Suivante()
    {
        actions_[fait_++]();
        if (fait_ < actions_.size())
            QTimer::singleShot(0, this, [this] { Suivante(); });
        else
            deleteLater();
    }

    std::vector<std::function<void()>> actions_;
    std::size_t fait_ = 0;
};

// The desktop's style, but for the icon of a menu bar's button for the
// titles that do not fit: the map's bar always has room for its two titles,
// and that icon is read by probing the image plugins of every format, which
// loads them all (0.3 MiB) while the map is built.
class Style : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap image, const QStyleOption* option,
                       const QWidget* controle) const override
    {
        if (image == SP_ToolBarHorizontalExtensionButton ||
            image == SP_ToolBarVerticalExtensionButton)
            return QIcon();
        return QProxyStyle::standardIcon(image, option, controle);
    }
};

// A press on one of the buttons readies the pixels that the window the
// click brings up will be drawn into, which the system hands over page by
// page as they are first touched: the window comes up on the release, and
// they are not held while the player only reads the window before. Once; the
// window must have been built ahead (fenetre gives it, or null).
void ToucherALaPression(const QList<QAbstractButton*>& boutons, std::function<QWidget*()> fenetre)
{
    auto fait = std::make_shared<bool>(false);
    for (QAbstractButton* bouton : boutons)
        QObject::connect(bouton, &QAbstractButton::pressed, bouton, [fait, fenetre] {
            QWidget* cible = fenetre();
            if (!*fait && cible && cible->windowHandle()) {
                *fait = true;
                ToucherPixels(*cible);
            }
        });
}

void DessinerIcone()
{
    QApplication::setWindowIcon(IconeSvg(":/pictures/icone.svg", {16, 32, 48, 64}));
}

} // namespace

EcranQt::EcranQt()
{
    ChargerRessources();
    QGuiApplication::setDesktopFileName(IdentifiantBureau);
    QApplication::setStyle(new Style);
    RamenerLesFenetresDetruites();
#if defined(__SANITIZE_ADDRESS__)
    processusDeLEcran = getpid();
#endif
}

EcranQt::~EcranQt()
{
    // The windows go hidden, each once its last frame is on screen: on
    // Wayland, one destroyed while shown would be gone under the compositor's
    // answer to that frame.
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->isVisible())
            fenetre->hide();
}

template <class F> F& EcranQt::construite()
{
    if constexpr (std::is_same_v<F, Intro>) {
        if (!intro_)
            intro_ = std::make_unique<Intro>(nullptr);
        return *intro_;
    } else if constexpr (std::is_same_v<F, Carte>) {
        if (!carte_)
            carte_ = std::make_unique<Carte>();
        return *carte_;
    } else {
        // The question and picture windows belong to the map.
        F*& fenetre = std::get<F*>(enfants_);
        if (!fenetre)
            fenetre = new F(&construite<Carte>());
        return *fenetre;
    }
}

template <class F> F& EcranQt::fenetre()
{
    F& fenetre = construite<F>();
    fenetre.Charger();
    return fenetre;
}

template <class F> void EcranQt::PreparerImage()
{
    F& image = construite<F>();
    image.Preparer();
    PeindreEnAvance(image);
    ToucherPixels(image);
}

template Intro& EcranQt::fenetre<Intro>();
template Carte& EcranQt::fenetre<Carte>();
template Frm2& EcranQt::fenetre<Frm2>();
template Objets& EcranQt::fenetre<Objets>();
template Choix& EcranQt::fenetre<Choix>();
template Fou& EcranQt::fenetre<Fou>();
template Helico& EcranQt::fenetre<Helico>();

void EcranQt::MontrerIntro()
{
    // While the player reads the introduction, the map is built, so that
    // "C'est parti!" brings it up at once. It is loaded then, not before.
    // The program's icon comes then too (the windows get it when it is set):
    // drawing it first would hold the introduction back.
    Intro& fenetre = this->fenetre<Intro>();
    fenetre.Preparer(); // its native window, to know when it is drawn
    new ApresPremiereImage(fenetre, {DessinerIcone, [this] { construite<Carte>().Preparer(); },
                                     [this] { PeindreEnAvance(construite<Carte>()); }});
    ToucherALaPression({fenetre.findChild<QAbstractButton*>("Commande1")},
                       [this]() -> QWidget* { return carte_.get(); });
    fenetre.MontrerModal();
}

void EcranQt::ActiverBouton(int numero, bool actif)
{
    fenetre<Carte>().Commande(numero)->setEnabled(actif);
}

void EcranQt::MontrerCarte()
{
    Carte& carte = fenetre<Carte>();
    carte.show();
    // And while the player looks at the map, the question window that every
    // scene opens, with its fonts; the introduction, shown once, gives back
    // what it kept to be drawn again.
    if (!questionPreparee_) {
        questionPreparee_ = true;
        QList<QAbstractButton*> boutons;
        for (int numero = 1; numero <= 12; ++numero)
            boutons << carte.Commande(numero);
        ToucherALaPression(boutons, [this]() -> QWidget* { return std::get<Frm2*>(enfants_); });
        new ApresPremiereImage(carte, {[this] { LibererDessin(construite<Intro>()); },
                                       [this] { construite<Frm2>().Preparer(); },
                                       [this] { construite<Frm2>().ChercherPolices(); },
                                       [this] { PeindreEnAvance(construite<Frm2>()); }});
    }
}

int EcranQt::MontrerQuestion(std::string_view titre, std::string_view texte,
                             std::string_view reponse1, std::string_view reponse2)
{
    Frm2& fenetre = this->fenetre<Frm2>();
    fenetre.Remplir(Utf8(titre), Utf8(texte), Utf8(reponse1), Utf8(reponse2));
    // While the player reads the first question, the picture windows a scene
    // may show after one, with their pictures.
    if (!imagesPreparees_) {
        imagesPreparees_ = true;
        fenetre.Preparer(); // if the player was quicker than the map's idle time
        new ApresPremiereImage(
            fenetre, {[this] { PreparerImage<Objets>(); }, [this] { PreparerImage<Choix>(); },
                      [this] { PreparerImage<Fou>(); }, [this] { PreparerImage<Helico>(); }});
    }
    return fenetre.MontrerModal();
}

void EcranQt::MontrerImage(Image image)
{
    switch (image) {
    case Image::Objets: fenetre<Objets>().MontrerModal(); break;
    case Image::Choix: fenetre<Choix>().MontrerModal(); break;
    case Image::Fou: fenetre<Fou>().MontrerModal(); break;
    case Image::Helico: fenetre<Helico>().MontrerModal(); break;
    }
}

void EcranQt::MontrerTableau(bool visible) { fenetre<Frm2>().MontrerTableau(visible); }

void EcranQt::Terminer()
{
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // No destructor or exit handler runs past this point, the leak checker's
    // neither: the sanitizer build checks for leaks first, every window and
    // the application still held where they belong.
    if (getpid() == processusDeLEcran)
        __lsan_do_leak_check();
#endif
    std::_Exit(0);
}

} // namespace korvane
