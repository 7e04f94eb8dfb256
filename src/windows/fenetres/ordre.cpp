// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#include "windows/fenetres/ordre.h"

#include "windows/bureau/souris.h"

#include <QCoreApplication>
#include <QEvent>
#include <QExposeEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace korvane {

namespace {

// The order windows draw in after a click, watched over the whole
// application: until the window on its way has drawn its first frame, the
// other windows' repaints and the parts of them the window system asks to
// be drawn again wait, in that order.
class Ordre : public QObject {
public:
    static Ordre& Suivre() { return VeilleurDeLApplication<Ordre>(); }

    void EnRoute(QWidget& fenetre)
    {
        enRoute_ = &fenetre;
        natif_ = fenetre.windowHandle();
        ++route_;
        QTimer::singleShot(100, this, [this, route = route_] { Arrivee(route); });
    }

    void PlusEnRoute(const QWidget& fenetre)
    {
        if (enRoute_ == &fenetre)
            Reprendre();
    }

    bool Attendre(QWidget& fenetre)
    {
        if ((!enRoute_ || enRoute_ == &fenetre) && lachee_ != &fenetre)
            return false;
        if (!repeintes_.contains(&fenetre))
            repeintes_ << &fenetre;
        return true;
    }

    void Lacher(QWidget& fenetre) { lachee_ = &fenetre; }

    void FinDuLacher()
    {
        if (!lachee_)
            return;
        lachee_ = nullptr;
        // If the click brings nothing up, the window draws at once.
        QTimer::singleShot(0, this, [this] {
            if (!enRoute_)
                Reprendre();
        });
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        auto* natif = evenement->type() == QEvent::Expose && enRoute_
                          ? qobject_cast<QWindow*>(objet)
                          : nullptr;
        if (!natif)
            return false;
        if (natif == natif_)
            return false; // its own frame
        // The map uncovered by a question that hides and comes back at once,
        // say: drawn after the question, if at all still in sight.
        if (!natif->isExposed())
            return false;
        if (!exposees_.contains(natif))
            exposees_ << natif;
        return true;
    }

private:
    // (even if the window on its way is gone: those that wait must draw)
    void Arrivee(int route)
    {
        if (route == route_)
            Reprendre();
    }

    // Every window that waited draws, at the next turn of the event loop.
    void Reprendre()
    {
        enRoute_ = nullptr;
        natif_ = nullptr;
        for (const QPointer<QWindow>& natif : std::exchange(exposees_, {}))
            if (natif && natif->isExposed())
                QCoreApplication::postEvent(
                    natif, new QExposeEvent(QRect(QPoint(), natif->geometry().size())));
        for (const QPointer<QWidget>& fenetre : std::exchange(repeintes_, {}))
            if (fenetre)
                QCoreApplication::postEvent(fenetre, new QEvent(QEvent::UpdateRequest),
                                            Qt::LowEventPriority);
    }

    QPointer<QWidget> enRoute_; // the window on its way to the screen
    QPointer<QWindow> natif_;   // ...and its native window
    int route_ = 0;             // the windows sent on their way so far
    QPointer<QWidget> lachee_;  // the window a button is being released in
    QList<QPointer<QWidget>> repeintes_;
    QList<QPointer<QWindow>> exposees_;
};

} // namespace

void EnRoute(QWidget& fenetre)
{
    if (fenetre.windowHandle())
        Ordre::Suivre().EnRoute(fenetre);
}

void PlusEnRoute(QWidget& fenetre) { Ordre::Suivre().PlusEnRoute(fenetre); }

bool PeintureEnAttente(QWidget& fenetre) { return Ordre::Suivre().Attendre(fenetre); }

void Lacher(QWidget& fenetre) { Ordre::Suivre().Lacher(fenetre); }

void FinDuLacher() { Ordre::Suivre().FinDuLacher(); }

} // namespace korvane
