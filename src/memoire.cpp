// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The allocator's entry points, put by the program in front of the C
// library's own, which do the work: a block that cannot be had ends the game
// with its one line (FinSansMemoire), wherever it was asked for. Qt is built
// without exceptions and goes on with what it did not get: a picture that
// could not be allocated is drawn into by a painter that has no engine, a
// glyph's outline or a window's icon is written through a null pointer, and
// the game dies of it a moment later. Memory runs that short where a limit
// holds the game's address space (ulimit -v, a container's or a session's),
// not only where the whole machine is full.
//
// In the program alone (not in the tests, which link the windows but not
// this), with the GNU C library, and not under AddressSanitizer, whose own
// allocator stands there.

#include "windows/bureau/lancement.h"

#include <cerrno>
#include <cstddef>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)

extern "C" {

// The C library's allocator, under the names it exports it by.
void* __libc_malloc(std::size_t taille) noexcept;
void* __libc_calloc(std::size_t nombre, std::size_t taille) noexcept;
void* __libc_realloc(void* bloc, std::size_t taille) noexcept;
void* __libc_memalign(std::size_t alignement, std::size_t taille) noexcept;

void* malloc(std::size_t taille) noexcept
{
    void* bloc = __libc_malloc(taille);
    if (!bloc)
        korvane::FinSansMemoire();
    return bloc;
}

void* calloc(std::size_t nombre, std::size_t taille) noexcept
{
    void* bloc = __libc_calloc(nombre, taille);
    if (!bloc && nombre != 0 && taille != 0)
        korvane::FinSansMemoire();
    return bloc;
}

void* realloc(void* bloc, std::size_t taille) noexcept
{
    void* nouveau = __libc_realloc(bloc, taille);
    // (A size of 0 frees the block: nothing is asked for.)
    if (!nouveau && taille != 0)
        korvane::FinSansMemoire();
    return nouveau;
}

void* memalign(std::size_t alignement, std::size_t taille) noexcept
{
    void* bloc = __libc_memalign(alignement, taille);
    if (!bloc && errno == ENOMEM)
        korvane::FinSansMemoire();
    return bloc;
}

void* aligned_alloc(std::size_t alignement, std::size_t taille) noexcept
{
    return memalign(alignement, taille);
}

int posix_memalign(void** bloc, std::size_t alignement, std::size_t taille) noexcept
{
    // An alignment that is not a power of two times a pointer's size is the
    // caller's error, not a shortage.
    if (alignement % sizeof(void*) != 0 || (alignement & (alignement - 1)) != 0)
        return EINVAL;
    void* alloue = __libc_memalign(alignement, taille);
    if (!alloue)
        korvane::FinSansMemoire();
    *bloc = alloue;
    return 0;
}

} // extern "C"

#endif
