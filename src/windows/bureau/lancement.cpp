// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/bureau/lancement.h"

#include "windows/bureau/environnement.h"
#include "windows/bureau/langue.h"

#include <QCommandLineParser>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <unistd.h>

namespace korvane {
namespace {

// What --help prints, in the player's language: %1 is what it says of
// --langue, which names the languages the game was built with (AideDeLaLangue).
//: %1: what the help says of --langue (the text below), laid out from the
//: column of the %1.
const char* const Aide = QT_TRANSLATE_NOOP(
    "Lancement", "Utilisation: korvane [options]\n"
                 "\n"
                 "KORVANE est un jeu d'évasion en pointer-cliquer: retenu dans un bâtiment à\n"
                 "deux niveaux, vous devez trouver la sortie.\n"
                 "\n"
                 "Options:\n"
                 "  -l, --langue LANGUE  %1\n"
                 "  -h, --help           affiche cette aide et quitte\n"
                 "  -v, --version        affiche la version et quitte\n"
                 "Les options de Qt sont aussi acceptées, par exemple -platform xcb, -display :0\n"
                 "ou -style fusion.\n"
                 "\n"
                 "Touches: Tab passe d'un bouton à l'autre, Espace ou Entrée l'active, Échap\n"
                 "referme une image; Ctrl+R recommence la partie, Ctrl+Q quitte, Ctrl+I ouvre\n"
                 "les informations; Alt+J et Alt+? ouvrent les menus.\n");

// What the help says of --langue with French and one other language, laid
// out from the column of the help's %1: broken where it breaks, and wherever a
// line would be too long.
//: What --help says of --langue when the game has French and your language:
//: %1 its code, %2 its name, %3 its name as the desktop's languages put it
//: before French (in French, with its article). Keep the line breaks within
//: 79 columns of the help.
const char* const AideDeuxLangues =
    QT_TRANSLATE_NOOP("Lancement", "joue en fr (français) ou en %1 (%2); sans cette\n"
                                   "option, en %2 si la langue du bureau (LANGUAGE,\n"
                                   "LC_ALL, LC_MESSAGES, LANG) met %3 avant le\n"
                                   "français, en français sinon; --language est synonyme");
// The same with any other number of languages, broken where lines would be
// too long.
//: What --help says of --langue when the game has more languages than French
//: and yours: %1 the list of them. The game breaks its lines.
const char* const AidePlusieursLangues = QT_TRANSLATE_NOOP(
    "Lancement",
    "joue %1; sans cette option, dans la première de ces langues que nomme la langue du "
    "bureau (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), en français sinon; --language est synonyme");
// The width of the help's lines.
constexpr int LargeurDeLAide = 79;

// A list of things in the player's language: "a, b ou c".
QString Liste(const QStringList& elements)
{
    if (elements.isEmpty())
        return QString();
    QString liste = elements.last();
    if (elements.size() > 1)
        //: The last two things of a list: "fr ou en".
        liste = Traduire("Lancement", "%1 ou %2").arg(elements[elements.size() - 2], liste);
    for (qsizetype i = elements.size() - 3; i >= 0; --i)
        //: A thing of a list, then the others: "fr, en ou de".
        liste = Traduire("Lancement", "%1, %2").arg(elements[i], liste);
    return liste;
}

// The languages of the game as the player's texts list them: the player's
// first, then French.
QStringList LanguesDansLOrdre()
{
    QStringList langues = LanguesDuJeu();
    for (const Langue& premiere : {Francais, LangueDuJeu()})
        if (langues.removeAll(premiere) > 0)
            langues.prepend(premiere);
    return langues;
}

// A text's %1, %2... replaced by those values, as many as it has (a
// translation may leave one out).
QString Remplir(const QString& texte, const QStringList& valeurs)
{
    QString resultat;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const int n = i + 1 < texte.size() ? texte[i + 1].digitValue() : -1;
        if (texte[i] == '%' && n >= 1 && n <= valeurs.size()) {
            resultat += valeurs[n - 1];
            ++i;
        } else {
            resultat += texte[i];
        }
    }
    return resultat;
}

// A paragraph that starts at a column of the help: broken where it is
// broken, and at a space before any line would be too long; each line after
// the first starts at that column too.
QString EnColonne(const QString& paragraphe, qsizetype colonne)
{
    QStringList lignes;
    for (const QString& morceau : paragraphe.split('\n')) {
        QString ligne;
        for (const QString& mot : morceau.split(' ')) {
            if (!ligne.isEmpty() && colonne + ligne.size() + 1 + mot.size() > LargeurDeLAide) {
                lignes << ligne;
                ligne.clear();
            }
            ligne += (ligne.isEmpty() ? "" : " ") + mot;
        }
        lignes << ligne;
    }
    return lignes.join('\n' + QString(colonne, ' '));
}

// What the help says of --langue, in the player's language, from its column.
QString AideDeLaLangue(qsizetype colonne)
{
    const QStringList langues = LanguesDansLOrdre();
    if (langues.size() == 2) {
        const Langue autre = langues.first() == Francais ? langues.last() : langues.first();
        return EnColonne(Remplir(Traduire("Lancement", AideDeuxLangues),
                                 {autre, NomDeLangue(autre), NomDeLangue(autre, true)}),
                         colonne);
    }
    // (Each language whole on its line: its spaces unbreakable until the
    // lines are made.)
    QStringList noms;
    //: A language in the list of the help: its code, then its name.
    for (const Langue& langue : langues)
        noms << Traduire("Lancement", "en %1 (%2)")
                    .arg(langue, NomDeLangue(langue))
                    .replace(' ', QChar::Nbsp);
    return EnColonne(Traduire("Lancement", AidePlusieursLangues).arg(Liste(noms)), colonne)
        .replace(QChar::Nbsp, ' ');
}

// Qt's own options, taken out of the command line by QApplication and its
// platform plugin (-platform xcb, -display :0, -style fusion, as the help
// says), which the game's parser lets through: those followed by a value,
// then those alone.
const char* const OptionsQtAvecValeur[] = {"platform",        "platformpluginpath",
                                           "platformtheme",   "plugin",
                                           "qwindowgeometry", "geometry",
                                           "qwindowicon",     "icon",
                                           "qwindowtitle",    "title",
                                           "session",         "style",
                                           "stylesheet",      "qmljsdebugger",
                                           "display",         "name",
                                           "visual"};
const char* const OptionsQtSeules[] = {"reverse", "testability", "widgetcount", "nograb", "dograb"};

// The line that says memory is too short to go on, written beforehand in the
// player's language (with no memory left, no text can be made), as
// FinSansMemoire writes it from any thread and from the allocator itself: the
// French one from the program's first instruction on.
const char* const SansMemoire =
    QT_TRANSLATE_NOOP("Lancement", "korvane: mémoire insuffisante; le jeu s'arrête.\n");
std::string sansMemoire = SansMemoire;
std::atomic<const char*> ligneSansMemoire{SansMemoire};

[[noreturn]] void Terminer(int code, const QString& texte)
{
    FILE* sortie = code == 0 ? stdout : stderr;
    // A text that did not reach standard output (`korvane --help >file` on a
    // full disk, a closed output) fails the command, as it does a GNU tool's,
    // with the C library's reason.
    errno = 0;
    if ((std::fputs(texte.toUtf8().constData(), sortie) < 0 || std::fflush(sortie) != 0 ||
         std::ferror(sortie)) &&
        sortie == stdout) {
        const int erreur = errno;
        std::setlocale(LC_MESSAGES, ""); // (the reason in the desktop's language)
        std::fputs(
            Traduire("Lancement", "korvane: erreur d'écriture sur la sortie standard%1\n")
                .arg(erreur ? ": " + QString::fromLocal8Bit(std::strerror(erreur)) : QString())
                .toUtf8()
                .constData(),
            stderr);
        std::_Exit(1);
    }
    std::exit(code);
}

QString Court(const QString& texte) { return QString::fromStdString(Abreger(texte.toStdString())); }

[[noreturn]] void Refuser(const QString& raison)
{
    Terminer(2, "korvane: " + raison + "\n" +
                    Traduire("Lancement", "Essayez «korvane --help» pour la liste des options.\n"));
}

// The token the player typed for an option the parser names without dashes.
QString Saisie(const QStringList& arguments, const QString& nom)
{
    for (const QString& a : arguments.mid(1)) {
        const QString option = a.section('=', 0, 0);
        if (option.startsWith('-') && QString(option).remove(QRegularExpression("^-+")) == nom)
            return option;
    }
    return "-" + nom;
}

void LireLigneDeCommande(QCommandLineParser& lecteur, const QStringList& arguments)
{
    lecteur.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption aide(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    const QCommandLineOption langue(QStringList{"l", "langue", "language"}, QString(), "langue");
    lecteur.addOption(aide);
    lecteur.addOption(version);
    lecteur.addOption(langue);
    for (const char* nom : OptionsQtAvecValeur) {
        QCommandLineOption option(nom, QString(), "valeur");
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        lecteur.addOption(option);
    }
    for (const char* nom : OptionsQtSeules) {
        QCommandLineOption option(nom);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        lecteur.addOption(option);
    }

    // The language first: every line below is in it.
    const bool lue = lecteur.parse(arguments);
    const std::optional<Langue> nommee =
        lecteur.isSet(langue) ? LangueNommee(lecteur.value(langue)) : std::nullopt;
    InstallerLangue(nommee.value_or(LangueDuBureau()));
    sansMemoire = Traduire("Lancement", SansMemoire).toStdString();
    ligneSansMemoire = sansMemoire.c_str();
    if (lue && lecteur.isSet(langue) && !nommee)
        //: %1: what the player typed; %2: the languages of the game ("fr ou en").
        Refuser(Traduire("Lancement", "langue inconnue «%1»: %2")
                    .arg(Court(lecteur.value(langue)), Liste(LanguesDansLOrdre())));

    if (!lue) {
        const QStringList inconnues = lecteur.unknownOptionNames();
        if (!inconnues.isEmpty())
            Refuser(Traduire("Lancement", "option inconnue «%1»")
                        .arg(Court(Saisie(arguments, inconnues.first()))));
        // Qt's parser says in English which option lacks its value or has one too many.
        const QString nom = Court(QRegularExpression("'([^']*)'")
                                      .match(lecteur.errorText())
                                      .captured(1)
                                      .section('=', 0, 0));
        if (lecteur.errorText().startsWith("Missing value"))
            Refuser(Traduire("Lancement", "l'option «%1» attend une valeur").arg(nom));
        Refuser(Traduire("Lancement", "l'option «%1» ne prend pas de valeur").arg(nom));
    }
    if (lecteur.isSet(aide))
        Terminer(0, AideDuJeu());
    if (lecteur.isSet(version))
        Terminer(0, "korvane " KORVANE_VERSION "\n");
    if (!lecteur.positionalArguments().isEmpty())
        Refuser(Traduire("Lancement", "argument inattendu «%1»")
                    .arg(Court(lecteur.positionalArguments().first())));
}

// What the player asked Qt for ("xcb", "wayland;xcb"...), empty for its default,
// and where: " (QT_QPA_PLATFORM=«wayland»)".
QString plateformeDemandee;
QString origineDemande;
// The X display given by -display, which Qt prefers to DISPLAY.
QString ecranDemande;

// The platforms Qt tries, in order.
QStringList Plateformes()
{
    QStringList plateformes;
    for (const QString& p : plateformeDemandee.split(';', Qt::SkipEmptyParts))
        plateformes.append(p.section(':', 0, 0));
    if (plateformes.isEmpty()) {
        // Qt's default: X11, after Wayland in a Wayland session.
        if (qEnvironmentVariable("XDG_SESSION_TYPE") == "wayland")
            plateformes.append("wayland");
        plateformes.append("xcb");
    }
    return plateformes;
}

// Whether Qt has no plugin for a platform, as its last words before giving up
// (`fatal`) tell: they list the platform plugins it found.
bool SansGreffon(const QString& plateforme, const QString& fatal)
{
    const QRegularExpressionMatch liste =
        QRegularExpression("Available platform plugins are: ([^\\n]*)\\.").match(fatal);
    return liste.hasMatch() && !liste.captured(1).split(", ").contains(plateforme);
}

// Why no screen could be opened: one reason for each platform tried, from
// Qt's last words (`fatal`).
QString PasDEcran(const QString& fatal)
{
    QStringList raisons;
    for (const QString& p : Plateformes()) {
        QString raison;
        if (p.startsWith("wayland") && SansGreffon(p, fatal)) {
            // Debian's qt6-wayland brings Qt's Wayland client: without it a
            // Wayland session's compositor answers, and Qt cannot speak to it.
            raison = Traduire("Lancement",
                              "le greffon Wayland de Qt «%1» n'est pas installé (paquet qt6-wayland)")
                         .arg(Court(p));
        } else if (p == "xcb") {
            const QString x = qEnvironmentVariable("DISPLAY");
            if (!ecranDemande.isEmpty())
                raison = Traduire("Lancement", "aucun serveur X ne répond à -display «%1»")
                             .arg(Court(ecranDemande));
            else if (x.isEmpty())
                raison = Traduire("Lancement", "la variable DISPLAY n'est pas définie");
            else
                raison =
                    Traduire("Lancement", "aucun serveur X ne répond à DISPLAY=«%1»").arg(Court(x));
        } else if (p.startsWith("wayland")) {
            const QString w = qEnvironmentVariable("WAYLAND_DISPLAY");
            if (w.isEmpty())
                raison = Traduire("Lancement", "aucun compositeur Wayland ne répond: "
                                               "WAYLAND_DISPLAY n'est pas définie");
            else
                raison = Traduire("Lancement",
                                  "aucun compositeur Wayland ne répond à WAYLAND_DISPLAY=«%1»")
                             .arg(Court(w));
        } else {
            raison = Traduire("Lancement", "la plateforme Qt «%1» ne s'ouvre pas").arg(Court(p));
        }
        if (!raisons.contains(raison))
            raisons.append(raison);
    }
    return Traduire("Lancement", "korvane: impossible d'ouvrir une fenêtre: %1%2; le jeu demande "
                                 "une session graphique (X11 ou Wayland).\n")
        .arg(raisons.join(Traduire("Lancement", " et ")), origineDemande);
}

// Qt's messages while the application opens the screen: held back, to be
// shown once the screen is open, or dropped for one line of the game's if it
// cannot be (the game started from a console, through ssh without -X, on a
// Wayland desktop without qt6-wayland), in place of Qt's several lines and
// its abort.
struct Message {
    QtMsgType type;
    QByteArray categorie;
    QString texte;
};
QList<Message> messagesRetenus;
QtMessageHandler gestionnairePrecedent = nullptr;

void RendreMessages()
{
    qInstallMessageHandler(gestionnairePrecedent);
    for (const Message& m : messagesRetenus)
        gestionnairePrecedent(
            m.type, QMessageLogContext(nullptr, 0, nullptr, m.categorie.constData()), m.texte);
    messagesRetenus.clear();
}

void RetenirMessage(QtMsgType type, const QMessageLogContext& contexte, const QString& texte)
{
    if (type != QtFatalMsg) {
        messagesRetenus.append({type, contexte.category, texte});
        return;
    }
    if (texte.contains("platform plugin")) {
        std::fputs(PasDEcran(texte).toUtf8().constData(), stderr);
        std::_Exit(1);
    }
    // Another fault: Qt's own words, then its abort.
    RendreMessages();
    gestionnairePrecedent(type, contexte, texte);
}

// The command line the application is given: the player's, and the X visual
// the game asks for; kept for the application's whole life.
int argcQt = 0;
std::vector<char*> argvQt;
QByteArray visuelQt;

// Qt's threads beside the main one: the X event reader and the D-Bus
// connections'. Qt goes on without them when the system refuses them, and
// its windows never show (their events are never read): where a limit of
// processes is nearly reached (ulimit -u, a user slice's or a container's
// limit of tasks) the game ends with a line instead. Its own workers do
// their work on the main thread when they cannot be had.
constexpr int FilsDeQt = 2;

// Whether the system lets the process have that many more threads at once.
bool FilsPossibles(int nombre)
{
    std::latch fin(1);
    std::vector<std::jthread> fils;
    try {
        while (int(fils.size()) < nombre)
            fils.emplace_back([&fin] { fin.wait(); });
    } catch (const std::system_error&) {
    }
    const bool possibles = int(fils.size()) == nombre;
    fin.count_down();
    return possibles;
}

} // namespace

QString AideDuJeu()
{
    const QString aide = Traduire("Lancement", Aide);
    const qsizetype ou = aide.indexOf("%1");
    if (ou < 0)
        return aide;
    return Remplir(aide, {AideDeLaLangue(ou - (aide.lastIndexOf('\n', ou) + 1))});
}

void FinSansMemoire()
{
    // Nothing that allocates: neither stdio's buffers nor a text made now.
    // The first thread short of memory writes the line; the others wait for
    // the end it brings.
    static std::atomic_flag dite;
    if (dite.test_and_set())
        for (;;)
            pause();
    const char* ligne = ligneSansMemoire;
    for (std::size_t reste = std::strlen(ligne); reste > 0;) {
        const ssize_t ecrits = ::write(STDERR_FILENO, ligne, reste);
        if (ecrits <= 0 && errno != EINTR)
            break;
        if (ecrits > 0) {
            ligne += ecrits;
            reste -= std::size_t(ecrits);
        }
    }
    std::_Exit(1);
}

std::unique_ptr<QApplication> Lancer(int& argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser lecteur;
    LireLigneDeCommande(lecteur, arguments);
    ecranDemande = lecteur.value("display");
    if (lecteur.isSet("platform")) {
        plateformeDemandee = lecteur.value("platform");
        origineDemande = Traduire("Lancement", " (-platform «%1»)").arg(Court(plateformeDemandee));
    } else if (!qEnvironmentVariable("QT_QPA_PLATFORM").isEmpty()) {
        plateformeDemandee = qEnvironmentVariable("QT_QPA_PLATFORM");
        origineDemande =
            Traduire("Lancement", " (QT_QPA_PLATFORM=«%1»)").arg(Court(plateformeDemandee));
    }

    if (!FilsPossibles(FilsDeQt))
        Terminer(1,
                 Traduire("Lancement",
                          "korvane: le système ne laisse pas au jeu les fils d'exécution dont "
                          "il a besoin (limite de processus ou de mémoire); le jeu s'arrête.\n"));

    argvQt.assign(argv, argv + argc);
    // Where Qt opens an X screen, the game reads it first: Qt cannot draw on a
    // visual of fewer than 15 bits (every window would stay black), which a
    // VNC or Xvfb server started at 8 bits offers; and the screen may name an
    // accessibility bus.
    EcranX ecran;
    const bool x11 = Plateformes().first() == "xcb";
    if (x11)
        ecran = LireEcranX(ecranDemande.toStdString());
    if (x11 && ecran.ouvert && !lecteur.isSet("visual")) {
        const long visuel = VisuelAChoisir(ecran);
        if (visuel < 0)
            Terminer(1,
                     Traduire("Lancement",
                              "korvane: l'écran X n'a que %1 bits de couleur par point, et aucun "
                              "affichage en 24 bits; le jeu demande un écran en millions de "
                              "couleurs.\n")
                         .arg(ecran.racine.profondeur));
        if (visuel > 0) {
            visuelQt = "0x" + QByteArray::number(qulonglong(visuel), 16);
            argvQt.push_back(const_cast<char*>("-visual"));
            argvQt.push_back(visuelQt.data());
        }
    }
    argcQt = int(argvQt.size());
    argvQt.push_back(nullptr);

    PreparerEnvironnement(x11 && ecran.ouvert ? &ecran : nullptr);
    gestionnairePrecedent = qInstallMessageHandler(RetenirMessage);
    auto application = std::make_unique<QApplication>(argcQt, argvQt.data());
    RendreMessages();
    return application;
}

} // namespace korvane
