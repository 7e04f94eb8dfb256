// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QRegularExpression>
#include <QString>

namespace korvane::test {

// Whether a text the player sees or hears follows the game's punctuation: no
// space before ! ? : or ; and none inside « ».
inline bool PonctuationDuJeu(const QString& texte)
{
    static const QRegularExpression faute(QStringLiteral("\\s[!?:;]|«\\s|\\s»"));
    return !texte.contains(faute);
}

} // namespace korvane::test
