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
    return *intro_;
}

Carte& EcranQt::carte()
{
    if (!carte_)
        carte_ = std::make_unique<Carte>();
    return *carte_;
}

Frm2& EcranQt::frm2()
{
    if (!frm2_)
        frm2_ = new Frm2(&carte());
    return *frm2_;
}

FenetreImage& EcranQt::image(Image image)
{
    FenetreImage*& fenetre = images_[int(image)];
    if (!fenetre) {
        switch (image) {
        case Image::Objets: fenetre = new Objets(&carte()); break;
        case Image::Choix: fenetre = new Choix(&carte()); break;
        case Image::Fou: fenetre = new Fou(&carte()); break;
        case Image::Helico: fenetre = new Helico(&carte()); break;
        }
    }
    return *fenetre;
}

void EcranQt::MontrerIntro() { intro().MontrerModal(); }

void EcranQt::ActiverBouton(int numero, bool actif) { carte().Commande(numero)->setEnabled(actif); }

void EcranQt::MontrerCarte() { carte().show(); }

void EcranQt::MontrerQuestion(std::string_view titre, std::string_view texte,
                              std::string_view reponse1, std::string_view reponse2)
{
    Frm2& fenetre = frm2();
    fenetre.Remplir(Utf8(titre), Utf8(texte), Utf8(reponse1), Utf8(reponse2));
    fenetre.MontrerModal();
}

void EcranQt::MontrerImage(Image image) { this->image(image).MontrerModal(); }

void EcranQt::MontrerTableau(bool visible) { frm2().MontrerTableau(visible); }

void EcranQt::Terminer()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace korvane
