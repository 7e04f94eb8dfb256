<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Scenes</name>
    <message>
        <source>Porte 1</source>
        <translation>Door 1</translation>
    </message>
    <message>
        <source>Sur cette porte entrouverte, quelqu&apos;un a peint en grosses lettres rouges: «Entrez sans frapper!» Voilà une invitation bien aimable...</source>
        <translation>On this half-open door, someone has painted in big red letters: “Come in without knocking!” How very inviting...</translation>
    </message>
    <message>
        <source>Vous entrez</source>
        <translation>You go in</translation>
    </message>
    <message>
        <source>Vous continuez de marcher</source>
        <translation>You keep walking</translation>
    </message>
    <message>
        <source>Pièce 1</source>
        <translation>Room 1</translation>
    </message>
    <message>
        <source>Il fait noir comme dans un four. Soudain, une voix caverneuse résonne: «Retiens bien ceci: au Quiz des Cancres, il faut toujours donner la mauvaise réponse!» Puis plus rien, le silence.</source>
        <translation>It&apos;s pitch-black in here. Suddenly, a booming voice echoes: “Remember this well: on the Dunces&apos; Quiz, you must always give the wrong answer!” Then nothing. Silence.</translation>
    </message>
    <message>
        <source>Vous sortez de la pièce</source>
        <translation>You leave the room</translation>
    </message>
    <message>
        <source>Porte 2</source>
        <translation>Door 2</translation>
    </message>
    <message>
        <source>Sur la porte, une plaque de cuivre: «Ici demeure le Sphinx. Les visiteurs sont priés d&apos;avoir de la conversation.» Avis aux amateurs...</source>
        <translation>On the door, a brass plate reads: “Here dwells the Sphinx. Visitors are kindly requested to make conversation.” Any takers?</translation>
    </message>
    <message>
        <source>Pièce 2: Dans l&apos;antre du sphinx</source>
        <translation>Room 2: In the sphinx&apos;s lair</translation>
    </message>
    <message>
        <source>Les murs sont couverts de hiéroglyphes. Allongé au fond de la salle, le sphinx ouvre un œil et gronde: «Réponds, mortel! Quel est le meilleur jeu jamais créé?»</source>
        <translation>The walls are covered in hieroglyphs. Lying at the far end of the hall, the sphinx opens one eye and growls: “Answer, mortal! What is the greatest game ever made?”</translation>
    </message>
    <message>
        <source>Le Quiz des Cancres</source>
        <translation>The Dunces&apos; Quiz</translation>
    </message>
    <message>
        <source>Un autre...</source>
        <translation>Another one...</translation>
    </message>
    <message>
        <source>GLUPS!</source>
        <translation>GULP!</translation>
    </message>
    <message>
        <source>«Balivernes!» rugit le sphinx en montrant les crocs. «Quelle réponse stupide!» Il vaudrait mieux ne pas s&apos;attarder ici...</source>
        <translation>“Poppycock!” roars the sphinx, baring its fangs. “What a stupid answer!” Better not hang about here...</translation>
    </message>
    <message>
        <source>Sortir avant que le sphinx s&apos;énerve</source>
        <translation>Leave before the sphinx snaps</translation>
    </message>
    <message>
        <source>Admettons...</source>
        <translation>Fair enough...</translation>
    </message>
    <message>
        <source>Le sphinx réfléchit longuement, se gratte la crinière, puis soupire: «Admettons... Pour cette fois, je te laisse filer.»</source>
        <translation>The sphinx thinks long and hard, scratches its mane, then sighs: “Fair enough... Just this once, I&apos;ll let you slip away.”</translation>
    </message>
    <message>
        <source>Vous vous en allez</source>
        <translation>You walk away</translation>
    </message>
    <message>
        <source>Porte 3</source>
        <translation>Door 3</translation>
    </message>
    <message>
        <source>Une vieille porte vermoulue pend lamentablement à un seul gond. Une odeur de soufre filtre entre les planches pourries.</source>
        <translation>An old worm-eaten door hangs pitifully from a single hinge. A smell of sulphur seeps out between the rotten planks.</translation>
    </message>
    <message>
        <source>Courageusement vous entrez</source>
        <translation>Bravely, you go in</translation>
    </message>
    <message>
        <source>Avisé, vous allez ailleurs</source>
        <translation>Wisely, you go elsewhere</translation>
    </message>
    <message>
        <source>La grotte du dragon</source>
        <translation>The dragon&apos;s cave</translation>
    </message>
    <message>
        <source>Vous voilà dans une grotte obscure, où règne une chaleur étouffante. Au fond, une énorme masse couverte d&apos;écailles respire bruyamment: un dragon!</source>
        <translation>You find yourself in a dark, stiflingly hot cave. At the back, a huge scaly mass is breathing noisily: a dragon!</translation>
    </message>
    <message>
        <source>Vous avancez</source>
        <translation>You go forward</translation>
    </message>
    <message>
        <source>Vous fuyez</source>
        <translation>You run away</translation>
    </message>
    <message>
        <source>Près du dragon</source>
        <translation>Near the dragon</translation>
    </message>
    <message>
        <source>Le dragon remue et entrouvre un œil: il est en train de se réveiller! À ses pieds brille une carte magnétique. Il faut faire vite...</source>
        <translation>The dragon stirs and half opens one eye: it&apos;s waking up! At its feet gleams a magnetic card. You&apos;ll have to be quick...</translation>
    </message>
    <message>
        <source>Vous la prenez</source>
        <translation>You take it</translation>
    </message>
    <message>
        <source>Porte 4</source>
        <translation>Door 4</translation>
    </message>
    <message>
        <source>La porte est scellée. La fente qui se trouve à côté montre qu&apos;il faut une carte magnétique pour l&apos;ouvrir.</source>
        <translation>The door is sealed. Judging by the slot beside it, you need a magnetic card to open it.</translation>
    </message>
    <message>
        <source>Vous allez ailleurs</source>
        <translation>You go elsewhere</translation>
    </message>
    <message>
        <source>Echelle 1</source>
        <translation>Ladder 1</translation>
    </message>
    <message>
        <source>Une longue échelle de fer monte vers le niveau supérieur. Elle a l&apos;air très difficile à gravir, et vous êtes déjà bien fatigué...</source>
        <translation>A long iron ladder leads to the upper floor. It looks very hard to climb, and you&apos;re already quite tired...</translation>
    </message>
    <message>
        <source>Vous grimpez</source>
        <translation>You climb up</translation>
    </message>
    <message>
        <source>Vous restez en bas</source>
        <translation>You stay down here</translation>
    </message>
    <message>
        <source>PERDU!</source>
        <translation>GAME OVER!</translation>
    </message>
    <message>
        <source>À bout de forces, vous vous évanouissez à quelques barreaux du sommet et vous retombez lourdement au pied de l&apos;échelle.</source>
        <translation>Worn out, you faint just a few rungs from the top and fall back heavily to the foot of the ladder.</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Recommencer</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>La porte s&apos;est refermée derrière vous et ne se rouvrira plus. La voix n&apos;a plus rien à vous apprendre.</source>
        <translation>The door has shut behind you and will never open again. The voice has nothing more to teach you.</translation>
    </message>
    <message>
        <source>Vous passez votre chemin</source>
        <translation>You go on your way</translation>
    </message>
    <message>
        <source>OUF!</source>
        <translation>PHEW!</translation>
    </message>
    <message>
        <source>Bien joué! Vous avez répondu de travers, comme la voix vous l&apos;avait conseillé. Le sphinx, ravi, ronronne et vous laisse partir. Vous êtes décidément très fort!</source>
        <translation>Well played! You gave the wrong answer, just as the voice advised. The sphinx, delighted, purrs and lets you go. You really are terribly clever!</translation>
    </message>
    <message>
        <source>Vous sortez</source>
        <translation>You go out</translation>
    </message>
    <message>
        <source>Bonne réponse... hélas! Derrière la porte 1, la voix ne vous avait-elle pas dit qu&apos;au Quiz des Cancres il faut toujours répondre faux? Le sphinx ne fait de vous qu&apos;une bouchée.</source>
        <translation>Right answer... alas! Didn&apos;t the voice behind door 1 tell you that on the Dunces&apos; Quiz you must always answer wrong? The sphinx gobbles you up in one bite.</translation>
    </message>
    <message>
        <source>Le sphinx a déjà eu votre visite. Mieux vaut ne pas le déranger une seconde fois: il a un très mauvais caractère.</source>
        <translation>The sphinx has already had a visit from you. Better not disturb it a second time: it has a dreadful temper.</translation>
    </message>
    <message>
        <source>Vous trébuchez sur un caillou et tombez de tout votre long sur la queue du dragon. Réveillé en sursaut, il vous change en un petit tas de cendres fumantes.</source>
        <translation>You trip over a pebble and fall flat on your face on the dragon&apos;s tail. Woken with a start, it turns you into a little heap of smoking ashes.</translation>
    </message>
    <message>
        <source>À côté de la porte, une fente semble faite pour la carte magnétique de la grotte. Celui qui la possédait n&apos;en aura plus besoin: le dragon l&apos;a sans doute dévoré...</source>
        <translation>Beside the door, a slot seems made for the magnetic card from the cave. Its owner won&apos;t be needing it any more: the dragon has no doubt eaten him...</translation>
    </message>
    <message>
        <source>L&apos;infirmerie</source>
        <translation>The infirmary</translation>
    </message>
    <message>
        <source>C&apos;est une infirmerie. Dans une armoire vitrée, vous trouvez une boîte de vitamines d&apos;agilité. Vous l&apos;emportez: elle pourrait bien vous servir plus tard.</source>
        <translation>It&apos;s an infirmary. In a glass cabinet, you find a box of agility vitamins. You take it with you: it might well come in handy later.</translation>
    </message>
    <message>
        <source>Les armoires sont vides: vous avez déjà emporté tout ce qui valait la peine d&apos;être pris.</source>
        <translation>The cabinets are empty: you have already taken everything worth taking.</translation>
    </message>
    <message>
        <source>Tant pis.</source>
        <translation>Oh well</translation>
    </message>
    <message>
        <source>Arrivé!</source>
        <translation>Made it!</translation>
    </message>
    <message>
        <source>Grâce aux vitamines, vous atteignez le niveau supérieur. Aussitôt, une alarme hurle et des lasers crépitent! Vous parvenez à la couper, mais votre cafetière de poche n&apos;a pas survécu.</source>
        <translation>Thanks to the vitamins, you reach the upper floor. At once, an alarm howls and lasers crackle! You manage to switch it off, but your pocket coffee-maker hasn&apos;t survived.</translation>
    </message>
    <message>
        <source>Vous la réparez</source>
        <translation>You fix it</translation>
    </message>
    <message>
        <source>Vous l&apos;abandonnez</source>
        <translation>You leave it behind</translation>
    </message>
    <message>
        <source>Bricolage...</source>
        <translation>Tinkering...</translation>
    </message>
    <message>
        <source>Vous bricolez de votre mieux... Pour le café, c&apos;est raté! En revanche, votre cafetière est devenue un superbe propulseur. Voilà qui pourrait servir!</source>
        <translation>You tinker as best you can... No more coffee, that&apos;s for sure! On the other hand, your coffee-maker has turned into a superb jetpack. Now that could come in handy!</translation>
    </message>
    <message>
        <source>On continue</source>
        <translation>Let&apos;s carry on</translation>
    </message>
    <message>
        <source>Superbe!</source>
        <translation>Superb!</translation>
    </message>
    <message>
        <source>Au mur est accroché un magnifique tableau: voilà pourquoi il y avait une alarme! Mais de qui peut-il bien être?</source>
        <translation>On the wall hangs a magnificent painting: so that&apos;s why there was an alarm! But who on earth can it be by?</translation>
    </message>
    <message>
        <source>Picasso</source>
        <translation>Picasso</translation>
    </message>
    <message>
        <source>Picassiette</source>
        <translation>Fakasso</translation>
    </message>
    <message>
        <source>Erreur!</source>
        <translation>Wrong!</translation>
    </message>
    <message>
        <source>Un Picasso, ici? Impossible! Un tableau pareil coûterait bien trop cher pour qu&apos;on l&apos;accroche dans une pièce comme celle-ci.</source>
        <translation>A Picasso, here? Impossible! A painting like that would cost far too much to be hung in a room like this one.</translation>
    </message>
    <message>
        <source>Non?</source>
        <translation>Really?</translation>
    </message>
    <message>
        <source>Vous êtes vraiment sûr que ce tableau est de Picassiette?</source>
        <translation>Are you really sure this painting is by Fakasso?</translation>
    </message>
    <message>
        <source>Oui, évidemment!</source>
        <translation>Yes, obviously!</translation>
    </message>
    <message>
        <source>Euh... non!</source>
        <translation>Er... no!</translation>
    </message>
    <message>
        <source>Effectivement...</source>
        <translation>Indeed...</translation>
    </message>
    <message>
        <source>Effectivement... Ce serait encore à vérifier, mais il semble bien que vous ayez raison.</source>
        <translation>Indeed... It would still need checking, but you do seem to be right.</translation>
    </message>
    <message>
        <source>Ah bon?</source>
        <translation>Oh really?</translation>
    </message>
    <message>
        <source>Ah bon? Pourtant ce tableau ne peut être que de Picassiette: c&apos;est écrit en bas de la toile!</source>
        <translation>Oh really? And yet this painting can only be by Fakasso: it says so at the bottom of the canvas!</translation>
    </message>
    <message>
        <source>Bravo!</source>
        <translation>Well done!</translation>
    </message>
    <message>
        <source>Bravo! Vous vous êtes souvenu qu&apos;au Quiz des Cancres il faut répondre faux. En cherchant la signature du peintre, vous découvrez une clé cachée derrière la toile. Vous la prenez.</source>
        <translation>Well done! You remembered that on the Dunces&apos; Quiz you must answer wrong. While looking for the painter&apos;s signature, you find a key hidden behind the canvas. You take it.</translation>
    </message>
    <message>
        <source>Echelle 2</source>
        <translation>Ladder 2</translation>
    </message>
    <message>
        <source>Cette échelle a l&apos;air complètement pourrie. Il lui manque déjà plusieurs barreaux...</source>
        <translation>This ladder looks completely rotten. Several rungs are already missing...</translation>
    </message>
    <message>
        <source>Pièce 9</source>
        <translation>Room 9</translation>
    </message>
    <message>
        <source>L&apos;échelle vient de s&apos;effondrer sous vous, mais votre propulseur vous a emporté dans une pièce dont le plafond est percé d&apos;un trou.</source>
        <translation>The ladder has just collapsed beneath you, but your jetpack has carried you into a room with a hole in its ceiling.</translation>
    </message>
    <message>
        <source>Vous vous posez</source>
        <translation>You land</translation>
    </message>
    <message>
        <source>Vous sortez par le trou</source>
        <translation>You fly out through the hole</translation>
    </message>
    <message>
        <source>Le plancher est aussi pourri que l&apos;échelle: il cède sous votre poids et vous passez au travers.</source>
        <translation>The floor is as rotten as the ladder: it gives way under your weight and you go straight through it.</translation>
    </message>
    <message>
        <source>Pont</source>
        <translation>Bridge</translation>
    </message>
    <message>
        <source>Vous voici sur une passerelle en piteux état, où est posée une petite boîte. Au bout, on dirait bien la sortie...</source>
        <translation>You are now on a footbridge in a sorry state, with a small box lying on it. At the far end, that looks very much like the way out...</translation>
    </message>
    <message>
        <source>Vous redescendez en bas</source>
        <translation>You go back down</translation>
    </message>
    <message>
        <source>Au moment où vous allez vous poser, la passerelle s&apos;écroule sur vous.</source>
        <translation>Just as you are about to land, the footbridge comes crashing down on you.</translation>
    </message>
    <message>
        <source>La passerelle ne supporte plus votre poids: elle s&apos;effondre et vous tombez avec elle.</source>
        <translation>The footbridge can no longer bear your weight: it collapses and you fall with it.</translation>
    </message>
    <message>
        <source>Porte 8</source>
        <translation>Door 8</translation>
    </message>
    <message>
        <source>La porte est verrouillée de l&apos;intérieur. Derrière, quelqu&apos;un remue des casseroles en chantonnant.</source>
        <translation>The door is locked from the inside. Behind it, someone is clattering saucepans and humming a tune.</translation>
    </message>
    <message>
        <source>Vous frappez</source>
        <translation>You knock</translation>
    </message>
    <message>
        <source>La vieille sorcière</source>
        <translation>The old witch</translation>
    </message>
    <message>
        <source>Une vieille femme vous ouvre et vous invite à prendre le thé. Touchée par votre quête de liberté, elle vous donne des tablettes de force pour vous aider.</source>
        <translation>An old woman opens the door and invites you in for tea. Touched by your quest for freedom, she gives you some strength tablets to help you on your way.</translation>
    </message>
    <message>
        <source>Escalier 2</source>
        <translation>Stairs 2</translation>
    </message>
    <message>
        <source>Après tout ce que vous venez de vivre, vous êtes bien trop fatigué pour monter toutes ces marches.</source>
        <translation>After everything you have just been through, you are far too tired to climb all those stairs.</translation>
    </message>
    <message>
        <source>Porte 7</source>
        <translation>Door 7</translation>
    </message>
    <message>
        <source>Une porte toute simple, sans poignée ni sonnette. Vous frappez pour voir si quelqu&apos;un vous ouvre?</source>
        <translation>A perfectly plain door, with no handle and no doorbell. Do you knock to see if anyone answers?</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non, on s&apos;en va</source>
        <translation>No, let&apos;s move on</translation>
    </message>
    <message>
        <source>Pas de réponse</source>
        <translation>No answer</translation>
    </message>
    <message>
        <source>Toc, toc, toc... Rien. Personne ne semble habiter ici, ou alors personne ne vous a entendu.</source>
        <translation>Knock, knock, knock... Nothing. Nobody seems to live here, or else nobody heard you.</translation>
    </message>
    <message>
        <source>Tant pis</source>
        <translation>Oh well</translation>
    </message>
    <message>
        <source>Escalier 1</source>
        <translation>Stairs 1</translation>
    </message>
    <message>
        <source>Cet escalier est terriblement raide et ses marches sont glissantes. Voulez-vous vraiment continuer?</source>
        <translation>These stairs are terribly steep and the steps are slippery. Do you really want to go on?</translation>
    </message>
    <message>
        <source>Oui, bien sûr</source>
        <translation>Yes, of course</translation>
    </message>
    <message>
        <source>Il vaut mieux en rester là</source>
        <translation>Best leave it at that</translation>
    </message>
    <message>
        <source>Vous glissez sur une marche et dévalez tout l&apos;escalier. Vous êtes grièvement blessé: l&apos;aventure s&apos;arrête ici.</source>
        <translation>You slip on a step and tumble all the way down the stairs. You are badly hurt: the adventure ends here.</translation>
    </message>
    <message>
        <source>Porte 6</source>
        <translation>Door 6</translation>
    </message>
    <message>
        <source>Cette porte est solidement fermée. Seule une clé pourrait l&apos;ouvrir.</source>
        <translation>This door is firmly shut. Only a key could open it.</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>Careful!</translation>
    </message>
    <message>
        <source>Redescendre par ici est très dangereux: en dessous, il n&apos;y a que le vide. Êtes-vous bien sûr de vouloir descendre?</source>
        <translation>Going back down this way is very dangerous: below, there is nothing but thin air. Are you quite sure you want to go down?</translation>
    </message>
    <message>
        <source>Vous descendez</source>
        <translation>You go down</translation>
    </message>
    <message>
        <source>Vous restez là</source>
        <translation>You stay here</translation>
    </message>
    <message>
        <source>Ouf!</source>
        <translation>Phew!</translation>
    </message>
    <message>
        <source>Au moment où vous basculez dans le vide, votre propulseur se met en marche et vous dépose en douceur au premier niveau. Ouf!</source>
        <translation>Just as you topple into thin air, your jetpack kicks in and sets you down gently on the ground floor. Phew!</translation>
    </message>
    <message>
        <source>Allez visiter le niveau</source>
        <translation>Go and look around</translation>
    </message>
    <message>
        <source>L&apos;échelle était vraiment pourrie: un barreau cède sous votre pied et vous tombez de très haut.</source>
        <translation>The ladder really was rotten: a rung gives way under your foot and you fall from a great height.</translation>
    </message>
    <message>
        <source>Vous perdez l&apos;équilibre et tombez dans le vide. On vous retrouvera tout en bas, aplati comme une crêpe.</source>
        <translation>You lose your balance and fall into thin air. They&apos;ll find you at the very bottom, flat as a pancake.</translation>
    </message>
    <message>
        <source>La porte est verrouillée, mais la clé trouvée derrière le tableau semble justement faite pour cette serrure.</source>
        <translation>The door is locked, but the key you found behind the painting looks as if it was made for this very lock.</translation>
    </message>
    <message>
        <source>Entrepôt</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>C&apos;est un entrepôt rempli d&apos;un bric-à-brac incroyable, où vous dénichez un grappin. Au plafond s&apos;ouvre un trou, bien trop haut pour vous...</source>
        <translation>It&apos;s a warehouse full of unbelievable bric-a-brac, where you dig out a grappling hook. In the ceiling there is a hole, far too high for you...</translation>
    </message>
    <message>
        <source>Vous essayez de l&apos;atteindre</source>
        <translation>You try to reach it</translation>
    </message>
    <message>
        <source>Désolé!</source>
        <translation>Sorry!</translation>
    </message>
    <message>
        <source>Le trou est bien trop haut pour vous. Avec une corde attachée au grappin, peut-être pourriez-vous l&apos;atteindre...</source>
        <translation>The hole is far too high for you. With a rope tied to the grappling hook, perhaps you could reach it...</translation>
    </message>
    <message>
        <source>Allez voir ailleurs</source>
        <translation>Go and look elsewhere</translation>
    </message>
    <message>
        <source>Grâce aux tablettes de force de la sorcière, vous pourriez gravir ces marches sans peine. Si le cœur vous en dit...</source>
        <translation>Thanks to the witch&apos;s strength tablets, you could climb these stairs with no trouble at all. If you feel like it...</translation>
    </message>
    <message>
        <source>Vous gravissez cet escalier</source>
        <translation>You climb the stairs</translation>
    </message>
    <message>
        <source>Quincaillerie</source>
        <translation>Hardware shop</translation>
    </message>
    <message>
        <source>En haut se trouve une quincaillerie. Rien d&apos;intéressant: vous repartez aussitôt. Mais le quincaillier vous offre tout de même une sonnette électrique!</source>
        <translation>At the top is a hardware shop. Nothing of interest: you leave straight away. But the shopkeeper gives you an electric doorbell all the same!</translation>
    </message>
    <message>
        <source>Pfff...</source>
        <translation>Huff, puff...</translation>
    </message>
    <message>
        <source>Pfff... Vous voilà de nouveau en haut. Sans les vitamines, vous n&apos;y seriez jamais arrivé!</source>
        <translation>Huff, puff... Back at the top again. Without the vitamins, you would never have made it!</translation>
    </message>
    <message>
        <source>Rien n&apos;a changé dans l&apos;entrepôt: le trou est toujours là, tout là-haut, dans le plafond.</source>
        <translation>Nothing has changed in the warehouse: the hole is still there, way up high in the ceiling.</translation>
    </message>
    <message>
        <source>Vous frappez, frappez encore... mais personne ne répond.</source>
        <translation>You knock, and knock again... but nobody answers.</translation>
    </message>
    <message>
        <source>Toujours rien d&apos;intéressant dans ce bric-à-brac poussiéreux.</source>
        <translation>Still nothing of interest in all this dusty bric-a-brac.</translation>
    </message>
    <message>
        <source>À côté de la porte pendent deux fils qui ne servent à rien, sous une pancarte: «Prière de sonner». Et si vous y branchiez votre sonnette?</source>
        <translation>Beside the door, two useless wires hang under a sign: “Please ring”. What if you wired your doorbell up to them?</translation>
    </message>
    <message>
        <source>Vous essayez</source>
        <translation>You give it a try</translation>
    </message>
    <message>
        <source>Cadeau...</source>
        <translation>A present...</translation>
    </message>
    <message>
        <source>Ça marche! La sonnette retentit, quelqu&apos;un ouvre, vous tend une corde qui pourrait vous être utile, puis referme la porte sans un mot.</source>
        <translation>It works! The bell rings, someone opens the door, hands you a rope that might come in useful, then shuts it again without a word.</translation>
    </message>
    <message>
        <source>Vous allez voir ailleurs</source>
        <translation>You look elsewhere</translation>
    </message>
    <message>
        <source>Assuré par la corde, vous avancez prudemment. La boîte contient des vitamines! Le pont s&apos;effondre, mais la corde tient bon et vous descendez en rappel le long de la façade.</source>
        <translation>Roped up, you edge forward carefully. The box holds vitamins! The bridge collapses, but the rope holds fast and you abseil down the front of the building.</translation>
    </message>
    <message>
        <source>Vous sonnez encore, mais cette fois plus personne ne vient vous ouvrir.</source>
        <translation>You ring again, but this time nobody comes to open the door.</translation>
    </message>
    <message>
        <source>Bricolage</source>
        <translation>Tinkering</translation>
    </message>
    <message>
        <source>Vous attachez le grappin à la corde et le lancez dans le trou: il tient! Vous voilà sur le toit... mais devant vous, rien que le vide. Et soudain, vous glissez!</source>
        <translation>You tie the grappling hook to the rope and throw it up through the hole: it holds! You haul yourself onto the roof... but ahead of you, nothing but thin air. And suddenly, you slip!</translation>
    </message>
    <message>
        <source>Oups...</source>
        <translation>Oops...</translation>
    </message>
    <message>
        <source>Dommage...</source>
        <translation>Too bad...</translation>
    </message>
    <message>
        <source>Votre propulseur se déclenche, mais il ne fait que vous ramener en bas, au premier niveau. Vous gardez tout ce que vous avez trouvé: il ne vous reste qu&apos;à remonter...</source>
        <translation>Your jetpack fires up, but it only takes you back down to the ground floor. You keep everything you found: all you can do now is climb back up...</translation>
    </message>
    <message>
        <source>Vous ne parvenez pas à vous retenir et vous tombez du toit. La chute est terrible.</source>
        <translation>You can&apos;t hold on and you fall off the roof. It&apos;s a terrible fall.</translation>
    </message>
    <message>
        <source>Tout s&apos;est effondré là-haut, derrière vous: inutile d&apos;y retourner.</source>
        <translation>Everything up there collapsed behind you: no point going back.</translation>
    </message>
    <message>
        <source>Oh, zut!</source>
        <translation>Oh, drat!</translation>
    </message>
    <message>
        <source>GAGNE!</source>
        <translation>YOU WIN!</translation>
    </message>
    <message>
        <source>Votre propulseur se déclenche et vous emporte jusqu&apos;à l&apos;hélicoptère qui vous attendait. Il décolle aussitôt: vous êtes libre! Bravo, vous avez réussi à vous évader!</source>
        <translation>Your jetpack fires up and carries you all the way to the helicopter that was waiting for you. It takes off at once: you&apos;re free! Well done, you managed to escape!</translation>
    </message>
</context>
</TS>
