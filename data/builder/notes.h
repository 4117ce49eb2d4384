#pragma once
// The notes file (a word line, then its note line) and the marker lists the
// drills read at each correction.
#include "builder/lexique.h"
#include "builder/listes.h"

#include <QString>
#include <QStringList>

#include <map>

namespace donnees {

// The single-solution window's table for vbi.txt, which the likeliest
// participles fill after those of the lists. The drills read marker lists
// and notes of any length: inv.txt holds every invariable word the lists
// ask for, and every solution word of every list gets its note.
inline constexpr qsizetype kMaxParticipesInvariables = 2000;

// What the dictionary says of a word: "nom masculin", "adjectif invariable",
// "verbe intransitif", "forme conjuguée de célébrer"..., readings joined by
// " / ". Never a comma: the multi-solution window cuts notes at one.
QString noteDe(const Lexique &lx, const Mot &m);

// The solution words of the built lists, each once: those of the
// multi-solution lists first (that window holds fewer marker words), then
// in the menu's order. The parts and the example personal list are cut
// from these lists and hold no other word.
std::vector<const Mot *> motsDesListes(const Lexique &lx, const std::map<QString, Liste> &listes);

// Word and note lines for each of those words.
QStringList lignesNotes(const Lexique &lx, const std::vector<const Mot *> &mots);

// vbi.txt: past participles that never agree (verbs without a direct
// object, conjugated with avoir); those
// of the lists first, then the likeliest.
QStringList participesInvariables(const Lexique &lx, const std::vector<const Mot *> &mots);

// inv.txt: every invariable word of `mots` (the lists' words), then the
// adverbs, prepositions, conjunctions and interjections that the subtitles
// ranking knows; in alphabetical order.
QStringList motsInvariables(const Lexique &lx, const std::vector<const Mot *> &mots);

} // namespace donnees
