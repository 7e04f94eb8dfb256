// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace korvane {

// A command button that acts once per deliberate press. Space or Enter presses
// it when it has the focus, which the game's style shows by a thick frame. The second half
// of a double-click and keys held down (auto-repeat) are ignored, so a fast
// double-click or a held key never answers the question that opens under the
// pointer.
class Bouton : public QPushButton {
    Q_OBJECT
public:
    explicit Bouton(const QString& legende, QWidget* parent);

    // Sets the caption. A caption too long for the button in the desktop's
    // font is drawn condensed, then smaller, until it fits.
    void setLegende(const QString& legende);

    // Looks up the faces setLegende may need (the desktop's font, then its
    // condensed forms) and the letters of the game in each. The first lookup
    // of a face reads its file, a millisecond or more, and each letter is read
    // from it the first time it is measured; done ahead of time, no caption
    // waits for them. The letters are drawn too, in the desktop's font.
    void ChercherPolices() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

} // namespace korvane
