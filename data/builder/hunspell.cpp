/*
 * Reads a Hunspell affix file and dictionary and unfolds each entry into its word forms.
 * chargerTextes finds the declared encoding, clears the tables and reads the .aff before the .dic,
 * because dictionary flags and morphology aliases are decoded with the flag mode and alias tables
 * that the .aff sets. deplier then walks the entries and hands each form to a callback, with an
 * Origine naming the entry and the affixes that built it. Affixes whose added text holds an
 * ignored character are marked when read, and ignorerCaracteres refreshes that mark for classes
 * already read.
 */
#include "builder/hunspell.h"

#include <QFile>

namespace donnees {

namespace {

// Splits at blanks and tabs, dropping empty pieces.
QStringList morceaux(const QString &ligne)
{
    // Only space and tab separate pieces; other whitespace stays inside a piece.
    QStringList m;
    qsizetype i = 0;
    const qsizetype n = ligne.size();
    while (i < n) {
        while (i < n && (ligne[i] == u' ' || ligne[i] == u'\t'))
            ++i;
        const qsizetype debut = i;
        while (i < n && ligne[i] != u' ' && ligne[i] != u'\t')
            ++i;
        if (i > debut)
            m.append(ligne.mid(debut, i - debut));
    }
    return m;
}

QString encodageDeclare(const QByteArray &aff)
{
    // The first SET line wins; the value is upper-cased so that "utf-8" matches the UTF-8 test in
    // decoderDictionnaire.
    for (const QByteArray &ligne : aff.split('\n')) {
        const QByteArray l = ligne.trimmed();
        if (l.startsWith("SET ") || l.startsWith("SET\t"))
            return QString::fromLatin1(l.mid(4).trimmed()).toUpper();
    }
    return QStringLiteral("ISO8859-1");
}

// Each element matches one character: '.' any character, "[...]" a set, "[^...]" a negated set,
// anything else itself. "[^aeiou]y" gives two elements, a negated set "aeiou" and then "y". An
// empty condition or "." gives no element and so accepts every word; a '[' never closed takes the
// rest of the text as its set.
std::vector<ElementCondition> lireCondition(const QString &texte)
{
    std::vector<ElementCondition> elements;
    if (texte.isEmpty() || texte == u".")
        return elements;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        ElementCondition e;
        const QChar c = texte[i];
        if (c == u'.') {
            e.toutCaractere = true;
        } else if (c == u'[') {
            qsizetype j = i + 1;
            if (j < texte.size() && texte[j] == u'^') {
                e.nie = true;
                ++j;
            }
            const qsizetype fin = texte.indexOf(u']', j);
            const qsizetype stop = fin < 0 ? texte.size() : fin;
            e.ensemble = texte.mid(j, stop - j);
            // The loop's ++i then steps past the ']'.
            i = stop;
        } else {
            e.ensemble = QString(c);
        }
        elements.push_back(e);
    }
    return elements;
}

} // namespace

// Any declared encoding other than UTF-8 is read as Latin-1.
QString decoderDictionnaire(const QByteArray &octets, const QString &encodage)
{
    if (encodage == u"UTF-8" || encodage == u"UTF8")
        return QString::fromUtf8(octets);
    return QString::fromLatin1(octets);
}

bool Hunspell::charger(const QString &fichierAff, const QString &fichierDic, QString &erreur)
{
    QFile aff(fichierAff);
    if (!aff.open(QIODevice::ReadOnly)) {
        erreur = QStringLiteral("fichier d'affixes illisible : %1").arg(fichierAff);
        return false;
    }
    QFile dic(fichierDic);
    if (!dic.open(QIODevice::ReadOnly)) {
        erreur = QStringLiteral("dictionnaire illisible : %1").arg(fichierDic);
        return false;
    }
    // An affix file that yields no class is not an error; only an empty dictionary is.
    chargerTextes(aff.readAll(), dic.readAll());
    if (entrees_.empty()) {
        erreur = QStringLiteral("dictionnaire vide : %1").arg(fichierDic);
        return false;
    }
    return true;
}

void Hunspell::chargerTextes(const QByteArray &aff, const QByteArray &dic)
{
    const QString encodage = encodageDeclare(aff);
    classes_.clear();
    entrees_.clear();
    aliasDrapeaux_.clear();
    aliasMorpho_.clear();
    lireAff(decoderDictionnaire(aff, encodage));
    lireDic(decoderDictionnaire(dic, encodage));
}

// With AF aliases, a number n from 1 to their count stands for the nth alias set; anything else is
// parsed by the flag mode. In long mode each two characters make one flag, the first in the high
// 16 bits: "AbCd" gives ('A'<<16|'b') and ('C'<<16|'d'), and an odd last character is dropped. In
// num mode the flags are comma-separated numbers; otherwise each character is a flag.
std::vector<Drapeau> Hunspell::lireDrapeaux(const QString &texte) const
{
    std::vector<Drapeau> d;
    if (!aliasDrapeaux_.empty()) {
        bool ok = false;
        const int n = texte.toInt(&ok);
        if (ok && n >= 1 && n <= int(aliasDrapeaux_.size()))
            return aliasDrapeaux_[n - 1];
    }
    switch (mode_) {
    case ModeDrapeaux::Long:
        for (qsizetype i = 0; i + 1 < texte.size(); i += 2)
            d.push_back((Drapeau(texte[i].unicode()) << 16) | texte[i + 1].unicode());
        break;
    case ModeDrapeaux::Nombre:
        for (const QString &n : texte.split(u',', Qt::SkipEmptyParts))
            d.push_back(n.trimmed().toUInt());
        break;
    case ModeDrapeaux::Caractere:
        for (QChar c : texte)
            d.push_back(c.unicode());
        break;
    }
    return d;
}

void Hunspell::lireAff(const QString &texte)
{
    // Flags named before FLAG is read would be parsed the wrong way, so the
    // FLAG line is looked for first.
    const QStringList lignes = texte.split(u'\n');
    for (const QString &brute : lignes) {
        const QStringList m = morceaux(brute.trimmed());
        if (m.size() >= 2 && m[0] == u"FLAG") {
            if (m[1] == u"long")
                mode_ = ModeDrapeaux::Long;
            else if (m[1] == u"num")
                mode_ = ModeDrapeaux::Nombre;
            else
                mode_ = ModeDrapeaux::Caractere;
        }
    }
    // 0 stands for "no flag": aDrapeau never matches it, so a special flag the file never sets
    // marks nothing.
    auto un = [this](const QString &t) {
        const auto v = lireDrapeaux(t);
        return v.empty() ? Drapeau(0) : v.front();
    };
    bool enteteAF = false;
    bool enteteAM = false;
    // Entries still expected for each class, so that a header line is not
    // taken for an entry and the reverse.
    std::unordered_map<Drapeau, int> restants;
    for (const QString &brute : lignes) {
        const QString ligne = brute.trimmed();
        if (ligne.isEmpty() || ligne.startsWith(u'#'))
            continue;
        const QStringList m = morceaux(ligne);
        // m is never empty here, since a trimmed, non-empty line starts with a character that is
        // not a blank.
        const QString &cle = m[0];
        if (cle == u"FULLSTRIP") {
            retraitComplet_ = true;
        } else if (m.size() < 2) {
            continue;
        } else if (cle == u"NEEDAFFIX" || cle == u"PSEUDOROOT") {
            besoinAffixe_ = un(m[1]);
        } else if (cle == u"FORBIDDENWORD") {
            interdit_ = un(m[1]);
        } else if (cle == u"KEEPCASE") {
            casseGardee_ = un(m[1]);
        } else if (cle == u"ONLYINCOMPOUND") {
            seulementCompose_ = un(m[1]);
        } else if (cle == u"AF") {
            // The first AF line is the count; each later one is one alias, numbered from 1 in the
            // order read.
            if (!enteteAF) {
                enteteAF = true; // the count line
                continue;
            }
            // Aliases are read in the FLAG mode, not through other aliases.
            auto sauve = std::move(aliasDrapeaux_);
            aliasDrapeaux_.clear();
            auto d = lireDrapeaux(m[1]);
            aliasDrapeaux_ = std::move(sauve);
            aliasDrapeaux_.push_back(std::move(d));
        } else if (cle == u"AM") {
            if (!enteteAM) {
                enteteAM = true;
                continue;
            }
            aliasMorpho_.push_back(m.mid(1));
        } else if ((cle == u"PFX" || cle == u"SFX") && m.size() >= 4) {
            const Drapeau d = un(m[1]);
            auto it = restants.find(d);
            const bool entete = (it == restants.end() || it->second == 0)
                                && (m[2] == u"Y" || m[2] == u"N");
            if (entete) {
                ClasseAffixe &c = classes_[d];
                c.prefixe = cle == u"PFX";
                c.croise = m[2] == u"Y";
                restants[d] = m[3].toInt();
                continue;
            }
            // An entry line whose class header was never seen is dropped.
            if (it == restants.end())
                continue;
            --it->second;
            Affixe a;
            // "0" stands for an empty strip or add text.
            a.retrait = m[2] == u"0" ? QString() : m[2];
            QString ajout = m[3];
            // The add text may carry continuation flags after a '/'.
            const qsizetype barre = ajout.indexOf(u'/');
            if (barre >= 0) {
                a.suite = lireDrapeaux(ajout.mid(barre + 1));
                ajout.truncate(barre);
            }
            a.ajout = ajout == u"0" ? QString() : ajout;
            // With no condition field, "." is used, which gives no element.
            a.condition = lireCondition(m.size() > 4 ? m[4] : QStringLiteral("."));
            a.morpho = m.mid(5);
            // A single numeric morphology field is an AM alias, numbered from 1 like the AF
            // aliases.
            if (a.morpho.size() == 1 && !aliasMorpho_.empty()) {
                bool ok = false;
                const int n = a.morpho[0].toInt(&ok);
                if (ok && n >= 1 && n <= int(aliasMorpho_.size()))
                    a.morpho = aliasMorpho_[n - 1];
            }
            // An affix whose continuation holds the NEEDAFFIX flag does not make a word alone;
            // only the forms that add a further affix to it are words.
            a.besoinAffixe = besoinAffixe_ != 0 && contient(a.suite, besoinAffixe_);
            a.ignore = ignore(a.ajout);
            classes_[d].affixes.push_back(std::move(a));
        }
    }
}

void Hunspell::lireDic(const QString &texte)
{
    const QStringList lignes = texte.split(u'\n');
    bool premiere = true;
    entrees_.reserve(lignes.size());
    for (const QString &brute : lignes) {
        QString ligne = brute;
        // Lines ending in CRLF lose their '\r' so that it does not end up in the word or its
        // flags.
        if (ligne.endsWith(u'\r'))
            ligne.chop(1);
        // The first line is skipped only when it is a number; otherwise it is read as an entry.
        if (premiere) {
            premiere = false;
            bool ok = false;
            ligne.trimmed().toInt(&ok);
            if (ok)
                continue; // the entry count
        }
        if (ligne.trimmed().isEmpty())
            continue;
        // The word runs to the first blank; a '/' not escaped starts its
        // flags.
        qsizetype fin = 0;
        while (fin < ligne.size() && ligne[fin] != u' ' && ligne[fin] != u'\t')
            ++fin;
        const QString tete = ligne.left(fin);
        Entree e;
        qsizetype barre = -1;
        // A backslash escapes the next character, so an escaped '/' stays in the word: "1\/2/A"
        // gives the word "1/2" with flags "A".
        for (qsizetype i = 0; i < tete.size(); ++i) {
            if (tete[i] == u'\\' && i + 1 < tete.size()) {
                ++i;
                continue;
            }
            if (tete[i] == u'/') {
                barre = i;
                break;
            }
        }
        e.mot = barre < 0 ? tete : tete.left(barre);
        e.mot.replace(QStringLiteral("\\/"), QStringLiteral("/"));
        if (barre >= 0)
            e.drapeaux = lireDrapeaux(tete.mid(barre + 1));
        e.morpho = morceaux(ligne.mid(fin));
        if (e.morpho.size() == 1 && !aliasMorpho_.empty()) {
            bool ok = false;
            const int n = e.morpho[0].toInt(&ok);
            if (ok && n >= 1 && n <= int(aliasMorpho_.size()))
                e.morpho = aliasMorpho_[n - 1];
        }
        // A line that starts with '/' has an empty word and is dropped.
        if (!e.mot.isEmpty())
            entrees_.push_back(std::move(e));
    }
}

const ClasseAffixe *Hunspell::classe(Drapeau d) const
{
    const auto it = classes_.find(d);
    return it == classes_.end() ? nullptr : &it->second;
}

bool Hunspell::contient(const std::vector<Drapeau> &v, Drapeau d)
{
    for (Drapeau x : v)
        if (x == d)
            return true;
    return false;
}

bool Hunspell::aDrapeau(const Entree &e, Drapeau d) const
{
    return d != 0 && contient(e.drapeaux, d);
}

// chargerLexique calls this before loading; when called after, each affix already read is marked
// again.
void Hunspell::ignorerCaracteres(const QString &caracteres)
{
    ignores_ = caracteres;
    for (auto &[d, c] : classes_)
        for (Affixe &a : c.affixes)
            a.ignore = ignore(a.ajout);
}

bool Hunspell::ignore(const QString &texte) const
{
    for (QChar c : texte)
        if (ignores_.contains(c))
            return true;
    return false;
}

// The condition is checked against the last n characters of the word before stripping: "[^aeiou]y"
// on "city" checks "ty", t is no vowel and y matches.
bool Hunspell::conditionSuffixe(const Affixe &a, const QString &mot)
{
    const qsizetype n = qsizetype(a.condition.size());
    if (mot.size() < n)
        return false;
    const qsizetype debut = mot.size() - n;
    for (qsizetype i = 0; i < n; ++i)
        if (!a.condition[i].accepte(mot[debut + i]))
            return false;
    return true;
}

bool Hunspell::conditionPrefixe(const Affixe &a, const QString &mot)
{
    const qsizetype n = qsizetype(a.condition.size());
    if (mot.size() < n)
        return false;
    for (qsizetype i = 0; i < n; ++i)
        if (!a.condition[i].accepte(mot[i]))
            return false;
    return true;
}

// The word must end with the strip text, which must be shorter than the word unless FULLSTRIP is
// set; the condition is checked on the unstripped word. Strip "y", add "ies" on "city" gives "cit"
// + "ies" = "cities". An empty result is refused.
bool Hunspell::appliquerSuffixe(const Affixe &a, const QString &mot, QString &out) const
{
    if (!mot.endsWith(a.retrait))
        return false;
    if (!retraitComplet_ && a.retrait.size() >= mot.size())
        return false;
    if (!conditionSuffixe(a, mot))
        return false;
    out = mot.left(mot.size() - a.retrait.size()) + a.ajout;
    return !out.isEmpty();
}

bool Hunspell::appliquerPrefixe(const Affixe &a, const QString &mot, QString &out) const
{
    if (!mot.startsWith(a.retrait))
        return false;
    if (!retraitComplet_ && a.retrait.size() >= mot.size())
        return false;
    if (!conditionPrefixe(a, mot))
        return false;
    out = a.ajout + mot.mid(a.retrait.size());
    return !out.isEmpty();
}

// `o` is a copy, so recording the prefix here never changes the caller's Origine. With
// `seulCroises`, only prefix classes marked Y are used, for the cross product with a suffix.
void Hunspell::prefixer(const QString &base, const std::vector<Drapeau> &drapeauxPrefixes,
                        bool seulCroises, Origine o, const Rappel &rappel) const
{
    QString forme;
    // The flag list may hold suffix classes too; they are skipped here.
    for (Drapeau d : drapeauxPrefixes) {
        const ClasseAffixe *c = classe(d);
        if (!c || !c->prefixe || (seulCroises && !c->croise))
            continue;
        for (const Affixe &a : c->affixes) {
            if (a.ignore || !appliquerPrefixe(a, base, forme))
                continue;
            o.prefixe = &a;
            rappel(forme, o);
        }
    }
}

// Forbidden and compound-only entries and words with an ignored character give nothing. The bare
// word is reported unless it needs an affix; then come each suffix, a second suffix and prefixes
// on top of it, and last each prefix with the suffixes it allows. One form can be reported more
// than once, with different origins.
void Hunspell::deplierEntree(const Entree &e, const Rappel &rappel) const
{
    if (aDrapeau(e, interdit_) || aDrapeau(e, seulementCompose_) || ignore(e.mot))
        return;
    const std::vector<Drapeau> &F = e.drapeaux;
    Origine o;
    o.entree = &e;
    if (!aDrapeau(e, besoinAffixe_))
        rappel(e.mot, o);

    QString s1, s2, p1;
    for (Drapeau d : F) {
        const ClasseAffixe *c = classe(d);
        if (!c || c->prefixe)
            continue;
        for (const Affixe &a : c->affixes) {
            if (a.ignore || !appliquerSuffixe(a, e.mot, s1))
                continue;
            Origine o1 = o;
            o1.suffixe = &a;
            if (!a.besoinAffixe)
                rappel(s1, o1);
            // A suffix on top of this one.
            for (Drapeau d2 : a.suite) {
                const ClasseAffixe *c2 = classe(d2);
                if (!c2 || c2->prefixe)
                    continue;
                for (const Affixe &a2 : c2->affixes) {
                    if (a2.ignore || !appliquerSuffixe(a2, s1, s2))
                        continue;
                    Origine o2 = o1;
                    o2.suffixe2 = &a2;
                    if (!a2.besoinAffixe)
                        rappel(s2, o2);
                    // A prefix may follow the second suffix only when that suffix's own
                    // continuation flags name it.
                    prefixer(s2, a2.suite, false, o2, rappel);
                }
            }
            // A prefix the suffix allows, or one of the entry's prefixes
            // when both sides allow the cross product.
            prefixer(s1, a.suite, false, o1, rappel);
            // The cross product needs both sides marked Y: this suffix class here, and each prefix
            // class through `seulCroises`.
            if (c->croise)
                prefixer(s1, F, true, o1, rappel);
        }
    }

    for (Drapeau d : F) {
        const ClasseAffixe *c = classe(d);
        if (!c || !c->prefixe)
            continue;
        for (const Affixe &a : c->affixes) {
            if (a.ignore || !appliquerPrefixe(a, e.mot, p1))
                continue;
            Origine o1 = o;
            o1.prefixe = &a;
            if (!a.besoinAffixe)
                rappel(p1, o1);
            // Suffixes the prefix allows (the entry's own ones were done
            // above with the cross product).
            for (Drapeau d2 : a.suite) {
                const ClasseAffixe *c2 = classe(d2);
                if (!c2 || c2->prefixe)
                    continue;
                for (const Affixe &a2 : c2->affixes) {
                    if (a2.ignore || !appliquerSuffixe(a2, p1, s2))
                        continue;
                    Origine o2 = o1;
                    o2.suffixe = &a2;
                    rappel(s2, o2);
                }
            }
        }
    }
}

// Entries are unfolded in the dictionary's order, and each form goes to `rappel` as soon as it is
// made.
void Hunspell::deplier(const Rappel &rappel) const
{
    for (const Entree &e : entrees_)
        deplierEntree(e, rappel);
}

} // namespace donnees
