// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/fenetres/ecranqt.h"

#include "windows/bureau/langue.h"
#include "windows/bureau/plateforme.h"
#include "windows/dessin/apparence.h"
#include "windows/dessin/dessin.h"
#include "windows/dessin/enavance.h"
#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "windows/fenetres/choix.h"
#include "windows/fenetres/fou.h"
#include "windows/fenetres/frm1.h"
#include "windows/fenetres/frm2.h"
#include "windows/fenetres/helico.h"
#include "windows/fenetres/intro.h"
#include "windows/fenetres/objets.h"
#include "windows/fenetres/soluce.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>

#include <functional>
#include <memory>
#include <type_traits>

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#include <unistd.h>
#endif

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

// A window built ahead, readied for its first paint: also painted once off
// screen, and its pixels touched.
template <class F> void PreparerEnEntier(F& fenetre)
{
    fenetre.Preparer();
    PeindreEnAvance(fenetre);
    ToucherPixels(fenetre);
}

} // namespace

EcranQt::EcranQt()
{
    ChargerRessources();
    QGuiApplication::setDesktopFileName(IdentifiantBureau);
    PoserLeStyleDuJeu();
    SuivreLeBureau();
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
        if (!carte_) {
            carte_ = std::make_unique<Carte>();
            QObject::connect(carte_.get(), &Carte::informations, [this] { Informations(); });
        }
        return *carte_;
    } else if constexpr (std::is_same_v<F, Soluce>) {
        // The walkthrough belongs to the information window, over which it opens.
        Soluce*& soluce = std::get<Soluce*>(enfants_);
        if (!soluce)
            soluce = new Soluce(&construite<Frm1>());
        return *soluce;
    } else {
        // The other windows belong to the map.
        F*& fenetre = std::get<F*>(enfants_);
        if (!fenetre) {
            fenetre = new F(&construite<Carte>());
            if constexpr (std::is_same_v<F, Frm1>)
                QObject::connect(fenetre, &Frm1::solution, [this] { Solution(); });
        }
        return *fenetre;
    }
}

template <class F> F& EcranQt::fenetre()
{
    F& fenetre = construite<F>();
    fenetre.Charger();
    return fenetre;
}

// What is readied ahead, and when. While the player reads a window, a little
// after it is on screen (its first frame drawn), the next window a click may
// bring up is built and readied, one step per turn of the event loop:
//
//   introduction on screen   the program's icon (drawing it first would hold
//                            the introduction back); the map, built, readied
//                            and painted once
//   map on screen            the introduction gives back what it kept to be
//                            drawn again (it is shown once); the question
//                            window, built, readied, its fonts looked up and
//                            painted once
//   first question on screen each picture window, built, readied, painted
//                            once and its pixels touched
//
// and at the press of a button, the pixels of the window its click brings up
// are touched: «C'est parti!» the map's, a map button the question window's.
// A window is still loaded, centred on the screen as it is then, at its first use.

void EcranQt::MontrerIntro()
{
    Intro& intro = fenetre<Intro>();
    intro.Preparer(); // its native window, to know when it is drawn
    intro.QuandAffichee(DessinerIcone);
    intro.QuandAffichee([this] { construite<Carte>().Preparer(); });
    intro.QuandAffichee([this] { PeindreEnAvance(construite<Carte>()); });
    ToucherALaPression({intro.findChild<QAbstractButton*>("Commande1")},
                       [this]() -> QWidget* { return carte_.get(); });
    intro.MontrerModal();
}

void EcranQt::ActiverBouton(int numero, bool actif)
{
    fenetre<Carte>().Commande(numero)->setEnabled(actif);
}

void EcranQt::MontrerCarte()
{
    Carte& carte = fenetre<Carte>();
    if (!questionPreparee_) {
        questionPreparee_ = true;
        QList<QAbstractButton*> boutons;
        for (int numero = 1; numero <= 12; ++numero)
            boutons << carte.Commande(numero);
        ToucherALaPression(boutons, [this]() -> QWidget* { return std::get<Frm2*>(enfants_); });
        carte.QuandAffichee([this] { LibererDessin(construite<Intro>()); });
        carte.QuandAffichee([this] { construite<Frm2>().Preparer(); });
        carte.QuandAffichee([this] { construite<Frm2>().ChercherPolices(); });
        carte.QuandAffichee([this] { PeindreEnAvance(construite<Frm2>()); });
    }
    carte.show();
}

int EcranQt::MontrerQuestion(std::string_view titre, std::string_view texte,
                             std::string_view reponse1, std::string_view reponse2)
{
    Frm2& question = fenetre<Frm2>();
    // The scene speaks French; the player reads it in the game's language.
    question.Remplir(Traduire("Scenes", titre), Traduire("Scenes", texte),
                     Traduire("Scenes", reponse1), Traduire("Scenes", reponse2));
    if (!imagesPreparees_) {
        imagesPreparees_ = true;
        question.Preparer(); // if the player was quicker than the map's idle time
        question.QuandAffichee([this] { PreparerEnEntier(construite<Objets>()); });
        question.QuandAffichee([this] { PreparerEnEntier(construite<Choix>()); });
        question.QuandAffichee([this] { PreparerEnEntier(construite<Fou>()); });
        question.QuandAffichee([this] { PreparerEnEntier(construite<Helico>()); });
    }
    return question.MontrerModal();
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

void EcranQt::Informations() { fenetre<Frm1>().MontrerModal(); }

void EcranQt::Solution()
{
    Soluce*& soluce = std::get<Soluce*>(enfants_);
    fenetre<Soluce>().MontrerModal();
    // Closed from its system menu, the walkthrough is unloaded: its next
    // showing loads it, and centres it, anew.
    if (soluce->dechargee()) {
        delete soluce;
        soluce = nullptr;
    }
}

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
