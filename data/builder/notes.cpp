#include "builder/notes.h"

#include "builder/choix.h"
#include "menu/catalogue.h"

#include <QSet>

#include <algorithm>
#include <set>

namespace donnees {

namespace {

const QSet<QString> &hAspire()
{
    static const QSet<QString> e = choix::ensemble(choix::hAspires);
    return e;
}

// " de " before the infinitive, elided before a vowel or a mute h.
QString deVerbe(const QString &infinitif)
{
    static const QString voyelles = QStringLiteral("aàâeéèêëiîïoôœuùûü");
    const QChar premiere = infinitif.isEmpty() ? QChar() : infinitif.front();
    const bool elision = voyelles.contains(premiere) || (premiere == u'h' && !hAspire().contains(infinitif));
    return (elision ? QStringLiteral(" d'") : QStringLiteral(" de ")) + infinitif;
}

// What the word is of each of its verbs, the commonest verb first: TUE is
// a participle of taire and a participle and a conjugated form of tuer;
// SAURAIT is savoir's before saurer's.
std::vector<std::pair<const Verbe *, std::uint32_t>> emploisVerbaux(const Lexique &lx, const Mot &m)
{
    std::vector<std::pair<const Verbe *, std::uint32_t>> emplois;
    for (const LectureEntree &l : lx.lectures(m)) {
        const Verbe *v = lx.verbeDuLemme(l.lemme);
        if (!v)
            continue;
        const auto meme = std::find_if(emplois.begin(), emplois.end(),
                                       [&](const auto &e) { return e.first->infinitif == v->infinitif; });
        if (meme == emplois.end())
            emplois.emplace_back(v, l.lectures);
        else
            meme->second |= l.lectures;
    }
    const auto infinitif = [&](const Verbe *v) {
        std::string n;
        return normaliser(v->infinitif, n) ? lx.mot(n) : nullptr;
    };
    std::stable_sort(emplois.begin(), emplois.end(), [&](const auto &a, const auto &b) {
        const Mot *x = infinitif(a.first), *y = infinitif(b.first);
        return x && (!y || plusCommun(*x, *y));
    });
    return emplois;
}

// The number of the word's first nature, noun or adjective, from that
// nature's readings alone: SOUS is a plural noun beside its preposition,
// DIVERS a masculine adjective beside a plural determiner. The dictionary
// tags "invariable" what is the same in the singular and the plural: an
// adjective that never varies is one (KASCHER), a masculine one is not
// (FAMEUX, FAMEUSE), nor one whose entry gives a plural all the same.
QString nombre(const Lexique &lx, const Mot &m, std::uint32_t nature)
{
    bool pluriel = true, invariable = true, fixe = false, masculin = false, feminin = false;
    for (const LectureEntree &e : lx.lectures(m)) {
        const std::uint32_t l = e.lectures;
        if (!(l & nature))
            continue;
        pluriel = pluriel && (l & Pluriel) && !(l & (Singulier | Invariable));
        invariable = invariable && (l & Invariable) && !(l & (Singulier | Pluriel));
        const bool mas = l & Masculin, fem = l & Feminin;
        // A noun's gender is its own; an adjective never varies when it is
        // of both genders and its entry gives nothing else.
        fixe = fixe || nature == Nom || (mas == fem && !lx.donneAutresFormes(e.lemme));
        masculin = masculin || (mas && !fem);
        feminin = feminin || (fem && !mas);
    }
    if (pluriel)
        return QStringLiteral(" pluriel");
    if (!invariable)
        return {};
    return fixe       ? QStringLiteral(" invariable")
           : masculin ? QStringLiteral(" masculin singulier et pluriel")
           : feminin  ? QStringLiteral(" féminin singulier et pluriel")
                      : QString();
}

// A cardinal number never varies, but vingt and cent, whose entry gives
// their plural too (quatre-vingts): VINGTS is that plural, VINGT is no
// invariable word.
QString nombreNumeral(const Lexique &lx, const Mot &m)
{
    const std::string_view t = m.texte;
    bool varie = false;
    for (const LectureEntree &e : lx.lectures(m)) {
        if (!(e.lectures & Numeral) || !lx.donneAutresFormes(e.lemme))
            continue;
        if (t.back() == 'S' && lx.lectureDe(t.substr(0, t.size() - 1), e.lemme))
            return QStringLiteral(" pluriel");
        varie = true;
    }
    return varie ? QString() : QStringLiteral(" invariable");
}

QString natureVerbe(const Verbe *v)
{
    if (!v)
        return QStringLiteral("verbe");
    QStringList emplois;
    if (v->transitif())
        emplois << QStringLiteral("transitif");
    if (v->transitifIndirect())
        emplois << QStringLiteral("transitif indirect");
    if (v->etiquette.size() > 3 && v->etiquette[3] == u'i')
        emplois << QStringLiteral("intransitif");
    QString n = QStringLiteral("verbe");
    if (!emplois.isEmpty())
        n += u' ' + emplois.join(QStringLiteral(" et "));
    QStringList aussi;
    if (v->pronominal())
        aussi << QStringLiteral("pronominal");
    if (v->impersonnel())
        aussi << QStringLiteral("impersonnel");
    if (!aussi.isEmpty())
        n += emplois.isEmpty() ? u' ' + aussi.join(QStringLiteral(" et "))
                               : QStringLiteral(" (aussi ") + aussi.join(QStringLiteral(" et ")) + u')';
    return n;
}

// Scrabble forms as the drills' text, in the order given.
template <typename Formes> QStringList enTextes(const Formes &formes)
{
    QStringList r;
    for (const std::string &t : formes)
        r << QString::fromLatin1(t.data(), qsizetype(t.size()));
    return r;
}

// The words of the lists that pass `garder` first, then the others of the
// dictionary, likeliest draws first, at most `maximum`, sorted.
template <typename Filtre>
QStringList marqueurs(const Lexique &lx, const std::vector<const Mot *> &mots, qsizetype maximum,
                      Filtre garder)
{
    std::vector<std::string> choisis;
    std::set<std::string> vus;
    for (const Mot *m : mots)
        if (qsizetype(choisis.size()) < maximum && garder(*m) && vus.insert(m->texte).second)
            choisis.push_back(m->texte);
    std::vector<std::pair<double, std::string>> autres;
    for (const Mot &m : lx.mots())
        if (garder(m) && !vus.count(m.texte))
            autres.emplace_back(frequenceTirage(m.texte), m.texte);
    std::sort(autres.begin(), autres.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (const auto &[f, t] : autres) {
        if (qsizetype(choisis.size()) >= maximum)
            break;
        choisis.push_back(t);
    }
    std::sort(choisis.begin(), choisis.end());
    return enTextes(choisis);
}

} // namespace

std::vector<const Mot *> motsDesListes(const Lexique &lx, const std::map<QString, Liste> &listes)
{
    std::vector<const Liste *> ordre;
    for (const menu::Ligne &ligne : menu::toutesLesLignes()) {
        const auto it = listes.find(ligne.fichier);
        if (it != listes.end() && std::find(ordre.begin(), ordre.end(), &it->second) == ordre.end())
            ordre.push_back(&it->second);
    }
    std::vector<const Mot *> r;
    std::vector<char> vus(lx.mots().size(), 0);
    for (bool multi : {true, false})
        for (const Liste *l : ordre) {
            if (l->multi != multi)
                continue;
            for (const LigneListe &ligne : l->lignes)
                for (const std::string &s : ligne.solutions)
                    if (const Mot *m = lx.mot(s); m && !vus[std::size_t(m - lx.mots().data())]) {
                        vus[std::size_t(m - lx.mots().data())] = 1;
                        r.push_back(m);
                    }
        }
    return r;
}

QString noteDe(const Lexique &lx, const Mot &m)
{
    const std::uint32_t l = m.lectures;
    QStringList natures;
    QString nom;
    if (l & Nom) {
        const bool mas = l & NomMasculin, fem = l & NomFeminin;
        nom = mas && fem ? QStringLiteral("nom masculin et féminin")
              : mas      ? QStringLiteral("nom masculin")
              : fem      ? QStringLiteral("nom féminin")
                         : QStringLiteral("nom");
        natures << nom;
    }
    // The lists ask for it as the noun the dictionary does not know (la
    // familiale, the car); its number is the adjective's.
    const bool nomAPart = !(l & Nom) && (l & Adjectif) && nomFemininAPart(m.texte);
    if (nomAPart)
        natures << QStringLiteral("nom féminin");
    if (l & Adjectif)
        natures << QStringLiteral("adjectif");
    // Number goes with the first noun or adjective.
    if (!natures.isEmpty())
        natures[0] += nombre(lx, m, (l & Nom) ? Nom : Adjectif);
    if (l & Adverbe)
        natures << QStringLiteral("adverbe");
    if (l & Preposition)
        natures << QStringLiteral("préposition");
    if (l & Conjonction)
        natures << QStringLiteral("conjonction");
    if (l & Interjection)
        natures << QStringLiteral("interjection");
    if (l & Pronom)
        natures << QStringLiteral("pronom");
    if (l & Determinant)
        natures << QStringLiteral("déterminant");
    if (natures.isEmpty() && (l & Numeral))
        natures << QStringLiteral("adjectif numéral") + nombreNumeral(lx, m);
    else if (natures.isEmpty() && (l & AutreNature))
        natures << QStringLiteral("mot invariable");

    for (const auto &[v, lectures] : emploisVerbaux(lx, m)) {
        if (lectures & Infinitif) {
            natures << natureVerbe(v);
            continue;
        }
        // AMORTIS is both.
        QStringList formes;
        if (lectures & ParticipePasse)
            formes << QStringLiteral("participe passé");
        if (lectures & ParticipePresent)
            formes << QStringLiteral("participe présent");
        if (lectures & FormePersonnelle)
            formes << QStringLiteral("forme conjuguée");
        if (!formes.isEmpty())
            natures << formes.join(QStringLiteral(" et ")) + deVerbe(v->infinitif);
    }
    QString note = natures.join(QStringLiteral(" / "));
    note.replace(u',', u' ');
    return note;
}

QStringList lignesNotes(const Lexique &lx, const std::vector<const Mot *> &mots)
{
    QStringList r;
    r.reserve(qsizetype(2 * mots.size()));
    for (const Mot *m : mots)
        r << QString::fromLatin1(m->texte.data(), qsizetype(m->texte.size())) << noteDe(lx, *m);
    return r;
}

QStringList participesInvariables(const Lexique &lx, const std::vector<const Mot *> &mots)
{
    return marqueurs(lx, mots, kMaxParticipesInvariables,
                     [](const Mot &m) { return bool(m.lectures & ParticipeInvariable); });
}

QStringList motsInvariables(const Lexique &lx, const std::vector<const Mot *> &mots)
{
    // The badge must not miss a word the lists ask for, whatever their
    // number: every invariable one, then the words invariable by nature
    // that the subtitles ranking knows.
    std::set<std::string> choisis;
    for (const Mot *m : mots)
        if (m->invariable())
            choisis.insert(m->texte);
    for (const Mot &m : lx.mots())
        if (m.invariable() && (m.lectures & kMotInvariable) && m.frequence != Frequences::kInconnu)
            choisis.insert(m.texte);
    return enTextes(choisis);
}

} // namespace donnees
