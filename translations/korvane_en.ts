<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Carte</name>
    <message>
        <location filename="../src/windows/fenetres/carte.cpp" line="+28"/>
        <source>KORVANE - © 2026 l&apos;équipe KORVANE</source>
        <translation>KORVANE - © 2026 the KORVANE team</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Recommencer</source>
        <translation>Restart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>En êtes vous vraiment sûr?</source>
        <translation>Are you really sure?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Plan du bâtiment</source>
        <translation>Map of the building</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le bâtiment vu d&apos;en haut. En bas, le rez-de-chaussée et ses portes en arc donnent sur une rue rose, une échelle monte sur le côté droit. Sur la terrasse, des dômes gris et un dôme kaki d&apos;où pend une corde, leurs portes, une porte verte, une échelle sur le dôme de gauche et une petite cabane. Tout en haut, un hélicoptère bleu attend sur une plate-forme, près d&apos;un personnage en rouge qui fait signe.</source>
        <translation>The building seen from above. At the bottom, the ground floor and its arched doors open onto a pink street, and a ladder climbs the right-hand side. On the roof terrace, grey domes and a khaki dome with a rope hanging from it, their doors, a green door, a ladder on the left-hand dome and a little hut. At the very top, a blue helicopter waits on a platform, next to a figure in red who is waving.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Lieu %1, %2</source>
        <translation>Place %1, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>rez-de-chaussée</source>
        <translation>ground floor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>étage</source>
        <translation>upper floor</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Jeu</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Recommencer</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Informations</source>
        <translation>&amp;Information</translation>
    </message>
</context>
<context>
    <name>Choix</name>
    <message>
        <location filename="../src/windows/fenetres/choix.cpp" line="+14"/>
        <source>Dans un couloir gris-bleu, le héros, inquiet, se demande: «Ai-je vraiment le choix?» Devant lui, une rangée de pièges: une porte visée par un pistolet au bout d&apos;un bras articulé, une porte ordinaire, un trou marqué «TROU» d&apos;où sort un aileron de requin, une «PORTE ÉLECTRIQUE» où un éclair jaillit entre des mâchoires à pointes, et un élastique qui pend au plafond, terminé par un crochet.</source>
        <translation>In a grey-blue corridor, the worried hero wonders: “Do I really have a choice?” Ahead of him, a row of traps: a door with a pistol on a jointed arm aimed at it, an ordinary door, a hole marked “HOLE” with a shark&apos;s fin sticking out of it, an “ELECTRIC DOOR” where a bolt of lightning crackles between spiked jaws, and an elastic cord hanging from the ceiling with a hook on its end.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vous changez de niveau</source>
        <translation>You change levels</translation>
    </message>
</context>
<context>
    <name>Environnement</name>
    <message>
        <location filename="../src/windows/bureau/environnement.cpp" line="+123"/>
        <source>un nombre entre 0,25 et 8</source>
        <translation>a number between 0.25 and 8</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>un nombre entier entre 24 et 768</source>
        <translation>a whole number between 24 and 768</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>pour chaque écran un nombre entre 0,25 et 8</source>
        <translation>for each screen a number between 0.25 and 8</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>korvane: %1 ignorée («%2»): il faut %3; le jeu prend l&apos;échelle du bureau.</source>
        <translation>korvane: %1 ignored (&apos;%2&apos;): it must be %3; the game uses the desktop&apos;s scale instead.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>korvane: le bus de session D-Bus ne répond pas; le jeu se passe du lecteur d&apos;écran.
</source>
        <translation>korvane: the D-Bus session bus does not answer; the game will run without the screen reader.
</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>korvane: le bus d&apos;accessibilité ne répond pas; le jeu se passe du lecteur d&apos;écran.
</source>
        <translation>korvane: the accessibility bus does not answer; the game will run without the screen reader.
</translation>
    </message>
</context>
<context>
    <name>FenetreImage</name>
    <message>
        <location filename="../src/windows/fenetres/image.cpp" line="+39"/>
        <source>Dessin</source>
        <translation>Drawing</translation>
    </message>
</context>
<context>
    <name>Fou</name>
    <message>
        <location filename="../src/windows/fenetres/fou.cpp" line="+14"/>
        <source>En gros plan sur un fond gris clair, le héros, un entonnoir sur la tête, un œil énorme et injecté de sang, la bouche pleine d&apos;eau, crie dans une bulle: «GARGL! GLOUGLOU BLBLBL!»</source>
        <translation>In close-up on a light grey background, the hero, a funnel on his head, one huge bloodshot eye, his mouth full of water, shouts in a balloon: “GARGL! GLUG GLUG BLBLBL!”</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Le fou</source>
        <translation>The madman</translation>
    </message>
</context>
<context>
    <name>Frm1</name>
    <message>
        <location filename="../src/windows/fenetres/frm1.cpp" line="+15"/>
        <source>KORVANE, un jeu d&apos;évasion en pointer-cliquer, a été imaginé, dessiné et programmé par les développeurs de KORVANE. Il est libre, sous licence MIT: copiez-le, partagez-le. Bonne chance pour sortir!</source>
        <translation>KORVANE, a point-and-click escape game, was dreamt up, drawn and programmed by the KORVANE developers. It is free, under the MIT licence: copy it, share it. Good luck getting out!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Copyrights</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dessin</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sur un fond violet, un grand extraterrestre vert à antennes demande dans une grande bulle: «Pour aller sur Mars, s&apos;il vous plaît?», puis ajoute «Blurp zog gnik!». En bas à droite, le petit héros en casquette rouge répond: «Euh...»</source>
        <translation>On a violet background, a tall green alien with antennae asks in a big balloon: “Excuse me, which way to Mars, please?”, then adds “Blurp zog gnik!”. At the bottom right, the little hero in his red cap answers: “Um...”</translation>
    </message>
</context>
<context>
    <name>Frm2</name>
    <message>
        <location filename="../src/windows/fenetres/frm2.cpp" line="+30"/>
        <source>Tableau</source>
        <translation>Painting</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Un tableau dans un cadre de bois sculpté: sur un fond orange, un visage vert à un seul œil bleu, coiffé d&apos;un chapeau pointu jaune, avec un nœud papillon rouge. Il est signé «%1» en bas à droite.</source>
        <translation>A painting in a carved wooden frame: on an orange background, a green face with a single blue eye, wearing a pointed yellow hat and a red bow tie. It is signed “%1” in the bottom right-hand corner.</translation>
    </message>
</context>
<context>
    <name>Helico</name>
    <message>
        <location filename="../src/windows/fenetres/helico.cpp" line="+14"/>
        <source>La nuit, sur un toit au-dessus de la ville, le héros en casquette rouge lance son grappin vers un hélicoptère bleu qui s&apos;envole et crie: «Eh! Attendez-moi! Il s&apos;envole!» L&apos;hélicoptère, l&apos;air fâché, grogne: «J&apos;en ai assez d&apos;attendre, moi!»</source>
        <translation>At night, on a rooftop above the city, the hero in his red cap throws his grappling hook towards a blue helicopter that is taking off, and shouts: “Hey! Wait for me! It&apos;s taking off!” The helicopter, looking cross, grumbles: “I&apos;m fed up with waiting!”</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>L&apos;évasion</source>
        <translation>The escape</translation>
    </message>
</context>
<context>
    <name>Intro</name>
    <message>
        <location filename="../src/windows/fenetres/intro.cpp" line="+21"/>
        <source>Introduction du jeu. Appuyez sur «C&apos;est parti!» pour commencer.</source>
        <translation>The game&apos;s introduction. Press “Let&apos;s go!” to start.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Dessin</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Une pièce grise et nue, une porte fermée à gauche. À droite, le héros, une petite boule beige allongée par terre, se demande dans une bulle: «Quelle porte prendre? Question délicate...»</source>
        <translation>A bare grey room, a closed door on the left. On the right, the hero, a little beige ball lying on the floor, wonders in a balloon: “Which door to take? Decisions, decisions...”</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Le nom du jeu en grandes lettres capitales rouges, penchées, ombrées de gris.</source>
        <translation>The game&apos;s name in big slanting red capital letters, shadowed in grey.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&apos;est parti!</source>
        <translation>Let&apos;s go!</translation>
    </message>
</context>
<context>
    <name>Lancement</name>
    <message>
        <location filename="../src/windows/bureau/lancement.cpp" line="+197"/>
        <source>korvane: erreur d&apos;écriture sur la sortie standard%1
</source>
        <translation>korvane: error writing to standard output%1
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Essayez «korvane --help» pour la liste des options.
</source>
        <translation>Try &apos;korvane --help&apos; for the list of options.
</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>option inconnue «%1»</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>l&apos;option «%1» attend une valeur</source>
        <translation>option &apos;%1&apos; needs a value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>l&apos;option «%1» ne prend pas de valeur</source>
        <translation>option &apos;%1&apos; takes no value</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>argument inattendu «%1»</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>le greffon Wayland de Qt «%1» n&apos;est pas installé (paquet qt6-wayland)</source>
        <translation>Qt&apos;s Wayland plugin &apos;%1&apos; is not installed (package qt6-wayland)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>aucun serveur X ne répond à -display «%1»</source>
        <translation>no X server answers at -display &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>la variable DISPLAY n&apos;est pas définie</source>
        <translation>the variable DISPLAY is not set</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>aucun serveur X ne répond à DISPLAY=«%1»</source>
        <translation>no X server answers at DISPLAY=&apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>aucun compositeur Wayland ne répond: WAYLAND_DISPLAY n&apos;est pas définie</source>
        <translation>no Wayland compositor answers: WAYLAND_DISPLAY is not set</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>aucun compositeur Wayland ne répond à WAYLAND_DISPLAY=«%1»</source>
        <translation>no Wayland compositor answers at WAYLAND_DISPLAY=&apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>la plateforme Qt «%1» ne s&apos;ouvre pas</source>
        <translation>the Qt platform &apos;%1&apos; cannot be loaded</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>korvane: impossible d&apos;ouvrir une fenêtre: %1%2; le jeu demande une session graphique (X11 ou Wayland).
</source>
        <translation>korvane: cannot open a window: %1%2; the game needs a graphical session (X11 or Wayland).
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> et </source>
        <translation> and </translation>
    </message>
    <message>
        <location line="-172"/>
        <source>korvane: mémoire insuffisante; le jeu s&apos;arrête.
</source>
        <translation>korvane: out of memory; the game has to stop.
</translation>
    </message>
    <message>
        <location line="-145"/>
        <source>Utilisation: korvane [options]

KORVANE est un jeu d&apos;évasion en pointer-cliquer: retenu dans un bâtiment à
deux niveaux, vous devez trouver la sortie.

Options:
  -l, --langue LANGUE  %1
  -h, --help           affiche cette aide et quitte
  -v, --version        affiche la version et quitte
Les options de Qt sont aussi acceptées, par exemple -platform xcb, -display :0
ou -style fusion.

Touches: Tab passe d&apos;un bouton à l&apos;autre, Espace ou Entrée l&apos;active, Échap
referme une image; Ctrl+R recommence la partie, Ctrl+Q quitte, Ctrl+I ouvre
les informations; Alt+J et Alt+? ouvrent les menus.
</source>
        <extracomment>%1: what the help says of --langue (the text below), laid out from the column of the %1.</extracomment>
        <translation>Usage: korvane [options]

KORVANE is a point-and-click escape game: trapped in a two-level building,
you must find the way out.

Options:
  -l, --language LANG  %1
  -h, --help           show this help and quit
  -v, --version        show the version and quit
Qt&apos;s options are accepted too, for instance -platform xcb, -display :0 or
-style fusion.

Keys: Tab moves from one button to the next, Space or Enter presses it, Escape
closes a picture; Ctrl+R restarts the game, Ctrl+Q quits, Ctrl+I opens the
Information window; Alt+G and Alt+? open the menus.
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>joue en fr (français) ou en %1 (%2); sans cette
option, en %2 si la langue du bureau (LANGUAGE,
LC_ALL, LC_MESSAGES, LANG) met %3 avant le
français, en français sinon; --language est synonyme</source>
        <extracomment>What --help says of --langue when the game has French and your language: %1 its code, %2 its name, %3 its name as the desktop&apos;s languages put it before French (in French, with its article). Keep the line breaks within 79 columns of the help.</extracomment>
        <translation>play in %1 (%2) or fr (French); --langue is a
synonym. Without this option, the game plays in
%2 if the desktop&apos;s languages (LANGUAGE, LC_ALL,
LC_MESSAGES, LANG) put %3 before French, and in
French otherwise</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>joue %1; sans cette option, dans la première de ces langues que nomme la langue du bureau (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), en français sinon; --language est synonyme</source>
        <extracomment>What --help says of --langue when the game has more languages than French and yours: %1 the list of them. The game breaks its lines.</extracomment>
        <translation>play in %1; --langue is a synonym. Without this option, the game plays in the first of them the desktop&apos;s languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) name, and in French otherwise</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 ou %2</source>
        <extracomment>The last two things of a list: &quot;fr ou en&quot;.</extracomment>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2</source>
        <extracomment>A thing of a list, then the others: &quot;fr, en ou de&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>en %1 (%2)</source>
        <extracomment>A language in the list of the help: its code, then its name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>langue inconnue «%1»: %2</source>
        <extracomment>%1: what the player typed; %2: the languages of the game (&quot;fr ou en&quot;).</extracomment>
        <translation>unknown language &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+209"/>
        <source> (-platform «%1»)</source>
        <translation> (-platform &apos;%1&apos;)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> (QT_QPA_PLATFORM=«%1»)</source>
        <translation> (QT_QPA_PLATFORM=&apos;%1&apos;)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>korvane: le système ne laisse pas au jeu les fils d&apos;exécution dont il a besoin (limite de processus ou de mémoire); le jeu s&apos;arrête.
</source>
        <translation>korvane: the system does not let the game have the threads it needs (a process or memory limit); the game has to stop.
</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>korvane: l&apos;écran X n&apos;a que %1 bits de couleur par point, et aucun affichage en 24 bits; le jeu demande un écran en millions de couleurs.
</source>
        <translation>korvane: the X screen has only %1 bits of colour per pixel, and no 24-bit visual; the game needs a screen with millions of colours.
</translation>
    </message>
</context>
<context>
    <name>Langue</name>
    <message>
        <location filename="../src/windows/bureau/langue.cpp" line="+36"/>
        <source>français</source>
        <extracomment>The name of French in your language: French, Deutsch: Französisch.</extracomment>
        <translation>French</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nom de cette langue</source>
        <extracomment>The name of your language, in your language: English, Deutsch.</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nom de cette langue en français</source>
        <extracomment>The name of your language in French, as the French help names it: anglais, allemand.</extracomment>
        <translation>anglais</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>nom de cette langue en français, avec son article</source>
        <extracomment>The same with its French article, as in «met l&apos;anglais avant le français»: l&apos;anglais, l&apos;allemand, le néerlandais.</extracomment>
        <translation>l&apos;anglais</translation>
    </message>
</context>
<context>
    <name>Objets</name>
    <message>
        <location filename="../src/windows/fenetres/objets.cpp" line="+14"/>
        <source>Sur un fond gris pâle, le héros en casquette rouge, épuisé et en sueur, est affalé près d&apos;un énorme sac bourré d&apos;objets: un écran d&apos;ordinateur qui sourit, une scie, un marteau, un parapluie, un livre, une théière, une clé à molette. Par terre traînent une carte magnétique, un tournevis, un flacon de pilules et une clé. Il soupire: «À force de ramasser tous ces objets, je vais craquer!»</source>
        <translation>On a pale grey background, the hero in his red cap, worn out and sweating, lies slumped beside a huge sack stuffed with objects: a smiling computer screen, a saw, a hammer, an umbrella, a book, a teapot, an adjustable spanner. On the floor lie a magnetic card, a screwdriver, a bottle of pills and a key. He sighs: “If I pick up one more thing, I&apos;m going to crack!”</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vous avez trouvé un objet</source>
        <translation>You&apos;ve found something</translation>
    </message>
</context>
<context>
    <name>Soluce</name>
    <message>
        <location filename="../src/windows/fenetres/soluce.cpp" line="+23"/>
        <source>Solution...</source>
        <translation>Solution...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Merci...</source>
        <translation>Thanks...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1: entrer</source>
        <translation>1: Go in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2: Entrer; répondre &quot;un autre&quot;</source>
        <translation>2: Go in; say “another one”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3: Entrer; avancer; prendre</source>
        <translation>3: Go in; go forward; take</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4: Entrer</source>
        <translation>4: Go in</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5: Grimper; réparer; répondre &quot;%1&quot; puis &quot;non&quot;</source>
        <translation>5: Climb; fix; say “%1” then “no”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>11: Frapper</source>
        <translation>11: Knock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10: Grimper</source>
        <translation>10: Climb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>9: Sonner</source>
        <translation>9: Try the doorbell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12: Grimper; sauter; avancer</source>
        <translation>12: Climb; fly out; go forward</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7: Entrer; atteindre trou</source>
        <translation>7: Go in; reach the hole</translation>
    </message>
</context>
</TS>
