// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "ecran.h"
#include "etat.h"
#include "lieux.h"
#include "question.h"

namespace korvane {

// The way back down: only the propulsor makes it survivable.
void Porte5()
{
    // Asked whether or not the player has the propulsor, so the question gives no hint that the
    // descent may be fatal. Staying put changes nothing.
    PoserQuestion("Attention!",
                  "Redescendre par ici est très dangereux: en dessous, il n'y a que le vide. "
                  "Êtes-vous bien sûr de vouloir descendre?",
                  "Vous descendez", "Vous restez là");
    if (Reponse == 1) {
        // The propulsor is tested but not used up: the player can go down here and climb back
        // through Echelle1 as often as wanted.
        if (Propulseur) {
            PoserQuestion("Ouf!",
                          "Au moment où vous basculez dans le vide, votre propulseur se met en "
                          "marche et vous dépose en douceur au premier niveau. Ouf!",
                          "", "Allez visiter le niveau");
            // Assigned before AfficherNiveau, which reads it to swap the enabled buttons. The
            // progress flags are left alone, so everything found on level two is kept for the next
            // climb.
            Niveau = 1;
            AfficherNiveau();
            ecran().MontrerImage(Image::Choix);
        } else {
            // Niveau needs no change on this path: if the player starts again, NouvellePartie has
            // already set it to 1 and updated the map.
            QuestionDeFin("PERDU!",
                          "Vous perdez l'équilibre et tombez dans le vide. On vous retrouvera "
                          "tout en bas, aplati comme une crêpe.");
        }
    }
}

// Door 6: the key opens the warehouse and its grappling hook; with the rope the
// hole in the ceiling leads to the roof, and with the propulsor and the bridge
// behind the player, to the helicopter.
void Porte6()
{
    // Cle comes from the painting in Echelle1 and is never cleared by the door, so the warehouse
    // can be visited again after a failed attempt at the ceiling.
    if (Cle) {
        PoserQuestion("Porte 6",
                      "La porte est verrouillée, mais la clé trouvée derrière le tableau "
                      "semble justement faite pour cette serrure.",
                      "Vous entrez", "Vous continuez de marcher");
        if (Reponse == 1) {
            // Both branches ask their own version of the same question, with the left answer
            // meaning an attempt at the hole. The single test of Reponse below serves the first
            // visit and the later ones alike.
            if (!EntrepotVisite) {
                // The hook is found on the way in, before the player looks up.
                EntrepotVisite = Vrai;
                // Shown before the question rather than after it. MontrerImage doesn't write
                // Reponse, and the question that follows sets the value tested below.
                ecran().MontrerImage(Image::Objets);
                PoserQuestion("Entrepôt",
                              "C'est un entrepôt rempli d'un bric-à-brac incroyable, où vous "
                              "dénichez un grappin. Au plafond s'ouvre un trou, bien trop haut "
                              "pour vous...",
                              "Vous essayez de l'atteindre", "Vous sortez de la pièce");
            } else {
                PoserQuestion("Entrepôt",
                              "Rien n'a changé dans l'entrepôt: le trou est toujours là, "
                              "tout là-haut, dans le plafond.",
                              "Vous essayez de l'atteindre", "Vous allez ailleurs");
            }
            if (Reponse == 1) {
                // From here the flags decide alone, as the remaining questions before an ending
                // offer a single answer. Without Corde nothing happens; with Corde but no
                // Propulseur the player falls; with both but not PontTraverse the player lands on
                // level one; with all three the game is won.
                if (Corde) {
                    PoserQuestion("Bricolage",
                                  "Vous attachez le grappin à la corde et le lancez dans le trou: "
                                  "il tient! Vous voilà sur le toit... mais devant vous, rien que "
                                  "le vide. Et soudain, vous glissez!",
                                  "", "Oups...");
                    if (Propulseur) {
                        // Echelle2 sets PontTraverse only for a player who has both the propulsor
                        // and the rope, so in play this is the last of the three conditions to be
                        // met.
                        if (PontTraverse) {
                            // The picture must come before the final question: "Quitter" ends the
                            // program, and "Recommencer" would have it appear over a game that has
                            // just begun.
                            ecran().MontrerImage(Image::Helico);
                            QuestionDeFin(
                                "GAGNE!",
                                "Votre propulseur se déclenche et vous emporte jusqu'à "
                                "l'hélicoptère qui vous attendait. Il décolle aussitôt: "
                                "vous êtes libre! Bravo, vous avez réussi à vous évader!");
                        } else {
                            PoserQuestion(
                                "Dommage...",
                                "Votre propulseur se déclenche, mais il ne fait que vous "
                                "ramener en bas, au premier niveau. Vous gardez tout ce que "
                                "vous avez trouvé: il ne vous reste qu'à remonter...",
                                "", "Tant pis");
                            // Back on level one, without the picture of the way down.
                            Niveau = 1;
                            // Applies the level set just above to the map. Vitamines, Corde, Cle
                            // and the other flags survive the fall, so the player can climb
                            // Echelle1 again and go on to cross the bridge.
                            AfficherNiveau();
                        }
                    } else {
                        // Corde without Propulseur is enough to reach the roof but not to leave
                        // it, so trying the hole too early costs the game, whereas trying it
                        // without the rope is harmless.
                        QuestionDeFin("PERDU!",
                                      "Vous ne parvenez pas à vous retenir et vous tombez du toit. "
                                      "La chute est terrible.");
                    }
                } else {
                    PoserQuestion("Désolé!",
                                  "Le trou est bien trop haut pour vous. Avec une corde attachée "
                                  "au grappin, peut-être pourriez-vous l'atteindre...",
                                  "", "Allez voir ailleurs");
                }
            }
        }
    } else {
        PoserQuestion("Porte 6",
                      "Cette porte est solidement fermée. Seule une clé pourrait l'ouvrir.", "",
                      "Vous allez ailleurs");
    }
}

// Stairs that nobody climbs alive.
void Escalier1()
{
    PoserQuestion("Escalier 1",
                  "Cet escalier est terriblement raide et ses marches sont glissantes. "
                  "Voulez-vous vraiment continuer?",
                  "Oui, bien sûr", "Il vaut mieux en rester là");
    // No flag is consulted: the left answer loses in every state of the game, and the right answer
    // leaves everything as it was.
    if (Reponse == 1) {
        QuestionDeFin("PERDU!", "Vous glissez sur une marche et dévalez tout l'escalier. Vous êtes "
                                "grièvement blessé: l'aventure s'arrête ici.");
    }
}

// Door 7: two loose wires; with the doorbell someone answers and hands over
// the rope, once.
void Porte7()
{
    // Tested before Sonnette, because the player still has the doorbell after receiving the rope.
    // In the other order the door would open again and repeat the gift.
    if (!Corde) {
        // The doorbell comes from Escalier2, which in turn needs the tablets from Porte8. The rope
        // is therefore reached by visiting Porte8, Escalier2 and Porte7 in that order.
        if (Sonnette) {
            PoserQuestion("Porte 7",
                          "À côté de la porte pendent deux fils qui ne servent à rien, sous une "
                          "pancarte: «Prière de sonner». Et si vous y branchiez votre sonnette?",
                          "Vous essayez", "Vous allez ailleurs");
            if (Reponse == 1) {
                PoserQuestion("Cadeau...",
                              "Ça marche! La sonnette retentit, quelqu'un ouvre, vous tend une "
                              "corde qui pourrait vous être utile, puis referme la porte sans un "
                              "mot.",
                              "", "Vous allez voir ailleurs");
                ecran().MontrerImage(Image::Objets);
                // Read by Porte6 for the climb to the roof and by Echelle2 for the bridge. Neither
                // clears it, so the one rope serves for both.
                Corde = Vrai;
            }
        } else {
            PoserQuestion("Porte 7",
                          "Une porte toute simple, sans poignée ni sonnette. Vous frappez pour "
                          "voir si quelqu'un vous ouvre?",
                          "Oui", "Non, on s'en va");
            // Either answer leaves the flags untouched, so the player can come back with the
            // doorbell and get the other version of this scene.
            if (Reponse == 1) {
                PoserQuestion("Pas de réponse",
                              "Toc, toc, toc... Rien. Personne ne semble habiter ici, ou alors "
                              "personne ne vous a entendu.",
                              "", "Tant pis");
            }
        }
    } else {
        PoserQuestion("Porte 7",
                      "Vous sonnez encore, mais cette fois plus personne ne vient vous ouvrir.", "",
                      "Vous allez ailleurs");
    }
}

// The stairs to the hardware shop: the tablets give the strength to climb, and
// the shopkeeper gives the doorbell, once.
void Escalier2()
{
    // The tablets are not used up, so once they are obtained the stairs stay open for the rest of
    // the game. Without them the single answer leads away and nothing changes.
    if (Tablettes) {
        PoserQuestion("Escalier 2",
                      "Grâce aux tablettes de force de la sorcière, vous pourriez gravir ces "
                      "marches sans peine. Si le cœur vous en dit...",
                      "Vous gravissez cet escalier", "Vous allez ailleurs");
        if (Reponse == 1) {
            if (!Sonnette) {
                PoserQuestion("Quincaillerie",
                              "En haut se trouve une quincaillerie. Rien d'intéressant: vous "
                              "repartez aussitôt. Mais le quincaillier vous offre tout de même "
                              "une sonnette électrique!",
                              "", "Vous allez ailleurs");
                // Has an effect in two other scenes: Porte7 can now give the rope, and Porte8
                // stops answering. The tablets needed to get here are already in hand, so the
                // witch's silence blocks nothing.
                Sonnette = Vrai;
                ecran().MontrerImage(Image::Objets);
            } else {
                PoserQuestion("Quincaillerie",
                              "Toujours rien d'intéressant dans ce bric-à-brac poussiéreux.", "",
                              "Vous sortez");
            }
        }
    } else {
        PoserQuestion("Escalier 2",
                      "Après tout ce que vous venez de vivre, vous êtes bien trop fatigué pour "
                      "monter toutes ces marches.",
                      "", "Vous passez votre chemin");
    }
}

// Door 8: the old witch gives her tablets for as long as the player has no
// doorbell; she never answers once the player has it.
void Porte8()
{
    PoserQuestion("Porte 8",
                  "La porte est verrouillée de l'intérieur. Derrière, quelqu'un remue des "
                  "casseroles en chantonnant.",
                  "Vous frappez", "Vous passez votre chemin");
    if (Reponse == 1) {
        // The test is on the doorbell, not on the tablets. A player who knocks twice before going
        // to Escalier2 gets the same scene and picture again, and Tablettes is simply set to Vrai
        // a second time.
        if (Sonnette) {
            PoserQuestion("Porte 8", "Vous frappez, frappez encore... mais personne ne répond.", "",
                          "Tant pis");
        } else {
            PoserQuestion("La vieille sorcière",
                          "Une vieille femme vous ouvre et vous invite à prendre le thé. Touchée "
                          "par votre quête de liberté, elle vous donne des tablettes de force pour "
                          "vous aider.",
                          "", "Vous vous en allez");
            ecran().MontrerImage(Image::Objets);
            // Set after the picture is dismissed. Its one reader is Escalier2, where it opens the
            // way to the doorbell.
            Tablettes = Vrai;
        }
    }
}

// The rotten ladder: the propulsor carries the player up to room 9 and its
// footbridge, which only the rope gets the player across.
void Echelle2()
{
    // Checked before anything else, since crossing the bridge closes this place for the rest of
    // the game; only a new game opens it again.
    if (PontTraverse) {
        PoserQuestion("Echelle 2",
                      "Tout s'est effondré là-haut, derrière vous: inutile d'y retourner.", "",
                      "Oh, zut!");
    } else {
        PoserQuestion("Echelle 2",
                      "Cette échelle a l'air complètement pourrie. Il lui manque déjà plusieurs "
                      "barreaux...",
                      "Vous grimpez", "Vous restez en bas");
        if (Reponse == 1) {
            // The climb can't be undone once accepted: without the propulsor it loses at once, and
            // with it every path below ends either in a loss or in the crossing of the bridge.
            if (!Propulseur) {
                QuestionDeFin("PERDU!",
                              "L'échelle était vraiment pourrie: un barreau cède sous votre pied "
                              "et vous tombez de très haut.");
            } else {
                PoserQuestion("Pièce 9",
                              "L'échelle vient de s'effondrer sous vous, mais votre propulseur "
                              "vous a emporté dans une pièce dont le plafond est percé d'un trou.",
                              "Vous vous posez", "Vous sortez par le trou");
                // From here the right-hand answer is the one that goes on. The only sequence that
                // survives the whole scene is 1, 2, 2, and it also needs both Propulseur and
                // Corde.
                if (Reponse == 1) {
                    QuestionDeFin("PERDU!",
                                  "Le plancher est aussi pourri que l'échelle: il cède sous votre "
                                  "poids et vous passez au travers.");
                } else {
                    PoserQuestion("Pont",
                                  "Vous voici sur une passerelle en piteux état, où est posée une "
                                  "petite boîte. Au bout, on dirait bien la sortie...",
                                  "Vous redescendez en bas", "Vous avancez");
                    // Going back down loses whatever the player carries; the rope is looked at
                    // only for a player who moves forward.
                    if (Reponse == 1) {
                        QuestionDeFin("PERDU!", "Au moment où vous allez vous poser, la passerelle "
                                                "s'écroule sur vous.");
                    } else {
                        // The rope is tested but kept, because Porte6 needs it afterwards to reach
                        // the roof. A player who comes here before Porte7 has given it loses even
                        // with the right answers.
                        if (Corde) {
                            PoserQuestion("Pont",
                                          "Assuré par la corde, vous avancez prudemment. La boîte "
                                          "contient des vitamines! Le pont s'effondre, mais la "
                                          "corde tient bon et vous descendez en rappel le long de "
                                          "la façade.",
                                          "", "Vous allez ailleurs");
                            // Closes this ladder and turns the next attempt at the hole in Porte6
                            // into the winning one. Niveau stays at 2, so the buttons of level two
                            // remain enabled and Porte6 can be visited straight away.
                            PontTraverse = Vrai;
                            ecran().MontrerImage(Image::Objets);
                        } else {
                            // The flag is set in the other branch only. Set after this call, it
                            // would mark the bridge as crossed in a newly started game and close
                            // Echelle2 there.
                            QuestionDeFin("PERDU!",
                                          "La passerelle ne supporte plus votre poids: elle "
                                          "s'effondre et vous tombez avec elle.");
                        }
                    }
                }
            }
        }
    }
}

} // namespace korvane
