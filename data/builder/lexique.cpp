/*
 * Builds the word list from a Hunspell object. Each kept entry's forms are unfolded, reduced to
 * upper-case letters and stored once as a Mot, together with the readings each entry gives it.
 * construire works in passes: it reads every entry's morphology and gathers verbs, takes forms
 * through a callback, packs readings by word, marks base and variable forms, attaches frequency
 * ranks and groups words into anagram classes. Words and classes are found through TableCles, an
 * open-addressing table keyed by cleMot's packed letter code.
 */
#include "builder/lexique.h"

#include "builder/choix.h"
#include "builder/frequences.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace donnees {

namespace {

using namespace Qt::Literals::StringLiterals;

// Points per letter, indexed by letter - 'A'. valeurLettre and poids read them.
constexpr std::array<int, 26> kValeurs = {
    1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 10, 1, 2, // A..M
    1, 1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10 // N..Z
};

// Tenses and persons of the conjugation tags, in slot order.
constexpr std::array<const char16_t *, 8> kTemps = {u"ipre", u"iimp", u"ipsi", u"ifut",
                                                    u"cond", u"spre", u"simp", u"impe"};
// The slot of tense t and person p is bit t * 6 + p of a 64-bit set, so the 8 tenses use bits 0 to
// 47. The future's third plural is 3 * 6 + 5 = 23.
constexpr std::array<const char16_t *, 6> kPersonnes = {u"1sg", u"2sg", u"3sg",
                                                        u"1pl", u"2pl", u"3pl"};

// What one morphological field list says, read once per entry and affix.
struct Morpho {
    std::uint32_t nature = 0;   // non-verbal natures, gender, number
    std::uint32_t verbal = 0;   // Infinitif, FormePersonnelle, participles
    bool verbe = false;         // a po:v tag
    bool exclue = false;        // proper names, prefixes, errors, symbols
    bool invariable = false;
    // The text after po: of the first verb tag; construire reads the verb's group and tag letters
    // from it.
    QString etiquette;
    std::uint64_t cases = 0;
};

// is: fields give gender and number, po: fields give nature. A po: value made of v and a digit
// marks a verb and sets etiquette only the first time. Tenses and persons are collected apart,
// then crossed. po:ipre, po:spre, po:1sg and po:3sg set four slots: ipre and spre, each by 1sg and
// 3sg.
Morpho lireMorpho(const QStringList &champs)
{
    Morpho m;
    std::uint32_t temps = 0, personnes = 0;
    for (const QString &c : champs) {
        if (c.startsWith(u"is:")) {
            const QStringView v = QStringView(c).mid(3);
            if (v == u"mas")
                m.nature |= Masculin;
            else if (v == u"fem")
                m.nature |= Feminin;
            else if (v == u"epi")
                m.nature |= Masculin | Feminin;
            else if (v == u"sg")
                m.nature |= Singulier;
            else if (v == u"pl")
                m.nature |= Pluriel;
            else if (v == u"inv")
                m.invariable = true;
            continue;
        }
        if (!c.startsWith(u"po:"))
            continue;
        const QStringView v = QStringView(c).mid(3);
        if (v.size() >= 2 && v[0] == u'v' && v[1].isDigit()) {
            m.verbe = true;
            if (m.etiquette.isEmpty())
                m.etiquette = v.toString();
        } else if (v == u"nom") {
            m.nature |= Nom;
        } else if (v == u"adj") {
            m.nature |= Adjectif;
        } else if (v == u"adv" || v == u"negadv" || v == u"advint" || v == u"proadv") {
            m.nature |= Adverbe;
        } else if (v == u"prep" || v == u"prepv") {
            m.nature |= Preposition;
        } else if (v == u"cjco" || v == u"cjsub" || v == u"cj") {
            m.nature |= Conjonction;
        } else if (v == u"interj") {
            m.nature |= Interjection;
        } else if (v.startsWith(u"pro")) {
            m.nature |= Pronom;
        } else if (v.startsWith(u"det")) {
            m.nature |= Determinant;
        } else if (v == u"npr" || v == u"patr" || v == u"prn" || v == u"pfx" || v == u"sfx"
                   || v == u"err" || v == u"ponc" || v == u"sign") {
            m.exclue = true;
        } else if (v == u"nb") {
            m.nature |= AutreNature | Numeral;
        } else if (v == u"infi") {
            m.verbal |= Infinitif;
        } else if (v == u"ppas") {
            m.verbal |= ParticipePasse;
        } else if (v == u"ppre") {
            m.verbal |= ParticipePresent;
        } else {
            // A value may name a tense, a person or neither. Only when it names neither does it
            // count as another nature.
            bool trouve = false;
            for (std::size_t t = 0; t < kTemps.size(); ++t)
                if (v == QStringView(kTemps[t])) {
                    temps |= 1u << t;
                    m.verbal |= FormePersonnelle;
                    trouve = true;
                }
            // "3pl!" marks the third plural of a future like any other.
            const QStringView personne = v.endsWith(u'!') ? v.chopped(1) : v;
            for (std::size_t p = 0; p < kPersonnes.size(); ++p)
                if (personne == QStringView(kPersonnes[p])) {
                    personnes |= 1u << p;
                    trouve = true;
                }
            if (!trouve)
                m.nature |= AutreNature; // mg, nb, loc.*, titr...
        }
    }
    for (std::size_t t = 0; t < kTemps.size(); ++t)
        for (std::size_t p = 0; p < kPersonnes.size(); ++p)
            if ((temps >> t & 1u) && (personnes >> p & 1u))
                m.cases |= std::uint64_t(1) << (t * 6 + p);
    return m;
}

// Built on first use and shared, as it is asked for once per prefixed form.
const QSet<QString> &prefixesMetriques()
{
    static const QSet<QString> e = choix::ensemble(choix::prefixesMetriques);
    return e;
}

// Scrabble letters of the lower-case characters; 0 for one that has none.
const char *lettresDe(char16_t c)
{
    // Lower-case ASCII maps to its capital through a table of one-letter strings filled once.
    // Accented letters fold to their base letter, and œ and æ give two letters each.
    if (c >= u'a' && c <= u'z') {
        static char simples[26][2];
        static bool pret = false;
        if (!pret) {
            for (int i = 0; i < 26; ++i) {
                simples[i][0] = char('A' + i);
                simples[i][1] = 0;
            }
            pret = true;
        }
        return simples[c - u'a'];
    }
    switch (c) {
    case u'à': case u'á': case u'â': case u'ä': case u'ã': case u'å':
        return "A";
    case u'ç':
        return "C";
    case u'è': case u'é': case u'ê': case u'ë':
        return "E";
    case u'ì': case u'í': case u'î': case u'ï':
        return "I";
    case u'ñ':
        return "N";
    case u'ò': case u'ó': case u'ô': case u'ö': case u'õ':
        return "O";
    case u'ù': case u'ú': case u'û': case u'ü':
        return "U";
    case u'ý': case u'ÿ':
        return "Y";
    case u'œ':
        return "OE";
    case u'æ':
        return "AE";
    default:
        return nullptr;
    }
}

// A compound of a metric prefix and a unit that is not in common use:
// neither among the everyday compounds nor, in this form or as `lemme`, in
// the frequency ranking.
bool composeRare(const QString &lemme, const std::string &forme, const Frequences &frequences)
{
    // The compound passes as common if its form has a rank, or if its lemma normalises and that
    // has a rank. A lemma that cannot be normalised counts as unranked.
    std::string n;
    static const QSet<QString> courants = choix::ensemble(choix::composesMetriquesCourants);
    return !courants.contains(lemme)
           && frequences.rang(forme) == Frequences::kInconnu
           && !(normaliser(lemme, n) && frequences.rang(n) != Frequences::kInconnu);
}

// Units of information with a metric or binary prefix, which the
// dictionary lists as entries of their own (zettaoctet, kibibit).
bool uniteInformatique(const QString &mot)
{
    // The first listed unit found at the end of the word decides. The remaining text must then be
    // a metric or binary prefix.
    static const QSet<QString> binaires = choix::ensemble(choix::prefixesBinaires);
    static const QSet<QString> unites = choix::ensemble(choix::unitesInformatiques);
    for (const QString &unite : unites) {
        if (!mot.endsWith(unite))
            continue;
        const QString prefixe = mot.chopped(unite.size());
        return prefixesMetriques().contains(prefixe) || binaires.contains(prefixe);
    }
    return false;
}

bool voyelle(QChar c)
{
    // Goes through lettresDe, so accented vowels and œ count and Y is a vowel. A character with no
    // letters is not a vowel.
    const char *l = lettresDe(c.toLower().unicode());
    return l && std::string_view("AEIOUY").find(l[0]) != std::string_view::npos;
}

bool formeScrabble(std::string_view t)
{
    // The forms every key in this file is built from: 2 to 15 letters, A to Z only, which is what
    // cleMot needs.
    return t.size() >= 2 && t.size() <= 15
           && std::all_of(t.begin(), t.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

} // namespace

int valeurLettre(char lettre)
{
    // A non-letter gives 0, so poids subtracts 1 for it.
    if (lettre < 'A' || lettre > 'Z')
        return 0;
    return kValeurs[std::size_t(lettre - 'A')];
}

int poids(std::string_view mot)
{
    // Counts points above one per letter. KA gives (10 - 1) + (1 - 1) = 9, and a word made only of
    // one-point letters gives 0.
    int p = 0;
    for (char c : mot)
        p += valeurLettre(c) - 1;
    return p;
}

bool lettreChere(char lettre)
{
    return lettre == 'J' || lettre == 'K' || lettre == 'Q' || lettre == 'W' || lettre == 'X'
           || lettre == 'Y' || lettre == 'Z';
}

bool aLettreChere(std::string_view mot)
{
    return std::any_of(mot.begin(), mot.end(), lettreChere);
}

int nombreVoyelles(std::string_view mot)
{
    return int(std::count_if(mot.begin(), mot.end(), [](char c) {
        return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y';
    }));
}

std::string tirage(std::string_view mot)
{
    // The sorted letters name the anagram class: NOTE and TONE both give ENOT.
    std::string t(mot);
    std::sort(t.begin(), t.end());
    return t;
}

bool normaliser(const QString &forme, std::string &out)
{
    // Each character is lower-cased before mapping, so capitals and accents fold alike: Cœur gives
    // COEUR. It fails on a character lettresDe lacks, once the result passes 15 letters, or when
    // it ends under 2. On failure, out holds a partial result.
    out.clear();
    for (QChar q : forme) {
        const char *l = lettresDe(q.toLower().unicode());
        if (!l)
            return false;
        out += l;
        if (out.size() > 15)
            return false;
    }
    return out.size() >= 2;
}

bool entreeEcartee(const QString &mot, const QStringList &morpho)
{
    if (mot.isEmpty())
        return true;
    // Where a word of the stop-list has a homograph that is a word, only
    // its invariable entry goes (tan the tangent, not tan the bark; olim the
    // abbreviation, not the register).
    static const QSet<QString> homographes = choix::ensemble(choix::homographesEcartes);
    static const QSet<QString> ecartees = choix::ensemble(choix::entreesEcartees);
    // A stop-listed word goes at once, unless it has a homograph. Then only its entry tagged
    // is:inv goes.
    if (ecartees.contains(mot)
        && (!homographes.contains(mot) || morpho.contains(u"is:inv"_s)))
        return true;
    // Proper names, and symbols in mixed case (qPCR, mCE).
    if (std::any_of(mot.begin(), mot.end(), [](QChar c) { return c.isUpper(); }))
        return true;
    // Sounds without a vowel (zzzz, kss, mmm) and symbols, but a few nouns.
    static const QSet<QString> sansVoyelle = choix::ensemble(choix::sansVoyelleGardes);
    if (std::none_of(mot.begin(), mot.end(), voyelle) && !sansVoyelle.contains(mot))
        return true;
    // A word the dictionary knows only as part of a locution.
    bool nature = false, locution = true;
    // The entry is a locution word only if it has a po: field and every po: field starts with
    // po:loc. An entry with no po: field is kept.
    for (const QString &c : morpho)
        if (c.startsWith(u"po:")) {
            nature = true;
            locution = locution && c.startsWith(u"po:loc.");
        }
    static const QSet<QString> gardes = choix::ensemble(choix::motsDeLocutionsGardes);
    return nature && locution && !gardes.contains(mot);
}

bool Verbe::participeInvariable() const
{
    // Tagged transitive, yet grammars give their participle as never agreeing.
    static const QSet<QString> jamaisAccordes = choix::ensemble(choix::participesJamaisAccordes);
    if (jamaisAccordes.contains(infinitif))
        return true;
    // No direct object and conjugated with avoir: the participle never
    // agrees, whether the verb is intransitive (dormi), takes an indirect
    // object (nui, plu, suffi) or a reflexive one that is indirect (ri,
    // souri). Verbs conjugated with être alone agree (venue, évanouie).
    if (etiquette.size() < 10 || transitif())
        return false;
    // Reached only for a tag of 10 or more characters that is not transitive. The participle is
    // invariable unless position 8 is e and position 9 is not a.
    return !(etiquette[8] == u'e' && etiquette[9] != u'a');
}

bool Verbe::transitif() const
{
    static const QSet<QString> aussi = choix::ensemble(choix::transitifsAussi);
    // A t at position 4 of the tag marks a transitive verb, and a listed infinitive counts as
    // transitive whatever its tag. Like the tests below, the tag test is false on a tag under 10
    // characters.
    return (etiquette.size() >= 10 && etiquette[4] == u't') || aussi.contains(infinitif);
}

bool Verbe::transitifIndirect() const
{
    return etiquette.size() >= 10 && etiquette[5] != u'_';
}

bool Verbe::pronominal() const
{
    return etiquette.size() >= 10 && etiquette[6] != u'_';
}

bool Verbe::impersonnel() const
{
    return etiquette.size() >= 10 && etiquette[7] == u'm';
}

bool Verbe::defectif() const
{
    return formesDefectif(infinitif) != nullptr;
}

namespace {

// The text is * for every form, or space-separated words. A word is ppas, ppre, a bare tense for
// all six persons, or a tense with digit-and-letter pairs after a colon. ipre:3s3p sets person
// bits 2 and 5 (digit - 1, plus 3 for p), shifted by 0 * 6 for ipre.
FormesDefectif lireFormesDefectif(QStringView texte)
{
    FormesDefectif f;
    if (texte == u"*") {
        f.cases = ~Cases(0);
        f.participePasse = f.participePresent = true;
        return f;
    }
    for (QStringView mot : texte.split(u' ', Qt::SkipEmptyParts)) {
        if (mot == u"ppas") {
            f.participePasse = true;
            continue;
        }
        if (mot == u"ppre") {
            f.participePresent = true;
            continue;
        }
        const qsizetype deuxPoints = mot.indexOf(u':');
        const QStringView temps = deuxPoints < 0 ? mot : mot.left(deuxPoints);
        unsigned personnes = deuxPoints < 0 ? 0x3Fu : 0u;
        // Pairs are read two characters at a time after the colon; a trailing odd character is
        // skipped.
        for (qsizetype i = deuxPoints + 1; deuxPoints >= 0 && i + 1 < mot.size(); i += 2)
            personnes |= 1u << ((mot[i].digitValue() - 1) + (mot[i + 1] == u'p' ? 3 : 0));
        for (std::size_t t = 0; t < kTemps.size(); ++t)
            if (QStringView(kTemps[t]) == temps)
                f.cases |= Cases(personnes) << (t * 6);
    }
    return f;
}

} // namespace

const FormesDefectif *formesDefectif(const QString &infinitif)
{
    // Built once from choix::defectifs and keyed by the verb as written there. Lookups normalise
    // the infinitive first, so only keys in that upper-case letter form can match.
    static const std::unordered_map<std::string, FormesDefectif> table = [] {
        std::unordered_map<std::string, FormesDefectif> t;
        for (const choix::Defectif &d : choix::defectifs)
            t.emplace(d.verbe, lireFormesDefectif(QString::fromLatin1(d.formes.data(), qsizetype(d.formes.size()))));
        return t;
    }();
    std::string n;
    if (!normaliser(infinitif, n))
        return nullptr;
    const auto it = table.find(n);
    // Points into the static table, which lives for the whole program.
    return it == table.end() ? nullptr : &it->second;
}

bool nomFemininAPart(std::string_view mot)
{
    static const auto e = choix::ensembleScrabble(choix::nomsFemininsAPart);
    return e.count(mot) > 0;
}

bool femininDeMasculin(std::string_view mot)
{
    static const auto e = choix::ensembleScrabble(choix::femininsDeMasculin);
    return e.count(mot) > 0;
}

// Packs 5 bits per letter, A as 1 up to Z as 26, so AB gives 1 << 5 | 2 = 34. Fifteen letters take
// 75 bits, which is why place reads a high half. A free slot holds key 0, which no letter packs
// to.
Cle cleMot(std::string_view mot)
{
    Cle c = 0;
    for (char l : mot)
        c = (c << 5) | Cle(l - 'A' + 1);
    return c;
}

void TableCles::reserver(std::size_t n)
{
    // Rounds up to a power of two at least twice n, from 1024: 450000 gives 1048576. It also
    // empties the table, so it must come before any insertion.
    std::size_t t = 1024;
    while (t < n * 2)
        t *= 2;
    cases_.assign(t, Case{});
    taille_ = 0;
}

std::size_t TableCles::place(Cle cle) const
{
    // Mixes both 64-bit halves of the key, then masks with size - 1. The mask relies on the size
    // being the power of two that reserver makes.
    const std::uint64_t lo = std::uint64_t(cle), hi = std::uint64_t(cle >> 64);
    std::uint64_t h = (lo ^ (hi * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
    return std::size_t(h) & (cases_.size() - 1);
}

int TableCles::trouver(Cle cle) const
{
    if (cases_.empty())
        return -1;
    // Linear probing that wraps at the end, stopping at a free slot. inserer keeps at most half
    // the slots used, so a free slot is always reached.
    for (std::size_t i = place(cle);; i = (i + 1) & (cases_.size() - 1)) {
        if (cases_[i].cle == cle)
            return cases_[i].valeur;
        if (cases_[i].cle == 0)
            return -1;
    }
}

void TableCles::agrandir()
{
    std::vector<Case> anciennes = std::move(cases_);
    // reserver doubles the size: an old 1024 asks for the least power of two at least 2048, which
    // is 2048. Every used slot is inserted again, since positions depend on the size.
    reserver(std::max<std::size_t>(anciennes.size(), 1024));
    for (const Case &c : anciennes)
        if (c.cle != 0)
            inserer(c.cle, c.valeur);
}

int TableCles::inserer(Cle cle, int valeur)
{
    // Grows before any insertion that would fill more than half the slots. This also creates the
    // table on first use.
    if ((taille_ + 1) * 2 > cases_.size())
        agrandir();
    for (std::size_t i = place(cle);; i = (i + 1) & (cases_.size() - 1)) {
        Case &c = cases_[i];
        // A key already present keeps its value and returns it. Callers pass the next free index
        // and compare the result with it to tell a new key.
        if (c.cle == cle)
            return c.valeur;
        if (c.cle == 0) {
            c.cle = cle;
            c.valeur = valeur;
            ++taille_;
            return valeur;
        }
    }
}

void Lexique::construire(const Hunspell &h, const Frequences &frequences, const Frequences &wikipedia)
{
    // Every output is cleared, so the lexicon can be rebuilt. The reservations only set initial
    // room.
    mots_.clear();
    verbes_.clear();
    classes_.clear();
    lectures_.clear();
    index_.reserver(450000);
    mots_.reserve(600000);

    const auto &entrees = h.entrees();
    std::vector<Morpho> morphoEntrees(entrees.size());
    std::vector<char> garder(entrees.size(), 0);
    std::vector<int> verbeEntree(entrees.size(), -1);
    std::vector<const FormesDefectif *> defectifEntree(entrees.size(), nullptr);
    std::unordered_map<QString, int> indexVerbes;
    std::string n;
    // First pass, per entry: its Morpho, whether it is kept, and for a kept verb its Verbe and
    // defective forms. The callback below reads these by entry index.
    for (std::size_t i = 0; i < entrees.size(); ++i) {
        const Entree &e = entrees[i];
        Morpho m = lireMorpho(e.morpho);
        const bool symbole = h.aDrapeau(e, h.casseGardee());
        // An entry goes when its morphology excludes it, when it carries the casseGardee flag,
        // when the stop rules drop it, or when it is a unit of information whose compound is rare.
        garder[i] = !(m.exclue || symbole || entreeEcartee(e.mot, e.morpho)
                      || (uniteInformatique(e.mot) && normaliser(e.mot, n)
                          && composeRare(e.mot, n, frequences)));
        if (garder[i] && m.verbe) {
            // One verb per infinitive and group: sortir is a verb of the
            // third group and another of the second (sortir un jugement).
            const QString cle = e.mot + m.etiquette.mid(1, 1);
            // With tag v3 the key of sortir is sortir3, with v2 it is sortir2, giving two verbs.
            auto it = indexVerbes.find(cle);
            if (it == indexVerbes.end()) {
                Verbe v;
                v.infinitif = e.mot;
                v.etiquette = m.etiquette;
                // The group is the tag's second character read as a digit, 0 for a one-character
                // tag.
                v.groupe = m.etiquette.size() > 1 ? m.etiquette[1].digitValue() : 0;
                // The first group is the verbs in -er; the dictionary tags
                // messeoir and mûrir as its own.
                if (v.groupe == 1 && !e.mot.endsWith(u"er"))
                    v.groupe = e.mot.endsWith(u"ir") && !e.mot.endsWith(u"oir") ? 2 : 3;
                verbes_.push_back(v);
                it = indexVerbes.emplace(cle, int(verbes_.size()) - 1).first;
            }
            verbeEntree[i] = it->second;
            defectifEntree[i] = formesDefectif(e.mot);
        }
        morphoEntrees[i] = std::move(m);
    }
    // An entry is a lemma; the same entry with a prefix is another.
    verbesLemmes_ = verbeEntree;
    // Lemma i is entry i and maps to its verb or -1. Each new entry-and-prefix pair gets the next
    // index past the entries and appends its verb to verbesLemmes_.
    std::map<std::pair<std::size_t, const Affixe *>, int> lemmesPrefixes;
    // The readings by entry as the forms come: an entry's forms come
    // together, so a word met again for the same entry merges with its last
    // reading.
    struct Paire {
        int mot;
        LectureEntree lecture;
    };
    std::vector<Paire> paires;
    paires.reserve(700000);
    // dernierePaire[w] is the index in paires of word w's latest reading, or -1 before any.
    std::vector<int> dernierePaire;
    dernierePaire.reserve(600000);

    std::unordered_map<const Affixe *, Morpho> morphoAffixes;
    // Each affix's morphology is read once and cached by address, since one affix serves many
    // entries.
    auto morphoAffixe = [&](const Affixe *a) -> const Morpho * {
        if (!a)
            return nullptr;
        auto it = morphoAffixes.find(a);
        if (it == morphoAffixes.end())
            it = morphoAffixes.emplace(a, lireMorpho(a->morpho)).first;
        return &it->second;
    };

    std::string texte;
    const Entree *base = entrees.data();
    // Merges the entry's morphology with that of each applied affix, so a suffix tagged po:ppas
    // makes the form a past participle.
    Hunspell::Rappel rappel = [&](const QString &forme, const Origine &o) {
        const std::size_t i = std::size_t(o.entree - base);
        const Morpho &me = morphoEntrees[i];
        std::uint32_t verbal = me.verbal, nature = me.nature;
        bool invariable = me.invariable;
        std::uint64_t cases = me.cases;
        for (const Affixe *a : {o.suffixe, o.suffixe2, o.prefixe}) {
            if (const Morpho *ma = morphoAffixe(a)) {
                verbal |= ma->verbal;
                nature |= ma->nature;
                invariable = invariable || ma->invariable;
                cases |= ma->cases;
            }
        }
        // A verb's slots count its forms too long to play.
        if (me.verbe)
            verbes_[std::size_t(verbeEntree[i])].cases |= cases;
        // Forms that fail normaliser stop here, after the verb's slots have been counted.
        if (!normaliser(forme, texte))
            return;
        // A metric prefix on a unit: only the compounds in common use.
        if (o.prefixe && prefixesMetriques().contains(o.prefixe->ajout)
            && composeRare(o.prefixe->ajout + o.entree->mot, texte, frequences))
            return;
        std::uint32_t lectures = 0;
        int verbe = -1;
        if (me.verbe) {
            verbe = verbeEntree[i];
            const Verbe &v = verbes_[std::size_t(verbe)];
            // A verb form gets one reading, in this priority: infinitive, past participle, present
            // participle, personal form. ParticipeInvariable joins only when the form is is:inv
            // and the verb's participle never agrees.
            if (verbal & Infinitif)
                lectures = Infinitif;
            else if (verbal & ParticipePasse)
                lectures = ParticipePasse
                           | ((invariable && v.participeInvariable()) ? ParticipeInvariable : 0u);
            else if (verbal & ParticipePresent)
                lectures = ParticipePresent;
            else if (verbal & FormePersonnelle)
                lectures = FormePersonnelle;
            else
                lectures = Infinitif; // an entry that is its own infinitive
            // For a defective verb the infinitive always passes. A participle passes only if its
            // kind is allowed, and a personal form only if one of its slots is allowed.
            if (const FormesDefectif *d = defectifEntree[i]) {
                const bool aLaForme = (lectures & Infinitif)
                                      || ((lectures & ParticipePasse)     ? d->participePasse
                                          : (lectures & ParticipePresent) ? d->participePresent
                                                                          : (cases & d->cases) != 0);
                if (!aLaForme)
                    return;
            }
        } else {
            lectures = nature | (invariable ? Invariable : 0u);
            // A reading that is not plural-only is a base reading: FemininSingulier when it is
            // feminine without masculine, FormeDeBase otherwise. A form tagged both sg and pl, or
            // invariable, counts here.
            if (!(nature & Pluriel) || (nature & Singulier) || invariable)
                lectures |= (nature & Feminin) && !(nature & Masculin) ? FemininSingulier : FormeDeBase;
            if (nature & Nom)
                lectures |= ((nature & Masculin) ? NomMasculin : 0u)
                            | ((nature & Feminin) ? NomFeminin : 0u);
            // A reading with no non-verbal bit still gets AutreNature, so each kept non-verbal
            // form has one.
            if (!(lectures & kNonVerbal))
                lectures |= AutreNature;
            // The dictionary tags a cardinal plural (cinq, douze) for the
            // noun it counts: no form of the word, which never varies. Its
            // reading keeps the tag.
            if (nature & Numeral)
                lectures &= ~std::uint32_t(Singulier | Pluriel);
        }
        // The word's index, or the next free one when the form is new; a new Mot is then appended
        // at exactly that index.
        const int indice = index_.inserer(cleMot(texte), int(mots_.size()));
        if (indice == int(mots_.size())) {
            Mot m;
            m.texte = texte;
            mots_.push_back(std::move(m));
        }
        Mot &m = mots_[std::size_t(indice)];
        m.lectures |= lectures;
        // The first verb that gives a form becomes the word's verb.
        if (m.verbe < 0 && verbe >= 0)
            m.verbe = verbe;

        // Without a prefix the lemma is the entry. Each entry-and-prefix pair is a lemma of its
        // own, numbered from entrees.size() upward in order of first appearance.
        int lemme = int(i);
        if (o.prefixe) {
            const auto [it, neuf] = lemmesPrefixes.try_emplace(
                {i, o.prefixe}, int(entrees.size() + lemmesPrefixes.size()));
            lemme = it->second;
            if (neuf)
                verbesLemmes_.push_back(verbeEntree[i]);
        }
        // The stored reading also keeps gender, number and invariability, which a verb's lectures
        // lack.
        const std::uint32_t detail =
            lectures | (nature & (Masculin | Feminin | Singulier | Pluriel)) | (invariable ? Invariable : 0u);
        if (std::size_t(indice) == dernierePaire.size())
            dernierePaire.push_back(-1);
        int &derniere = dernierePaire[std::size_t(indice)];
        // Merges only with the word's latest reading and only for the same lemma. This relies on
        // each entry's forms arriving together.
        if (derniere >= 0 && paires[std::size_t(derniere)].lecture.lemme == lemme) {
            paires[std::size_t(derniere)].lecture.lectures |= detail;
        } else {
            derniere = int(paires.size());
            paires.push_back({indice, {lemme, detail}});
        }
    };
    // deplier unfolds every entry, but only kept entries reach the callback.
    h.deplier([&](const QString &forme, const Origine &o) {
        if (garder[std::size_t(o.entree - base)])
            rappel(forme, o);
    });

    // The readings by word.
    debutsLectures_.assign(mots_.size() + 1, 0);
    // A counting sort. Each word's count goes one place ahead, and prefix sums turn counts into
    // starts: readings for words 0, 1, 0 give starts 0, 2, 3. formesLemmes_ counts readings per
    // lemma for marquerFormesVariables.
    formesLemmes_.assign(verbesLemmes_.size(), 0);
    for (const Paire &p : paires) {
        ++debutsLectures_[std::size_t(p.mot) + 1];
        ++formesLemmes_[std::size_t(p.lecture.lemme)];
    }
    for (std::size_t w = 0; w < mots_.size(); ++w)
        debutsLectures_[w + 1] += debutsLectures_[w];
    lectures_.resize(paires.size());
    {
        // place is each word's next free slot. Copying paires in order keeps a word's readings in
        // arrival order.
        std::vector<int> place(debutsLectures_.begin(), debutsLectures_.end() - 1);
        for (const Paire &p : paires)
            lectures_[std::size_t(place[std::size_t(p.mot)]++)] = p.lecture;
    }
    // Needs lectures_, debutsLectures_ and formesLemmes_ filled, hence its place after the
    // packing.
    marquerFormesVariables();

    // Ranks attach only to forms already in the lexicon. formeScrabble screens each form first,
    // since cleMot packs only A to Z.
    for (const auto &[forme, rang] : frequences.rangs())
        if (const int i = formeScrabble(forme) ? index_.trouver(cleMot(forme)) : -1; i >= 0)
            mots_[std::size_t(i)].frequence = rang;
    for (const auto &[forme, rang] : wikipedia.rangs())
        if (const int i = formeScrabble(forme) ? index_.trouver(cleMot(forme)) : -1; i >= 0)
            mots_[std::size_t(i)].frequenceWikipedia = rang;

    // A class is created for the first word with a given draw, then each word joins its class in
    // index order.
    indexClasses_.reserver(mots_.size());
    classes_.reserve(mots_.size());
    for (std::size_t i = 0; i < mots_.size(); ++i) {
        std::string t = tirage(mots_[i].texte);
        const int c = indexClasses_.inserer(cleMot(t), int(classes_.size()));
        if (c == int(classes_.size()))
            classes_.push_back(Classe{std::move(t), {}});
        classes_[std::size_t(c)].mots.push_back(int(i));
    }
    // Words within a class are sorted alphabetically.
    for (Classe &c : classes_)
        std::sort(c.mots.begin(), c.mots.end(), [this](int a, int b) {
            return mots_[std::size_t(a)].texte < mots_[std::size_t(b)].texte;
        });
}

std::span<const LectureEntree> Lexique::lectures(const Mot &m) const
{
    // m must be an element of mots_. Its index comes from its address, and its readings run from
    // debutsLectures_[w] to debutsLectures_[w + 1].
    const std::size_t w = std::size_t(&m - mots_.data());
    return std::span<const LectureEntree>(lectures_).subspan(
        std::size_t(debutsLectures_[w]), std::size_t(debutsLectures_[w + 1] - debutsLectures_[w]));
}

const Verbe *Lexique::verbeDuLemme(int lemme) const
{
    // lemme must be below verbesLemmes_.size(): an entry index or a prefixed lemma number from
    // construire.
    const int v = verbesLemmes_[std::size_t(lemme)];
    return v >= 0 ? &verbes_[std::size_t(v)] : nullptr;
}

std::uint32_t Lexique::lectureDe(std::string_view texte, int lemme) const
{
    // Returns 0 when the word is unknown or has no reading from that lemma.
    if (const Mot *m = mot(texte))
        for (const LectureEntree &l : lectures(*m))
            if (l.lemme == lemme)
                return l.lectures;
    return 0;
}

void Lexique::marquerFormesVariables()
{
    // The entries, prefixed ones included, that give a masculine: their
    // feminines are no base forms.
    std::vector<char> lemmesMasculins(formesLemmes_.size(), 0);
    // A lemma counts as masculine once any of its non-verbal readings is masculine.
    for (const LectureEntree &l : lectures_)
        if ((l.lectures & kNonVerbal) && (l.lectures & Masculin))
            lemmesMasculins[std::size_t(l.lemme)] = 1;
    for (std::size_t w = 0; w < mots_.size(); ++w) {
        Mot &m = mots_[w];
        // A listed feminine, or its plural.
        const std::string_view t = m.texte;
        // Checks a list against the word, or against the word less its final S when the reading is
        // plural only: COPINES is looked up as COPINE.
        const auto liste = [&](bool (*dansLaListe)(std::string_view), std::uint32_t l) {
            const bool pluriel = (l & Pluriel) && !(l & (Singulier | Invariable)) && t.back() == 'S';
            return dansLaListe(pluriel ? t.substr(0, t.size() - 1) : t);
        };
        bool base = false, flechie = false, pluriel = false;
        for (int k = debutsLectures_[w]; k < debutsLectures_[w + 1]; ++k) {
            LectureEntree &l = lectures_[std::size_t(k)];
            if (!(l.lectures & kNonVerbal))
                continue;
            // COPINE under any reading, FAVORITE the adjective too.
            const bool ecarte = liste(femininDeMasculin, l.lectures);
            // A feminine reading derives from a masculine when it is listed, or when its lemma
            // also gives a masculine and it is not listed as a feminine noun of its own.
            const bool feminin = (l.lectures & Feminin) && !(l.lectures & Masculin);
            const bool deMasculin =
                ecarte
                || (feminin && lemmesMasculins[std::size_t(l.lemme)]
                    && !liste(nomFemininAPart, l.lectures));
            // A listed feminine loses FormeDeBase. Any other feminine singular not derived from a
            // masculine gains it.
            if (ecarte)
                l.lectures &= ~std::uint32_t(FormeDeBase);
            else if ((l.lectures & FemininSingulier) && !deMasculin)
                l.lectures |= FormeDeBase;
            const bool auPluriel = (l.lectures & Pluriel) && !(l.lectures & (Singulier | Invariable));
            if (l.lectures & FormeDeBase)
                base = true;
            else if (auPluriel && deMasculin)
                pluriel = true; // GAIES
            else
                flechie = true; // GAIE, GEAIS
        }
        // The word is a base form if any reading is. It gets PlurielDeFeminin only when no reading
        // is base and every non-verbal reading is a plural of a derived feminine.
        m.lectures &= ~std::uint32_t(FormeDeBase | PlurielDeFeminin);
        if (base)
            m.lectures |= FormeDeBase;
        else if (pluriel && !flechie)
            m.lectures |= PlurielDeFeminin;
    }
    // Other forms the dictionary keeps as entries of their own (expresse,
    // héroïne, payse, lamineuse, kibboutzim).
    static const auto formesAPart = choix::ensembleScrabble(choix::formesAPart);
    for (Mot &m : mots_) {
        if (formesAPart.count(m.texte))
            m.lectures |= AutresFormes;
        for (const LectureEntree &l : lectures(m)) {
            // CREUX, whose adjective gives CREUSE; MISS and MISSES.
            if (formesLemmes_[std::size_t(l.lemme)] > 1)
                m.lectures |= AutresFormes;
            // A participle that agrees under another reading in the
            // masculine singular: its entry gives the feminine as a
            // participle, an adjective or a noun (pêché beside péché gives
            // PECHEE, éclos ECLOSE, the noun émigré EMIGREE), or the plural
            // as a participle or an adjective (bègue, BEGUES). A noun's mere
            // plural (marché, MARCHES) or a word of another entry spelt like
            // the feminine (DUREE, RIE) does not count.
            if ((m.lectures & ParticipeInvariable) && masculinSingulier(l.lectures)
                && (l.lectures & (ParticipePasse | Nom | Adjectif))) {
                // Looks up the form plus E, and plus S, under the same lemma through lectureDe.
                // The S test is skipped for a form already ending in S.
                if ((lectureDe(m.texte + 'E', l.lemme) & (ParticipePasse | Nom | Adjectif))
                    || (m.texte.back() != 'S'
                        && (lectureDe(m.texte + 'S', l.lemme) & (ParticipePasse | Adjectif))))
                    m.lectures &= ~std::uint32_t(ParticipeInvariable);
            }
        }
    }
}

const Mot *Lexique::mot(std::string_view texte) const
{
    // Screens the text before packing, since cleMot handles only 2 to 15 letters A to Z.
    if (!formeScrabble(texte))
        return nullptr;
    const int i = index_.trouver(cleMot(texte));
    return i < 0 ? nullptr : &mots_[std::size_t(i)];
}

const std::vector<int> &Lexique::anagrammes(std::string_view lettres) const
{
    // Returned by reference for invalid or unknown letters, so callers always get a vector.
    static const std::vector<int> vide;
    if (!formeScrabble(lettres))
        return vide;
    // Sorting the letters finds the class, so the letters may come in any order: ETON finds NOTE's
    // class.
    const int i = indexClasses_.trouver(cleMot(tirage(lettres)));
    return i < 0 ? vide : classes_[std::size_t(i)].mots;
}

} // namespace donnees
