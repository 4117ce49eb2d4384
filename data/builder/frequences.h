#pragma once
// How common a word is: its rank among the French word forms of film
// subtitles (data/frequences, embedded in the builder), the commonest 1.
#include <QByteArray>

#include <string>
#include <string_view>
#include <unordered_map>

namespace donnees {

class Frequences {
public:
    static constexpr int kInconnu = 1 << 30; // a form the ranking does not hold

    // The embedded ranking; empty when it cannot be read.
    static const Frequences &integrees();
    // A JSON array of word forms, the commonest first (tests).
    static Frequences depuisJson(const QByteArray &json);

    // Rank of a word in Scrabble form; kInconnu when absent. Forms that
    // come down to one Scrabble form (a, à) keep the best rank.
    int rang(std::string_view mot) const;
    bool vide() const { return rangs_.empty(); }
    // Every ranked form with its rank.
    const std::unordered_map<std::string, int> &rangs() const { return rangs_; }

private:
    std::unordered_map<std::string, int> rangs_;
};

} // namespace donnees
