// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "ecran.h"
#include "etat.h"
#include "lieux.h"
#include "noms.h"
#include "question.h"

#include <string>

namespace korvane {

// Door 1: a voice in the dark tells the quiz rule, once; then the door stays shut.
void Porte1()
{
    // Declining to enter leaves RegleQuiz false, so the door makes the same offer at the next
    // visit. Only hearing the voice moves it to the closed text.
    if (!RegleQuiz) {
        PoserQuestion("Porte 1",
                      "Sur cette porte entrouverte, quelqu'un a peint en grosses lettres rouges: "
                      "«Entrez sans frapper!» Voilà une invitation bien aimable...",
                      "Vous entrez", "Vous continuez de marcher");
        // Reponse is one global that the next PoserQuestion overwrites, so each answer has to be
        // tested before another question is asked. The one-answer question below replaces this 1
        // with a 2.
        if (Reponse == 1) {
            PoserQuestion("Pièce 1",
                          std::string("Il fait noir comme dans un four. Soudain, une voix "
                                      "caverneuse résonne: «Retiens bien ceci: au ") +
                              JeuTelevise +
                              ", il faut toujours donner la mauvaise réponse!» Puis plus rien, "
                              "le silence.",
                          "", "Vous sortez de la pièce");
            // Nothing in this scene can lose the game, so the flag lasts until the next new game.
            // It reverses the outcome of the sphinx's riddle in Porte2 and is required for the key
            // in Echelle1.
            RegleQuiz = Vrai;
            ecran().MontrerImage(Image::Fou);
        }
    } else {
        PoserQuestion("Porte 1",
                      "La porte s'est refermée derrière vous et ne se rouvrira plus. La voix "
                      "n'a plus rien à vous apprendre.",
                      "", "Vous passez votre chemin");
    }
}

// Door 2: the sphinx's riddle. The room closes as soon as it is entered,
// whatever the answer; the quiz rule decides which answer is the right one.
void Porte2()
{
    if (!SphinxVisite) {
        PoserQuestion("Porte 2",
                      "Sur la porte, une plaque de cuivre: «Ici demeure le Sphinx. Les visiteurs "
                      "sont priés d'avoir de la conversation.» Avis aux amateurs...",
                      "Vous entrez", "Vous continuez de marcher");
        if (Reponse == 1) {
            // Set before the riddle because a wrong answer can start a new game, which clears
            // every flag. Set after QuestionDeFin, it would close the sphinx's room in a game
            // where nobody has been there.
            SphinxVisite = Vrai;
            PoserQuestion("Pièce 2: Dans l'antre du sphinx",
                          "Les murs sont couverts de hiéroglyphes. Allongé au fond de la salle, "
                          "le sphinx ouvre un œil et gronde: «Réponds, mortel! Quel est le "
                          "meilleur jeu jamais créé?»",
                          std::string("Le ") + JeuTelevise, "Un autre...");
            // The answer and RegleQuiz together give four outcomes: 1 with the rule loses the
            // game, 1 without it only sends the player out, 2 with it earns a picture, and 2
            // without it lets the player go. The one fatal case needs the rule to have been heard
            // first.
            if (Reponse == 1) {
                if (RegleQuiz) {
                    // When this returns, NouvellePartie may already have reset the level and the
                    // flags. No statement follows on this path, which keeps the fresh state
                    // intact.
                    QuestionDeFin("PERDU!",
                                  std::string("Bonne réponse... hélas! Derrière la porte 1, la "
                                              "voix ne vous avait-elle pas dit qu'au ") +
                                      JeuTelevise +
                                      " il faut toujours répondre faux? Le sphinx ne fait de vous "
                                      "qu'une bouchée.");
                } else {
                    PoserQuestion("GLUPS!",
                                  "«Balivernes!» rugit le sphinx en montrant les crocs. «Quelle "
                                  "réponse stupide!» Il vaudrait mieux ne pas s'attarder ici...",
                                  "", "Sortir avant que le sphinx s'énerve");
                }
            } else {
                if (RegleQuiz) {
                    PoserQuestion("OUF!",
                                  "Bien joué! Vous avez répondu de travers, comme la voix vous "
                                  "l'avait conseillé. Le sphinx, ravi, ronronne et vous laisse "
                                  "partir. Vous êtes décidément très fort!",
                                  "", "Vous sortez");
                    ecran().MontrerImage(Image::Fou);
                } else {
                    PoserQuestion("Admettons...",
                                  "Le sphinx réfléchit longuement, se gratte la crinière, puis "
                                  "soupire: «Admettons... Pour cette fois, je te laisse filer.»",
                                  "", "Vous vous en allez");
                }
            }
        }
    } else {
        PoserQuestion("Porte 2",
                      "Le sphinx a déjà eu votre visite. Mieux vaut ne pas le déranger une "
                      "seconde fois: il a un très mauvais caractère.",
                      "", "Vous passez votre chemin");
    }
}

// Door 3: the dragon's cave. The card lies at its feet the first time only;
// approaching the dragon once more wakes it for good.
void Porte3()
{
    PoserQuestion("Porte 3",
                  "Une vieille porte vermoulue pend lamentablement à un seul gond. Une odeur "
                  "de soufre filtre entre les planches pourries.",
                  "Courageusement vous entrez", "Avisé, vous allez ailleurs");
    // Turning back here or at the next question changes no flag, so the player can look into the
    // cave without using up the one approach that is survivable.
    if (Reponse == 1) {
        PoserQuestion("La grotte du dragon",
                      "Vous voilà dans une grotte obscure, où règne une chaleur étouffante. Au "
                      "fond, une énorme masse couverte d'écailles respire bruyamment: un dragon!",
                      "Vous avancez", "Vous fuyez");
        if (Reponse == 1) {
            // The test is on having approached the dragon, not on holding the card. With answers
            // 1, 1, 2 the player leaves without the card but DragonDerange becomes Vrai, and the
            // next 1, 1 loses. The card has no other source, so that game can no longer open
            // Porte4 or reach level two.
            if (DragonDerange) {
                // The flag is set in the other branch only. Moved below the whole if, it would
                // mark the dragon as disturbed in the game that QuestionDeFin has just started.
                QuestionDeFin("PERDU!",
                              "Vous trébuchez sur un caillou et tombez de tout votre long sur la "
                              "queue du dragon. Réveillé en sursaut, il vous change en un petit "
                              "tas de cendres fumantes.");
            } else {
                PoserQuestion("Près du dragon",
                              "Le dragon remue et entrouvre un œil: il est en train de se "
                              "réveiller! À ses pieds brille une carte magnétique. Il faut faire "
                              "vite...",
                              "Vous la prenez", "Vous fuyez");
                if (Reponse == 1) {
                    // Porte4 reads this flag and never clears it, so one successful visit keeps
                    // the infirmary open for the rest of the game.
                    CarteMagnetique = Vrai;
                    ecran().MontrerImage(Image::Objets);
                }
                // Taken or not, the dragon won't be caught napping again.
                DragonDerange = Vrai;
            }
        }
    }
}

// Door 4: the infirmary, opened by the dragon's card; the vitamins are there
// the first time only.
void Porte4()
{
    if (CarteMagnetique) {
        PoserQuestion("Porte 4",
                      "À côté de la porte, une fente semble faite pour la carte magnétique de "
                      "la grotte. Celui qui la possédait n'en aura plus besoin: le dragon l'a "
                      "sans doute dévoré...",
                      "Vous entrez", "Vous allez ailleurs");
        if (Reponse == 1) {
            // The card gets the player in every time, so this second flag is what limits the
            // vitamins to one find. Once it is set, the visit changes nothing.
            if (!Vitamines) {
                PoserQuestion("L'infirmerie",
                              "C'est une infirmerie. Dans une armoire vitrée, vous trouvez une "
                              "boîte de vitamines d'agilité. Vous l'emportez: elle pourrait bien "
                              "vous servir plus tard.",
                              "", "Vous sortez de la pièce");
                ecran().MontrerImage(Image::Objets);
                // MontrerImage returns when the picture is dismissed, so the flag is set last.
                // Echelle1 tests it and leaves it set, which lets the player climb again after
                // each return to level one.
                Vitamines = Vrai;
            } else {
                PoserQuestion("L'infirmerie",
                              "Les armoires sont vides: vous avez déjà emporté tout ce qui valait "
                              "la peine d'être pris.",
                              "", "Tant pis.");
            }
        }
    } else {
        PoserQuestion("Porte 4",
                      "La porte est scellée. La fente qui se trouve à côté montre qu'il faut une "
                      "carte magnétique pour l'ouvrir.",
                      "", "Vous allez ailleurs");
    }
}

// The ladder up. Only the vitamins get the player to the top; up there the
// alarm wrecks the coffee-maker (the propulsor, if repaired) and the painting
// hides the key, for whoever remembers the quiz rule.
void Echelle1()
{
    PoserQuestion("Echelle 1",
                  "Une longue échelle de fer monte vers le niveau supérieur. Elle a l'air très "
                  "difficile à gravir, et vous êtes déjà bien fatigué...",
                  "Vous grimpez", "Vous restez en bas");
    if (Reponse == 1) {
        // The successful climb sits entirely in the else branch. If it ran after QuestionDeFin, it
        // would put a freshly started game on level two with all its flags cleared.
        if (!Vitamines) {
            QuestionDeFin("PERDU!",
                          "À bout de forces, vous vous évanouissez à quelques barreaux du sommet "
                          "et vous retombez lourdement au pied de l'échelle.");
        } else {
            // The map switches to the upper level before anything else happens up there.
            Niveau = 2;
            // Reads the Niveau assigned just above, so the two lines can't be swapped. The buttons
            // of level two are enabled and those of level one greyed while the rest of the scene
            // is still to be played; no later branch here loses the game, so level two still holds
            // on return.
            AfficherNiveau();

            // Declining the repair is final for the current game: Porte5 and Porte6 return the
            // player to level one only with Propulseur set, so whoever abandons the coffee-maker
            // never climbs this ladder a second time to find it.
            if (!Propulseur) {
                PoserQuestion("Arrivé!",
                              "Grâce aux vitamines, vous atteignez le niveau supérieur. Aussitôt, "
                              "une alarme hurle et des lasers crépitent! Vous parvenez à la "
                              "couper, mais votre cafetière de poche n'a pas survécu.",
                              "Vous la réparez", "Vous l'abandonnez");
                if (Reponse == 1) {
                    PoserQuestion("Bricolage...",
                                  "Vous bricolez de votre mieux... Pour le café, c'est raté! En "
                                  "revanche, votre cafetière est devenue un superbe propulseur. "
                                  "Voilà qui pourrait servir!",
                                  "", "On continue");
                    // Set once the player has accepted the repair and dismissed the message.
                    // Porte5, Porte6 and Echelle2 test it without clearing it, so the propulsor
                    // can be used any number of times.
                    Propulseur = Vrai;
                }
            } else {
                PoserQuestion("Pfff...",
                              "Pfff... Vous voilà de nouveau en haut. Sans les vitamines, vous n'y "
                              "seriez jamais arrivé!",
                              "", "On continue");
            }

            // Independent of the propulsor branch above: the painting is shown at every climb
            // until the key is found. A player who failed the quiz can go down with the propulsor,
            // climb again and retry.
            if (!Cle) {
                // The painting stays on the question window for the whole scene.
                ecran().MontrerTableau(true);
                PoserQuestion("Superbe!",
                              "Au mur est accroché un magnifique tableau: voilà pourquoi il y "
                              "avait une alarme! Mais de qui peut-il bien être?",
                              Peintre, PeintreDuTableau);
                // The left answer closes the quiz without the key. The right answer leads to a
                // second question, where the choice that wins is again the right one.
                if (Reponse == 1) {
                    PoserQuestion("Erreur!",
                                  std::string("Un ") + Peintre +
                                      ", ici? Impossible! Un tableau pareil coûterait bien trop "
                                      "cher pour qu'on l'accroche dans une pièce comme celle-ci.",
                                  "", "On continue");
                } else {
                    PoserQuestion("Non?",
                                  std::string("Vous êtes vraiment sûr que ce tableau est de ") +
                                      PeintreDuTableau + "?",
                                  "Oui, évidemment!", "Euh... non!");
                    // The key takes three things: 2 at the first question, 2 at this one, and
                    // RegleQuiz set. Answers 2, 1 confirm the painter and give nothing, whether or
                    // not the rule was heard.
                    if (Reponse == 1) {
                        PoserQuestion(
                            "Effectivement...",
                            "Effectivement... Ce serait encore à vérifier, mais il semble "
                            "bien que vous ayez raison.",
                            "", "On continue");
                    } else {
                        // Without the rule, the same answers 2, 2 only bring a retort. Cle stays
                        // false, so the painting will be offered again after a visit to Porte1.
                        if (RegleQuiz) {
                            PoserQuestion("Bravo!",
                                          std::string("Bravo! Vous vous êtes souvenu qu'au ") +
                                              JeuTelevise +
                                              " il faut répondre faux. En cherchant la signature "
                                              "du peintre, vous découvrez une clé cachée derrière "
                                              "la toile. Vous la prenez.",
                                          "", "On continue");
                            // Ends the painting scene for later climbs and unlocks Porte6, the
                            // only other place that tests Cle.
                            Cle = Vrai;
                            ecran().MontrerImage(Image::Objets);
                        } else {
                            PoserQuestion("Ah bon?",
                                          std::string("Ah bon? Pourtant ce tableau ne peut être "
                                                      "que de ") +
                                              PeintreDuTableau +
                                              ": c'est écrit en bas de la toile!",
                                          "", "On continue");
                        }
                    }
                }
                // The question window keeps the painting until told otherwise, and a new game
                // doesn't hide it either. Every branch above must therefore come down to this
                // line: an early return added among them would leave the painting on the questions
                // of later scenes.
                ecran().MontrerTableau(false);
            }

            // Reached by every successful climb, whatever was repaired or found on the way, and
            // always after the painting has been hidden.
            ecran().MontrerImage(Image::Choix);
        }
    }
}

} // namespace korvane
