// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "carte.h"

#include "bouton.h"
#include "dessin.h"
#include "etat.h"
#include "fenetre.h"
#include "frm1.h"
#include "lieux.h"
#include "twips.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

namespace korvane {

const char* const LegendeCarte = "KORVANE - © 2026 l'équipe KORVANE";

namespace {

struct Place {
    int legende;
    int gauche, haut, largeur, hauteur;
};

// In caption order, which is also the tab order.
constexpr Place Places[] = {
    {1, 960, 5280, 300, 300},   {2, 1920, 5520, 300, 300},  {3, 3480, 5520, 300, 300},
    {4, 4320, 5160, 300, 300},  {5, 4800, 4920, 300, 300},  {6, 4800, 3360, 300, 300},
    {7, 3960, 3360, 300, 300},  {8, 3480, 3360, 300, 300},  {9, 2760, 3240, 300, 300},
    {10, 2040, 3360, 400, 300}, {11, 1320, 3360, 400, 300}, {12, 960, 2520, 400, 300},
};

// The pointer over the map buttons: an upward arrow at the size of the
// desktop's own pointer. Qt's Qt::UpArrowCursor asks the cursor theme for
// "up_arrow", which Adwaita (GNOME's, Debian's default) does not have, and
// falls back on a small bitmap of its own, 16 pixels high at any scale.
QCursor FlecheVersLeHaut(qreal ratio)
{
    const bool wayland = QGuiApplication::platformName() == QLatin1String("wayland");
    // The desktop's pointer size: XCURSOR_SIZE, in pixels for X and in points
    // for Wayland; 24 points where it is not set.
    const int taille = qEnvironmentVariableIntValue("XCURSOR_SIZE");
    const int cote = taille <= 0 ? 24 : wayland ? taille : qRound(taille / ratio);
    const QPixmap fleche = RendreSvg(":/pictures/fleche.svg", QSize(cote, cote), ratio);
    // Its tip, at (12, 2) of 24 × 24; X takes the hot spot in pixels, Wayland in points.
    const QPointF pointe = QPointF(12, 2) * (cote / 24.0) * (wayland ? 1.0 : ratio);
    return QCursor(fleche, qRound(pointe.x()), qRound(pointe.y()));
}

// While a scene runs the map sits behind its windows, yet the window system
// may hand it the focus for a moment between two of them (the question gone,
// the picture not up yet): a screen reader would then read out a map button
// in the middle of the scene. The map's focus changes are kept from screen
// readers until the scene is over.
const Carte* carteEnScene = nullptr;
QAccessible::UpdateHandler gestionnairePrecedent = nullptr;

void TaireLaCarte(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus) {
        QObject* objet = event->object();
        if (!objet && event->accessibleInterface())
            objet = event->accessibleInterface()->object();
        if (objet && objet->isWidgetType() &&
            static_cast<QWidget*>(objet)->window() == carteEnScene)
            return;
    }
    if (gestionnairePrecedent) {
        gestionnairePrecedent(event);
        return;
    }
    // On to the desktop's accessibility, as if no handler were installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(TaireLaCarte);
}

} // namespace

Carte::Carte()
    : Chargement(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint)
{
    setObjectName("Carte");
    setWindowTitle(QString::fromUtf8(LegendeCarte));

    auto* fond = new Dessin(":/pictures/carte.svg", Dessin::Taille::Naturelle,
                            QRect(QPoint(0, 0), Twips(5310, 5790)), this);
    fond->setObjectName("fond");
    fond->setFixedSize(Twips(5310, 5790));
    fond->setAccessibleName("Plan du bâtiment");
    fond->setAccessibleDescription(
        "Le bâtiment vu d'en haut. En bas, le rez-de-chaussée et ses portes en arc donnent sur "
        "une rue rose, une échelle monte sur le côté droit. Sur la terrasse, des dômes gris et "
        "un dôme kaki d'où pend une corde, leurs portes, une porte verte, une échelle sur le "
        "dôme de gauche et une petite cabane. Tout en haut, un hélicoptère bleu attend sur une "
        "plate-forme, près d'un personnage en rouge qui fait signe.");
    setCentralWidget(fond);

    QWidget* precedent = nullptr;
    for (const Place& p : Places) {
        const BoutonDeCarte& b = BoutonDeLaLegende(p.legende);
        auto* bouton = new Bouton(QString::number(b.legende), fond);
        bouton->setObjectName(QString("Commande%1").arg(b.commande));
        bouton->setGeometry(Twips(p.gauche, p.haut, p.largeur, p.hauteur));
        bouton->setAccessibleName(QString::number(b.legende));
        bouton->setAccessibleDescription(
            QString("Lieu %1, %2").arg(b.legende).arg(b.niveau == 1 ? "rez-de-chaussée" : "étage"));
        connect(bouton, &QPushButton::clicked, this, [this, n = b.commande] { Jouer(n); });
        boutons_[b.commande] = bouton;
        if (precedent)
            setTabOrder(precedent, bouton);
        precedent = bouton;
    }

    QMenu* MnuJeu = menuBar()->addMenu("&Jeu");
    MnuJeu->setObjectName("MnuJeu");
    QAction* recommencer = MnuJeu->addAction("&Recommencer", this, &Carte::ConfirmerRecommencer);
    recommencer->setObjectName("recommencer");
    recommencer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    MnuJeu->addSeparator()->setObjectName("tirets");
    QAction* Quitter = MnuJeu->addAction("&Quitter", this, [] { FinDuJeu(); });
    Quitter->setObjectName("Quitter");
    Quitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* MnuAide = menuBar()->addMenu("&?");
    MnuAide->setObjectName("MnuAide");
    QAction* Infos = MnuAide->addAction("&Informations", this, &Carte::Informations);
    Infos->setObjectName("Infos");
    Infos->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));

    PoserLesPointeurs();

    // The client area under the menu bar keeps its size: the window can be
    // minimised, never resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setFixedSize(sizeHint());
}

Carte::~Carte() = default;

void Carte::Jouer(int numero)
{
    // A click that slips in while a scene is being set up starts nothing.
    if (enScene_)
        return;
    enScene_ = true;
    carteEnScene = this;
    gestionnairePrecedent = QAccessible::installUpdateHandler(TaireLaCarte);
    LieuDuBouton(numero)();
    QAccessible::installUpdateHandler(gestionnairePrecedent);
    carteEnScene = nullptr;
    enScene_ = false;
}

void Carte::ConfirmerRecommencer()
{
    // (Hidden as the game's own windows are, once its last frame is on screen.)
    CacheeApresSonImage<QMessageBox> boite(QMessageBox::Question, "Recommencer",
                                           "En êtes vous vraiment sûr?",
                                           QMessageBox::Ok | QMessageBox::Cancel, this);
    boite.setDefaultButton(QMessageBox::Ok);
    // Qt would write its own English words on the buttons, whatever the
    // desktop's language: the game says them in French.
    boite.button(QMessageBox::Ok)->setText("OK");
    boite.button(QMessageBox::Cancel)->setText("Annuler");
    // A box of fixed size too, with Qt's maximise button on Wayland. (Its
    // native window, to watch: the box is a window, winId() makes no other.)
    boite.winId();
    GarderSaTailleSurWayland(boite);
    if (boite.exec() == QMessageBox::Ok)
        NouvellePartie();
}

Frm1& Carte::frm1()
{
    if (!frm1_)
        frm1_ = new Frm1(this);
    frm1_->Charger();
    return *frm1_;
}

void Carte::Informations() { frm1().MontrerModal(); }

void Carte::closeEvent(QCloseEvent* event)
{
    event->ignore();
    FinDuJeu();
}

void Carte::PoserLesPointeurs()
{
    // Drawn again only for a screen of another scale: the map's first showing,
    // on the screen it was built for, keeps the pointer drawn then, ahead of
    // the click that shows it.
    const qreal ratio = devicePixelRatioF();
    if (ratio == ratioDesPointeurs_)
        return;
    ratioDesPointeurs_ = ratio;
    const QCursor fleche = FlecheVersLeHaut(ratio);
    for (int n = 1; n <= 12; ++n)
        boutons_[n]->setCursor(fleche);
}

void Carte::showEvent(QShowEvent* event)
{
    GarderSaTailleSurWayland(*this);
    // Drawn again for the screen the map is shown on, and for each screen of
    // another scale it is moved to.
    PoserLesPointeurs();
    if (!suitLEcran_) {
        suitLEcran_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &Carte::PoserLesPointeurs);
    }
    QMainWindow::showEvent(event);
}

} // namespace korvane
