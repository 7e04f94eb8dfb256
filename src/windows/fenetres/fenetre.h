// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// What every window of the game does the same way: the introduction, the
// map, the question, the information window, the walkthrough, the picture
// windows and the restart box.

#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>

class QEventLoop;

#include <functional>
#include <optional>
#include <vector>

namespace korvane {

// A window of the game, on Qt's dialog (QDialog), main window (the map) or
// message box (the restart box). It is loaded once, at its first use, and
// then only shown and hidden, never destroyed, so that a later showing puts
// it back where the player left it; it keeps its size whatever the window
// manager asks; and another client's destroying it brings it back.
//
// On screen means its first frame drawn after it is shown: until then the
// other windows wait to draw, and what is readied ahead (QuandAffichee) waits.
template <class Base> class Fenetre : public Base {
public:
    using Base::Base;

    // Loads the window, the first time only: centres it on its monitor as it
    // is now, the monitor of the window it belongs to (or, for a window of
    // its own, of the game's window that hid last; the primary at first).
    // Its first showing loads it; building it ahead does not.
    void Charger();

    // Does ahead of time, hidden, what the first showing would do between a
    // click and the window on screen: the native window, the style, the
    // pictures rendered on workers.
    void Preparer();

    // Loads the window if need be and shows it modally: returns once it has
    // hidden itself, with the number it was ended with (Finir), or 0.
    // Meanwhile the other windows take no input.
    int MontrerModal();

    // Runs an action once, a little after the window's next first frame on
    // screen, while the player reads it; several run one per turn of the
    // event loop, so that a click waits for one at most.
    void QuandAffichee(std::function<void()> action);

    void setVisible(bool visible) override;

protected:
    // The dialog-like windows' client area: a fixed size and a background.
    void Habiller(QSize client, const QColor& fond);
    // The blue band that crosses the window behind its row of buttons.
    void Bande(const QRect& rectangle);
    // What a screen reader reads out as the window opens, after its title and
    // before its focused control, where no label on view says it: a label of
    // the window, with no size and no text on screen, that carries it as its
    // name. (Given as the window's description instead, Orca 48 reads it
    // twice, or not at all in the first window it meets.)
    void TexteLu(const QString& texte);
    // The control that has the focus each time the window opens.
    void FocusALOuverture(QWidget* controle) { focus_ = controle; }
    // Ends the modal showing with a number, only hiding the window: closing
    // it would destroy its native window, to be made again at the next
    // showing, between a click and the window on screen.
    void Finir(int numero);

    // Whether Escape hides the window; the question and the introduction ignore it.
    bool echapFerme_ = false;
    // Whether loading centres the window on the screen; a message box is
    // placed by Qt over the window it belongs to.
    bool centree_ = true;

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool eventFilter(QObject* objet, QEvent* event) override;
    void Ramener();

    bool chargee_ = false;
    bool enAttente_ = false;        // shown, not yet on screen
    bool ramenee_ = false;          // hidden to be shown again at once
    bool enCache_ = false;          // hiding, its last frame awaited
    int numero_ = 0;                // what the modal showing ends with
    bool finie_ = false;            // the modal showing was ended (Finir)
    std::optional<QPoint> laissee_; // where its client area was when it last hid
    QWidget* focus_ = nullptr;
    QEventLoop* boucle_ = nullptr; // the modal showing's, while it lasts
    std::vector<std::function<void()>> actions_;
};

extern template class Fenetre<QDialog>;
extern template class Fenetre<QMainWindow>;
extern template class Fenetre<QMessageBox>;

// The dialog-like windows.
using Dialogue = Fenetre<QDialog>;

} // namespace korvane
