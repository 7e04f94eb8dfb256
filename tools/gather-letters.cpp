// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// Run by the build: gathers every letter and sign each language's texts are
// written with from the catalogues, for the windows to draw them ahead
// (apparence.h). French's are those of the catalogues' French texts; another
// language's, those of its translations, and of the French of the texts it
// leaves untranslated. Digits come with every language: the texts' %1, %2...
// are filled with numbers.
//
//   gather-letters OUTPUT CATALOGUE.ts...
//
// writes OUTPUT (only when it changes), one line per language, French first:
//   {"fr", u"..."},

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QXmlStreamReader>

#include <cstdio>
#include <set>

namespace {

// A text under its context: how a catalogue finds it.
using Cle = std::pair<QString, QString>;

struct Catalogue {
    QString langue;
    QMap<Cle, QString> traductions; // the finished ones
};

bool Lire(const QString& chemin, Catalogue& catalogue, QSet<Cle>& textes)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    // korvane_CODE.ts, scenes_CODE.ts
    catalogue.langue = QFileInfo(chemin).completeBaseName().section('_', 1);
    QXmlStreamReader xml(&fichier);
    QString contexte, source, traduction;
    bool finie = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"name") {
            contexte = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"translation") {
            finie = xml.attributes().value("type").isEmpty();
            traduction = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"message") {
            textes.insert({contexte, source});
            if (finie && !traduction.isEmpty())
                catalogue.traductions.insert({contexte, source}, traduction);
            source.clear();
            traduction.clear();
            finie = false;
        }
    }
    return !xml.hasError();
}

// The characters a text is drawn with: not its line breaks, nor its %1, %2...
void Ajouter(std::set<char32_t>& lettres, const QString& texte)
{
    const QList<uint> caracteres = texte.toUcs4();
    for (qsizetype i = 0; i < caracteres.size(); ++i) {
        const char32_t c = caracteres[i];
        if (c == '%' && i + 1 < caracteres.size() && caracteres[i + 1] >= '1' &&
            caracteres[i + 1] <= '9')
            ++i;
        else if (c >= 0x20 && c != 0x7f)
            lettres.insert(c);
    }
}

QByteArray Ligne(const QString& langue, const std::set<char32_t>& lettres)
{
    QByteArray ligne = "{\"" + langue.toUtf8() + "\", u\"";
    for (char32_t c : lettres) {
        if (c == '"' || c == '\\')
            ligne += '\\' + QByteArray(1, char(c));
        else if (c < 0x7f)
            ligne += char(c);
        else if (c <= 0xffff)
            ligne += "\\u" + QByteArray::number(uint(c), 16).rightJustified(4, '0');
        else
            ligne += "\\U" + QByteArray::number(uint(c), 16).rightJustified(8, '0');
    }
    return ligne + "\"},\n";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: gather-letters OUTPUT CATALOGUE.ts...\n");
        return 2;
    }
    QList<Catalogue> catalogues;
    QSet<Cle> textes;
    for (int i = 2; i < argc; ++i) {
        Catalogue catalogue;
        if (!Lire(QString::fromLocal8Bit(argv[i]), catalogue, textes)) {
            std::fprintf(stderr, "gather-letters: cannot read %s\n", argv[i]);
            return 1;
        }
        catalogues << catalogue;
    }

    const std::set<char32_t> chiffres{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    std::set<char32_t> francais = chiffres;
    for (const Cle& texte : textes)
        Ajouter(francais, texte.second);
    QByteArray sortie = Ligne("fr", francais);

    QMap<QString, QMap<Cle, QString>> parLangue;
    for (const Catalogue& catalogue : catalogues)
        parLangue[catalogue.langue].insert(catalogue.traductions);
    for (auto langue = parLangue.cbegin(); langue != parLangue.cend(); ++langue) {
        std::set<char32_t> lettres = chiffres;
        for (const Cle& texte : textes)
            Ajouter(lettres, langue->value(texte, texte.second));
        sortie += Ligne(langue.key(), lettres);
    }

    QFile fichier(QString::fromLocal8Bit(argv[1]));
    if (fichier.open(QIODevice::ReadOnly) && fichier.readAll() == sortie)
        return 0;
    fichier.close();
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        fichier.write(sortie) != sortie.size()) {
        std::fprintf(stderr, "gather-letters: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
