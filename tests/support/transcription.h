// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT
#pragma once

// Transcript tables for the places: each row gives the flags before, the
// answers, what the player sees and the flags after.

#include "exploration.h"
#include "joueur.h"
#include "lieux.h"

#include <QStringList>
#include <QTest>

namespace korvane::test {

// Journal lines: a two-answer question, a one-answer question, an outcome.
inline QString q(const QString& titre, const QString& r1, const QString& r2)
{
    return "? " + titre + " [" + r1 + "|" + r2 + "]";
}
inline QString u(const QString& titre, const QString& r) { return q(titre, QString(), r); }
inline const QString Perdu = q("PERDU!", "Quitter", "Recommencer");
inline const QString Fin = "fin du programme";

inline std::vector<std::string> Noms(const QStringList& l)
{
    std::vector<std::string> v;
    for (const auto& s : l)
        v.push_back(s.toStdString());
    return v;
}

inline QStringList Lignes(const std::vector<std::string>& v)
{
    QStringList l;
    for (const auto& s : v)
        l << QString::fromStdString(s);
    return l;
}

inline void Colonnes()
{
    QTest::addColumn<QStringList>("avant");
    QTest::addColumn<QList<int>>("script");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<QStringList>("apres");
    QTest::addColumn<int>("niveauApres");
}

// Plays the place from the given level with the row's flags and answers.
inline void Verifier(Lieu lieu, int niveau)
{
    QFETCH(QStringList, avant);
    QFETCH(QList<int>, script);
    QFETCH(QStringList, journal);
    QFETCH(QStringList, apres);
    QFETCH(int, niveauApres);

    const Visite v = Jouer(EtatAvec(niveau, Noms(avant)), lieu, {script.begin(), script.end()});
    QVERIFY2(v.epuise.empty(),
             qPrintable("the script stopped at " + QString::fromStdString(v.epuise)));
    QCOMPARE(Lignes(v.journal), journal);
    QCOMPARE(v.reponsesInutilisees, std::size_t{0});
    QCOMPARE(v.finDuProgramme, !journal.isEmpty() && journal.last() == Fin);
    QStringList vrais = Lignes(DrapeauxVrais(v.arrivee));
    vrais.sort();
    apres.sort();
    QCOMPARE(vrais, apres);
    QCOMPARE(NiveauDe(v.arrivee), niveauApres);
    if (!v.finDuProgramme) {
        QCOMPARE(v.niveauAffiche, niveauApres);
        QVERIFY(!v.tableauVisible);
    }
}

} // namespace korvane::test
