// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The start-up and click benchmark: the game against a bare Qt dialog, each
// started in turn, A B A B..., on a private Xvfb with no window manager.
//
//   chrono [-n N] GAME BASELINE [GAME2 ...]
//
// With more than one game (builds of the game at different revisions, say),
// every program is run once per run, in the order given, and each extra game
// gets its own table against the baseline, with its ratio to GAME taken run
// by run, then all of them side by side: the effect of a change reads
// directly. A game may be given as LABEL=PATH, to be named LABEL there.
//
// An X client that listens to the root window's SubstructureNotify sees each
// top-level window the moment the server maps it, so nothing here polls; a
// DAMAGE object on each new top-level window tells when the program first
// draws into it. For each run it measures:
//   start-up  from just before fork/exec to the map of the first window;
//   memory    VmRSS of the process once that window has been up a moment,
//             and again once the second window has (by then the game has
//             built, hidden, the windows a scene opens);
//   click 1   the game: "C'est parti!" to the map window mapped; the baseline:
//             its button to its dialog mapped again (it hides and re-shows it);
//   click 2   the game: map button "1" to the question window mapped;
//   click 3   the game: its answer "Vous entrez" to the next question;
//   click 4   the game: that question's answer to the picture window `fou`;
//             the baseline: for clicks 2 to 4, the same as click 1 again;
//   key       the game: the picture dismissed by a click, map button "2"
//             clicked, Tab (from the right-hand answer to "Vous entrez"),
//             then Enter to the next question; the baseline: Enter on its
//             focused button, which hides and shows its dialog again;
//   cold      start-up again, the page cache dropped just before (only as
//             root; these runs come after all the others, alternated too);
// and, for each of start-up and the clicks, the time to the window's first
// drawing too, which a program cannot make shorter by drawing later.
// Clicks are pressed through XTEST; each is timed from the button's release,
// the moment a button acts. The Enter key is pressed and released at once,
// and timed from then: a program that acts on the press gets no head start.
// There is no window manager to give a window the keyboard: where the window
// does not have the X input focus before the keys, the benchmark gives it.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Horloge = std::chrono::steady_clock;
using namespace std::chrono_literals;

double Ms(Horloge::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// How long a program is left alone after a window comes up, before its memory
// is read or it is clicked: it finishes painting, and two clicks at one spot
// are further apart than a double-click.
constexpr auto Repos = 600ms;
constexpr auto Patience = 20s;

// Where the benchmark presses, in client coordinates.
struct Point {
    int x, y;
};
// "C'est parti!" at (368,336), 121x25, in the 500x370 introduction; the
// baseline's button is at the same place in a dialog of the same size.
constexpr Point BoutonIntro{368 + 121 / 2, 336 + 25 / 2};
constexpr int LargeurIntro = 500, HauteurIntro = 370;
// Map button "1" at (64,352), 20x20, in the map's 354x386 client area, which
// lies under the menu bar at the bottom of the window.
constexpr Point BoutonCarte1{64 + 10, 352 + 10};
// Map button "2" at (128,368), 20x20.
constexpr Point BoutonCarte2{128 + 10, 368 + 10};
constexpr int HauteurClientCarte = 386;
// The question window's client area is 486x271; its answers "Vous entrez"
// (left) and "Vous sortez de la pièce" (right) are at (127,240) and (307,240),
// 173x25.
constexpr int LargeurQuestion = 486, HauteurQuestion = 271;
constexpr Point Reponse1{127 + 173 / 2, 240 + 25 / 2};
constexpr Point Reponse2{307 + 173 / 2, 240 + 25 / 2};

// --- the X server ----------------------------------------------------------

// The keys, as X names them (keysyms).
constexpr xcb_keysym_t Tabulation = 0xff09, Entree = 0xff0d;

// Starts Xvfb on a free display and returns its pid and display name.
std::pair<pid_t, std::string> DemarrerXvfb()
{
    int tube[2];
    if (pipe(tube) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        close(tube[0]);
        const int nul = open("/dev/null", O_RDWR);
        dup2(nul, STDIN_FILENO);
        dup2(nul, STDOUT_FILENO);
        dup2(nul, STDERR_FILENO);
        const std::string fd = std::to_string(tube[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
               "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(tube[1]);
    std::string numero;
    char c;
    while (read(tube[0], &c, 1) == 1 && c != '\n')
        numero += c;
    close(tube[0]);
    if (numero.empty()) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        throw std::runtime_error("Xvfb did not start (is it installed?)");
    }
    return {pid, ":" + numero};
}

struct Geometrie {
    int x, y, largeur, hauteur; // the window's client area, in root coordinates
};

class Serveur {
public:
    explicit Serveur(const std::string& affichage)
    {
        c_ = xcb_connect(affichage.c_str(), nullptr);
        if (xcb_connection_has_error(c_))
            throw std::runtime_error("cannot connect to " + affichage);
        racine_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, racine_, XCB_CW_EVENT_MASK, &masque);

        const char nom[] = "_NET_WM_PID";
        auto* atome =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, sizeof nom - 1, nom), nullptr);
        pidAtome_ = atome ? atome->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(atome);

        auto* xtest = xcb_test_get_version_reply(c_, xcb_test_get_version(c_, 2, 2), nullptr);
        if (!xtest)
            throw std::runtime_error("the X server has no XTEST");
        free(xtest);

        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c_, &xcb_damage_id);
        if (!damage || !damage->present)
            throw std::runtime_error("the X server has no DAMAGE");
        premierDamage_ = damage->first_event;
        free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
    }
    ~Serveur() { xcb_disconnect(c_); }
    Serveur(const Serveur&) = delete;
    Serveur& operator=(const Serveur&) = delete;

    struct Vue {
        xcb_window_t fenetre = 0;
        Horloge::time_point montree, dessinee; // MapNotify, then the first drawing
    };

    // Waits for the next top-level window of process `pid` to be mapped and
    // then drawn into.
    Vue AttendreFenetre(pid_t pid)
    {
        const auto limite = Horloge::now() + Patience;
        Vue vue;
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                const auto quand = Horloge::now();
                const int type = e->response_type & 0x7f;
                if (type == XCB_MAP_NOTIFY && !vue.fenetre) {
                    const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                    if (!m->override_redirect && PidDe(m->window).value_or(pid) == pid)
                        vue = {m->window, quand, {}};
                } else if (type == premierDamage_ + XCB_DAMAGE_NOTIFY && vue.fenetre) {
                    const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                    if (d->drawable == vue.fenetre) {
                        vue.dessinee = quand;
                        free(e);
                        return vue;
                    }
                } else {
                    Traiter(e);
                }
                free(e);
            }
            if (xcb_connection_has_error(c_))
                throw std::runtime_error("lost the X server");
            int statut;
            if (waitpid(pid, &statut, WNOHANG) == pid)
                throw std::runtime_error("the program ended before showing a window");
            if (Horloge::now() > limite)
                throw std::runtime_error("no window within 20 s");
            pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
            poll(&p, 1, 50);
        }
    }

    // Reads and drops the events of the next `duree`.
    void Vider(Horloge::duration duree)
    {
        const auto fin = Horloge::now() + duree;
        for (auto maintenant = Horloge::now(); maintenant < fin; maintenant = Horloge::now()) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                Traiter(e);
                free(e);
            }
            pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
            poll(&p, 1,
                 int(std::chrono::ceil<std::chrono::milliseconds>(fin - maintenant).count()));
        }
    }

    Geometrie GeometrieDe(xcb_window_t fenetre)
    {
        auto* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, fenetre), nullptr);
        auto* t = xcb_translate_coordinates_reply(
            c_, xcb_translate_coordinates(c_, fenetre, racine_, 0, 0), nullptr);
        if (!g || !t) {
            free(g);
            free(t);
            throw std::runtime_error("the window went away");
        }
        const Geometrie r{t->dst_x, t->dst_y, g->width, g->height};
        free(g);
        free(t);
        return r;
    }

    // Moves the pointer to (x, y) on the root window and clicks the left
    // button; returns the time the release was sent.
    Horloge::time_point Cliquer(int x, int y)
    {
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, racine_, int16_t(x),
                            int16_t(y), 0);
        Synchroniser();
        Vider(50ms);
        xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        Synchroniser();
        Vider(50ms);
        const auto quand = Horloge::now();
        xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
        return quand;
    }

    // Gives a window the X input focus, as a window manager would, if it
    // has not got it; returns whether it had to, after the program has
    // settled.
    bool Focaliser(xcb_window_t fenetre)
    {
        auto* f = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
        const bool deja = f && f->focus == fenetre;
        free(f);
        if (deja)
            return false;
        xcb_set_input_focus(c_, XCB_INPUT_FOCUS_PARENT, fenetre, XCB_CURRENT_TIME);
        Synchroniser();
        Vider(Repos);
        return true;
    }

    // Presses and releases a key in one go, with nothing between the two;
    // returns the time they were sent.
    Horloge::time_point Taper(xcb_keysym_t touche)
    {
        const xcb_keycode_t code = Code(touche);
        const auto quand = Horloge::now();
        xcb_test_fake_input(c_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
        return quand;
    }

private:
    // The key that types a keysym in the server's keyboard map.
    xcb_keycode_t Code(xcb_keysym_t touche)
    {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const int premier = setup->min_keycode, nombre = setup->max_keycode - premier + 1;
        auto* carte = xcb_get_keyboard_mapping_reply(
            c_, xcb_get_keyboard_mapping(c_, xcb_keycode_t(premier), uint8_t(nombre)), nullptr);
        if (!carte)
            throw std::runtime_error("no keyboard map");
        const xcb_keysym_t* symboles = xcb_get_keyboard_mapping_keysyms(carte);
        const int parCode = carte->keysyms_per_keycode;
        for (int i = 0; i < nombre * parCode; ++i)
            if (symboles[i] == touche) {
                free(carte);
                return xcb_keycode_t(premier + i / parCode);
            }
        free(carte);
        throw std::runtime_error("a key is missing from the keyboard map");
    }

    // Gives each new top-level window a DAMAGE object that reports every
    // drawing into it.
    void Traiter(xcb_generic_event_t* e)
    {
        if ((e->response_type & 0x7f) != XCB_CREATE_NOTIFY)
            return;
        const auto* c = reinterpret_cast<xcb_create_notify_event_t*>(e);
        if (c->parent == racine_ && !c->override_redirect)
            xcb_damage_create(c_, xcb_generate_id(c_), c->window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(c_);
    }

    void Synchroniser() { free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

    std::optional<pid_t> PidDe(xcb_window_t fenetre)
    {
        if (pidAtome_ == XCB_ATOM_NONE)
            return std::nullopt;
        auto* r = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, fenetre, pidAtome_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        std::optional<pid_t> pid;
        if (r && xcb_get_property_value_length(r) == 4)
            pid = pid_t(*static_cast<uint32_t*>(xcb_get_property_value(r)));
        free(r);
        return pid;
    }

    xcb_connection_t* c_;
    xcb_window_t racine_;
    xcb_atom_t pidAtome_;
    uint8_t premierDamage_ = 0;
};

// --- one run -----------------------------------------------------------------

struct Mesure {
    double demarrage = 0, demarrageDessin = 0; // ms, to the window mapped and drawn
    double memoire = 0;                        // MiB, the first window up
    double memoire2 = 0;                       // MiB, the second window up
    double clic1 = 0, clic1Dessin = 0;         // ms
    double clic2 = 0, clic2Dessin = 0;         // ms
    double clic3 = 0, clic3Dessin = 0;         // ms
    double clic4 = 0, clic4Dessin = 0;         // ms
    double touche = 0, toucheDessin = 0;       // ms, Enter
    double froid = 0, froidDessin = 0;         // ms, start-up from a dropped page cache
};

// Drops the page cache, as after a reboot; false if the benchmark may not
// (it must run as root).
bool ViderCacheDisque()
{
    sync();
    const int f = open("/proc/sys/vm/drop_caches", O_WRONLY);
    if (f < 0)
        return false;
    const bool ok = write(f, "3", 1) == 1;
    close(f);
    return ok;
}

double MemoireResidente(pid_t pid)
{
    std::ifstream statut("/proc/" + std::to_string(pid) + "/status");
    for (std::string ligne; std::getline(statut, ligne);)
        if (ligne.rfind("VmRSS:", 0) == 0)
            return std::strtod(ligne.c_str() + 6, nullptr) / 1024.0;
    throw std::runtime_error("no VmRSS for the program");
}

void Verifier(const Geometrie& g, int largeur, int hauteur, const char* quoi)
{
    if (g.largeur != largeur || (hauteur && g.hauteur != hauteur))
        std::fprintf(stderr, "chrono: %s is %dx%d, expected %dx%d: the clicks may miss\n", quoi,
                     g.largeur, g.hauteur, largeur, hauteur);
}

pid_t Lancer(const std::string& programme)
{
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        execl(programme.c_str(), programme.c_str(), static_cast<char*>(nullptr));
        std::fprintf(stderr, "chrono: cannot run %s: %s\n", programme.c_str(),
                     std::strerror(errno));
        _exit(127);
    }
    return pid;
}

void Arreter(Serveur& x, pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    x.Vider(200ms);
}

// Clicks at a point of a window's client area and waits for the next window.
Serveur::Vue Cliquer(Serveur& x, pid_t pid, const Geometrie& g, Point ou, double& montree,
                     double& dessinee)
{
    const auto clic = x.Cliquer(g.x + ou.x, g.y + ou.y);
    const auto vue = x.AttendreFenetre(pid);
    montree = Ms(vue.montree - clic);
    dessinee = Ms(vue.dessinee - clic);
    x.Vider(Repos);
    return vue;
}

// Presses Enter in a window that has the keyboard focus on a button and
// waits for the next window; returns whether the benchmark had to give the
// window the X input focus.
bool Entrer(Serveur& x, pid_t pid, xcb_window_t fenetre, Mesure& m, bool tabulation)
{
    const bool donne = x.Focaliser(fenetre);
    if (tabulation) {
        x.Taper(Tabulation);
        x.Vider(Repos);
    }
    const auto appui = x.Taper(Entree);
    const auto vue = x.AttendreFenetre(pid);
    m.touche = Ms(vue.montree - appui);
    m.toucheDessin = Ms(vue.dessinee - appui);
    x.Vider(Repos);
    return donne;
}

// The times the benchmark gave a window the X input focus itself, in the
// games and in the baseline.
int focusDonnes = 0, focusDonnesBase = 0;

// Starts a program, runs `corps` on it with the time it was started and the
// window it shows first, then ends it; ends it too if `corps` throws.
template <class Corps> void Piloter(Serveur& x, const std::string& programme, Corps corps)
{
    const auto debut = Horloge::now();
    const pid_t pid = Lancer(programme);
    try {
        corps(pid, debut, x.AttendreFenetre(pid));
    } catch (...) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        throw;
    }
    Arreter(x, pid);
}

Mesure Mesurer(Serveur& x, const std::string& programme, bool jeu)
{
    Mesure m;
    Piloter(x, programme, [&](pid_t pid, Horloge::time_point debut, const Serveur::Vue& premiere) {
        m.demarrage = Ms(premiere.montree - debut);
        m.demarrageDessin = Ms(premiere.dessinee - debut);
        x.Vider(Repos);
        m.memoire = MemoireResidente(pid);

        const Geometrie intro = x.GeometrieDe(premiere.fenetre);
        Verifier(intro, LargeurIntro, HauteurIntro, jeu ? "the introduction" : "the dialog");
        const auto seconde = Cliquer(x, pid, intro, BoutonIntro, m.clic1, m.clic1Dessin);
        m.memoire2 = MemoireResidente(pid);

        if (!jeu) {
            Cliquer(x, pid, intro, BoutonIntro, m.clic2, m.clic2Dessin);
            Cliquer(x, pid, intro, BoutonIntro, m.clic3, m.clic3Dessin);
            const auto vue = Cliquer(x, pid, intro, BoutonIntro, m.clic4, m.clic4Dessin);
            focusDonnesBase += Entrer(x, pid, vue.fenetre, m, false);
            return;
        }
        Geometrie carte = x.GeometrieDe(seconde.fenetre);
        Verifier(carte, 354, 0, "the map");
        carte.y += carte.hauteur - HauteurClientCarte; // under the menu bar
        const auto porte = Cliquer(x, pid, carte, BoutonCarte1, m.clic2, m.clic2Dessin);
        const Geometrie question = x.GeometrieDe(porte.fenetre);
        Verifier(question, LargeurQuestion, HauteurQuestion, "the question window");
        // "Porte 1": "Vous entrez"; then "Pièce 1": "Vous sortez de la pièce".
        Cliquer(x, pid, question, Reponse1, m.clic3, m.clic3Dessin);
        const auto fou = Cliquer(x, pid, question, Reponse2, m.clic4, m.clic4Dessin);
        // The picture dismissed, back on the map: "Porte 2", whose right-hand
        // answer has the focus; Tab takes it to "Vous entrez", and Enter
        // brings "Pièce 2: Dans l'antre du sphinx".
        const Geometrie image = x.GeometrieDe(fou.fenetre);
        x.Cliquer(image.x + image.largeur / 2, image.y + image.hauteur / 2);
        x.Vider(Repos);
        double montree, dessinee;
        const auto porte2 = Cliquer(x, pid, carte, BoutonCarte2, montree, dessinee);
        focusDonnes += Entrer(x, pid, porte2.fenetre, m, true);
    });
    return m;
}

// Start-up from a cold page cache: the program's files and libraries are
// read from the disk again.
void MesurerFroid(Serveur& x, const std::string& programme, Mesure& m)
{
    if (!ViderCacheDisque())
        throw std::runtime_error("cannot drop the page cache");
    Piloter(x, programme, [&](pid_t, Horloge::time_point debut, const Serveur::Vue& vue) {
        m.froid = Ms(vue.montree - debut);
        m.froidDessin = Ms(vue.dessinee - debut);
        x.Vider(Repos);
    });
}

// --- the figures ------------------------------------------------------------

struct Resume {
    double mediane, min, max;
};

Resume Resumer(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double mediane = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {mediane, v.front(), v.back()};
}

struct Ligne {
    const char* nom;
    const char* unite;
    double Mesure::*champ;
    double but;     // the largest game / baseline ratio allowed; 0: none
    double plafond; // the most the game's median may take, in ms; 0: none
    bool froid = false;
};

// One frame of a 144 Hz display: a window drawn within it of the click has
// come with the click.
constexpr double Image144Hz = 6.9;

constexpr Ligne Lignes[] = {
    {"start-up", "ms", &Mesure::demarrage, 1.10, 0},
    {"  ... to drawn", "ms", &Mesure::demarrageDessin, 1.05, 0},
    {"resident memory", "MiB", &Mesure::memoire, 1.15, 0},
    {"  ... once the map is up", "MiB", &Mesure::memoire2, 1.15, 0},
    {"click: introduction -> map", "ms", &Mesure::clic1, 1.20, 0},
    {"  ... to drawn", "ms", &Mesure::clic1Dessin, 1.50, Image144Hz},
    {"click: map button -> question", "ms", &Mesure::clic2, 1.20, 0},
    {"  ... to drawn", "ms", &Mesure::clic2Dessin, 1.50, Image144Hz},
    {"click: answer -> next question", "ms", &Mesure::clic3, 0, 0},
    {"  ... to drawn", "ms", &Mesure::clic3Dessin, 1.50, Image144Hz},
    {"click: answer -> picture", "ms", &Mesure::clic4, 0, 0},
    {"  ... to drawn", "ms", &Mesure::clic4Dessin, 1.50, Image144Hz},
    {"key: Enter on an answer -> next question", "ms", &Mesure::touche, 0, 0},
    {"  ... to drawn", "ms", &Mesure::toucheDessin, 1.50, Image144Hz},
    {"cold start-up", "ms", &Mesure::froid, 0, 0, true},
    {"  ... to drawn", "ms", &Mesure::froidDessin, 1.10, 0, true},
};

// The game / baseline ratio (or whatever pair) of one figure, run by run.
std::vector<double> Rapports(const std::vector<Mesure>& a, const std::vector<Mesure>& b,
                             double Mesure::*champ)
{
    std::vector<double> r;
    for (std::size_t i = 0; i < a.size(); ++i)
        r.push_back(a[i].*champ / b[i].*champ);
    return r;
}

// Whether a game meets a figure's goal: the median of its ratio to the
// baseline, run by run, and its own median.
bool Tenu(const Ligne& l, const std::vector<Mesure>& jeu, const std::vector<Mesure>& base)
{
    std::vector<double> a;
    for (const Mesure& m : jeu)
        a.push_back(m.*l.champ);
    return (!l.but || Resumer(Rapports(jeu, base, l.champ)).mediane <= l.but) &&
           (!l.plafond || Resumer(a).mediane <= l.plafond);
}

// Prints the table; returns the goals missed, and counts them in `buts`.
// With `reference` (the first game), a last column gives the game's ratio
// to it, run by run.
int Rapport(const std::vector<Mesure>& jeu, const std::vector<Mesure>& base, bool froid, int& buts,
            const std::vector<Mesure>* reference = nullptr)
{
    std::printf("\n%zu runs each, alternated; median (min - max)\n\n", jeu.size());
    std::printf("%-41s %-24s %-24s %-22s %-28s%s\n", "", "game", "baseline", "game / baseline",
                "goal", reference ? "game / first game" : "");
    int depasses = 0;
    buts = 0;
    for (const Ligne& l : Lignes) {
        if (l.froid && !froid)
            continue;
        std::vector<double> a, b;
        for (std::size_t i = 0; i < jeu.size(); ++i) {
            a.push_back(jeu[i].*l.champ);
            b.push_back(base[i].*l.champ);
        }
        const Resume ra = Resumer(a), rb = Resumer(b), rr = Resumer(Rapports(jeu, base, l.champ));
        const bool tenu = Tenu(l, jeu, base);
        const bool but = l.but || l.plafond;
        buts += but;
        depasses += but && !tenu;
        char ca[64], cb[64], cr[64], cg[64] = "", cf[64] = "";
        std::snprintf(ca, sizeof ca, "%.1f (%.1f - %.1f) %s", ra.mediane, ra.min, ra.max, l.unite);
        std::snprintf(cb, sizeof cb, "%.1f (%.1f - %.1f) %s", rb.mediane, rb.min, rb.max, l.unite);
        std::snprintf(cr, sizeof cr, "%.2f (%.2f - %.2f)", rr.mediane, rr.min, rr.max);
        if (l.plafond)
            std::snprintf(cg, sizeof cg, "<= %.2f, <= %.1f %s %s", l.but, l.plafond, l.unite,
                          tenu ? "met" : "MISSED");
        else if (l.but)
            std::snprintf(cg, sizeof cg, "<= %.2f %s", l.but, tenu ? "met" : "MISSED");
        if (reference) {
            const Resume rf = Resumer(Rapports(jeu, *reference, l.champ));
            std::snprintf(cf, sizeof cf, "%.2f (%.2f - %.2f)", rf.mediane, rf.min, rf.max);
        }
        std::printf("%-41s %-24s %-24s %-22s %-28s%s\n", l.nom, ca, cb, cr, cg, cf);
    }
    return depasses;
}

// The extra games side by side: each figure's median ratio to the first
// game, run by run, starred where it moves by more than 5 %; then the goals
// each misses against the baseline.
void Comparaison(const std::vector<std::string>& noms, const std::vector<std::vector<Mesure>>& jeux,
                 const std::vector<Mesure>& base, bool froid)
{
    std::printf("\nmedian ratio to %s, run by run (* more than 5 %% off)\n\n%-41s", noms[0].c_str(),
                "");
    for (std::size_t j = 1; j < jeux.size(); ++j)
        std::printf(" %*s", int(std::max<std::size_t>(noms[j].size(), 6)), noms[j].c_str());
    std::printf("\n");
    for (const Ligne& l : Lignes) {
        if (l.froid && !froid)
            continue;
        std::printf("%-41s", l.nom);
        for (std::size_t j = 1; j < jeux.size(); ++j) {
            const double r = Resumer(Rapports(jeux[j], jeux[0], l.champ)).mediane;
            char c[32];
            std::snprintf(c, sizeof c, "%.2f%s", r, std::abs(r - 1) > 0.05 ? "*" : " ");
            std::printf(" %*s", int(std::max<std::size_t>(noms[j].size(), 6)), c);
        }
        std::printf("\n");
    }
    std::printf("%-41s", "goals missed");
    for (std::size_t j = 1; j < jeux.size(); ++j) {
        int manques = 0;
        for (const Ligne& l : Lignes)
            manques += (!l.froid || froid) && (l.but || l.plafond) && !Tenu(l, jeux[j], base);
        std::printf(" %*d", int(std::max<std::size_t>(noms[j].size(), 6)), manques);
    }
    std::printf("\n");
}

void Imprimer(const char* qui, int i, const Mesure& m)
{
    std::printf("%s %2d  %5.1f/%5.1f ms %5.1f/%5.1f MiB  clicks %4.1f/%4.1f %4.1f/%4.1f "
                "%4.1f/%4.1f %4.1f/%4.1f  key %4.1f/%4.1f ms\n",
                qui, i + 1, m.demarrage, m.demarrageDessin, m.memoire, m.memoire2, m.clic1,
                m.clic1Dessin, m.clic2, m.clic2Dessin, m.clic3, m.clic3Dessin, m.clic4,
                m.clic4Dessin, m.touche, m.toucheDessin);
}

} // namespace

int main(int argc, char* argv[])
{
    int n = 20;
    std::vector<std::string> programmes, noms;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-n" && i + 1 < argc)
            n = std::atoi(argv[++i]);
        else if (const auto egal = a.find('='); egal != std::string::npos) {
            noms.push_back(a.substr(0, egal));
            programmes.push_back(a.substr(egal + 1));
        } else {
            noms.push_back(a);
            programmes.push_back(a);
        }
    }
    if (programmes.size() < 2 || n < 1) {
        std::fprintf(stderr, "usage: chrono [-n N] GAME BASELINE [GAME2 ...]\n");
        return 2;
    }
    // The games, the first one first, and the baseline.
    std::vector<std::string> jeux{programmes[0]}, nomsDesJeux{noms[0]};
    jeux.insert(jeux.end(), programmes.begin() + 2, programmes.end());
    nomsDesJeux.insert(nomsDesJeux.end(), noms.begin() + 2, noms.end());
    const std::string& baseline = programmes[1];
    const auto qui = [&](std::size_t j) {
        static char nom[32];
        std::snprintf(nom, sizeof nom, j ? "game%-4zu" : "game    ", j + 1);
        return nom;
    };

    signal(SIGPIPE, SIG_IGN);
    pid_t xvfb = 0;
    std::string temporaire;
    try {
        auto [pid, affichage] = DemarrerXvfb();
        xvfb = pid;
        // Only the X server is to be seen: no desktop session, no other
        // platform, no accessibility bus.
        setenv("DISPLAY", affichage.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("QT_ACCESSIBILITY", "0", 1);
        setenv("NO_AT_BRIDGE", "1", 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_SCALE_FACTOR");
        unsetenv("QT_SCREEN_SCALE_FACTORS");
        unsetenv("QT_ENABLE_HIGHDPI_SCALING");
        unsetenv("SESSION_MANAGER");
        char dossier[] = "/tmp/chrono-XXXXXX"; // a runtime folder of their own
        if (mkdtemp(dossier))
            setenv("XDG_RUNTIME_DIR", dossier, 1);
        temporaire = dossier;
        std::printf("Xvfb on %s; game %s; baseline %s\n", affichage.c_str(), jeux[0].c_str(),
                    baseline.c_str());
        for (std::size_t j = 1; j < jeux.size(); ++j)
            std::printf("%s %s: %s\n", qui(j), nomsDesJeux[j].c_str(), jeux[j].c_str());
        Serveur x(affichage);

        const bool froid = ViderCacheDisque();
        if (!froid)
            std::printf("cold start-up skipped: only root may drop the page cache\n");

        // One run of each that is not counted: the font cache, the page cache.
        for (const std::string& jeu : jeux)
            Mesurer(x, jeu, true);
        Mesurer(x, baseline, false);
        focusDonnes = focusDonnesBase = 0;

        // Run by run, the first game, the baseline, then the other games.
        std::vector<std::vector<Mesure>> mesures(jeux.size());
        std::vector<Mesure> base;
        for (int i = 0; i < n; ++i) {
            mesures[0].push_back(Mesurer(x, jeux[0], true));
            base.push_back(Mesurer(x, baseline, false));
            for (std::size_t j = 1; j < jeux.size(); ++j)
                mesures[j].push_back(Mesurer(x, jeux[j], true));
            Imprimer(qui(0), i, mesures[0].back());
            Imprimer("baseline", i, base.back());
            for (std::size_t j = 1; j < jeux.size(); ++j)
                Imprimer(qui(j), i, mesures[j].back());
            std::fflush(stdout);
        }
        // The cold start-ups come last: a cold run of one program would leave
        // the other's files out of the cache for its next warm run.
        for (int i = 0; froid && i < n; ++i) {
            MesurerFroid(x, jeux[0], mesures[0][i]);
            MesurerFroid(x, baseline, base[i]);
            for (std::size_t j = 1; j < jeux.size(); ++j)
                MesurerFroid(x, jeux[j], mesures[j][i]);
            std::printf("cold %2d  game %5.1f/%5.1f ms  baseline %5.1f/%5.1f ms", i + 1,
                        mesures[0][i].froid, mesures[0][i].froidDessin, base[i].froid,
                        base[i].froidDessin);
            for (std::size_t j = 1; j < jeux.size(); ++j)
                std::printf("  %s %5.1f/%5.1f", nomsDesJeux[j].c_str(), mesures[j][i].froid,
                            mesures[j][i].froidDessin);
            std::printf("\n");
            std::fflush(stdout);
        }
        if (focusDonnes || focusDonnesBase)
            std::printf("the benchmark gave the X input focus itself before the keys: %d times "
                        "in the games, %d in the baseline\n",
                        focusDonnes, focusDonnesBase);
        int buts = 0;
        const int depasses = Rapport(mesures[0], base, froid, buts);
        std::printf("\n%d of %d goals missed\n", depasses, buts);
        for (std::size_t j = 1; j < jeux.size(); ++j) {
            std::printf("\n%s: %s against the baseline, and against %s\n", qui(j),
                        nomsDesJeux[j].c_str(), nomsDesJeux[0].c_str());
            const int d = Rapport(mesures[j], base, froid, buts, &mesures[0]);
            std::printf("\n%s: %d of %d goals missed\n", nomsDesJeux[j].c_str(), d, buts);
        }
        if (jeux.size() > 1)
            Comparaison(nomsDesJeux, mesures, base, froid);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "chrono: %s\n", e.what());
        if (xvfb > 0) {
            kill(xvfb, SIGTERM);
            waitpid(xvfb, nullptr, 0);
        }
        if (!temporaire.empty())
            rmdir(temporaire.c_str());
        return 2;
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    rmdir(temporaire.c_str());
    return 0;
}
