#include "builder/listes.h"

#include "builder/choix.h"
#include "menu/aide.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <set>
#include <thread>
#include <unordered_map>

namespace donnees {

namespace {

// Tiles of a French bag, A to Z, and its two blanks.
constexpr std::array<int, 26> kSac = {9, 2, 2, 3, 15, 2, 2, 2, 8, 1, 1, 5, 3,
                                      6, 6, 2, 1, 6, 6, 6, 6, 2, 1, 1, 1, 1};
constexpr int kJokers = 2;

double combinaisons(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    double r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

// What a draw holds: its words that are not conjugated, and the others.
struct Repartition {
    std::vector<int> nonConjugues;
    std::vector<int> conjugues;
};

class Atelier {
public:
    explicit Atelier(const Lexique &lx) : lx(lx)
    {
        const auto &classes = lx.classes();
        repartitions.resize(classes.size());
        for (std::size_t i = 0; i < classes.size(); ++i) {
            parLongueur[classes[i].tirage.size()].push_back(i);
            // No list asks for longer draws.
            if (classes[i].tirage.size() > kLongueurMax)
                continue;
            for (int m : classes[i].mots)
                (mot(m).conjugue() ? repartitions[i].conjugues : repartitions[i].nonConjugues)
                    .push_back(m);
        }
    }

    const Mot &mot(int i) const { return lx.mots()[std::size_t(i)]; }
    const std::string &texte(int i) const { return mot(i).texte; }

    static constexpr std::size_t kLongueurMax = 10;

    // Calls f(classe, repartition) for every draw of `longueur` letters.
    template <typename F> void pourLesTirages(std::size_t longueur, F f) const
    {
        if (longueur > kLongueurMax)
            return;
        const auto &classes = lx.classes();
        for (std::size_t i : parLongueur[longueur])
            f(classes[i], repartitions[i]);
    }

    // The word a single-solution list asks for when the draw makes several:
    // the lowest rank (rang: a word in its base form before an infinitive,
    // a plural or a feminine, a past participle or another conjugated form),
    // then the commoner word (plusCommun), then the first in alphabetical
    // order (the draw's words are in that order).
    int motChoisi(const Classe &c) const
    {
        int meilleur = -1, rangMin = 99;
        for (int m : c.mots) {
            const int r = rang(mot(m));
            if (r < rangMin || (r == rangMin && plusCommun(mot(m), mot(meilleur)))) {
                rangMin = r;
                meilleur = m;
            }
        }
        return meilleur;
    }

    // An infinitive that a list of the first and second groups admits: one
    // of its entries is such a verb (REPARTIR is also répartir).
    bool infinitifGroupes12(const Mot &m) const
    {
        for (const LectureEntree &l : lx.lectures(m))
            if (const Verbe *v = lx.verbeDuLemme(l.lemme);
                v && (l.lectures & Infinitif) && (v->groupe == 1 || v->groupe == 2))
                return true;
        return false;
    }

    // A plural or feminine the player finds from the shorter word.
    bool evidente(const std::string &t) const
    {
        if (t.size() < 3)
            return false;
        const char fin = t.back();
        return (fin == 'S' || fin == 'E') && lx.existe(std::string_view(t).substr(0, t.size() - 1));
    }

    const Lexique &lx;
    std::vector<Repartition> repartitions;
    std::array<std::vector<std::size_t>, 16> parLongueur;
};

LigneListe simple(std::string tirage, std::string solution)
{
    return LigneListe{std::move(tirage), {std::move(solution)}};
}

std::vector<std::string> textes(const Atelier &a, const std::vector<int> &mots)
{
    std::vector<std::string> r;
    for (int m : mots)
        r.push_back(a.texte(m));
    std::sort(r.begin(), r.end());
    return r;
}

// Keeps the `total` likeliest draws when there are more.
void selectionner(std::vector<LigneListe> &lignes, std::size_t total)
{
    if (lignes.size() <= total)
        return;
    std::vector<std::pair<double, std::size_t>> t;
    t.reserve(lignes.size());
    for (std::size_t i = 0; i < lignes.size(); ++i)
        t.emplace_back(frequenceTirage(lignes[i].solutions.front()), i);
    std::stable_sort(t.begin(), t.end(), [&](const auto &x, const auto &y) {
        if (x.first != y.first)
            return x.first > y.first;
        return lignes[x.second].solutions.front() < lignes[y.second].solutions.front();
    });
    std::vector<LigneListe> gardees;
    gardees.reserve(total);
    for (std::size_t i = 0; i < total; ++i)
        gardees.push_back(std::move(lignes[t[i].second]));
    lignes = std::move(gardees);
}

// ---------------------------------------------------------------- recipes

using Lignes = std::vector<LigneListe>;

// Which conjugated forms a short-word list asks for: none, past
// participles too (NEE, TUE, UNI are adjectives in all but the dictionary's
// tags), or any when the draw has nothing else.
enum class Conjugues { Aucun, Participes, Tous };

// Short words: the draw's one preferred word (nouns before infinitives,
// plurals and conjugated forms); "chere" picks draws with or without an
// expensive letter; `peuAnagrammes` leaves out draws of more than three
// words that are not conjugated.
Lignes motsCourts(const Atelier &a, std::size_t longueur, bool chere, bool peuAnagrammes,
                  Conjugues conjugues = Conjugues::Aucun)
{
    Lignes r;
    a.pourLesTirages(longueur, [&](const Classe &c, const Repartition &rep) {
        if (aLettreChere(c.tirage) != chere || (peuAnagrammes && rep.nonConjugues.size() > 3))
            return;
        const int m = a.motChoisi(c);
        if (m < 0)
            return;
        const Mot &choisi = a.mot(m);
        if (conjugues == Conjugues::Tous || !choisi.conjugue()
            || (conjugues == Conjugues::Participes && (choisi.lectures & ParticipePasse)))
            r.push_back(simple(c.tirage, choisi.texte));
    });
    return r;
}

// Infinitives, one a draw: the list asks for a verb, so the draw's other
// words do not compete. `groupes12` admits the first and second groups
// only, and the draw's other infinitives do not compete either (DEVINER,
// not DEVENIR). Of two admitted infinitives, the commoner (plusCommun),
// then the first in alphabetical order.
Lignes verbes(const Atelier &a, std::size_t lmin, std::size_t lmax, bool groupes12)
{
    Lignes r;
    for (std::size_t l = lmin; l <= lmax; ++l)
        a.pourLesTirages(l, [&](const Classe &c, const Repartition &) {
            int infinitif = -1;
            for (int m : c.mots) {
                const Mot &x = a.mot(m);
                if (x.infinitif() && (!groupes12 || a.infinitifGroupes12(x))
                    && (infinitif < 0 || plusCommun(x, a.mot(infinitif))))
                    infinitif = m;
            }
            if (infinitif >= 0)
                r.push_back(simple(c.tirage, a.texte(infinitif)));
        });
    return r;
}

// Every draw of a four-letter infinitive, then the five-letter ones a player
// meets most: the commonest verbs by the subtitles ranking, then the
// likeliest draws, up to `total`.
Lignes verbes45(const Atelier &a, std::size_t total)
{
    Lignes r = verbes(a, 4, 4, false);
    Lignes cinq = verbes(a, 5, 5, false);
    const auto frequence = [&](const LigneListe &l) { return a.lx.mot(l.solutions.front())->frequence; };
    std::stable_sort(cinq.begin(), cinq.end(), [&](const LigneListe &x, const LigneListe &y) {
        if (frequence(x) != frequence(y))
            return frequence(x) < frequence(y);
        return frequenceTirage(x.tirage) > frequenceTirage(y.tirage);
    });
    for (LigneListe &l : cinq)
        if (r.size() < total)
            r.push_back(std::move(l));
    return r;
}

// Draws that make one word only.
template <typename Filtre>
Lignes uniques(const Atelier &a, std::size_t lmin, std::size_t lmax, Filtre garder)
{
    Lignes r;
    for (std::size_t l = lmin; l <= lmax; ++l)
        a.pourLesTirages(l, [&](const Classe &c, const Repartition &) {
            if (c.mots.size() == 1 && garder(c, a.mot(c.mots.front())))
                r.push_back(simple(c.tirage, a.texte(c.mots.front())));
        });
    return r;
}

bool conjugueDe(const Atelier &a, const Mot &m, const std::function<bool(const Verbe &)> &f)
{
    const Verbe *v = a.lx.verbeDe(m);
    return m.conjugue() && v && f(*v);
}

// The one word that is not conjugated in a draw that has two conjugated
// anagrams or more.
Lignes unNonConjugue(const Atelier &a, std::size_t longueur)
{
    Lignes r;
    a.pourLesTirages(longueur, [&](const Classe &c, const Repartition &rep) {
        if (rep.nonConjugues.size() == 1 && rep.conjugues.size() >= 2)
            r.push_back(simple(c.tirage, a.texte(rep.nonConjugues.front())));
    });
    return r;
}

// A draw whose words are all plurals of the words of a shorter draw.
bool plurielDeCourt(const Atelier &a, const std::vector<int> &mots)
{
    for (int m : mots) {
        const std::string &t = a.texte(m);
        if (t.back() != 'S' || !a.lx.existe(std::string_view(t).substr(0, t.size() - 1)))
            return false;
    }
    return true;
}

enum class Purete { Purs, Impurs, Tous };

// Draws of `n` words that are not conjugated: pure when the draw makes no
// conjugated form either, impure when it does.
Lignes anagrammes(const Atelier &a, std::size_t longueur, std::size_t n, Purete p,
                  bool sansPluriels)
{
    Lignes r;
    a.pourLesTirages(longueur, [&](const Classe &c, const Repartition &rep) {
        if (rep.nonConjugues.size() != n)
            return;
        const bool pur = rep.conjugues.empty();
        if ((p == Purete::Purs && !pur) || (p == Purete::Impurs && pur))
            return;
        if (sansPluriels && plurielDeCourt(a, rep.nonConjugues))
            return;
        r.push_back(LigneListe{c.tirage, textes(a, rep.nonConjugues)});
    });
    return r;
}

// Pure duos without a plural or feminine found from a shorter word, by
// weight of the draw.
Lignes duosSelection(const Atelier &a, std::size_t longueur, std::set<int> poidsGardes)
{
    Lignes r;
    for (LigneListe &l : anagrammes(a, longueur, 2, Purete::Purs, longueur == 8)) {
        if (a.evidente(l.solutions[0]) || a.evidente(l.solutions[1]))
            continue;
        if (!poidsGardes.empty() && !poidsGardes.count(poids(l.tirage)))
            continue;
        r.push_back(std::move(l));
    }
    return r;
}

// Each word of every duo, pure or impure, asking for the other.
Lignes duosSansTirage(const Atelier &a, std::size_t longueur)
{
    Lignes r;
    for (const LigneListe &l : anagrammes(a, longueur, 2, Purete::Tous, false)) {
        r.push_back(simple(l.solutions[0], l.solutions[1]));
        r.push_back(simple(l.solutions[1], l.solutions[0]));
    }
    return r;
}

// Draws whose words are all conjugated forms, `n` of them.
Lignes conjugues(const Atelier &a, std::size_t lmin, std::size_t lmax, std::size_t n)
{
    Lignes r;
    for (std::size_t l = lmin; l <= lmax; ++l)
        a.pourLesTirages(l, [&](const Classe &c, const Repartition &rep) {
            if (rep.nonConjugues.empty() && rep.conjugues.size() == n)
                r.push_back(LigneListe{c.tirage, textes(a, rep.conjugues)});
        });
    return r;
}

// Draws of `longueur` letters, without an expensive letter, that make one
// word only, not conjugated, by weight.
Lignes parPoids(const Atelier &a, std::size_t longueur, int pmin, int pmax)
{
    return uniques(a, longueur, longueur, [&](const Classe &c, const Mot &m) {
        const int p = poids(c.tirage);
        return !aLettreChere(c.tirage) && !m.conjugue() && p >= pmin && p <= pmax;
    });
}

// The same with an expensive letter; `avecConjugues` keeps conjugated
// solutions.
Lignes chereParPoids(const Atelier &a, std::size_t lmin, std::size_t lmax, int pmin, int pmax,
                     bool avecConjugues)
{
    return uniques(a, lmin, lmax, [&](const Classe &c, const Mot &m) {
        const int p = poids(c.tirage);
        return aLettreChere(c.tirage) && (avecConjugues || !m.conjugue()) && p >= pmin
               && p <= pmax;
    });
}

// The draws of `longueur` letters that the help line of the "Courants"
// quotes ("De AAAINOPR à AEGIOTUZ en passant évidemment par CEIINOPT !").
std::set<std::string> tiragesCites(std::size_t longueur)
{
    std::set<std::string> r;
    const QString aide = menu::aideTitre(QStringLiteral("formdif"), 0);
    // Not shared: the recipes run on several threads.
    const QRegularExpression majuscules(QStringLiteral("\\b[A-Z]+\\b"));
    for (const QRegularExpressionMatch &m : majuscules.globalMatch(aide)) {
        const std::string t = m.captured().toStdString();
        if (t.size() == longueur && t == tirage(t))
            r.insert(t);
    }
    return r;
}

// Common words hard to form: a noun or adjective in its base form that the
// frequency ranking knows, the draw's only word but conjugated forms, with
// at least as many vowels as consonants; the draws the help line quotes,
// then the commonest, `total` in all.
Lignes courants(const Atelier &a, std::size_t longueur, std::size_t total)
{
    const std::set<std::string> cites = tiragesCites(longueur);
    std::vector<std::pair<int, LigneListe>> candidats;
    a.pourLesTirages(longueur, [&](const Classe &c, const Repartition &rep) {
        if (rep.nonConjugues.size() != 1)
            return;
        const Mot &m = a.mot(rep.nonConjugues.front());
        if (rang(m) != 0 || !(m.lectures & (Nom | Adjectif)))
            return;
        if (cites.count(c.tirage)) {
            candidats.emplace_back(0, simple(c.tirage, m.texte)); // ranks start at 1
            return;
        }
        if (m.frequence == Frequences::kInconnu || std::size_t(nombreVoyelles(c.tirage)) * 2 < longueur)
            return;
        candidats.emplace_back(m.frequence, simple(c.tirage, m.texte));
    });
    std::sort(candidats.begin(), candidats.end(),
              [](const auto &x, const auto &y) { return x.first < y.first; });
    Lignes r;
    for (std::size_t i = 0; i < candidats.size() && i < total; ++i)
        r.push_back(std::move(candidats[i].second));
    return r;
}

// Words of a rare shape: unique draws whose word holds the rarest pairs of
// adjacent letters among the words of its length.
Lignes formationsAtypiques(const Atelier &a, std::size_t longueur, std::size_t total)
{
    std::array<int, 26 * 26> paires{};
    for (const Mot &m : a.lx.mots())
        if (m.texte.size() == longueur)
            for (std::size_t i = 0; i + 1 < m.texte.size(); ++i)
                ++paires[std::size_t((m.texte[i] - 'A') * 26 + (m.texte[i + 1] - 'A'))];
    std::vector<std::pair<int, LigneListe>> candidats;
    a.pourLesTirages(longueur, [&](const Classe &c, const Repartition &) {
        if (c.mots.size() != 1)
            return;
        const std::string &t = a.texte(c.mots.front());
        int rare = 1 << 30;
        for (std::size_t i = 0; i + 1 < t.size(); ++i)
            rare = std::min(rare, paires[std::size_t((t[i] - 'A') * 26 + (t[i + 1] - 'A'))]);
        candidats.emplace_back(rare, simple(c.tirage, t));
    });
    std::stable_sort(candidats.begin(), candidats.end(), [](const auto &x, const auto &y) {
        if (x.first != y.first)
            return x.first < y.first;
        return x.second.solutions.front() < y.second.solutions.front();
    });
    Lignes r;
    for (std::size_t i = 0; i < candidats.size() && i < total; ++i)
        r.push_back(std::move(candidats[i].second));
    return r;
}

// Whether two words share a dictionary entry: a plural, a feminine or a
// verb form of the other.
bool memeEntree(const Lexique &lx, const Mot &x, const Mot &y)
{
    for (const LectureEntree &l : lx.lectures(x))
        for (const LectureEntree &m : lx.lectures(y))
            if (l.lemme == m.lemme)
                return true;
    return false;
}

// Words of `longueur` letters that one letter only lengthens on that side
// into a word the player would not find at once: at the back, a noun or
// adjective neither in S nor E, nor any form of the same entry (CELEBRE+
// gives CELEBRET, not CELEBRER; MANGE+ gives no MANGER, CONTRA+ no CONTRAT,
// which is also contrât); in front, not a verb form lengthened into the
// same form of a prefixed verb (+BAISSAI, ABAISSAI). The draw ends in "?" when another extension is a
// right answer the list's rule does not rule out: in front any other word
// (+ARDAS gives BARDAS, CARDAS...), at the back any other word that is not
// a form of the same entry (CROUP+ gives CROUPI, and CROUPE, a noun of its
// own, but CROUPS is its plural).
Lignes rallonges(const Atelier &a, std::size_t longueur, bool avant)
{
    const auto &mots = a.lx.mots();
    std::vector<int> nombre(mots.size(), 0), rallonge(mots.size(), -1);
    for (std::size_t i = 0; i < mots.size(); ++i) {
        const Mot &l = mots[i];
        if (l.texte.size() != longueur + 1)
            continue;
        const char x = avant ? l.texte.front() : l.texte.back();
        if (!avant && (x == 'S' || x == 'E' || !(l.lectures & kNonVerbal) || l.formeFlechie()))
            continue;
        const Mot *court = a.lx.mot(std::string_view(l.texte).substr(avant ? 1 : 0, longueur));
        if (!court || (avant && !(court->lectures & kNonVerbal) && !(l.lectures & kNonVerbal))
            || (!avant && memeEntree(a.lx, *court, l)))
            continue;
        const std::size_t c = std::size_t(court - mots.data());
        ++nombre[c];
        rallonge[c] = int(i);
    }
    const auto autreReponse = [&](const Mot &court, const Mot &choisi) {
        for (char x = 'A'; x <= 'Z'; ++x) {
            const Mot *l = a.lx.mot(avant ? x + court.texte : court.texte + x);
            if (l && l != &choisi && (avant || !memeEntree(a.lx, court, *l)))
                return true;
        }
        return false;
    };
    Lignes r;
    for (std::size_t c = 0; c < mots.size(); ++c) {
        if (nombre[c] != 1)
            continue;
        const Mot &choisi = mots[std::size_t(rallonge[c])];
        std::string tirage = avant ? "+" + mots[c].texte : mots[c].texte + "+";
        if (autreReponse(mots[c], choisi))
            tirage += '?';
        r.push_back(simple(std::move(tirage), choisi.texte));
    }
    return r;
}

Lignes invariables(const Atelier &a)
{
    Lignes r;
    for (std::size_t l = 3; l <= 9; ++l)
        a.pourLesTirages(l, [&](const Classe &c, const Repartition &) {
            const int m = a.motChoisi(c);
            if (m < 0 || !a.mot(m).invariable())
                return;
            const char fin = a.texte(m).back();
            if (fin != 'S' && fin != 'X' && fin != 'Z')
                r.push_back(simple(c.tirage, a.texte(m)));
        });
    return r;
}

// Draws of 7 and 8 letters with two vowels or two consonants at most that
// make one word: nothing in the theme tells two words apart (ABSENTS,
// BESANTS; EFFORTS, OFFERTS).
Lignes desequilibre(const Atelier &a)
{
    return uniques(a, 7, 8, [](const Classe &c, const Mot &m) {
        const int v = nombreVoyelles(c.tirage);
        return !m.conjugue() && (v <= 2 || int(c.tirage.size()) - v <= 2);
    });
}

// Draws that make two or three infinitives.
Lignes anaverbes(const Atelier &a)
{
    Lignes r;
    for (const Classe &c : a.lx.classes()) {
        std::vector<int> inf;
        for (int m : c.mots)
            if (a.mot(m).infinitif())
                inf.push_back(m);
        if (inf.size() == 2 || inf.size() == 3)
            r.push_back(LigneListe{c.tirage, textes(a, inf)});
    }
    return r;
}

// Draws of a past participle of an intransitive verb and an E: the
// feminine does not exist, the draw's one word is what to play.
Lignes faussesTransitivites(const Atelier &a)
{
    Lignes r;
    std::set<std::string> vus;
    for (const Mot &m : a.lx.mots()) {
        if (!(m.lectures & ParticipeInvariable) || m.texte.size() < 5 || m.texte.size() > 8)
            continue;
        const std::string feminin = m.texte + "E";
        if (a.lx.existe(feminin))
            continue;
        const std::string t = tirage(feminin);
        const auto &mots = a.lx.anagrammes(t);
        if (mots.empty() || !vus.insert(t).second)
            continue;
        Classe c{t, mots};
        const int w = a.motChoisi(c);
        if (w >= 0 && !a.mot(w).conjugue())
            r.push_back(simple(t, a.texte(w)));
    }
    return r;
}

// Words that exist only with their final S, without conjugated forms and
// the endings of inhabitants' names.
Lignes sFinal(const Atelier &a)
{
    Lignes r;
    for (std::size_t l = 4; l <= 9; ++l)
        a.pourLesTirages(l, [&](const Classe &c, const Repartition &) {
            const int m = a.motChoisi(c);
            if (m < 0)
                return;
            const std::string &t = a.texte(m);
            if (t.back() != 'S' || a.mot(m).conjugue()
                || a.lx.existe(std::string_view(t).substr(0, t.size() - 1)))
                return;
            for (std::string_view h : choix::finsHabitants)
                if (t.size() > h.size() && std::string_view(t).substr(t.size() - h.size()) == h)
                    return;
            r.push_back(simple(c.tirage, t));
        });
    return r;
}

// Words of 5 to 7 letters that three letters in front lengthen into one
// word only.
Lignes benjamins(const Atelier &a)
{
    std::unordered_map<std::string, std::vector<int>> devant;
    for (std::size_t i = 0; i < a.lx.mots().size(); ++i) {
        const std::string &t = a.lx.mots()[i].texte;
        if (t.size() >= 8 && t.size() <= 10 && a.lx.existe(std::string_view(t).substr(3)))
            devant[t.substr(3)].push_back(int(i));
    }
    Lignes r;
    for (const auto &[base, longs] : devant)
        if (longs.size() == 1)
            r.push_back(simple("+++" + base, a.texte(longs.front())));
    return r;
}

// An infinitive and one letter whose letters make one other infinitive
// only, not the same verb lengthened at one end.
Lignes verbePlusUn(const Atelier &a)
{
    Lignes r;
    for (const Mot &m : a.lx.mots()) {
        if (!m.infinitif() || m.texte.size() < 4 || m.texte.size() > 8)
            continue;
        for (char x = 'A'; x <= 'Z'; ++x) {
            const std::string plus = m.texte + x;
            int trouve = -1, n = 0;
            for (int w : a.lx.anagrammes(plus))
                if (a.mot(w).infinitif()) {
                    ++n;
                    trouve = w;
                }
            if (n != 1)
                continue;
            const std::string &s = a.texte(trouve);
            if (s == std::string(1, x) + m.texte || s == plus)
                continue;
            r.push_back(simple(m.texte + "+" + x, s));
        }
    }
    return r;
}

struct Recette {
    const char *fichier;
    bool multi;
    std::size_t total; // the most lines kept
    std::function<Lignes(const Atelier &)> faire;
};

const std::vector<Recette> &recettes()
{
    using A = const Atelier &;
    const auto parPoidsRecette = [](std::size_t l, int pmin, int pmax) {
        return [=](A a) { return parPoids(a, l, pmin, pmax); };
    };
    const auto chere = [](std::size_t lmin, std::size_t lmax, int pmin, int pmax, bool conj) {
        return [=](A a) { return chereParPoids(a, lmin, lmax, pmin, pmax, conj); };
    };
    const auto anag = [](std::size_t l, std::size_t n, Purete p) {
        return [=](A a) { return anagrammes(a, l, n, p, l == 8); };
    };
    const auto conj = [](std::size_t lmin, std::size_t lmax, std::size_t n) {
        return [=](A a) { return conjugues(a, lmin, lmax, n); };
    };
    const auto duosSel = [](std::size_t l, std::set<int> p) {
        return [=](A a) { return duosSelection(a, l, p); };
    };
    const std::size_t U = kToutes, M = kToutes;
    static const std::vector<Recette> r = {
        // Bases techniques
        {"3lc.txt", false, U, [](A a) { return motsCourts(a, 3, true, false, Conjugues::Participes); }},
        {"3lt.txt", false, U, [](A a) { return motsCourts(a, 3, false, true, Conjugues::Participes); }},
        {"vb45.txt", false, 246, [](A a) { return verbes45(a, 246); }},
        {"vb6.txt", false, 712, [](A a) { return verbes(a, 6, 6, false); }},
        {"4lc.txt", false, U, [](A a) { return motsCourts(a, 4, true, false); }},
        {"5lc.txt", false, U, [](A a) { return motsCourts(a, 5, true, false); }},
        // Technique approfondie
        {"6lc.txt", false, 970, [](A a) { return motsCourts(a, 6, true, false); }},
        {"vb7.txt", false, 1215, [](A a) { return verbes(a, 7, 7, true); }},
        {"vb8.txt", false, 1467, [](A a) { return verbes(a, 8, 8, true); }},
        {"vb9.txt", false, 1300, [](A a) { return verbes(a, 9, 9, true); }},
        {"4lt.txt", false, 1568, [](A a) { return motsCourts(a, 4, false, true, Conjugues::Tous); }},
        {"5lt.txt", false, 3676, [](A a) { return motsCourts(a, 5, false, true, Conjugues::Tous); }},
        // Conjugaisons uniques
        {"78d.txt", false, 1000, [](A a) {
             return uniques(a, 7, 8, [&](const Classe &, const Mot &m) {
                 return conjugueDe(a, m, [](const Verbe &v) { return v.defectif(); });
             });
         }},
        {"7at.txt", false, 1000, [](A a) {
             return uniques(a, 7, 7, [&](const Classe &, const Mot &m) {
                 return conjugueDe(a, m, [](const Verbe &v) { return v.groupe == 3 || v.groupe == 0; });
             });
         }},
        {"8at.txt", false, 2000, [](A a) {
             return uniques(a, 8, 8, [&](const Classe &, const Mot &m) {
                 return conjugueDe(a, m, [](const Verbe &v) { return v.groupe == 3 || v.groupe == 0; });
             });
         }},
        {"conj7u.txt", false, U, [](A a) {
             return uniques(a, 7, 7, [](const Classe &, const Mot &m) { return m.conjugue(); });
         }},
        {"conj8u.txt", false, U, [](A a) {
             return uniques(a, 8, 8, [](const Classe &, const Mot &m) { return m.conjugue(); });
         }},
        {"z7.txt", false, U, [](A a) { return unNonConjugue(a, 7); }},
        {"z8.txt", false, U, [](A a) { return unNonConjugue(a, 8); }},
        {"z78_sel.txt", false, 1000, [](A a) {
             Lignes r;
             for (std::size_t l = 7; l <= 8; ++l)
                 for (LigneListe &x : unNonConjugue(a, l))
                     if (rang(*a.lx.mot(x.solutions.front())) == 0)
                         r.push_back(std::move(x));
             return r;
         }},
        // 6, 7 and 8 letters by weight
        {"6up.txt", false, U, parPoidsRecette(6, 7, 99)},
        {"6v6.txt", false, U, parPoidsRecette(6, 6, 6)},
        {"6v0.txt", false, U, parPoidsRecette(6, 0, 0)},
        {"6v5.txt", false, U, parPoidsRecette(6, 5, 5)},
        {"6v1.txt", false, U, parPoidsRecette(6, 1, 1)},
        {"6v4.txt", false, U, parPoidsRecette(6, 4, 4)},
        {"6v2.txt", false, U, parPoidsRecette(6, 2, 2)},
        {"6v3.txt", false, U, parPoidsRecette(6, 3, 3)},
        {"7up.txt", false, U, parPoidsRecette(7, 7, 99)},
        {"7v6.txt", false, U, parPoidsRecette(7, 6, 6)},
        {"7v0.txt", false, U, parPoidsRecette(7, 0, 0)},
        {"7v5.txt", false, U, parPoidsRecette(7, 5, 5)},
        {"7v1.txt", false, U, parPoidsRecette(7, 1, 1)},
        {"7v4.txt", false, U, parPoidsRecette(7, 4, 4)},
        {"7v2.txt", false, U, parPoidsRecette(7, 2, 2)},
        {"7v3.txt", false, U, parPoidsRecette(7, 3, 3)},
        {"8up.txt", false, U, parPoidsRecette(8, 7, 99)},
        {"8v6.txt", false, U, parPoidsRecette(8, 6, 6)},
        {"8v0.txt", false, U, parPoidsRecette(8, 0, 0)},
        {"8v5.txt", false, U, parPoidsRecette(8, 5, 5)},
        {"8v1.txt", false, U, parPoidsRecette(8, 1, 1)},
        {"8v4.txt", false, U, parPoidsRecette(8, 4, 4)},
        {"8v2.txt", false, U, parPoidsRecette(8, 2, 2)},
        {"8v3.txt", false, U, parPoidsRecette(8, 3, 3)},
        // An expensive letter, 7 and 8 letters
        {"78v7.txt", false, U, chere(7, 8, 7, 7, true)},
        {"78v8.txt", false, U, chere(7, 8, 8, 8, true)},
        {"7v9.txt", false, U, chere(7, 7, 9, 9, true)},
        {"8v9.txt", false, U, chere(8, 8, 9, 9, true)},
        {"7vd.txt", false, U, chere(7, 7, 10, 10, true)},
        {"8vd.txt", false, U, chere(8, 8, 10, 10, true)},
        {"7vo.txt", false, U, chere(7, 7, 11, 11, true)},
        {"8vo.txt", false, U, chere(8, 8, 11, 11, true)},
        {"7vu.txt", false, U, chere(7, 7, 12, 12, false)},
        {"8vu.txt", false, U, chere(8, 8, 12, 12, false)},
        {"78v13.txt", false, U, chere(7, 8, 13, 13, false)},
        {"78v145.txt", false, U, chere(7, 8, 14, 15, false)},
        {"78vup.txt", false, U, chere(7, 8, 16, 999, false)},
        {"78tout.txt", false, U, chere(7, 8, 0, 999, true)},
        // The hard selection: the conjugated ones.
        {"ch78rev.txt", false, U, [](A a) {
             return uniques(a, 7, 8, [](const Classe &c, const Mot &m) {
                 return aLettreChere(c.tirage) && m.conjugue();
             });
         }},
        // Words the later editions brought are mostly borrowed ones, which
        // K and W mark.
        {"78ods5.txt", false, U, [](A a) {
             return uniques(a, 7, 8, [](const Classe &c, const Mot &m) {
                 return !m.conjugue()
                        && (c.tirage.find('K') != std::string::npos
                            || c.tirage.find('W') != std::string::npos);
             });
         }},
        // Duos
        {"7l_duos_purs.txt", true, M, anag(7, 2, Purete::Purs)},
        {"7l_duos_impurs.txt", true, M, anag(7, 2, Purete::Impurs)},
        {"7l_duos_purs_sel.txt", true, M, duosSel(7, {})},
        {"7l_duos_purs567.txt", true, M, duosSel(7, {5, 6, 7})},
        {"7l_duos_purs014.txt", true, M, duosSel(7, {0, 1, 4})},
        {"7l_duos_purs23.txt", true, M, duosSel(7, {2, 3})},
        {"7l_duos_sanstirage.txt", false, U, [](A a) { return duosSansTirage(a, 7); }},
        {"8l_duos_purs.txt", true, M, anag(8, 2, Purete::Purs)},
        {"8l_duos_impurs.txt", true, M, anag(8, 2, Purete::Impurs)},
        {"8l_duos_purs_sel.txt", true, M, duosSel(8, {})},
        {"8l_duos_purs567.txt", true, M, duosSel(8, {5, 6, 7})},
        {"8l_duos_purs014.txt", true, M, duosSel(8, {0, 1, 4})},
        {"8l_duos_purs23.txt", true, M, duosSel(8, {2, 3})},
        {"8l_duos_sanstirage.txt", false, U, [](A a) { return duosSansTirage(a, 8); }},
        // Trios, quatuors, quintets
        {"7l_trios_purs.txt", true, M, anag(7, 3, Purete::Purs)},
        {"7l_trios_impurs.txt", true, M, anag(7, 3, Purete::Impurs)},
        {"8l_trios_purs.txt", true, M, anag(8, 3, Purete::Purs)},
        {"8l_trios_impurs.txt", true, M, anag(8, 3, Purete::Impurs)},
        {"7l_quatuors_purs.txt", true, M, anag(7, 4, Purete::Purs)},
        {"7l_quatuors_impurs.txt", true, M, anag(7, 4, Purete::Impurs)},
        {"8l_quatuors_purs.txt", true, M, anag(8, 4, Purete::Purs)},
        {"8l_quatuors_impurs.txt", true, M, anag(8, 4, Purete::Impurs)},
        {"7l_quintets_purs.txt", true, M, anag(7, 5, Purete::Purs)},
        {"7l_quintets_impurs.txt", true, M, anag(7, 5, Purete::Impurs)},
        {"8l_quintets.txt", true, M, anag(8, 5, Purete::Tous)},
        // Conjugated forms only
        {"conj7_duos.txt", true, M, conj(7, 7, 2)},
        {"conj8_duos.txt", true, M, conj(8, 8, 2)},
        {"conj7_trios.txt", true, M, conj(7, 7, 3)},
        {"conj8_trios.txt", true, M, conj(8, 8, 3)},
        {"conj7_quatuors.txt", true, M, conj(7, 7, 4)},
        {"conj8_quatuors.txt", true, M, conj(8, 8, 4)},
        {"conj78_quintets.txt", true, M, conj(7, 8, 5)},
        // Formations difficiles
        {"courant_6L.txt", false, U, [](A a) { return courants(a, 6, 600); }},
        {"courant_7L.txt", false, U, [](A a) { return courants(a, 7, 600); }},
        {"courant_8L.txt", false, U, [](A a) { return courants(a, 8, 600); }},
        {"courant_9L.txt", false, U, [](A a) { return courants(a, 9, 600); }},
        {"durs_qen_6L.txt", false, U, [](A a) { return formationsAtypiques(a, 6, 500); }},
        {"durs_qen_7L.txt", false, U, [](A a) { return formationsAtypiques(a, 7, 500); }},
        {"durs_qen_8L.txt", false, U, [](A a) { return formationsAtypiques(a, 8, 500); }},
        {"durs_qen_9L.txt", false, U, [](A a) { return formationsAtypiques(a, 9, 500); }},
        // Rallonges d'une lettre
        {"rallonge_av_7a8L.txt", false, U, [](A a) { return rallonges(a, 7, true); }},
        {"rallonge_ar_7a8L.txt", false, U, [](A a) { return rallonges(a, 7, false); }},
        {"rallonge_av_8a9L.txt", false, U, [](A a) { return rallonges(a, 8, true); }},
        {"rallonge_ar_8a9L.txt", false, U, [](A a) { return rallonges(a, 8, false); }},
        {"rallonge_av_6a7L.txt", false, U, [](A a) { return rallonges(a, 6, true); }},
        {"rallonge_ar_6a7L.txt", false, U, [](A a) { return rallonges(a, 6, false); }},
        {"rallonge_av_5a6L.txt", false, U, [](A a) { return rallonges(a, 5, true); }},
        {"rallonge_ar_5a6L.txt", false, U, [](A a) { return rallonges(a, 5, false); }},
        // Listes diverses
        {"invar.txt", false, U, [](A a) { return invariables(a); }},
        {"deseq_cons_voy.txt", false, U, [](A a) { return desequilibre(a); }},
        {"anaverbes.txt", true, M, [](A a) { return anaverbes(a); }},
        {"transifausses.txt", false, U, [](A a) { return faussesTransitivites(a); }},
        {"s_final.txt", false, U, [](A a) { return sFinal(a); }},
        {"benj_uni.txt", false, U, [](A a) { return benjamins(a); }},
        {"vbavb.txt", false, 2000, [](A a) { return verbePlusUn(a); }},
    };
    return r;
}

} // namespace

QString LigneListe::texte() const
{
    QString t = QString::fromLatin1(tirage.data(), qsizetype(tirage.size()));
    for (const std::string &s : solutions) {
        t += u';';
        t += QString::fromLatin1(s.data(), qsizetype(s.size()));
    }
    return t;
}

QStringList Liste::textes() const
{
    QStringList t;
    t.reserve(qsizetype(lignes.size()));
    for (const LigneListe &l : lignes)
        t.append(l.texte());
    return t;
}

bool plusCommun(const Mot &x, const Mot &y)
{
    if (x.frequence != y.frequence)
        return x.frequence < y.frequence;
    return x.frequenceWikipedia < y.frequenceWikipedia;
}

int rang(const Mot &m)
{
    if (m.conjugue())
        return (m.lectures & ParticipePasse) ? 4 : 5;
    if (m.lectures & kNonVerbal)
        return !m.formeFlechie() ? 0 : (m.lectures & PlurielDeFeminin) ? 3 : 2;
    return m.infinitif() ? 1 : 5;
}

double frequenceTirage(std::string_view lettres)
{
    std::array<int, 26> k{};
    for (char c : lettres)
        if (c >= 'A' && c <= 'Z')
            ++k[std::size_t(c - 'A')];
    double f = 1;
    int jokers = 0;
    for (std::size_t i = 0; i < 26; ++i) {
        const int pris = std::min(k[i], kSac[i]);
        jokers += k[i] - pris;
        f *= combinaisons(kSac[i], pris);
    }
    return f * combinaisons(kJokers, jokers);
}

std::map<QString, Liste> construireListes(const Lexique &lx)
{
    const Atelier atelier(lx);
    const std::vector<Recette> &tout = recettes();
    std::vector<Liste> faites(tout.size());
    // The recipes only read the lexicon: they share the machine's cores.
    std::atomic<std::size_t> suivante = 0;
    const auto travailler = [&] {
        for (std::size_t i = suivante++; i < tout.size(); i = suivante++) {
            const Recette &r = tout[i];
            Liste &l = faites[i];
            l.fichier = QString::fromLatin1(r.fichier);
            l.multi = r.multi;
            l.lignes = r.faire(atelier);
            // Lines with more solutions than a row holds would be cut short.
            std::erase_if(l.lignes, [](const LigneListe &x) {
                return x.solutions.empty() || x.solutions.size() > kMaxSolutions;
            });
            selectionner(l.lignes, r.total);
            std::sort(l.lignes.begin(), l.lignes.end(), [](const LigneListe &x, const LigneListe &y) {
                if (x.solutions != y.solutions)
                    return x.solutions < y.solutions;
                return x.tirage < y.tirage;
            });
        }
    };
    const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> fils;
    for (unsigned i = 1; i < n; ++i)
        fils.emplace_back(travailler);
    travailler();
    for (std::thread &f : fils)
        f.join();
    std::map<QString, Liste> listes;
    for (Liste &l : faites)
        listes.emplace(l.fichier, std::move(l));
    return listes;
}

QStringList partie(const QStringList &lignes, int nbParties, int indice)
{
    if (nbParties <= 0 || indice < 0 || indice >= nbParties)
        return {};
    const qsizetype n = lignes.size();
    const qsizetype base = n / nbParties, reste = n % nbParties;
    const qsizetype debut = indice * base + std::min<qsizetype>(indice, reste);
    const qsizetype taille = base + (indice < reste ? 1 : 0);
    return lignes.mid(debut, taille);
}

} // namespace donnees
