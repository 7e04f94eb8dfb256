// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/bureau/environnement.h"

#include "windows/bureau/langue.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace korvane {

// A bus, as the start-up finds it.
enum class Bus {
    Repond,  // a bus answered
    Muet,    // a bus took the connection and has said nothing
    Absent,  // nothing listens at any of its addresses
    Inconnu, // an address of a kind the game cannot try: left to the toolkit
};

static Bus EssayerBus(const std::string& adresses, int delaiMs);

namespace {

// The scales the windows are drawn at: from a quarter to eight times the
// desktop's pixels, that is 24 to 768 dots per inch for the fonts.
constexpr double EchelleMin = 0.25, EchelleMax = 8;
constexpr long PpMin = 24, PpMax = 768;

// How long a session bus may take to say its first word. A bus that is up
// answers within a millisecond; this is the longest the introduction waits.
constexpr int DelaiDuBus = 300;

std::string Espaces(std::string_view texte)
{
    const auto debut = texte.find_first_not_of(" \t");
    const auto fin = texte.find_last_not_of(" \t");
    return debut == std::string_view::npos ? std::string()
                                           : std::string(texte.substr(debut, fin - debut + 1));
}

// Whether the text is a number alone (spaces around it allowed) between the
// bounds: any real, or a whole number only.
bool NombreValable(std::string_view texte, double min, double max, bool entier)
{
    const std::string nombre = Espaces(texte);
    if (nombre.empty())
        return false;
    char* fin = nullptr;
    errno = 0;
    const double valeur =
        entier ? double(std::strtol(nombre.c_str(), &fin, 10)) : std::strtod(nombre.c_str(), &fin);
    return errno == 0 && *fin == '\0' && std::isfinite(valeur) && valeur >= min && valeur <= max;
}

bool EchelleValable(std::string_view texte)
{
    return NombreValable(texte, EchelleMin, EchelleMax, false);
}

std::vector<std::string_view> Couper(std::string_view texte, char separateur)
{
    std::vector<std::string_view> morceaux;
    for (std::size_t debut = 0;;) {
        const std::size_t fin = texte.find(separateur, debut);
        morceaux.push_back(texte.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
        if (fin == std::string_view::npos)
            return morceaux;
        debut = fin + 1;
    }
}

// A value of a D-Bus address, whose bytes may be written %XX.
std::string Decoder(std::string_view texte)
{
    std::string clair;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '%' && i + 2 < texte.size()) {
            clair += char(std::strtol(std::string(texte.substr(i + 1, 2)).c_str(), nullptr, 16));
            i += 2;
        } else {
            clair += texte[i];
        }
    }
    return clair;
}

// Waits until the socket can be written (connected) or read (answered).
bool Attendre(int prise, short evenement, int delaiMs)
{
    pollfd attente{prise, evenement, 0};
    int n;
    do
        n = poll(&attente, 1, delaiMs);
    while (n < 0 && errno == EINTR);
    return n > 0;
}

// Connects to one address and waits for the bus's first answer to the
// authentication the bus library would begin with.
Bus EssayerPrise(int famille, const sockaddr* adresse, socklen_t longueur, int delaiMs)
{
    const int prise = socket(famille, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (prise < 0)
        return Bus::Absent;
    Bus verdict = Bus::Absent;
    const bool faite = connect(prise, adresse, longueur) == 0;
    if (faite || errno == EINPROGRESS || errno == EAGAIN) {
        // A full queue of waiting connections (EAGAIN) is a bus that no
        // longer accepts them: the bus library would wait on it. (errno says
        // nothing of a connection made at once.)
        int erreur = !faite && errno == EAGAIN ? EAGAIN : 0;
        socklen_t taille = sizeof erreur;
        if (erreur == 0 && !Attendre(prise, POLLOUT, delaiMs))
            erreur = ETIMEDOUT;
        else if (erreur == 0)
            getsockopt(prise, SOL_SOCKET, SO_ERROR, &erreur, &taille);
        if (erreur == ETIMEDOUT || erreur == EAGAIN) {
            verdict = Bus::Muet;
        } else if (erreur == 0) {
            const std::string demande = std::string(1, '\0') + "AUTH EXTERNAL " + [] {
                std::string hex;
                for (char c : std::to_string(getuid())) {
                    char octet[3];
                    std::snprintf(octet, sizeof octet, "%02x", static_cast<unsigned char>(c));
                    hex += octet;
                }
                return hex;
            }() + "\r\n";
            // Any answer, a refusal or a closed connection too, ends the
            // bus library's wait at once.
            verdict = send(prise, demande.data(), demande.size(), MSG_NOSIGNAL) < 0 ||
                              Attendre(prise, POLLIN, delaiMs)
                          ? Bus::Repond
                          : Bus::Muet;
        }
    }
    close(prise);
    return verdict;
}

Bus EssayerUnix(const std::string& chemin, bool abstrait, int delaiMs)
{
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::size_t debut = abstrait ? 1 : 0;
    if (chemin.empty() || chemin.size() + debut >= sizeof adresse.sun_path)
        return Bus::Absent;
    std::memcpy(adresse.sun_path + debut, chemin.data(), chemin.size());
    const auto longueur =
        socklen_t(offsetof(sockaddr_un, sun_path) + debut + chemin.size() + (abstrait ? 0 : 1));
    return EssayerPrise(AF_UNIX, reinterpret_cast<const sockaddr*>(&adresse), longueur, delaiMs);
}

Bus EssayerTcp(const std::string& hote, const std::string& port, int delaiMs)
{
    addrinfo indices{};
    indices.ai_socktype = SOCK_STREAM;
    indices.ai_flags = AI_NUMERICSERV;
    addrinfo* trouvees = nullptr;
    if (getaddrinfo(hote.empty() ? "localhost" : hote.c_str(), port.c_str(), &indices, &trouvees) !=
        0)
        return Bus::Absent;
    Bus verdict = Bus::Absent;
    for (addrinfo* a = trouvees; a && verdict == Bus::Absent; a = a->ai_next)
        verdict = EssayerPrise(a->ai_family, a->ai_addr, a->ai_addrlen, delaiMs);
    freeaddrinfo(trouvees);
    return verdict;
}

// The session bus the bus library finds in the user's runtime directory when
// no address is given; empty when there is none.
std::string BusDuRepertoire()
{
    const char* repertoire = std::getenv("XDG_RUNTIME_DIR");
    if (!repertoire || !*repertoire)
        return {};
    const std::string chemin = std::string(repertoire) + "/bus";
    struct stat etat {};
    if (stat(chemin.c_str(), &etat) != 0 || !S_ISSOCK(etat.st_mode) || etat.st_uid != getuid())
        return {};
    return chemin;
}

// The value that tells the bus library there is no bus to connect to, and
// none to launch.
constexpr const char* PasDeBus = "disabled:";

// The length, in characters, an echoed value is cut to.
constexpr std::size_t LongueurLisible = 40;

// The X and D-Bus client libraries, already loaded by the toolkit's own:
// reached through the dynamic loader, the game is linked to neither.
void* Bibliotheque(const char* nom)
{
    void* bibliotheque = dlopen(nom, RTLD_LAZY | RTLD_NOLOAD);
    return bibliotheque ? bibliotheque : dlopen(nom, RTLD_LAZY);
}

template <typename Fonction> bool Trouver(void* bibliotheque, const char* nom, Fonction& fonction)
{
    fonction = reinterpret_cast<Fonction>(bibliotheque ? dlsym(bibliotheque, nom) : nullptr);
    return fonction != nullptr;
}

// What the accessibility bus's launcher says on the session bus.
enum class Lanceur { Absent, Muet, Adresse };

// Asks the launcher registered on the session bus (at its addresses, which
// answer) for the accessibility bus's address, waiting at most delaiMs. A
// launcher that is not there is not started for it.
Lanceur DemanderBusAccessibilite(const std::string& session, int delaiMs, std::string& adresse)
{
    struct Erreur {
        const char* nom;
        const char* message;
        unsigned bits;
        void* reserve;
    };
    void* dbus = Bibliotheque("libdbus-1.so.3");
    void (*initialiser)(Erreur*);
    void (*liberer)(Erreur*);
    void* (*ouvrir)(const char*, Erreur*);
    int (*inscrire)(void*, Erreur*);
    void (*fermer)(void*);
    void (*lacher)(void*);
    void* (*appel)(const char*, const char*, const char*, const char*);
    void (*demarrer)(void*, unsigned);
    void* (*envoyer)(void*, void*, int, Erreur*);
    void (*lacherMessage)(void*);
    unsigned (*lire)(void*, Erreur*, int, ...);
    if (!Trouver(dbus, "dbus_error_init", initialiser) ||
        !Trouver(dbus, "dbus_error_free", liberer) ||
        !Trouver(dbus, "dbus_connection_open_private", ouvrir) ||
        !Trouver(dbus, "dbus_bus_register", inscrire) ||
        !Trouver(dbus, "dbus_connection_close", fermer) ||
        !Trouver(dbus, "dbus_connection_unref", lacher) ||
        !Trouver(dbus, "dbus_message_new_method_call", appel) ||
        !Trouver(dbus, "dbus_message_set_auto_start", demarrer) ||
        !Trouver(dbus, "dbus_connection_send_with_reply_and_block", envoyer) ||
        !Trouver(dbus, "dbus_message_unref", lacherMessage) ||
        !Trouver(dbus, "dbus_message_get_args", lire))
        return Lanceur::Absent;

    Erreur erreur;
    initialiser(&erreur);
    Lanceur verdict = Lanceur::Absent;
    void* connexion = ouvrir(session.c_str(), &erreur);
    if (connexion && inscrire(connexion, &erreur)) {
        void* message = appel("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
        if (message) {
            demarrer(message, 0);
            void* reponse = envoyer(connexion, message, delaiMs, &erreur);
            const char* texte = nullptr;
            if (reponse && lire(reponse, &erreur, int('s'), &texte, 0) && texte) {
                adresse = texte;
                verdict = Lanceur::Adresse;
            } else if (erreur.nom &&
                       std::strcmp(erreur.nom, "org.freedesktop.DBus.Error.NoReply") == 0) {
                verdict = Lanceur::Muet;
            }
            if (reponse)
                lacherMessage(reponse);
            lacherMessage(message);
        }
    }
    if (connexion) {
        fermer(connexion);
        lacher(connexion);
    }
    liberer(&erreur);
    return verdict;
}

// Whether the accessibility bus the toolkit would connect to, or its
// launcher, takes the connection and says nothing. sessionOuverte: the
// toolkit's session bus will connect (at `session`, which answered, when
// sessionRepond).
bool AccessibiliteMuette(const EcranX* ecran, bool sessionOuverte, bool sessionRepond,
                         const std::string& session)
{
    std::vector<std::string> adresses;
    const char* fixee = std::getenv("AT_SPI_BUS_ADDRESS");
    if (fixee && *fixee) {
        // Set by hand, it is the only one the toolkit tries.
        adresses.push_back(fixee);
    } else if (sessionOuverte) {
        if (ecran && !ecran->busAccessibilite.empty())
            adresses.push_back(ecran->busAccessibilite);
        if (sessionRepond) {
            std::string adresse;
            switch (DemanderBusAccessibilite(session, DelaiDuBus, adresse)) {
            case Lanceur::Muet: return true;
            case Lanceur::Adresse: adresses.push_back(adresse); break;
            case Lanceur::Absent: break;
            }
        }
    }
    for (const std::string& adresse : adresses)
        if (EssayerBus(adresse, DelaiDuBus) == Bus::Muet)
            return true;
    return false;
}

} // namespace

std::string Abreger(std::string_view texte)
{
    // Counted in characters: a UTF-8 sequence is never cut.
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if ((static_cast<unsigned char>(texte[i]) & 0xC0) == 0x80)
            continue;
        if (caracteres++ == LongueurLisible)
            return std::string(texte.substr(0, i)) + "…";
    }
    return std::string(texte);
}

EcranX LireEcranX(const std::string& affichage)
{
    EcranX ecran;
    void* xcb = Bibliotheque("libxcb.so.1");
#define KORVANE_XCB(nom)                                                                           \
    decltype(&nom) f_##nom;                                                                        \
    if (!Trouver(xcb, #nom, f_##nom))                                                              \
        return ecran;
    KORVANE_XCB(xcb_connect)
    KORVANE_XCB(xcb_connection_has_error)
    KORVANE_XCB(xcb_disconnect)
    KORVANE_XCB(xcb_get_setup)
    KORVANE_XCB(xcb_setup_roots_iterator)
    KORVANE_XCB(xcb_screen_next)
    KORVANE_XCB(xcb_screen_allowed_depths_iterator)
    KORVANE_XCB(xcb_depth_next)
    KORVANE_XCB(xcb_depth_visuals_iterator)
    KORVANE_XCB(xcb_visualtype_next)
    KORVANE_XCB(xcb_intern_atom)
    KORVANE_XCB(xcb_intern_atom_reply)
    KORVANE_XCB(xcb_get_property)
    KORVANE_XCB(xcb_get_property_reply)
    KORVANE_XCB(xcb_get_property_value)
    KORVANE_XCB(xcb_get_property_value_length)
#undef KORVANE_XCB

    int numero = 0;
    xcb_connection_t* connexion =
        f_xcb_connect(affichage.empty() ? nullptr : affichage.c_str(), &numero);
    if (f_xcb_connection_has_error(connexion)) {
        f_xcb_disconnect(connexion);
        return ecran;
    }
    xcb_screen_iterator_t racines = f_xcb_setup_roots_iterator(f_xcb_get_setup(connexion));
    for (int i = 0; i < numero && racines.rem > 0; ++i)
        f_xcb_screen_next(&racines);
    if (racines.rem > 0) {
        ecran.ouvert = true;
        const xcb_screen_t* racine = racines.data;
        for (auto profondeurs = f_xcb_screen_allowed_depths_iterator(racine); profondeurs.rem;
             f_xcb_depth_next(&profondeurs)) {
            for (auto v = f_xcb_depth_visuals_iterator(profondeurs.data); v.rem;
                 f_xcb_visualtype_next(&v)) {
                const Visuel visuel{v.data->visual_id, profondeurs.data->depth, v.data->_class};
                ecran.visuels.push_back(visuel);
                if (visuel.id == racine->root_visual)
                    ecran.racine = visuel;
            }
        }
        // The accessibility bus's launcher writes its address there.
        const char nom[] = "AT_SPI_BUS";
        xcb_intern_atom_reply_t* atome = f_xcb_intern_atom_reply(
            connexion, f_xcb_intern_atom(connexion, 1, sizeof nom - 1, nom), nullptr);
        if (atome && atome->atom != XCB_ATOM_NONE) {
            xcb_get_property_reply_t* propriete =
                f_xcb_get_property_reply(connexion,
                                         f_xcb_get_property(connexion, 0, racine->root, atome->atom,
                                                            XCB_ATOM_STRING, 0, 1024),
                                         nullptr);
            if (propriete && propriete->format == 8)
                ecran.busAccessibilite.assign(
                    static_cast<const char*>(f_xcb_get_property_value(propriete)),
                    std::size_t(f_xcb_get_property_value_length(propriete)));
            std::free(propriete);
        }
        std::free(atome);
    }
    f_xcb_disconnect(connexion);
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

// The line that says why a scale variable is set aside; empty when its value
// is one the game starts at.
static std::string RefusDEchelle(const std::string& variable, const std::string& valeur)
{
    bool valable = true;
    const char* attendu = QT_TRANSLATE_NOOP("Environnement", "un nombre entre 0,25 et 8");
    if (variable == "QT_FONT_DPI") {
        valable = NombreValable(valeur, PpMin, PpMax, true);
        attendu = QT_TRANSLATE_NOOP("Environnement", "un nombre entier entre 24 et 768");
    } else if (variable == "QT_SCREEN_SCALE_FACTORS") {
        // name=factor or factor, for each screen, separated by semicolons.
        for (std::string_view ecran : Couper(valeur, ';')) {
            if (Espaces(ecran).empty())
                continue;
            const std::size_t egal = ecran.rfind('=');
            if (!EchelleValable(egal == std::string_view::npos ? ecran : ecran.substr(egal + 1)))
                valable = false;
        }
        attendu = QT_TRANSLATE_NOOP("Environnement", "pour chaque écran un nombre entre 0,25 et 8");
    } else {
        valable = EchelleValable(valeur);
    }
    if (valable)
        return {};
    return Traduire("Environnement",
                    "korvane: %1 ignorée («%2»): il faut %3; le jeu prend l'échelle du bureau.")
        .arg(QString::fromStdString(variable), QString::fromStdString(Abreger(valeur)),
             Traduire("Environnement", attendu))
        .toStdString();
}

// Tries a D-Bus address list (a;b;...) as the bus library would, in order:
// the first address that takes the connection decides. Waits at most
// delaiMs for a bus's first answer.
static Bus EssayerBus(const std::string& adresses, int delaiMs)
{
    bool inconnue = false;
    for (std::string_view entree : Couper(adresses, ';')) {
        const std::size_t deuxPoints = entree.find(':');
        if (deuxPoints == std::string_view::npos)
            continue;
        const std::string_view transport = entree.substr(0, deuxPoints);
        std::string path, abstract, runtime, host, port;
        for (std::string_view cle : Couper(entree.substr(deuxPoints + 1), ',')) {
            const std::size_t egal = cle.find('=');
            if (egal == std::string_view::npos)
                continue;
            const std::string_view nom = cle.substr(0, egal);
            const std::string valeur = Decoder(cle.substr(egal + 1));
            if (nom == "path")
                path = valeur;
            else if (nom == "abstract")
                abstract = valeur;
            else if (nom == "runtime")
                runtime = valeur;
            else if (nom == "host")
                host = valeur;
            else if (nom == "port")
                port = valeur;
        }
        Bus verdict = Bus::Inconnu;
        if (transport == "unix" && !path.empty())
            verdict = EssayerUnix(path, false, delaiMs);
        else if (transport == "unix" && !abstract.empty())
            verdict = EssayerUnix(abstract, true, delaiMs);
        else if (transport == "unix" && runtime == "yes")
            verdict = EssayerUnix(BusDuRepertoire(), false, delaiMs);
        else if (transport == "tcp" && !port.empty())
            verdict = EssayerTcp(host, port, delaiMs);
        if (verdict == Bus::Repond || verdict == Bus::Muet)
            return verdict;
        // The bus library goes on to the next address when one refuses; one
        // it cannot be told about decides nothing here.
        if (verdict == Bus::Inconnu)
            inconnue = true;
    }
    return inconnue ? Bus::Inconnu : Bus::Absent;
}

void PreparerEnvironnement(const EcranX* ecran)
{
    for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"}) {
        const char* valeur = std::getenv(variable);
        if (!valeur)
            continue;
        const std::string refus = RefusDEchelle(variable, valeur);
        if (refus.empty())
            continue;
        std::fprintf(stderr, "%s\n", refus.c_str());
        unsetenv(variable);
    }

    const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::string adresses = session ? session : "";
    Bus etat = Bus::Absent;
    if (adresses.empty()) {
        const std::string chemin = BusDuRepertoire();
        if (chemin.empty()) {
            // No bus: the bus library would launch one, which would outlive
            // the game and write its address in the user's home.
            setenv("DBUS_SESSION_BUS_ADDRESS", PasDeBus, 1);
        } else {
            adresses = "unix:path=" + chemin;
        }
    }
    if (!adresses.empty())
        etat = EssayerBus(adresses, DelaiDuBus);
    if (etat == Bus::Muet) {
        std::fputs(Traduire("Environnement", "korvane: le bus de session D-Bus ne répond pas; le "
                                             "jeu se passe du lecteur d'écran.\n")
                       .toUtf8()
                       .constData(),
                   stderr);
        setenv("DBUS_SESSION_BUS_ADDRESS", PasDeBus, 1);
        return;
    }
    // ("disabled:" and the like, which the bus library may know, are of a kind
    // EssayerBus cannot try: such a session bus may connect.)
    const bool sessionOuverte =
        etat == Bus::Repond || (etat == Bus::Inconnu && adresses != PasDeBus);
    if (AccessibiliteMuette(ecran, sessionOuverte, etat == Bus::Repond, adresses)) {
        std::fputs(Traduire("Environnement", "korvane: le bus d'accessibilité ne répond pas; le "
                                             "jeu se passe du lecteur d'écran.\n")
                       .toUtf8()
                       .constData(),
                   stderr);
        // Set by hand, the address is the only one the toolkit tries: this one
        // fails at once.
        setenv("AT_SPI_BUS_ADDRESS", PasDeBus, 1);
    }
}

} // namespace korvane
