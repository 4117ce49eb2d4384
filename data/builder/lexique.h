#pragma once
// The playable words unfolded from the dictionary, in Scrabble form (A to Z,
// 2 to 15 letters), each with what its dictionary readings say of it, and
// the anagram classes they form.
#include "builder/frequences.h"
#include "builder/hunspell.h"

#include <QString>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace donnees {

// French tile values.
int valeurLettre(char lettre);
// The weight ("poids") of a draw: the sum over its letters of value - 1.
int poids(std::string_view mot);
// J K Q W X Y Z.
bool lettreChere(char lettre);
bool aLettreChere(std::string_view mot);
int nombreVoyelles(std::string_view mot); // A E I O U Y
// The word's letters in alphabetical order.
std::string tirage(std::string_view mot);

// Lower case, oe and ae spread, accents dropped, upper case; false when
// the form holds anything but letters that come down to A-Z, or is not 2
// to 15 letters long.
bool normaliser(const QString &forme, std::string &out);

// What the readings of a word say; a word gathers the bits of all the
// dictionary readings that give it.
enum Lecture : std::uint32_t {
    Nom = 1u << 0,
    Adjectif = 1u << 1,
    Adverbe = 1u << 2,
    Preposition = 1u << 3,
    Conjonction = 1u << 4,
    Interjection = 1u << 5,
    Pronom = 1u << 6,
    Determinant = 1u << 7,
    AutreNature = 1u << 8, // grammatical words, numbers, locutions
    Masculin = 1u << 9,
    Feminin = 1u << 10,
    Pluriel = 1u << 11,
    Singulier = 1u << 12,
    Invariable = 1u << 13, // a reading of a noun or adjective that never varies
    Infinitif = 1u << 14,
    FormePersonnelle = 1u << 15, // indicative, subjunctive, conditional, imperative
    ParticipePasse = 1u << 16,
    ParticipePresent = 1u << 17,
    ParticipeInvariable = 1u << 18, // past participle that never agrees
    NomMasculin = 1u << 19, // the gender of its noun readings
    NomFeminin = 1u << 20,
    // A reading that is not verbal, not a plural and not the feminine of an
    // entry that gives a masculine: a singular, a word that never varies,
    // one without number (SOUS the preposition), a feminine noun of its own
    // (TREVE), but not GAIE nor ACTUELLE.
    FormeDeBase = 1u << 21,
    // An entry that gives it gives other words too: a feminine, a plural
    // (CREUX and CREUSE, MISS and MISSES).
    AutresFormes = 1u << 22,
    // A singular reading in the feminine only: a base form when its entry
    // gives no masculine.
    FemininSingulier = 1u << 23,
    // Met only as the plural of the feminine of a masculine (GAIES): asked
    // after the plurals and feminines (GEAIS).
    PlurielDeFeminin = 1u << 24,
    Numeral = 1u << 25, // a cardinal number, also an AutreNature
};

// A reading in the masculine singular, or one that does not vary.
inline bool masculinSingulier(std::uint32_t lectures)
{
    const bool feminin = (lectures & Feminin) && !(lectures & Masculin);
    const bool pluriel = (lectures & Pluriel) && !(lectures & (Singulier | Invariable));
    return !feminin && !pluriel;
}

inline constexpr std::uint32_t kNonVerbal = Nom | Adjectif | Adverbe | Preposition | Conjonction
                                            | Interjection | Pronom | Determinant | AutreNature;
inline constexpr std::uint32_t kFormeVerbale = FormePersonnelle | ParticipePasse | ParticipePresent;
inline constexpr std::uint32_t kMotInvariable = Adverbe | Preposition | Conjonction | Interjection;

// Tense and person slots of a verb form: bit 6 x tense + person, tenses in
// the order ipre iimp ipsi ifut cond spre simp impe, persons 1sg to 3pl.
using Cases = std::uint64_t;

struct Verbe {
    QString infinitif;   // as the dictionary spells it
    QString etiquette;   // "v1_it_q__a"
    int groupe = 0;      // 0 (être, avoir), 1, 2, 3
    Cases cases = 0;     // tense and person slots met among its forms

    // A past participle that never agrees: no direct object, auxiliary avoir.
    bool participeInvariable() const;
    bool transitif() const;
    bool transitifIndirect() const;
    bool pronominal() const;
    bool impersonnel() const;
    // One of the verbs players call defective (choir, clore, falloir...).
    bool defectif() const;
};

// What grammars give a defective verb: the slots of its personal forms and
// whether it has its participles. The dictionary's rules make every person
// of some of them (je brairai, nous pleuvons): the unfolding keeps only
// these (choix::defectifs in choix.cpp). Null for a verb that is not defective.
struct FormesDefectif {
    Cases cases = 0;
    bool participePasse = false;
    bool participePresent = false;
};
const FormesDefectif *formesDefectif(const QString &infinitif);

struct Mot {
    std::string texte;   // Scrabble form
    std::uint32_t lectures = 0;
    int frequence = 1 << 30; // rank in the frequency ranking, 1 the commonest
    int frequenceWikipedia = 1 << 30; // rank in the Wikipedia ranking, a tie-breaker only
    int verbe = -1;      // the verb of its first verbal reading

    // Only verb forms other than the infinitive: the words a player "conjugates".
    bool conjugue() const
    {
        return (lectures & kFormeVerbale) && !(lectures & (kNonVerbal | Infinitif));
    }
    bool infinitif() const { return lectures & Infinitif; }
    // A noun or adjective met only as a plural or as the feminine of a
    // masculine: no reading of it is in its base form (PRES is the adverb
    // too, SOUS the preposition).
    bool formeFlechie() const { return (lectures & kNonVerbal) && !(lectures & FormeDeBase); }
    // Takes no S nor E: adverbs, prepositions, conjunctions, interjections,
    // numbers, grammatical words and words of locutions (AFIN, EMBLEE), and
    // nouns or adjectives that never vary, with no verbal reading, and no
    // entry of the dictionary gives another form of them. Pronouns and
    // determiners count only by those tags: the dictionary gives their
    // other forms as entries of their own (ce, cette, ces), so their entry
    // cannot tell.
    bool invariable() const
    {
        if (lectures & (kFormeVerbale | Infinitif | Singulier | Pluriel | AutresFormes))
            return false;
        const bool motGrammatical = (lectures & AutreNature) && !(lectures & (Pronom | Determinant));
        return motGrammatical || (lectures & (kMotInvariable | Invariable));
    }
};

// Feminine nouns that general dictionaries give with a sense of their own,
// where this dictionary folds them into a masculine's entry (la paire
// beside pair) or knows only the adjective (la familiale): base forms
// under whatever tag it gives them.
bool nomFemininAPart(std::string_view mot);
// Feminines this dictionary keeps as entries of their own that general
// dictionaries give with their masculine (copain, copine; favori,
// favorite): no base forms under any reading.
bool femininDeMasculin(std::string_view mot);

// A word of up to 15 letters packed in 5 bits a letter: a key that hashes
// and compares at once, for the ~400,000 words the dictionary unfolds into.
using Cle = unsigned __int128;
Cle cleMot(std::string_view mot);

// Open addressing from keys to indexes; no removal.
class TableCles {
public:
    void reserver(std::size_t n);
    // The index stored under `cle`, or -1.
    int trouver(Cle cle) const;
    // The index under `cle`, storing `valeur` first when there is none.
    int inserer(Cle cle, int valeur);

private:
    std::size_t place(Cle cle) const;
    void agrandir();
    // Key and index side by side: one cache line per probe.
    struct Case {
        Cle cle = 0;
        int valeur = -1;
    };
    std::vector<Case> cases_;
    std::size_t taille_ = 0;
};

// What one dictionary entry says of one of its words: a word has one such
// reading per entry that gives it, an entry with a prefix counting apart
// (KILOMETRE is not a form of METRE).
struct LectureEntree {
    int lemme = -1;
    std::uint32_t lectures = 0; // as Mot::lectures, with gender and number for every reading
};

// The words one draw makes, in alphabetical order.
struct Classe {
    std::string tirage;
    std::vector<int> mots;
};

class Lexique {
public:
    // Unfolds the dictionary: entries of proper names, prefixes, suffixes,
    // errors and symbols are left out (entreeEcartee), and compounds of a
    // metric prefix that are not in common use; each word gets its rank in
    // `frequences` and in `wikipedia`.
    void construire(const Hunspell &h, const Frequences &frequences = Frequences::integrees(),
                    const Frequences &wikipedia = Frequences::wikipedia());

    const std::vector<Mot> &mots() const { return mots_; }
    const std::vector<Verbe> &verbes() const { return verbes_; }
    const Mot *mot(std::string_view texte) const;
    bool existe(std::string_view texte) const { return mot(texte) != nullptr; }
    // Words of a draw (letters in any order), in alphabetical order.
    const std::vector<int> &anagrammes(std::string_view lettres) const;
    // Every draw with its words, in no particular order.
    const std::vector<Classe> &classes() const { return classes_; }
    const Verbe *verbeDe(const Mot &m) const
    {
        return m.verbe >= 0 ? &verbes_[std::size_t(m.verbe)] : nullptr;
    }
    // Its readings, one per entry.
    std::span<const LectureEntree> lectures(const Mot &m) const;
    // The verb of an entry, or null.
    const Verbe *verbeDuLemme(int lemme) const;
    // Whether an entry gives more than one word (CREUX and CREUSE).
    bool donneAutresFormes(int lemme) const { return formesLemmes_[std::size_t(lemme)] > 1; }
    // What one entry says of a word, 0 when it does not give it.
    std::uint32_t lectureDe(std::string_view mot, int lemme) const;

private:
    // FormeDeBase of the feminines whose entry gives no masculine;
    // AutresFormes, and ParticipeInvariable taken back from participles
    // that agree under another reading.
    void marquerFormesVariables();

    std::vector<Mot> mots_;
    std::vector<Verbe> verbes_;
    TableCles index_;
    TableCles indexClasses_;
    std::vector<Classe> classes_;
    std::vector<LectureEntree> lectures_; // by word, from debutsLectures_
    std::vector<int> debutsLectures_;
    std::vector<int> formesLemmes_; // how many words each entry gives
    std::vector<int> verbesLemmes_;
};

// A dictionary entry, as written with its morphological fields, that gives
// no word a player may lay: proper names, mixed-case symbols, sounds
// without a vowel, abbreviations, function names and fragments of Latin or
// foreign phrases. Acts on the entry only: a form that another entry also
// gives stays a word.
bool entreeEcartee(const QString &mot, const QStringList &morpho);

} // namespace donnees
