// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// The baseline of the benchmark: the barest Qt Widgets program, one dialog
// with one button. Clicking the button hides the dialog and shows it again,
// which is the cheapest way a click can bring a window on screen.

#include <QApplication>
#include <QDialog>
#include <QPushButton>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QDialog dialogue;
    dialogue.setWindowTitle("Dialogue");
    dialogue.setFixedSize(500, 370);
    auto* bouton = new QPushButton("OK", &dialogue);
    bouton->setGeometry(368, 336, 121, 25);
    QObject::connect(bouton, &QPushButton::clicked, &dialogue, [&dialogue] {
        dialogue.hide();
        dialogue.show();
    });
    dialogue.show();
    return application.exec();
}
