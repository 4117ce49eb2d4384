#pragma once
// The builder's hand lists: what the dictionary's tags and the rankings
// cannot decide, settled word by word. They are data only, in choix.cpp,
// so that they can be read and edited without the algorithms that apply
// them.
#include <QSet>
#include <QString>

#include <span>
#include <string_view>
#include <unordered_set>

namespace donnees::choix {

// Dictionary entries as the dictionary writes them (lower case, accents),
// or words in Scrabble form (A to Z), as each list says.
using Liste = std::span<const std::string_view>;

// Entries that are no words although the dictionary tags them as words.
extern const Liste entreesEcartees;
// Of those, the ones with a real homograph: only their invariable entry goes.
extern const Liste homographesEcartes;
// Entries without a vowel that stay words.
extern const Liste sansVoyelleGardes;
// Words the dictionary knows only inside a locution but a player lays alone.
extern const Liste motsDeLocutionsGardes;

// Metric and binary prefixes, units of information, and the compounds of
// a prefix and a unit in everyday use.
extern const Liste prefixesMetriques;
extern const Liste prefixesBinaires;
extern const Liste unitesInformatiques;
extern const Liste composesMetriquesCourants;

// A defective verb (Scrabble form of its infinitive) and what grammars give
// it; the notation is described beside the table.
struct Defectif {
    std::string_view verbe;
    std::string_view formes;
};
extern const std::span<const Defectif> defectifs;

// Infinitives tagged transitive whose past participle never agrees.
extern const Liste participesJamaisAccordes;
// Infinitives tagged intransitive only that take a direct object too.
extern const Liste transitifsAussi;

// Scrabble forms: feminine nouns with a sense of their own, feminines of a
// masculine, and forms that another entry makes variable.
extern const Liste nomsFemininsAPart;
extern const Liste femininsDeMasculin;
extern const Liste formesAPart;

// Infinitives whose h is aspirated.
extern const Liste hAspires;

// Forms of the Wikipedia ranking that are markup or site names.
extern const Liste balisageWikipedia;

// Endings of inhabitants' names, in Scrabble form.
extern const Liste finsHabitants;

// The lists as sets, for lookups.
inline QSet<QString> ensemble(Liste l)
{
    QSet<QString> s;
    for (std::string_view m : l)
        s.insert(QString::fromUtf8(m.data(), qsizetype(m.size())));
    return s;
}

inline std::unordered_set<std::string_view> ensembleScrabble(Liste l)
{
    return {l.begin(), l.end()};
}

} // namespace donnees::choix
