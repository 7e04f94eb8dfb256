// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
//
// Preloaded into tst_derniere_image under Wayland: makes certain the race
// that Qt 6.4.2's Wayland client loses when a window hides while the
// compositor's answer to its last frame is under way. Qt's event thread, which
// frees a frame callback when the answer comes, is held there until the main
// thread either frees the same callback itself (the window hiding at once:
// the callback is then freed twice), waits for events, blocked in its poll
// (the window waiting for the answer before it hides: the event thread then
// goes first, as Qt needs), or waits for a lock of the window the answer is
// for (Qt 6.4.3 and later free the callback on the event thread under the
// window's frame lock, which hiding takes too: the window then hides once the
// event thread is done). korvane_reponse_tenue() tells the test when the
// event thread is held, korvane_fin_de_la_tenue() which of these let it go;
// korvane_laisser_passer() lets it go without the main thread's waiting, and
// returns once it is done with that answer: the main thread has yet to hear
// of it (Qt tells it through its event queue), and the window has a frame of
// its own on the way if it draws now.

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>

struct wl_proxy;
struct wl_display;
struct wl_event_queue;

namespace {

// Qt loads the Wayland client with its platform plugin, out of the preloaded
// library's sight: found where it already is.
template <class F> F DuClientWayland(const char* nom)
{
    static void* bibliotheque = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    return reinterpret_cast<F>(dlsym(bibliotheque, nom));
}

template <class F> F DeLaLibC(const char* nom)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nom));
}

bool SurLeFilPrincipal() { return gettid() == getpid(); }

bool EstUnRappel(wl_proxy* proxy)
{
    using Classe = const char* (*)(wl_proxy*);
    static auto classe = DuClientWayland<Classe>("wl_proxy_get_class");
    return std::strcmp(classe(proxy), "wl_callback") == 0;
}

std::mutex verrou;
std::condition_variable signal_;
// The callbacks the main thread asked for, each with the number of times the
// main thread had waited for events then.
std::map<wl_proxy*, unsigned long> demandes;
unsigned long attentes = 0; // times the main thread waited for events
wl_proxy* tenu = nullptr;   // the callback the event thread is held on
bool libereParLePrincipal = false;
bool laisse = false;  // the held one let go by korvane_laisser_passer
bool enCours = false; // and not yet dispatched to the end
int distribuees = 0;  // dispatches of answers under way on the event thread
wl_display* affichage = nullptr;
// The Qt mutex the main thread is blocked on, held by another thread.
const void* principalBloqueSur = nullptr;
// What let the last held answer go (korvane_fin_de_la_tenue).
const char* fin = "no answer held";

// Whether the main thread is blocked on a lock of the window that the held
// callback is for: a mutex within it (its frame lock; Qt gives the window to
// the callback's listener as its data).
bool AttendLaFenetre(wl_proxy* rappel)
{
    using Donnees = void* (*)(wl_proxy*);
    static auto donnees = DuClientWayland<Donnees>("wl_proxy_get_user_data");
    const auto* fenetre = static_cast<const char*>(donnees(rappel));
    const auto* bloque = static_cast<const char*>(principalBloqueSur);
    constexpr std::size_t TailleDUneFenetre = 4096; // QWaylandWindow's, and more
    return fenetre && bloque && bloque >= fenetre && bloque < fenetre + TailleDUneFenetre;
}

// The main thread about to poll: waiting, unless it only looks (a timeout of
// 0, as Qt's event loop does before it handles what is queued).
void AttendDesEvenements(bool bloque)
{
    if (!SurLeFilPrincipal() || !bloque)
        return;
    std::lock_guard<std::mutex> garde(verrou);
    ++attentes;
    signal_.notify_all();
}

bool Bloque(const timespec* delai) { return !delai || delai->tv_sec != 0 || delai->tv_nsec != 0; }

} // namespace

extern "C" {

__attribute__((visibility("default"))) wl_display* wl_display_connect(const char* nom)
{
    static auto connecter = DuClientWayland<wl_display* (*)(const char*)>("wl_display_connect");
    wl_display* d = connecter(nom);
    std::lock_guard<std::mutex> garde(verrou);
    affichage = d;
    return d;
}

__attribute__((visibility("default"))) int
wl_proxy_add_listener(wl_proxy* proxy, void (**ecouteur)(void), void* donnees)
{
    static auto ajouter =
        DuClientWayland<int (*)(wl_proxy*, void (**)(void), void*)>("wl_proxy_add_listener");
    if (SurLeFilPrincipal() && EstUnRappel(proxy)) {
        std::lock_guard<std::mutex> garde(verrou);
        demandes[proxy] = attentes;
    }
    return ajouter(proxy, ecouteur, donnees);
}

__attribute__((visibility("default"))) void wl_proxy_destroy(wl_proxy* proxy)
{
    static auto liberer = DuClientWayland<void (*)(wl_proxy*)>("wl_proxy_destroy");
    if (!EstUnRappel(proxy)) {
        liberer(proxy);
        return;
    }
    std::unique_lock<std::mutex> garde(verrou);
    const auto demande = demandes.find(proxy);
    if (SurLeFilPrincipal()) {
        if (demande != demandes.end())
            demandes.erase(demande);
        if (proxy != tenu) {
            garde.unlock();
            liberer(proxy);
            return;
        }
        // The window hides with the answer under way: the main thread frees
        // the callback first, then the event thread frees it again.
        garde.unlock();
        liberer(proxy);
        garde.lock();
        libereParLePrincipal = true;
        fin = "freed by the main thread too";
        signal_.notify_all();
        return;
    }
    // The compositor's answer, on the event thread, to a frame asked for
    // since the main thread last waited for events: held until it waits
    // again, or frees the callback itself.
    if (demande != demandes.end() && demande->second == attentes) {
        const unsigned long depuis = demande->second;
        tenu = proxy;
        libereParLePrincipal = false;
        fin = "still held";
        signal_.notify_all();
        const bool lache = signal_.wait_for(garde, std::chrono::seconds(10), [&] {
            return libereParLePrincipal || attentes != depuis || laisse || AttendLaFenetre(proxy);
        });
        if (libereParLePrincipal)
            fin = "freed by the main thread too";
        else if (laisse)
            fin = "let go";
        else if (attentes != depuis)
            fin = "the main thread waiting for events";
        else if (lache)
            fin = "the main thread waiting for the window's lock";
        else
            fin = "nothing within 10 s";
        tenu = nullptr;
        enCours = laisse;
        laisse = false;
    }
    demandes.erase(proxy);
    garde.unlock();
    liberer(proxy);
}

// The events of a queue dispatched, on the event thread: that of the
// callback let go is done with once its dispatch returns.
__attribute__((visibility("default"))) int wl_display_dispatch_queue_pending(wl_display* d,
                                                                             wl_event_queue* file)
{
    static auto vrai =
        DuClientWayland<int (*)(wl_display*, wl_event_queue*)>("wl_display_dispatch_queue_pending");
    if (SurLeFilPrincipal())
        return vrai(d, file);
    {
        std::lock_guard<std::mutex> garde(verrou);
        ++distribuees;
    }
    const int resultat = vrai(d, file);
    std::lock_guard<std::mutex> garde(verrou);
    --distribuees;
    enCours = false;
    signal_.notify_all();
    return resultat;
}

// Qt's QMutex::lock() on a mutex another thread holds
// (QBasicMutex::lockInternal(), its `this` the first argument): the main
// thread blocked there is told to the event thread.
__attribute__((visibility("default"))) void VerrouDeQt(void* mutex) noexcept
    __asm__("_ZN11QBasicMutex12lockInternalEv");
void VerrouDeQt(void* mutex) noexcept
{
    static auto vrai = reinterpret_cast<void (*)(void*) noexcept>(
        dlsym(RTLD_NEXT, "_ZN11QBasicMutex12lockInternalEv"));
    if (!SurLeFilPrincipal()) {
        vrai(mutex);
        return;
    }
    {
        std::lock_guard<std::mutex> garde(verrou);
        principalBloqueSur = mutex;
        signal_.notify_all();
    }
    vrai(mutex);
    std::lock_guard<std::mutex> garde(verrou);
    principalBloqueSur = nullptr;
}

// The main thread waiting for events, whichever way its event loop polls.
__attribute__((visibility("default"))) int poll(pollfd* fds, nfds_t n, int delai)
{
    static auto vrai = DeLaLibC<int (*)(pollfd*, nfds_t, int)>("poll");
    AttendDesEvenements(delai != 0);
    return vrai(fds, n, delai);
}

__attribute__((visibility("default"))) int __poll_chk(pollfd* fds, nfds_t n, int delai,
                                                      size_t taille)
{
    static auto vrai = DeLaLibC<int (*)(pollfd*, nfds_t, int, size_t)>("__poll_chk");
    AttendDesEvenements(delai != 0);
    return vrai(fds, n, delai, taille);
}

__attribute__((visibility("default"))) int ppoll(pollfd* fds, nfds_t n, const timespec* delai,
                                                 const sigset_t* masque)
{
    static auto vrai =
        DeLaLibC<int (*)(pollfd*, nfds_t, const timespec*, const sigset_t*)>("ppoll");
    AttendDesEvenements(Bloque(delai));
    return vrai(fds, n, delai, masque);
}

__attribute__((visibility("default"))) int __ppoll_chk(pollfd* fds, nfds_t n, const timespec* delai,
                                                       const sigset_t* masque, size_t taille)
{
    static auto vrai =
        DeLaLibC<int (*)(pollfd*, nfds_t, const timespec*, const sigset_t*, size_t)>("__ppoll_chk");
    AttendDesEvenements(Bloque(delai));
    return vrai(fds, n, delai, masque, taille);
}

// Sends the frames drawn so far to the compositor, and waits, `ms` at most,
// until the event thread is held on the answer to one: whether it is.
__attribute__((visibility("default"))) bool korvane_reponse_tenue(int ms)
{
    static auto vider = DuClientWayland<int (*)(wl_display*)>("wl_display_flush");
    std::unique_lock<std::mutex> garde(verrou);
    if (affichage) {
        wl_display* d = affichage;
        garde.unlock();
        vider(d);
        garde.lock();
    }
    return signal_.wait_for(garde, std::chrono::milliseconds(ms), [] { return tenu != nullptr; });
}

// What let the last held answer go: "freed by the main thread too", "the main
// thread waiting for events", "the main thread waiting for the window's lock",
// "let go" (korvane_laisser_passer), "nothing within 10 s", or "no answer held".
__attribute__((visibility("default"))) const char* korvane_fin_de_la_tenue()
{
    std::lock_guard<std::mutex> garde(verrou);
    return fin;
}

// Lets the event thread go on with the answer it is held on, and waits, `ms`
// at most, until it is done with it: whether it is.
__attribute__((visibility("default"))) bool korvane_laisser_passer(int ms)
{
    std::unique_lock<std::mutex> garde(verrou);
    if (!tenu)
        return false;
    laisse = true;
    signal_.notify_all();
    return signal_.wait_for(garde, std::chrono::milliseconds(ms),
                            [] { return !tenu && !laisse && !enCours; });
}

// Waits, `ms` at most, until the event thread is out of its dispatch of the
// compositor's answers: whether it is. Qt 6.4.2 tells the main thread of an
// answer before it is done with the window it was for, which must not be
// destroyed before then.
__attribute__((visibility("default"))) bool korvane_reponses_distribuees(int ms)
{
    std::unique_lock<std::mutex> garde(verrou);
    return signal_.wait_for(garde, std::chrono::milliseconds(ms), [] { return distribuees == 0; });
}

} // extern "C"
