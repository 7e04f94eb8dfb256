// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// What a desktop does to the game's windows from outside, on X11: the window
// manager's frame buttons and the task bar, asked as a task bar asks them, by
// client messages to the root window; and where the X server sends the keys.
// On another platform there is no window manager to ask: SurX11() is false.

#include "windows/bureau/plateforme.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace korvane::test::gestionnaire {

inline xcb_connection_t* Connexion()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Which platform: the product's own answer (korvane::SurX11, SurWayland).
using korvane::SurWayland;
using korvane::SurX11;

inline xcb_atom_t Atome(const char* nom)
{
    xcb_connection_t* c = Connexion();
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(nom)), nom), nullptr);
    const xcb_atom_t atome = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atome;
}

inline xcb_window_t Racine()
{
    return xcb_setup_roots_iterator(xcb_get_setup(Connexion())).data->root;
}

// A message about a window, sent to the root window where the window
// manager listens.
inline void Demander(QWidget* fenetre, const char* message, std::initializer_list<uint32_t> donnees)
{
    xcb_client_message_event_t e = {};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = xcb_window_t(fenetre->winId());
    e.type = Atome(message);
    int i = 0;
    for (uint32_t d : donnees)
        e.data.data32[i++] = d;
    xcb_send_event(Connexion(), 0, Racine(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(Connexion());
}

// The source of the requests: 2, a pager or task bar acting for the player.
constexpr uint32_t Joueur = 2;

// The frame's minimise button.
inline void Minimiser(QWidget* fenetre) { Demander(fenetre, "WM_CHANGE_STATE", {3 /* iconic */}); }
// A click on the window's entry in a task list.
inline void Activer(QWidget* fenetre)
{
    Demander(fenetre, "_NET_ACTIVE_WINDOW", {Joueur, XCB_CURRENT_TIME, 0});
}
// The frame's close button.
inline void Fermer(QWidget* fenetre)
{
    Demander(fenetre, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, Joueur});
}
// Adds (or removes) one or two states: maximised, full screen, shaded.
inline void DemanderEtat(QWidget* fenetre, bool ajouter, const char* etat,
                         const char* autre = nullptr)
{
    Demander(fenetre, "_NET_WM_STATE",
             {ajouter ? 1u : 0u, Atome(etat), autre ? Atome(autre) : 0u, Joueur});
}

// Whether the window manager lists `atome` in the window's list of atoms
// `liste`.
inline bool Liste(QWidget* fenetre, const char* liste, const char* atome)
{
    xcb_connection_t* c = Connexion();
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c,
        xcb_get_property(c, 0, xcb_window_t(fenetre->winId()), Atome(liste), XCB_ATOM_ATOM, 0, 32),
        nullptr);
    bool present = false;
    if (r) {
        const auto* atomes = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        const xcb_atom_t cherche = Atome(atome);
        for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i)
            present = present || atomes[i] == cherche;
        std::free(r);
    }
    return present;
}

// Whether the window manager lists the state on the window.
inline bool AEtat(QWidget* fenetre, const char* etat)
{
    return Liste(fenetre, "_NET_WM_STATE", etat);
}

// Whether the window manager lets the player do that to the window
// (_NET_WM_ACTION_MINIMIZE…), as it says it.
inline bool Permis(QWidget* fenetre, const char* action)
{
    return Liste(fenetre, "_NET_WM_ALLOWED_ACTIONS", action);
}

// The window the X server sends the keys to.
inline xcb_window_t FocusX()
{
    xcb_connection_t* c = Connexion();
    xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t focus = r ? r->focus : xcb_window_t(XCB_WINDOW_NONE);
    std::free(r);
    return focus;
}

// Whether the window has the keyboard: for the window system and for Qt,
// which hears of it a little later.
inline bool ALeClavier(QWidget* fenetre)
{
    if (QGuiApplication::focusWindow() != fenetre->windowHandle())
        return false;
    return !SurX11() || FocusX() == xcb_window_t(fenetre->winId());
}

// Whether the desktop hands the keyboard to windows at all: the headless
// Weston and mutter of the tests have no keyboard, and there no window ever
// has it; KWin's has one, as a player's desktop has. (Qt 6.4 does not tell:
// there a Wayland compositor is taken for one without.)
inline bool AUnClavier()
{
    if (!SurWayland())
        return true;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0) && QT_CONFIG(wayland)
    auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    return wayland && wayland->keyboard();
#else
    return false;
#endif
}

// Waits, as a player does, for a window that opens to have the keyboard.
inline void AttendreLeClavier(QWidget* fenetre)
{
    if (AUnClavier())
        QTRY_VERIFY2(ALeClavier(fenetre), qPrintable(fenetre->objectName()));
}

} // namespace korvane::test::gestionnaire
