// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

namespace korvane {

class Bouton;

// What every window but the map shares: a fixed client size, centred on the
// screen once, when it is created (loaded); hidden, never destroyed, so that
// a later showing puts it back where the player left it.
class Fenetre : public QDialog {
    Q_OBJECT
public:
    // Shows the window modally: returns once it has hidden itself. Meanwhile
    // the other windows take no input.
    void MontrerModal();

protected:
    Fenetre(QWidget* parent, Qt::WindowFlags drapeaux, QSize client, const QColor& fond);

    // The blue band that crosses the window behind its row of buttons.
    void Bande(const QRect& rectangle);

    // Whether Escape hides the window; the dialog-like windows ignore it.
    bool echapFerme_ = false;

    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace korvane
