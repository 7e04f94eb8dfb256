// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// What a keyboard player sees of the focus: the control that has it, drawn
// with its mark.

#include "gestionnaire.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace korvane::test {

inline double Luminance(QRgb pixel)
{
    const auto lineaire = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineaire(qRed(pixel)) + 0.7152 * lineaire(qGreen(pixel)) +
           0.0722 * lineaire(qBlue(pixel));
}

// What the window manager does when the last dialog closes: it gives the
// keyboard back to the window under it. (The offscreen platform of the tests
// leaves it with the hidden window.)
inline void RendreLaMain(QWidget& fenetre)
{
    QWindow* focus = QGuiApplication::focusWindow();
    if (!gestionnaire::SurX11() && (!focus || !focus->isVisible()))
        fenetre.activateWindow();
    gestionnaire::AttendreLeClavier(&fenetre);
}

// The pixels of a control that its focus changes by a contrast of 3 to 1 at
// least, as a focus mark must to be seen: the control drawn with the focus,
// then drawn without it (the focus is given back after).
inline int PixelsDeLaMarque(QWidget* controle)
{
    const QImage avec = controle->grab().toImage().convertToFormat(QImage::Format_RGB32);
    controle->clearFocus();
    const QImage sans = controle->grab().toImage().convertToFormat(QImage::Format_RGB32);
    controle->setFocus(Qt::OtherFocusReason);
    int contrastes = 0;
    for (int y = 0; y < avec.height(); ++y)
        for (int x = 0; x < avec.width(); ++x) {
            const double a = Luminance(avec.pixel(x, y)), s = Luminance(sans.pixel(x, y));
            if ((std::max(a, s) + 0.05) / (std::min(a, s) + 0.05) >= 3.0)
                ++contrastes;
        }
    return contrastes;
}

// The control has the keyboard focus, in the active window, and shows it at
// a glance: its mark changes at least a line of pixels all round it.
inline void VerifierFocusVisible(QWidget* controle)
{
    QVERIFY(controle);
    if (!gestionnaire::AUnClavier())
        return;
    QTRY_VERIFY2(controle->hasFocus(),
                 qPrintable(QString("%1 of %2 has no focus (active window: %3)")
                                .arg(controle->objectName(), controle->window()->objectName(),
                                     QApplication::activeWindow()
                                         ? QApplication::activeWindow()->objectName()
                                         : QString("none"))));
    const QSize pixels = controle->size() * controle->devicePixelRatioF();
    const int tour = 2 * (pixels.width() + pixels.height());
    const int marque = PixelsDeLaMarque(controle);
    QVERIFY2(marque >= tour, qPrintable(QString("the focus mark of %1 changes %2 pixels, not %3")
                                            .arg(controle->objectName())
                                            .arg(marque)
                                            .arg(tour)));
    QVERIFY(controle->hasFocus());
}

} // namespace korvane::test
