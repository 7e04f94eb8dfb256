<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Scenes</name>
    <message>
        <source>Porte 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sur cette porte entrouverte, quelqu'un a peint en grosses lettres rouges: «Entrez sans frapper!» Voilà une invitation bien aimable...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous entrez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous continuez de marcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pièce 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il fait noir comme dans un four. Soudain, une voix caverneuse résonne: «Retiens bien ceci: au Quiz des Cancres, il faut toujours donner la mauvaise réponse!» Puis plus rien, le silence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous sortez de la pièce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porte 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sur la porte, une plaque de cuivre: «Ici demeure le Sphinx. Les visiteurs sont priés d'avoir de la conversation.» Avis aux amateurs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pièce 2: Dans l'antre du sphinx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les murs sont couverts de hiéroglyphes. Allongé au fond de la salle, le sphinx ouvre un œil et gronde: «Réponds, mortel! Quel est le meilleur jeu jamais créé?»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le Quiz des Cancres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un autre...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLUPS!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Balivernes!» rugit le sphinx en montrant les crocs. «Quelle réponse stupide!» Il vaudrait mieux ne pas s'attarder ici...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sortir avant que le sphinx s'énerve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admettons...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le sphinx réfléchit longuement, se gratte la crinière, puis soupire: «Admettons... Pour cette fois, je te laisse filer.»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous vous en allez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porte 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une vieille porte vermoulue pend lamentablement à un seul gond. Une odeur de soufre filtre entre les planches pourries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courageusement vous entrez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avisé, vous allez ailleurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La grotte du dragon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous voilà dans une grotte obscure, où règne une chaleur étouffante. Au fond, une énorme masse couverte d'écailles respire bruyamment: un dragon!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous avancez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous fuyez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Près du dragon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dragon remue et entrouvre un œil: il est en train de se réveiller! À ses pieds brille une carte magnétique. Il faut faire vite...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous la prenez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porte 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La porte est scellée. La fente qui se trouve à côté montre qu'il faut une carte magnétique pour l'ouvrir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous allez ailleurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echelle 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une longue échelle de fer monte vers le niveau supérieur. Elle a l'air très difficile à gravir, et vous êtes déjà bien fatigué...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous grimpez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous restez en bas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERDU!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À bout de forces, vous vous évanouissez à quelques barreaux du sommet et vous retombez lourdement au pied de l'échelle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommencer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La porte s'est refermée derrière vous et ne se rouvrira plus. La voix n'a plus rien à vous apprendre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous passez votre chemin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUF!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bien joué! Vous avez répondu de travers, comme la voix vous l'avait conseillé. Le sphinx, ravi, ronronne et vous laisse partir. Vous êtes décidément très fort!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous sortez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonne réponse... hélas! Derrière la porte 1, la voix ne vous avait-elle pas dit qu'au Quiz des Cancres il faut toujours répondre faux? Le sphinx ne fait de vous qu'une bouchée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le sphinx a déjà eu votre visite. Mieux vaut ne pas le déranger une seconde fois: il a un très mauvais caractère.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous trébuchez sur un caillou et tombez de tout votre long sur la queue du dragon. Réveillé en sursaut, il vous change en un petit tas de cendres fumantes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À côté de la porte, une fente semble faite pour la carte magnétique de la grotte. Celui qui la possédait n'en aura plus besoin: le dragon l'a sans doute dévoré...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L'infirmerie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C'est une infirmerie. Dans une armoire vitrée, vous trouvez une boîte de vitamines d'agilité. Vous l'emportez: elle pourrait bien vous servir plus tard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les armoires sont vides: vous avez déjà emporté tout ce qui valait la peine d'être pris.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tant pis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrivé!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grâce aux vitamines, vous atteignez le niveau supérieur. Aussitôt, une alarme hurle et des lasers crépitent! Vous parvenez à la couper, mais votre cafetière de poche n'a pas survécu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous la réparez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous l'abandonnez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bricolage...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous bricolez de votre mieux... Pour le café, c'est raté! En revanche, votre cafetière est devenue un superbe propulseur. Voilà qui pourrait servir!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superbe!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Au mur est accroché un magnifique tableau: voilà pourquoi il y avait une alarme! Mais de qui peut-il bien être?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picasso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picassiette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un Picasso, ici? Impossible! Un tableau pareil coûterait bien trop cher pour qu'on l'accroche dans une pièce comme celle-ci.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous êtes vraiment sûr que ce tableau est de Picassiette?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui, évidemment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euh... non!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effectivement...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effectivement... Ce serait encore à vérifier, mais il semble bien que vous ayez raison.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ah bon?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ah bon? Pourtant ce tableau ne peut être que de Picassiette: c'est écrit en bas de la toile!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bravo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bravo! Vous vous êtes souvenu qu'au Quiz des Cancres il faut répondre faux. En cherchant la signature du peintre, vous découvrez une clé cachée derrière la toile. Vous la prenez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echelle 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette échelle a l'air complètement pourrie. Il lui manque déjà plusieurs barreaux...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pièce 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L'échelle vient de s'effondrer sous vous, mais votre propulseur vous a emporté dans une pièce dont le plafond est percé d'un trou.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous vous posez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous sortez par le trou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le plancher est aussi pourri que l'échelle: il cède sous votre poids et vous passez au travers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous voici sur une passerelle en piteux état, où est posée une petite boîte. Au bout, on dirait bien la sortie...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous redescendez en bas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Au moment où vous allez vous poser, la passerelle s'écroule sur vous.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La passerelle ne supporte plus votre poids: elle s'effondre et vous tombez avec elle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porte 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La porte est verrouillée de l'intérieur. Derrière, quelqu'un remue des casseroles en chantonnant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous frappez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La vieille sorcière</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une vieille femme vous ouvre et vous invite à prendre le thé. Touchée par votre quête de liberté, elle vous donne des tablettes de force pour vous aider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escalier 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Après tout ce que vous venez de vivre, vous êtes bien trop fatigué pour monter toutes ces marches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porte 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une porte toute simple, sans poignée ni sonnette. Vous frappez pour voir si quelqu'un vous ouvre?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non, on s'en va</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas de réponse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toc, toc, toc... Rien. Personne ne semble habiter ici, ou alors personne ne vous a entendu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tant pis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escalier 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cet escalier est terriblement raide et ses marches sont glissantes. Voulez-vous vraiment continuer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oui, bien sûr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il vaut mieux en rester là</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous glissez sur une marche et dévalez tout l'escalier. Vous êtes grièvement blessé: l'aventure s'arrête ici.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porte 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette porte est solidement fermée. Seule une clé pourrait l'ouvrir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redescendre par ici est très dangereux: en dessous, il n'y a que le vide. Êtes-vous bien sûr de vouloir descendre?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous descendez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous restez là</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouf!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Au moment où vous basculez dans le vide, votre propulseur se met en marche et vous dépose en douceur au premier niveau. Ouf!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allez visiter le niveau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L'échelle était vraiment pourrie: un barreau cède sous votre pied et vous tombez de très haut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous perdez l'équilibre et tombez dans le vide. On vous retrouvera tout en bas, aplati comme une crêpe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La porte est verrouillée, mais la clé trouvée derrière le tableau semble justement faite pour cette serrure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrepôt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C'est un entrepôt rempli d'un bric-à-brac incroyable, où vous dénichez un grappin. Au plafond s'ouvre un trou, bien trop haut pour vous...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous essayez de l'atteindre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Désolé!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le trou est bien trop haut pour vous. Avec une corde attachée au grappin, peut-être pourriez-vous l'atteindre...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allez voir ailleurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grâce aux tablettes de force de la sorcière, vous pourriez gravir ces marches sans peine. Si le cœur vous en dit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous gravissez cet escalier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quincaillerie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En haut se trouve une quincaillerie. Rien d'intéressant: vous repartez aussitôt. Mais le quincaillier vous offre tout de même une sonnette électrique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfff...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfff... Vous voilà de nouveau en haut. Sans les vitamines, vous n'y seriez jamais arrivé!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rien n'a changé dans l'entrepôt: le trou est toujours là, tout là-haut, dans le plafond.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous frappez, frappez encore... mais personne ne répond.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toujours rien d'intéressant dans ce bric-à-brac poussiéreux.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À côté de la porte pendent deux fils qui ne servent à rien, sous une pancarte: «Prière de sonner». Et si vous y branchiez votre sonnette?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous essayez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadeau...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ça marche! La sonnette retentit, quelqu'un ouvre, vous tend une corde qui pourrait vous être utile, puis referme la porte sans un mot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous allez voir ailleurs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assuré par la corde, vous avancez prudemment. La boîte contient des vitamines! Le pont s'effondre, mais la corde tient bon et vous descendez en rappel le long de la façade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous sonnez encore, mais cette fois plus personne ne vient vous ouvrir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bricolage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous attachez le grappin à la corde et le lancez dans le trou: il tient! Vous voilà sur le toit... mais devant vous, rien que le vide. Et soudain, vous glissez!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oups...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dommage...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre propulseur se déclenche, mais il ne fait que vous ramener en bas, au premier niveau. Vous gardez tout ce que vous avez trouvé: il ne vous reste qu'à remonter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous ne parvenez pas à vous retenir et vous tombez du toit. La chute est terrible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tout s'est effondré là-haut, derrière vous: inutile d'y retourner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oh, zut!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAGNE!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre propulseur se déclenche et vous emporte jusqu'à l'hélicoptère qui vous attendait. Il décolle aussitôt: vous êtes libre! Bravo, vous avez réussi à vous évader!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
