#pragma once
// The word lists of the menu's catalogue, worked out from the unfolded
// dictionary: one recipe per list file.
#include "builder/lexique.h"

#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

namespace donnees {

// The answer columns of the multi-solution window. The drills hold lists
// of any length: exhaustive lists are shipped whole.
inline constexpr std::size_t kMaxSolutions = 5;
inline constexpr std::size_t kToutes = std::size_t(-1); // a list without selection

struct LigneListe {
    std::string tirage;
    std::vector<std::string> solutions;
    // draw;solution or draw;sol1;sol2...
    QString texte() const;
};

struct Liste {
    QString fichier;
    bool multi = false; // drilled in the multi-solution window
    std::vector<LigneListe> lignes;
    QStringList textes() const;
};

// Every list file the catalogue names, by file name, and nothing else.
// Files the recipes do not know are left out (the caller reports them).
std::map<QString, Liste> construireListes(const Lexique &lx);

// Part `indice` (0 for a) of a list cut into `nbParties` consecutive slices
// of nearly equal size, the first ones taking the extra lines.
QStringList partie(const QStringList &lignes, int nbParties, int indice);

// How many ways a full French bag of 102 tiles (two blanks) gives these
// letters: the rarer a draw, the smaller. Selections keep the likeliest.
double frequenceTirage(std::string_view lettres);

// Of two words, x is the commoner: by the subtitles ranking; when it knows
// neither, by the Wikipedia ranking. Neither known by either: not commoner,
// so the first in alphabetical order stays.
bool plusCommun(const Mot &x, const Mot &y);

// Which of a draw's words a single-solution list asks for: 0 for a noun,
// adjective or other word in its base form under any of its readings, 1 for
// an infinitive, 2 for a plural or the feminine of a masculine, 3 for the
// plural of such a feminine, 4 for a past participle, 5 for another
// conjugated form.
int rang(const Mot &m);

} // namespace donnees
