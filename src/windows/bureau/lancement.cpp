// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/bureau/lancement.h"

#include "windows/bureau/environnement.h"

#include <QCommandLineParser>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace korvane {
namespace {

const char Aide[] = R"(Utilisation: korvane [options]

KORVANE est un jeu d'évasion en pointer-cliquer, en français: retenu dans un
bâtiment à deux niveaux, vous devez trouver la sortie.

Options:
  -h, --help      affiche cette aide et quitte
  -v, --version   affiche la version et quitte
Les options de Qt sont aussi acceptées, par exemple -platform xcb, -display :0
ou -style fusion.

Touches: Tab passe d'un bouton à l'autre, Espace ou Entrée le presse, Échap
referme une image; Ctrl+R recommence la partie, Ctrl+Q quitte, Ctrl+I ouvre
les informations; Alt+J et Alt+? ouvrent les menus.
)";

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

[[noreturn]] void Terminer(int code, const QString& texte)
{
    std::fputs(texte.toUtf8().constData(), code == 0 ? stdout : stderr);
    std::exit(code);
}

[[noreturn]] void Refuser(const QString& raison)
{
    Terminer(2, "korvane: " + raison + "\nEssayez «korvane --help» pour la liste des options.\n");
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
    lecteur.addOption(aide);
    lecteur.addOption(version);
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

    if (!lecteur.parse(arguments)) {
        const QStringList inconnues = lecteur.unknownOptionNames();
        if (!inconnues.isEmpty())
            Refuser("option inconnue «" + Saisie(arguments, inconnues.first()) + "»");
        // Qt's parser says in English which option lacks its value or has one too many.
        const QString nom = QRegularExpression("'([^']*)'")
                                .match(lecteur.errorText())
                                .captured(1)
                                .section('=', 0, 0);
        if (lecteur.errorText().startsWith("Missing value"))
            Refuser("l'option «" + nom + "» attend une valeur");
        Refuser("l'option «" + nom + "» ne prend pas de valeur");
    }
    if (lecteur.isSet(aide))
        Terminer(0, QString::fromUtf8(Aide));
    if (lecteur.isSet(version))
        Terminer(0, "korvane " KORVANE_VERSION "\n");
    if (!lecteur.positionalArguments().isEmpty())
        Refuser("argument inattendu «" + lecteur.positionalArguments().first() + "»");
}

// What the player asked Qt for ("xcb", "wayland;xcb"...), empty for its default,
// and where: " (QT_QPA_PLATFORM=«wayland»)".
QString plateformeDemandee;
QString origineDemande;
// The X display given by -display, which Qt prefers to DISPLAY.
QString ecranDemande;

// Why no screen could be opened: one reason for each platform tried.
QString PasDEcran()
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
    QStringList raisons;
    for (const QString& p : plateformes) {
        QString raison;
        if (p == "xcb") {
            const QString x = qEnvironmentVariable("DISPLAY");
            if (!ecranDemande.isEmpty())
                raison = "aucun serveur X ne répond à -display «" + ecranDemande + "»";
            else if (x.isEmpty())
                raison = "la variable DISPLAY n'est pas définie";
            else
                raison = "aucun serveur X ne répond à DISPLAY=«" + x + "»";
        } else if (p.startsWith("wayland")) {
            const QString w = qEnvironmentVariable("WAYLAND_DISPLAY");
            if (qEnvironmentVariable("XDG_RUNTIME_DIR").isEmpty())
                raison = "aucun compositeur Wayland ne répond: XDG_RUNTIME_DIR n'est pas définie";
            else if (w.isEmpty())
                raison = "aucun compositeur Wayland ne répond: WAYLAND_DISPLAY n'est pas définie";
            else
                raison = "aucun compositeur Wayland ne répond à WAYLAND_DISPLAY=«" + w + "»";
        } else {
            raison = "la plateforme Qt «" + p + "» ne s'ouvre pas";
        }
        if (!raisons.contains(raison))
            raisons.append(raison);
    }
    return "korvane: impossible d'ouvrir une fenêtre: " + raisons.join(" et ") + origineDemande +
           "; le jeu demande une session graphique (X11 ou Wayland).\n";
}

// Qt's messages while the application opens the screen: held back, to be
// shown once the screen is open, or dropped for one French line if it cannot be.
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
        std::fputs(PasDEcran().toUtf8().constData(), stderr);
        std::_Exit(1);
    }
    // Another fault: Qt's own words, then its abort.
    RendreMessages();
    gestionnairePrecedent(type, contexte, texte);
}

} // namespace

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
        origineDemande = " (-platform «" + plateformeDemandee + "»)";
    } else if (!qEnvironmentVariable("QT_QPA_PLATFORM").isEmpty()) {
        plateformeDemandee = qEnvironmentVariable("QT_QPA_PLATFORM");
        origineDemande = " (QT_QPA_PLATFORM=«" + plateformeDemandee + "»)";
    }

    PreparerEnvironnement();
    gestionnairePrecedent = qInstallMessageHandler(RetenirMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    RendreMessages();
    return application;
}

} // namespace korvane
