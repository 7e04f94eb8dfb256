// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/bureau/environnement.h"

#include "windows/bureau/langue.h"

#include <QByteArray>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include <dbus/dbus.h>
#include <xcb/xcb.h>

namespace korvane {
namespace {

// A bus, as the start-up finds it.
enum class Bus {
    Repond,  // it answered
    Muet,    // it took the connection and has said nothing
    Absent,  // nothing listens at any of its addresses
    Inconnu, // an address that starts a program (autolaunch:, unixexec:): not
             // tried, which would start it; left to the toolkit
};

// How long a bus may take to answer. A bus that is up answers within a
// millisecond; this is the longest the introduction waits.
constexpr int DelaiDuBus = 300;

// The value that tells the bus library there is no bus to connect to, and
// none to launch.
constexpr const char* PasDeBus = "disabled:";

// Calls a method on the connection and waits at most DelaiDuBus for the
// answer; the string it answers with goes into `texte`. (The bus library's
// own blocking call would wait for ever on a bus that never finishes the
// authentication: the connection is read here until the time is up.)
Bus Appeler(DBusConnection* connexion, const char* service, const char* chemin,
            const char* interface, const char* methode, std::string* texte = nullptr)
{
    DBusMessage* appel = dbus_message_new_method_call(service, chemin, interface, methode);
    // (A service that is not there is not started for it.)
    dbus_message_set_auto_start(appel, false);
    DBusPendingCall* attente = nullptr;
    dbus_connection_send_with_reply(connexion, appel, &attente, DelaiDuBus);
    dbus_message_unref(appel);
    if (!attente)
        return Bus::Repond; // (the connection is closed already: a refusal)
    using namespace std::chrono;
    const auto fin = steady_clock::now() + milliseconds(DelaiDuBus);
    bool ouverte = true;
    for (long reste = DelaiDuBus; ouverte && !dbus_pending_call_get_completed(attente) && reste > 0;
         reste = duration_cast<milliseconds>(fin - steady_clock::now()).count())
        ouverte = dbus_connection_read_write_dispatch(connexion, int(reste));
    // A bus that refuses the connection closes it: that is an answer too.
    const bool repondu = dbus_pending_call_get_completed(attente);
    if (DBusMessage* reponse = repondu ? dbus_pending_call_steal_reply(attente) : nullptr) {
        const char* chaine = nullptr;
        if (texte &&
            dbus_message_get_args(reponse, nullptr, DBUS_TYPE_STRING, &chaine, DBUS_TYPE_INVALID))
            *texte = chaine;
        dbus_message_unref(reponse);
    }
    dbus_pending_call_unref(attente);
    return ouverte && !repondu ? Bus::Muet : Bus::Repond;
}

// What a bus said: to the hello every client begins with, then, when asked,
// what its accessibility bus's launcher (org.a11y.Bus) said, and the address
// it gave.
struct Verdict {
    Bus bus = Bus::Absent;
    Bus lanceur = Bus::Absent;
    std::string adresse;
};

// Tries a D-Bus address list (a;b;...) as the toolkit's bus library would:
// the first address that takes the connection decides.
Verdict Essayer(const std::string& adresses, bool lanceur = false)
{
    Verdict verdict;
    const std::string liste = ";" + adresses;
    if (liste.find(";autolaunch:") != std::string::npos ||
        liste.find(";unixexec:") != std::string::npos) {
        verdict.bus = Bus::Inconnu;
        return verdict;
    }
    DBusError erreur;
    dbus_error_init(&erreur);
    DBusConnection* connexion = dbus_connection_open_private(adresses.c_str(), &erreur);
    dbus_error_free(&erreur);
    if (!connexion)
        return verdict;
    verdict.bus =
        Appeler(connexion, DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello");
    if (lanceur && verdict.bus == Bus::Repond)
        verdict.lanceur = Appeler(connexion, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                  "GetAddress", &verdict.adresse);
    dbus_connection_close(connexion);
    dbus_connection_unref(connexion);
    return verdict;
}

// Whether a scale is one the windows are drawn at: from a quarter to eight
// times the desktop's pixels (not a number fails both comparisons).
bool EchelleValable(const QByteArray& texte)
{
    bool nombre = false;
    const double echelle = texte.toDouble(&nombre);
    return nombre && echelle >= 0.25 && echelle <= 8;
}

// The line that says why a scale variable is set aside; empty when its value
// is one the game starts at.
std::string RefusDEchelle(std::string_view variable, const QByteArray& valeur)
{
    bool valable = true;
    const char* attendu = QT_TRANSLATE_NOOP("Environnement", "un nombre entre 0,25 et 8");
    if (variable == "QT_FONT_DPI") {
        // The fonts' dots per inch, for the same scales.
        const int ppp = valeur.trimmed().toInt(&valable);
        valable = valable && ppp >= 24 && ppp <= 768;
        attendu = QT_TRANSLATE_NOOP("Environnement", "un nombre entier entre 24 et 768");
    } else if (variable == "QT_SCREEN_SCALE_FACTORS") {
        // name=factor or factor, for each screen, separated by semicolons.
        for (const QByteArray& ecran : valeur.split(';'))
            if (!ecran.trimmed().isEmpty() &&
                !EchelleValable(ecran.mid(ecran.lastIndexOf('=') + 1)))
                valable = false;
        attendu = QT_TRANSLATE_NOOP("Environnement", "pour chaque écran un nombre entre 0,25 et 8");
    } else {
        valable = EchelleValable(valeur);
    }
    if (valable)
        return {};
    return Traduire("Environnement",
                    "korvane: %1 ignorée («%2»): il faut %3; le jeu prend l'échelle du bureau.")
        .arg(QString::fromUtf8(variable.data(), qsizetype(variable.size())),
             QString::fromStdString(Abreger(valeur.toStdString())),
             Traduire("Environnement", attendu))
        .toStdString();
}

void Dire(const char* ligne)
{
    std::fputs(Traduire("Environnement", ligne).toUtf8().constData(), stderr);
}

} // namespace

std::string Abreger(std::string_view texte)
{
    // Counted in characters: a UTF-8 sequence is never cut.
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if ((static_cast<unsigned char>(texte[i]) & 0xC0) == 0x80)
            continue;
        if (caracteres++ == 40)
            return std::string(texte.substr(0, i)) + "…";
    }
    return std::string(texte);
}

EcranX LireEcranX(const std::string& affichage)
{
    EcranX ecran;
    int numero = 0;
    xcb_connection_t* connexion =
        xcb_connect(affichage.empty() ? nullptr : affichage.c_str(), &numero);
    xcb_screen_iterator_t racines{};
    if (!xcb_connection_has_error(connexion))
        racines = xcb_setup_roots_iterator(xcb_get_setup(connexion));
    for (int i = 0; i < numero && racines.rem > 0; ++i)
        xcb_screen_next(&racines);
    if (racines.rem <= 0) {
        xcb_disconnect(connexion);
        return ecran;
    }
    ecran.ouvert = true;
    const xcb_screen_t* racine = racines.data;
    for (auto profondeurs = xcb_screen_allowed_depths_iterator(racine); profondeurs.rem;
         xcb_depth_next(&profondeurs)) {
        for (auto v = xcb_depth_visuals_iterator(profondeurs.data); v.rem;
             xcb_visualtype_next(&v)) {
            const Visuel visuel{v.data->visual_id, profondeurs.data->depth, v.data->_class};
            ecran.visuels.push_back(visuel);
            if (visuel.id == racine->root_visual)
                ecran.racine = visuel;
        }
    }
    // The accessibility bus's launcher writes its address there.
    const char nom[] = "AT_SPI_BUS";
    xcb_intern_atom_reply_t* atome = xcb_intern_atom_reply(
        connexion, xcb_intern_atom(connexion, 1, sizeof nom - 1, nom), nullptr);
    if (atome && atome->atom != XCB_ATOM_NONE) {
        xcb_get_property_reply_t* propriete = xcb_get_property_reply(
            connexion,
            xcb_get_property(connexion, 0, racine->root, atome->atom, XCB_ATOM_STRING, 0, 1024),
            nullptr);
        if (propriete && propriete->format == 8)
            ecran.busAccessibilite.assign(
                static_cast<const char*>(xcb_get_property_value(propriete)),
                std::size_t(xcb_get_property_value_length(propriete)));
        std::free(propriete);
    }
    std::free(atome);
    xcb_disconnect(connexion);
    return ecran;
}

long VisuelAChoisir(const EcranX& ecran)
{
    if (ecran.racine.profondeur >= 15)
        return 0;
    long choisi = -1;
    for (const Visuel& v : ecran.visuels) {
        if (v.classe != XCB_VISUAL_CLASS_TRUE_COLOR)
            continue;
        if (v.profondeur == 24)
            return v.id;
        if (v.profondeur == 32 && choisi < 0)
            choisi = v.id;
    }
    return choisi;
}

void PreparerEnvironnement(const EcranX* ecran)
{
    for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"}) {
        const char* valeur = std::getenv(variable);
        const std::string refus = valeur ? RefusDEchelle(variable, valeur) : std::string();
        if (!refus.empty()) {
            std::fprintf(stderr, "%s\n", refus.c_str());
            unsetenv(variable);
        }
    }

    const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* repertoire = std::getenv("XDG_RUNTIME_DIR");
    const bool donnee = session && *session;
    const char* fixee = std::getenv("AT_SPI_BUS_ADDRESS");
    const bool aFixee = fixee && *fixee;
    std::string adresses = donnee ? session : "";
    // With no address given, the bus library takes systemd's user bus, in the
    // user's runtime directory.
    if (!donnee && repertoire && *repertoire)
        adresses = "unix:path=" + std::string(repertoire) + "/bus";
    const Verdict verdict = Essayer(adresses, !aFixee);
    // No bus at all: the bus library would launch one, which would outlive
    // the game and write its address in the user's home.
    if (!donnee && verdict.bus == Bus::Absent)
        setenv("DBUS_SESSION_BUS_ADDRESS", PasDeBus, 1);
    if (verdict.bus == Bus::Muet) {
        Dire(QT_TRANSLATE_NOOP("Environnement", "korvane: le bus de session D-Bus ne répond pas; "
                                                "le jeu se passe du lecteur d'écran.\n"));
        setenv("DBUS_SESSION_BUS_ADDRESS", PasDeBus, 1);
        return;
    }

    // The accessibility bus, wherever the toolkit would find it: set by hand
    // (then the only one it tries), else on the X screen's root window and
    // from the launcher, once its session bus connects.
    std::vector<std::string> a11y;
    if (aFixee) {
        a11y.push_back(fixee);
    } else if (verdict.bus != Bus::Absent) {
        if (ecran && !ecran->busAccessibilite.empty())
            a11y.push_back(ecran->busAccessibilite);
        if (!verdict.adresse.empty())
            a11y.push_back(verdict.adresse);
    }
    bool muet = verdict.lanceur == Bus::Muet;
    for (const std::string& adresse : a11y)
        muet = muet || Essayer(adresse).bus == Bus::Muet;
    if (muet) {
        Dire(QT_TRANSLATE_NOOP("Environnement", "korvane: le bus d'accessibilité ne répond pas; le "
                                                "jeu se passe du lecteur d'écran.\n"));
        setenv("AT_SPI_BUS_ADDRESS", PasDeBus, 1);
    }
}

} // namespace korvane
