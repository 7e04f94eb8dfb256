// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "ecranqt.h"

#include "bouton.h"
#include "carte.h"
#include "choix.h"
#include "dessin.h"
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

#include <cstdio>
#include <cstdlib>

static void ChargerRessources() { Q_INIT_RESOURCE(korvane); }

namespace korvane {

const char* const IdentifiantBureau = "org.korvane.Korvane";

namespace {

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
    // The icon is drawn once the event loop runs, that is once the first
    // window is on screen: the window system takes a window's icon as the
    // window is created, and drawing it first would hold the introduction back
    // by as long as the rest of the start-up. The windows get it when it is set.
    QTimer::singleShot(0, qApp, [] {
        QApplication::setWindowIcon(IconeSvg(":/pictures/icone.svg", {16, 32, 48, 64}));
    });
}

EcranQt::~EcranQt() = default;

Intro& EcranQt::intro()
{
    if (!intro_)
        intro_ = std::make_unique<Intro>(nullptr);
    intro_->Charger();
    return *intro_;
}

Carte& EcranQt::carteConstruite()
{
    if (!carte_)
        carte_ = std::make_unique<Carte>();
    return *carte_;
}

Frm2& EcranQt::frm2Construite()
{
    if (!frm2_)
        frm2_ = new Frm2(&carteConstruite());
    return *frm2_;
}

FenetreImage& EcranQt::image(Image image)
{
    FenetreImage*& fenetre = images_[int(image)];
    if (!fenetre) {
        Carte* carte = &carteConstruite();
        switch (image) {
        case Image::Objets: fenetre = new Objets(carte); break;
        case Image::Choix: fenetre = new Choix(carte); break;
        case Image::Fou: fenetre = new Fou(carte); break;
        case Image::Helico: fenetre = new Helico(carte); break;
        }
    }
    fenetre->Charger();
    return *fenetre;
}

Carte& EcranQt::carte()
{
    Carte& carte = carteConstruite();
    carte.Charger();
    return carte;
}

Frm2& EcranQt::frm2()
{
    Frm2& fenetre = frm2Construite();
    fenetre.Charger();
    return fenetre;
}

Intro* EcranQt::introChargee() const
{
    return intro_ && intro_->chargee() ? intro_.get() : nullptr;
}

Carte* EcranQt::carteChargee() const
{
    return carte_ && carte_->chargee() ? carte_.get() : nullptr;
}

Frm2* EcranQt::frm2Chargee() const { return frm2_ && frm2_->chargee() ? frm2_ : nullptr; }

FenetreImage* EcranQt::imageChargee(Image image) const
{
    FenetreImage* fenetre = images_[int(image)];
    return fenetre && fenetre->chargee() ? fenetre : nullptr;
}

void EcranQt::MontrerIntro()
{
    // While the player reads the introduction, the map is built, so that
    // "C'est parti!" brings it up at once. It is loaded then, not before.
    Intro& fenetre = intro();
    fenetre.Preparer(); // its native window, to know when it is drawn
    new ApresPremiereImage(fenetre, [this] { carteConstruite().Preparer(); });
    fenetre.MontrerModal();
}

void EcranQt::ActiverBouton(int numero, bool actif) { carte().Commande(numero)->setEnabled(actif); }

void EcranQt::MontrerCarte()
{
    carte().show();
    // And while the player looks at the map, the question window that every
    // scene opens, with its fonts.
    if (!questionPreparee_) {
        questionPreparee_ = true;
        new ApresPremiereImage(carte(), [this] {
            Frm2& question = frm2Construite();
            question.Preparer();
            question.ChercherPolices();
        });
    }
}

int EcranQt::MontrerQuestion(std::string_view titre, std::string_view texte,
                             std::string_view reponse1, std::string_view reponse2)
{
    Frm2& fenetre = frm2();
    fenetre.Remplir(Utf8(titre), Utf8(texte), Utf8(reponse1), Utf8(reponse2));
    return fenetre.MontrerModal();
}

void EcranQt::MontrerImage(Image image) { this->image(image).MontrerModal(); }

void EcranQt::MontrerTableau(bool visible) { frm2().MontrerTableau(visible); }

void EcranQt::Terminer()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace korvane
