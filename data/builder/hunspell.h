#pragma once
// Reads a hunspell dictionary (.aff and .dic) and unfolds every entry into
// the word forms its affix rules allow: suffixes (two levels), prefixes,
// prefix and suffix together (cross product, or one allowed by the other's
// continuation flags), NEEDAFFIX on entries and on affixes, FORBIDDENWORD.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace donnees {

using Drapeau = std::uint32_t;

// One position of an affix condition: a set of characters, or its
// complement; an empty set that is not negated stands for ".".
struct ElementCondition {
    QString ensemble;
    bool nie = false;
    bool toutCaractere = false;
    bool accepte(QChar c) const
    {
        if (toutCaractere)
            return true;
        bool dedans = false;
        for (QChar x : ensemble)
            if (x == c) {
                dedans = true;
                break;
            }
        return dedans != nie;
    }
};

struct Affixe {
    QString retrait; // the "strip" text, removed from the stem
    QString ajout;   // the text added
    std::vector<Drapeau> suite; // continuation flags
    std::vector<ElementCondition> condition;
    QStringList morpho; // morphological fields (po:..., is:...)
    bool besoinAffixe = false; // NEEDAFFIX among its continuation flags
    bool ignore = false;       // adds a character the caller ignores
};

struct ClasseAffixe {
    bool prefixe = false;
    bool croise = false; // cross product allowed
    std::vector<Affixe> affixes;
};

struct Entree {
    QString mot;
    std::vector<Drapeau> drapeaux;
    QStringList morpho;
};

// Where a form comes from: the entry and the affixes applied (null when
// none).
struct Origine {
    const Entree *entree = nullptr;
    const Affixe *suffixe = nullptr;
    const Affixe *suffixe2 = nullptr; // the suffix added on top of `suffixe`
    const Affixe *prefixe = nullptr;
};

class Hunspell {
public:
    // False with `erreur` set when a file cannot be read.
    bool charger(const QString &fichierAff, const QString &fichierDic, QString &erreur);
    // The same from texts already in memory (tests).
    void chargerTextes(const QByteArray &aff, const QByteArray &dic);

    // Affixes whose added text holds one of these characters are never
    // applied, and entries holding one are skipped: what would only give
    // forms the caller throws away costs nothing.
    void ignorerCaracteres(const QString &caracteres);

    using Rappel = std::function<void(const QString &forme, const Origine &origine)>;
    // Calls `rappel` for every form of every entry (a form may come twice).
    void deplier(const Rappel &rappel) const;
    void deplierEntree(const Entree &e, const Rappel &rappel) const;

    const std::vector<Entree> &entrees() const { return entrees_; }
    bool aDrapeau(const Entree &e, Drapeau d) const;
    Drapeau besoinAffixe() const { return besoinAffixe_; }
    Drapeau interdit() const { return interdit_; }
    Drapeau casseGardee() const { return casseGardee_; }
    // Parses flags as the .aff's FLAG line says ("long", "num", "UTF-8" or
    // one character each).
    std::vector<Drapeau> lireDrapeaux(const QString &texte) const;

private:
    enum class ModeDrapeaux { Caractere, Long, Nombre };

    void lireAff(const QString &texte);
    void lireDic(const QString &texte);
    const ClasseAffixe *classe(Drapeau d) const;
    bool ignore(const QString &texte) const;
    static bool contient(const std::vector<Drapeau> &v, Drapeau d);
    static bool conditionSuffixe(const Affixe &a, const QString &mot);
    static bool conditionPrefixe(const Affixe &a, const QString &mot);
    bool appliquerSuffixe(const Affixe &a, const QString &mot, QString &out) const;
    bool appliquerPrefixe(const Affixe &a, const QString &mot, QString &out) const;
    void prefixer(const QString &base, const std::vector<Drapeau> &drapeauxPrefixes,
                  bool seulCroises, Origine o, const Rappel &rappel) const;

    ModeDrapeaux mode_ = ModeDrapeaux::Caractere;
    bool retraitComplet_ = false; // FULLSTRIP
    Drapeau besoinAffixe_ = 0;
    Drapeau interdit_ = 0;
    Drapeau casseGardee_ = 0;
    Drapeau seulementCompose_ = 0;
    std::vector<std::vector<Drapeau>> aliasDrapeaux_; // AF
    std::vector<QStringList> aliasMorpho_;            // AM
    std::unordered_map<Drapeau, ClasseAffixe> classes_;
    std::vector<Entree> entrees_;
    QString ignores_;
};

// Decodes a dictionary file by its SET line (UTF-8, else ISO 8859-1/15).
QString decoderDictionnaire(const QByteArray &octets, const QString &encodage);

} // namespace donnees
