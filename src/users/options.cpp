/*
 * Turns the options dialog's box texts into decisions without any widget. Each box's text is read
 * as a number by core::lireNombre and checked against its range. The result becomes the message
 * line, the "OK" verdict, the stored record or the figures shown. Of these functions, only
 * appliquerSaisie and figuresEchantillons change a Reglages: the first sets the four stored values
 * and the sound, the second only the derived sample sizes.
 */
#include "users/options.h"

#include "core/nombres.h"
#include "drill/duree.h"
#include "users/utilisateurs.h"

namespace users {

QString verifierSeuil(int index, const QString &vert, const QString &rouge)
{
    const double v = core::lireNombre(vert);
    const double r = core::lireNombre(rouge);
    QString ligne;
    // Later tests overwrite earlier ones, so the order test wins: green "8" with red "80" first
    // gets kMoinsDe10, then kOrdreVert. An empty box reads as 0, which skips the lower-bound test
    // but still counts in the order test.
    if (index == 0) {
        if (v > 100)
            ligne = messages::kPlusDe100;
        if (v < 10 && !vert.isEmpty())
            ligne = messages::kMoinsDe10;
        if (r > v)
            ligne = messages::kOrdreVert;
    } else {
        if (r > 100)
            ligne = messages::kPlusDe100;
        if (r < 5 && !rouge.isEmpty())
            ligne = messages::kMoinsDe5;
        if (v < r)
            ligne = messages::kOrdreRouge;
    }
    return ligne;
}

namespace {

// The seconds and the level share one shape: a warning above, a warning
// below for a box that is not empty, then the value follows inside a span
// one unit wider on each side, clearing the line.
Verification verifierPlage(const QString &texte, double bas, double haut, const QString &trop,
                           const QString &peu)
{
    const double x = core::lireNombre(texte);
    Verification v;
    if (x > haut)
        v.message = trop;
    if (x < bas && !texte.isEmpty())
        v.message = peu;
    // The clearing span is wider than the warning bounds, so a warning survives only outside it:
    // seconds "1.5" sets kMoinsDe2s and then clears it, while "1" or "16" keep theirs. An empty
    // box reads as 0 and gets no warning, and 0 lies outside the seconds span, so the line is left
    // alone and nothing follows.
    if (x > bas - 1 && x < haut + 1) {
        v.message = QString();
        v.suivre = true;
    }
    return v;
}

} // namespace

Verification verifierSecondes(const QString &texte)
{
    return verifierPlage(texte, 2, 15, messages::kPlusDe15s, messages::kMoinsDe2s);
}

Verification verifierNiveau(const QString &texte)
{
    return verifierPlage(texte, 1, 30, messages::kPlusDe900, messages::kMoinsDe30);
}

DecisionOK verifierOK(const SaisieOptions &s)
{
    const double vert = core::lireNombre(s.vert);
    const double rouge = core::lireNombre(s.rouge);
    const double secondes = core::lireNombre(s.secondes);
    const double niveau = core::lireNombre(s.niveau);
    DecisionOK d;
    if (rouge > vert)
        d.message = messages::kOrdreRouge;
    const bool horsPlage = vert < 10 || vert > 100 || rouge < 5 || rouge > 100 || secondes < 2 ||
                           secondes > 15 || niveau < 1 || niveau > 30;
    d.accepte = !d.message && !horsPlage;
    return d;
}

void appliquerSaisie(const SaisieOptions &s, bool son, Reglages &r)
{
    r.seuilch = core::lireEntier16(s.vert);
    r.seuilcb = core::lireEntier16(s.rouge);
    r.tempsparmot = core::lireEntier16(s.secondes);
    r.nbechantillon = core::lireEntier16(s.niveau);
    r.son = son ? 1 : 0;
}

QString tempsPour30Mots(double secondes)
{
    // Worked out wider than the record's 16 bits: a hand-edited 32767
    // seconds a word still shows its true time instead of wrapping round.
    constexpr qint64 kBorne = 1'000'000'000;
    const qint64 total = core::arrondiPair(30 * secondes);
    return drill::CalcDuree(static_cast<int>(qBound(-kBorne, total, kBorne)));
}

std::array<QString, 5> figuresEchantillons(const QString &niveau, Reglages &r)
{
    const qint16 n = core::lireEntier16(niveau);
    r.affecterechantillons(n);
    auto ligne = [](int parTirage, qint16 tirages, const char *nom) {
        return QStringLiteral("%1 (%2 %3)")
            .arg(parTirage * int(tirages))
            .arg(tirages)
            .arg(QLatin1String(nom));
    };
    // The first figure is 30 times the level, worked out in int rather than taken from nbechuni,
    // so it is neither capped nor given the fixed table for levels of 1 or less: level 1 shows
    // "30" but "40 (20 duos)".
    return {QString::number(30 * int(n)), ligne(2, r.nbechduo, "duos"),
            ligne(3, r.nbechtri, "trios"), ligne(4, r.nbechqua, "quatuors"),
            ligne(5, r.nbechqui, "quintets")};
}

std::optional<QString> cheminReglages(const QString &util)
{
    if (verifierNom(util) != Verdict::Accepte)
        return std::nullopt;
    return util + QStringLiteral("/settings.dat");
}

} // namespace users
