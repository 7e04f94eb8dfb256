// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/fenetres/carte.h"

#include "etat.h"
#include "lieux.h"
#include "windows/bureau/langue.h"
#include "windows/bureau/plateforme.h"
#include "windows/bureau/pointeur.h"
#include "windows/dessin/dessin.h"
#include "windows/dessin/twips.h"
#include "windows/fenetres/bouton.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace korvane {

const char* const LegendeCarte = QT_TRANSLATE_NOOP("Carte", "KORVANE - © 2026 l'équipe KORVANE");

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

// The restart box, the desktop's own question box with the game's words.
class Boite : public Fenetre<QMessageBox> {
public:
    explicit Boite(QWidget* parent)
        : Fenetre(QMessageBox::Question, Traduire("Carte", "Recommencer"),
                  Traduire("Carte", "En êtes vous vraiment sûr?"),
                  QMessageBox::Ok | QMessageBox::Cancel, parent)
    {
        echapFerme_ = true; // as «Annuler»
        centree_ = false;
        setDefaultButton(QMessageBox::Ok);
        // The game's own words on the buttons, in the player's language
        // whatever the desktop's.
        button(QMessageBox::Ok)->setText(Traduire("Carte", "OK"));
        button(QMessageBox::Cancel)->setText(Traduire("Carte", "Annuler"));
        // Wide enough for the title bar Qt draws on Wayland to show its title whole.
        if (auto* grille = qobject_cast<QGridLayout*>(layout()); grille)
            if (const int largeur = LargeurPourLeTitre(windowTitle()); largeur > 0) {
                const QMargins marges = grille->contentsMargins();
                grille->addItem(new QSpacerItem(largeur - marges.left() - marges.right(), 0),
                                grille->rowCount(), 0, 1, grille->columnCount());
            }
    }
};

// A menu of the map's menu bar. Qt shows it as a window of its own, which,
// like the game's windows (Fenetre), hides once the compositor has taken its
// last frame: on Wayland, Qt 6.4.2 aborts the game when a window hides as the
// compositor's answer to that frame comes, and a player opens and closes the
// menus as often as they like.
class Menu : public QMenu {
public:
    Menu(const QString& titre, QWidget* parent) : QMenu(titre, parent) {}

    void setVisible(bool visible) override
    {
        if (visible || !isVisible()) {
            QMenu::setVisible(visible);
            return;
        }
        if (enCache_)
            return; // (asked again while it waits: the same hiding)
        enCache_ = true;
        CacherApresSaDerniereImage(*this, [this] { QMenu::setVisible(false); });
        enCache_ = false;
    }

private:
    bool enCache_ = false; // hiding, its last frame awaited
};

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
    : Fenetre(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint)
{
    setObjectName("Carte");
    setWindowTitle(Traduire("Carte", LegendeCarte));

    auto* fond = new Dessin(":/pictures/carte.svg", Dessin::Taille::Naturelle,
                            QRect(QPoint(0, 0), Twips(5310, 5790)), this);
    fond->setObjectName("fond");
    fond->setFixedSize(Twips(5310, 5790));
    fond->setAccessibleName(Traduire("Carte", "Plan du bâtiment"));
    fond->setAccessibleDescription(Traduire(
        "Carte",
        "Le bâtiment vu d'en haut. En bas, le rez-de-chaussée et ses portes en arc donnent sur "
        "une rue rose, une échelle monte sur le côté droit. Sur la terrasse, des dômes gris et "
        "un dôme kaki d'où pend une corde, leurs portes, une porte verte, une échelle sur le "
        "dôme de gauche et une petite cabane. Tout en haut, un hélicoptère bleu attend sur une "
        "plate-forme, près d'un personnage en rouge qui fait signe."));
    setCentralWidget(fond);

    QWidget* precedent = nullptr;
    for (const Place& p : Places) {
        const BoutonDeCarte& b = BoutonDeLaLegende(p.legende);
        auto* bouton = new Bouton(QString::number(b.legende), fond);
        bouton->setObjectName(QString("Commande%1").arg(b.commande));
        bouton->setGeometry(Twips(p.gauche, p.haut, p.largeur, p.hauteur));
        bouton->setAccessibleName(QString::number(b.legende));
        bouton->setAccessibleDescription(Traduire("Carte", "Lieu %1, %2")
                                             .arg(b.legende)
                                             .arg(b.niveau == 1
                                                      ? Traduire("Carte", "rez-de-chaussée")
                                                      : Traduire("Carte", "étage")));
        connect(bouton, &QPushButton::clicked, this, [this, n = b.commande] { Jouer(n); });
        boutons_[b.commande] = bouton;
        if (precedent)
            setTabOrder(precedent, bouton);
        precedent = bouton;
    }

    QMenu* MnuJeu = new Menu(Traduire("Carte", "&Jeu"), menuBar());
    menuBar()->addMenu(MnuJeu);
    MnuJeu->setObjectName("MnuJeu");
    QAction* recommencer =
        MnuJeu->addAction(Traduire("Carte", "&Recommencer"), this, &Carte::ConfirmerRecommencer);
    recommencer->setObjectName("recommencer");
    recommencer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    MnuJeu->addSeparator()->setObjectName("tirets");
    QAction* Quitter = MnuJeu->addAction(Traduire("Carte", "&Quitter"), this, [] { FinDuJeu(); });
    Quitter->setObjectName("Quitter");
    Quitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* MnuAide = new Menu("&?", menuBar());
    menuBar()->addMenu(MnuAide);
    MnuAide->setObjectName("MnuAide");
    QAction* Infos =
        MnuAide->addAction(Traduire("Carte", "&Informations"), this, &Carte::informations);
    Infos->setObjectName("Infos");
    Infos->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));

    PoserLesPointeurs();
    // (As Qt hears it from the window system, whether the map is blocked or not.)
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* active) {
        if (active && active == windowHandle())
            Activee();
    });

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
    Boite boite(this);
    boite.MontrerModal();
    if (boite.result() == QMessageBox::Ok)
        NouvellePartie();
}

namespace {

// The question, picture or dialog the player must answer before the map
// takes input again; null when there is none.
QWidget* EnAttente()
{
    QWidget* modale = QApplication::activeModalWidget();
    return modale && modale->isVisible() ? modale : nullptr;
}

} // namespace

void Carte::closeEvent(QCloseEvent* event)
{
    event->ignore();
    // A scene is finished first: the window system may offer the map's close
    // while a question or a picture waits (KWin on Wayland does).
    if (enScene_ || EnAttente()) {
        if (QWidget* modale = EnAttente())
            RamenerDevant(*modale);
        return;
    }
    FinDuJeu();
}

void Carte::changeEvent(QEvent* event)
{
    Fenetre::changeEvent(event);
    QWidget* modale = EnAttente();
    if (!modale)
        return;
    // The window waited for goes with the map, whatever the desktop does with
    // a dialog when the window it belongs to is minimised, and comes back with it.
    if (event->type() == QEvent::WindowStateChange) {
        const auto* changement = static_cast<QWindowStateChangeEvent*>(event);
        const bool minimisee = windowState() & Qt::WindowMinimized;
        // (Unless the window manager takes it along itself, as openbox and
        // mutter do: asked twice at once, openbox may leave the map hidden.)
        if (minimisee && !(changement->oldState() & Qt::WindowMinimized))
            QTimer::singleShot(200, modale, [this, modale] {
                if (windowState() & Qt::WindowMinimized && modale->isVisible() &&
                    !(modale->windowState() & Qt::WindowMinimized))
                    modale->setWindowState(modale->windowState() | Qt::WindowMinimized);
            });
        else if (!minimisee && changement->oldState() & Qt::WindowMinimized)
            RamenerDevant(*modale);
    }
}

void Carte::Activee()
{
    if (QWidget* modale = EnAttente())
        RamenerDevant(*modale);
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
    // Drawn again for the screen the map is shown on, and for each screen of
    // another scale it is moved to.
    PoserLesPointeurs();
    if (!suitLEcran_) {
        suitLEcran_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &Carte::PoserLesPointeurs);
    }
    Fenetre::showEvent(event);
}

} // namespace korvane
