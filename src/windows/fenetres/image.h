// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include "windows/fenetres/fenetre.h"

namespace korvane {

// A picture window: no title bar, a dialog frame round a picture drawn at its
// own size from the top-left of the area inside. A click anywhere, or Enter, Space or Escape
// let go, hides it; the second half of a double-click and held keys do not, nor a key
// pressed before it showed.
class FenetreImage : public Dialogue {
    Q_OBJECT
protected:
    FenetreImage(QWidget* parent, QSize client, const QColor& fond, const QString& fichier,
                 const QString& description);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* zone_;       // the area inside the frame, the size the window is made for
    bool presse_ = false; // a press began on this window since it was shown
    int touche_ = 0;      // the key that dismisses it, pressed since it was shown
};

} // namespace korvane
