// SPDX-FileCopyrightText: 2026 The KORVANE developers
// SPDX-License-Identifier: MIT

// Every title, paragraph and answer a scene can show, in every state of the
// game (the scenes put some together at run time, where lupdate cannot find
// them), written as a C++ source that lupdate reads: the target
// scenes_lupdate runs it, then lupdate on what it wrote, to bring each
// translations/scenes_CODE.ts up to date as windows_lupdate brings the
// windows' catalogues.
//
//   textes_des_scenes OUTPUT.cpp

#include "exploration.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

using namespace korvane::test;

namespace {

std::string Litteral(const std::string& texte)
{
    std::string litteral = "\"";
    for (char c : texte) {
        if (c == '"' || c == '\\')
            litteral += '\\';
        if (c == '\n')
            litteral += "\\n";
        else
            litteral += c;
    }
    return litteral + "\"";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: textes_des_scenes OUTPUT.cpp\n");
        return 2;
    }
    std::ofstream sortie(argv[1]);
    sortie << "// Written by textes_des_scenes: every text of the scenes, for lupdate.\n"
              "const char* const TextesDesScenes[] = {\n";
    std::set<std::string> vus;
    for (const Question& q : Explorer().questions)
        for (const std::string& texte : {q.titre, q.texte, q.reponse1, q.reponse2})
            if (!texte.empty() && vus.insert(texte).second)
                sortie << "    QT_TRANSLATE_NOOP(\"Scenes\", " << Litteral(texte) << "),\n";
    sortie << "};\n";
    return sortie.good() ? 0 : 1;
}
