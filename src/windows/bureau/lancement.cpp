// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/bureau/lancement.h"

#include "windows/bureau/environnement.h"
#include "windows/bureau/langue.h"

#include <QCommandLineParser>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace korvane {
namespace {

// What --help prints, in the player's language.
const char* const Aide = QT_TRANSLATE_NOOP(
    "Lancement", "Utilisation: korvane [options]\n"
                 "\n"
                 "KORVANE est un jeu d'évasion en pointer-cliquer: retenu dans un bâtiment à\n"
                 "deux niveaux, vous devez trouver la sortie.\n"
                 "\n"
                 "Options:\n"
                 "  -l, --langue LANGUE  joue en fr (français) ou en en (anglais); sans cette\n"
                 "                       option, en anglais si la langue du bureau (LANGUAGE,\n"
                 "                       LC_ALL, LC_MESSAGES, LANG) met l'anglais avant le\n"
                 "                       français, en français sinon; --language est synonyme\n"
                 "  -h, --help           affiche cette aide et quitte\n"
                 "  -v, --version        affiche la version et quitte\n"
                 "Les options de Qt sont aussi acceptées, par exemple -platform xcb, -display :0\n"
                 "ou -style fusion.\n"
                 "\n"
                 "Touches: Tab passe d'un bouton à l'autre, Espace ou Entrée l'active, Échap\n"
                 "referme une image; Ctrl+R recommence la partie, Ctrl+Q quitte, Ctrl+I ouvre\n"
                 "les informations; Alt+J et Alt+? ouvrent les menus.\n");

// Qt's own options, taken out of the command line by QApplication and its
// platform plugin: those followed by a value, then those alone.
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

// The lines that say memory or threads are too short to go on, written
// beforehand in the player's language (with no memory left, no text
// can be made): in French until it is known.
const char* const SansMemoire =
    QT_TRANSLATE_NOOP("Lancement", "korvane: mémoire insuffisante; le jeu s'arrête.\n");
const char* const SansRessources = QT_TRANSLATE_NOOP(
    "Lancement", "korvane: ressources du système insuffisantes; le jeu s'arrête.\n");
std::string sansMemoire = SansMemoire;
std::string sansRessources = SansRessources;

void PreparerLesDernieresLignes()
{
    sansMemoire = Traduire("Lancement", SansMemoire).toStdString();
    sansRessources = Traduire("Lancement", SansRessources).toStdString();
}

// Why standard output could not be written.
QString ErreurDEcriture(int erreur)
{
    switch (erreur) {
    case ENOSPC: return Traduire("Lancement", ": plus de place sur le périphérique");
    case EBADF: return Traduire("Lancement", ": la sortie est fermée");
    case EPIPE: return Traduire("Lancement", ": plus personne ne lit la sortie");
    case EIO: return Traduire("Lancement", ": erreur d'entrée-sortie");
    default: return QString();
    }
}

[[noreturn]] void Terminer(int code, const QString& texte)
{
    FILE* sortie = code == 0 ? stdout : stderr;
    // A text that did not reach standard output (a full disk, a closed
    // output) fails the command, as it does a GNU tool's.
    errno = 0;
    if ((std::fputs(texte.toUtf8().constData(), sortie) < 0 || std::fflush(sortie) != 0 ||
         std::ferror(sortie)) &&
        sortie == stdout) {
        const int erreur = errno;
        std::fputs(Traduire("Lancement", "korvane: erreur d'écriture sur la sortie standard%1\n")
                       .arg(ErreurDEcriture(erreur))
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
    PreparerLesDernieresLignes();
    if (lue && lecteur.isSet(langue) && !nommee)
        Refuser(Traduire("Lancement", "langue inconnue «%1»: fr ou en")
                    .arg(Court(lecteur.value(langue))));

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
        Terminer(0, Traduire("Lancement", Aide));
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
            if (qEnvironmentVariable("XDG_RUNTIME_DIR").isEmpty())
                raison = Traduire("Lancement", "aucun compositeur Wayland ne répond: "
                                               "XDG_RUNTIME_DIR n'est pas définie");
            else if (w.isEmpty())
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
// shown once the screen is open, or dropped for one line of the game's if it cannot be.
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

// Memory or threads too short to go on: one line, not an abort.
[[noreturn]] void FinSansRessources()
{
    try {
        if (std::exception_ptr erreur = std::current_exception())
            std::rethrow_exception(erreur);
    } catch (const std::bad_alloc&) {
        std::fputs(sansMemoire.c_str(), stderr);
        std::_Exit(1);
    } catch (const std::system_error& erreur) {
        if (erreur.code() == std::errc::resource_unavailable_try_again) {
            std::fputs(sansRessources.c_str(), stderr);
            std::_Exit(1);
        }
    } catch (...) {
    }
    std::abort();
}

// Qt's threads beside the main one: the X event reader and the D-Bus
// connections'. With fewer, its windows would never show (their events would
// never be read);
// the game's own workers do their work on the main thread when they cannot
// be had.
constexpr int FilsDeQt = 2;

// Whether the system lets the process have that many more threads at once
// (a limit of processes, or of memory for their stacks).
bool FilsPossibles(int nombre)
{
    std::mutex verrou;
    std::condition_variable signal;
    bool fini = false;
    std::vector<std::thread> fils;
    bool possibles = true;
    try {
        for (int i = 0; i < nombre; ++i)
            fils.emplace_back([&] {
                std::unique_lock attente(verrou);
                signal.wait(attente, [&] { return fini; });
            });
    } catch (const std::system_error&) {
        possibles = false;
    }
    {
        const std::lock_guard garde(verrou);
        fini = true;
    }
    signal.notify_all();
    for (std::thread& f : fils)
        f.join();
    return possibles;
}

} // namespace

std::unique_ptr<QApplication> Lancer(int& argc, char** argv)
{
    std::set_terminate(FinSansRessources);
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
    // visual of fewer than 15 bits (every window would stay black), and the
    // screen may name an accessibility bus.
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
