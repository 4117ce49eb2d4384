#pragma once
// How common a word is: its rank among the French word forms of film
// subtitles, or of French Wikipedia (data/frequences, embedded in the
// builder), the commonest 1.
#include <QByteArray>
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace donnees {

class Frequences {
public:
    static constexpr int kInconnu = 1 << 30; // a form the ranking does not hold

    // The embedded subtitles ranking; empty when it cannot be read.
    static const Frequences &integrees();
    // The embedded Wikipedia ranking, less what the corpus holds that is
    // not French (ecarteeDeWikipedia); empty when it cannot be read.
    static const Frequences &wikipedia();
    // A JSON array of word forms, the commonest first (tests); forms for
    // which `ecartee` holds, as the array writes them, are left out.
    static Frequences depuisJson(const QByteArray &json,
                                 const std::function<bool(const QString &)> &ecartee = {});
    // A form of the Wikipedia ranking that says nothing of French: a word
    // that the pages repeat as markup or site name (doc, url, wiki, web...),
    // or a foreign name spelt with letters French does not use (tábor, são).
    static bool ecarteeDeWikipedia(const QString &forme);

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
