// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
//
// Preloaded into a test run on Wayland: holds Qt's Wayland event thread back
// for 30 ms each time it frees a frame callback, between the compositor's
// answer coming in and the callback freed. A window that hides in that time
// is one that hides while the answer is under way, which on a loaded machine
// happens now and then: so the tests meet it on every frame they draw.

#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

struct wl_proxy;

extern "C" __attribute__((visibility("default"))) void wl_proxy_destroy(wl_proxy* proxy)
{
    using Liberer = void (*)(wl_proxy*);
    using Classe = const char* (*)(wl_proxy*);
    // Qt loads the Wayland client with its platform plugin, out of the
    // preloaded library's sight: found where it already is.
    static void* bibliotheque = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    static auto liberer = reinterpret_cast<Liberer>(dlsym(bibliotheque, "wl_proxy_destroy"));
    static auto classe = reinterpret_cast<Classe>(dlsym(bibliotheque, "wl_proxy_get_class"));
    // Only the event threads free callbacks off the main thread.
    if (gettid() != getpid() && std::strcmp(classe(proxy), "wl_callback") == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    liberer(proxy);
}
