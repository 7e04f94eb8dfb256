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

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <functional>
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

QString Utf8(std::string_view texte)
{
    return QString::fromUtf8(texte.data(), qsizetype(texte.size()));
}

// Runs an action once, a little after a window is first drawn: the window
// reaches the screen first, and the action runs while the player reads it.
// The window's native window must exist.
class ApresPremiereImage : public QObject {
public:
    ApresPremiereImage(QWidget& fenetre, std::function<void()> action)
        : QObject(&fenetre), action_(std::move(action))
    {
        fenetre.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Expose && static_cast<QWindow*>(objet)->isExposed()) {
            objet->removeEventFilter(this);
            // Long enough for the first frame to be drawn and sent.
            QTimer::singleShot(std::chrono::milliseconds(10), this, [this] {
                action_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

EcranQt::EcranQt()
{
    ChargerRessources();
    QGuiApplication::setDesktopFileName(IdentifiantBureau);
    RamenerLesFenetresDetruites();
#if defined(__SANITIZE_ADDRESS__)
    processusDeLEcran = getpid();
#endif
    // The icon is drawn once the event loop runs, that is once the first
    // window is on screen: the window system takes a window's icon as the
    // window is created, and drawing it first would hold the introduction back
    // by as long as the rest of the start-up. The windows get it when it is set.
    QTimer::singleShot(0, qApp, [] {
        QApplication::setWindowIcon(IconeSvg(":/pictures/icone.svg", {16, 32, 48, 64}));
    });
}

EcranQt::~EcranQt() = default;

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
    Intro& fenetre = this->fenetre<Intro>();
    fenetre.Preparer(); // its native window, to know when it is drawn
    new ApresPremiereImage(fenetre, [this] { construite<Carte>().Preparer(); });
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
    // scene opens, with its fonts.
    if (!questionPreparee_) {
        questionPreparee_ = true;
        new ApresPremiereImage(carte, [this] {
            Frm2& question = construite<Frm2>();
            question.Preparer();
            question.ChercherPolices();
        });
    }
}

int EcranQt::MontrerQuestion(std::string_view titre, std::string_view texte,
                             std::string_view reponse1, std::string_view reponse2)
{
    Frm2& fenetre = this->fenetre<Frm2>();
    fenetre.Remplir(Utf8(titre), Utf8(texte), Utf8(reponse1), Utf8(reponse2));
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
