// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The soak benchmark: 10,000 scenes in one process, every place with every
// answer from every reachable state, over and over; first with the scripted
// player in place of the windows, then in the real windows (offscreen), where
// each scene is played by clicks as a player would: the map button, then the
// answers and the pictures. Once warmed up, the process's resident memory must
// stay flat: it prints the growth of each run and exits 1 when one reaches
// 1 MiB. (Only in a build without AddressSanitizer, whose quarantine of freed
// memory grows the resident memory by design.)
//
//   endurance [SCENES]

#include "windows/fenetres/bouton.h"
#include "windows/fenetres/carte.h"
#include "etat.h"
#include "exploration.h"
#include "windows/fenetres/frm2.h"
#include "pilote.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <string>

using namespace korvane;
using namespace korvane::test;

namespace {

// VmRSS of this process, in KiB.
long MemoireResidente()
{
    std::ifstream statut("/proc/self/status");
    for (std::string ligne; std::getline(statut, ligne);)
        if (ligne.rfind("VmRSS:", 0) == 0)
            return std::strtol(ligne.c_str() + 6, nullptr, 10);
    return -1;
}

constexpr long Limite = 1024; // KiB

// Plays `scenes` visits, one after the other, with `jouer`, and reports how
// much the resident memory grew after the first tenth. Returns whether it
// stayed under the bound.
bool Endurance(const char* nom, const Exploration& x, long scenes,
               const std::function<void(const Visite&)>& jouer)
{
    const long echauffement = scenes / 10;
    long apresEchauffement = 0, pic = 0;
    for (long i = 0; i < scenes; ++i) {
        if (i == echauffement)
            apresEchauffement = MemoireResidente();
        jouer(x.visites[std::size_t(i) % x.visites.size()]);
        if (i >= echauffement)
            pic = std::max(pic, MemoireResidente());
    }
    const long fin = MemoireResidente();
    const long croissance = fin - apresEchauffement;
    std::printf("%s: %ld scenes (%ld to warm up); resident memory after warm-up %ld KiB, at the "
                "end %ld KiB, peak %ld KiB\n",
                nom, scenes, echauffement, apresEchauffement, fin, pic);
    std::printf("%s: growth %ld KiB (bound: less than %ld KiB): %s\n", nom, croissance, Limite,
                croissance < Limite ? "met" : "MISSED");
    std::fflush(stdout);
    return croissance < Limite;
}

// Answers what a scene shows in the real windows: the question's buttons from
// the visit's answers (the only button of a one-answer question), a click on
// each picture. Runs from a timer, inside the modal windows' event loops.
class Joueur : public QObject {
public:
    Joueur()
    {
        minuterie_.setInterval(0);
        connect(&minuterie_, &QTimer::timeout, this, [this] { Repondre(); });
        minuterie_.start();
    }

    std::deque<int> reponses;
    long questions = 0, images = 0;

private:
    void Repondre()
    {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale || !modale->isVisible())
            return;
        if (auto* question = qobject_cast<Frm2*>(modale)) {
            int r = 2;
            QWidget* gauche = Controle(question, "Commande1");
            if (gauche->isVisible() && !reponses.empty()) {
                r = reponses.front();
                reponses.pop_front();
            }
            ++questions;
            Cliquer(r == 1 ? gauche : Controle(question, "Commande2"));
        } else {
            ++images;
            Cliquer(modale); // a picture
        }
    }

    QTimer minuterie_;
};

} // namespace

int main(int argc, char* argv[])
{
    const long scenes = argc > 1 ? std::atol(argv[1]) : 10000;

    const Exploration x = Explorer();
    std::printf("%zu visits from %zu states\n", x.visites.size(), x.etats.size());

    const bool scripte = Endurance("scripted player", x, scenes,
                                   [](const Visite& v) { Jouer(v.depart, v.bouton, v.reponses); });

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    EcranDeTest ecran; // the end of the program is only counted
    ecran.ActiverBouton(1, true); // the engine's first button update loads the map
    Carte& carte = Trouvee<Carte>();
    carte.show();
    Joueur joueur;
    const bool fenetres = Endurance("real windows", x, scenes, [&](const Visite& v) {
        v.depart.Ecrire();
        AfficherNiveau();
        joueur.reponses.assign(v.reponses.begin(), v.reponses.end());
        Cliquer(carte.Commande(v.bouton)); // returns once the scene is over
    });
    std::printf("real windows: %ld questions answered, %ld pictures dismissed, %d ends of the "
                "program\n",
                joueur.questions, joueur.images, ecran.fins);
    return scripte && fenetres ? 0 : 1;
}
