#include "progress/colonnesscore.h"

#include "core/nombres.h"
#include "core/textfile.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace progress {

namespace {

// Columns of a history record, counted from 0.
constexpr qsizetype kLongueurDate = 18;   // dd/mm/yyyy - hh:mm
constexpr qsizetype kDebutRecherche = 20; // the "%" is searched from here
constexpr qsizetype kDebutScore = 21;
constexpr qsizetype kEcartGenre = 4;      // "% - T": the kind 4 after "%"

bool estScore(QStringView s)
{
    bool chiffre = false;
    bool point = false;
    for (QChar c : s) {
        if (c.isDigit() && c.unicode() < 0x80) {
            chiffre = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return chiffre;
}

// The names of the lists shown, looked up by the record's last field.
class Noms {
public:
    explicit Noms(const QStringList &noms)
    {
        for (qsizetype i = 0; i < noms.size(); ++i) {
            if (noms[i].isEmpty())
                continue;
            entrees_[cle(noms[i])].push_back(static_cast<int>(i));
            if (std::find(longueurs_.begin(), longueurs_.end(), noms[i].size()) == longueurs_.end())
                longueurs_.push_back(noms[i].size());
        }
    }

    // Calls f with the entry of every name the record ends with.
    template<typename F>
    void pourChaqueListe(QStringView item, qsizetype pourcent, F &&f) const
    {
        for (qsizetype l : longueurs_) {
            if (!champListe(item, pourcent, l))
                continue;
            const auto it = entrees_.find(cle(item.sliced(item.size() - l)));
            if (it != entrees_.end()) {
                for (int e : it->second)
                    f(e);
            }
        }
    }

private:
    static std::u16string_view cle(QStringView v)
    {
        return {v.utf16(), static_cast<size_t>(v.size())};
    }
    std::unordered_map<std::u16string_view, std::vector<int>> entrees_;
    std::vector<qsizetype> longueurs_; // the distinct name lengths
};

double scoreDe(const QString &releve)
{
    const qsizetype p = positionPourcent(releve);
    return core::lireNombre(releve.mid(kDebutScore, p - kDebutScore));
}

} // namespace

// A damaged record is passed over: it has no score to show.
qsizetype positionPourcent(QStringView releve)
{
    const qsizetype p = releve.indexOf(u'%', kDebutRecherche);
    if (p <= kDebutScore || !estScore(releve.sliced(kDebutScore, p - kDebutScore)))
        return -1;
    return p;
}

bool champListe(QStringView releve, qsizetype pourcent, qsizetype longueur)
{
    const qsizetype debut = releve.size() - longueur;
    return longueur > 0 && pourcent >= 0 && debut >= pourcent + kEcartGenre
           && releve.sliced(debut - 3, 3) == u" - ";
}

Couleur couleurScore(const QString &cellule, int seuilch, int seuilcb)
{
    if (cellule.isEmpty())
        return Couleur::Aucune;
    const qsizetype fin = cellule.endsWith(u's') ? 6 : 5;
    const double score = core::lireNombre(cellule.left(qMax<qsizetype>(0, cellule.size() - fin)));
    if (score < seuilcb)
        return Couleur::Rouge;
    if (score < seuilch)
        return Couleur::Orange;
    return Couleur::Verte;
}

QString texteNombre(double valeur, const QLocale &locale)
{
    // Only the separator is the desktop's: locale digits (Eastern Arabic,
    // for one) would read back as 0 when the cell is coloured.
    QString texte = QString::number(valeur, 'f', QLocale::FloatingPointShortest);
    const qsizetype point = texte.indexOf(u'.');
    if (point >= 0)
        texte.replace(point, 1, locale.decimalPoint());
    return texte;
}

ColonnesScore::ColonnesScore(const QLocale &locale) : locale_(locale) {}

void ColonnesScore::calculer(const QString &historique, const QList<ListeLigne> &lignes,
                             int seuilch, int seuilcb)
{
    cellules_ = {};
    const int nbLignes = static_cast<int>(qMin<qsizetype>(lignes.size(), kLignes));

    // The names tested, in the order of `derniers`: the rows, then the
    // parts of each divided row.
    QStringList noms;
    for (int k = 0; k < nbLignes; ++k)
        noms.append(lignes[k].fichier);
    QList<int> premierePartie(nbLignes, -1);
    for (int k = 0; k < nbLignes; ++k) {
        if (lignes[k].parties.isEmpty())
            continue;
        premierePartie[k] = static_cast<int>(noms.size());
        noms.append(lignes[k].parties);
    }
    derniers_ = QStringList(noms.size());
    const Noms index(noms);

    // Every record is read, however many: the latest series of a list is
    // the last one in the file and must not be cut off by a size limit.
    core::ItemReader lecteur(historique);
    while (!lecteur.atEnd()) {
        const QStringView item = lecteur.nextView();
        const qsizetype p = item.indexOf(u'%', kDebutRecherche);
        if (p <= kDebutScore)
            continue;
        if (p + kEcartGenre < item.size() && item[p + kEcartGenre] == u'R')
            continue; // revision runs never show here
        // The score is checked only for the few records of the lists shown.
        index.pourChaqueListe(item, p, [&](int e) {
            if (positionPourcent(item) == p)
                derniers_[e] = item.toString();
        });
    }

    for (int k = 0; k < nbLignes; ++k) {
        const QString &releve = derniers_[k];
        if (!releve.isEmpty()) {
            const qsizetype p = positionPourcent(releve);
            Cellule &c = cellules_[k];
            c.trouve = true;
            c.date = releve.left(kLongueurDate);
            c.score = releve.mid(kDebutScore, p + 1 - kDebutScore) + QStringLiteral(" - ")
                      + releve.mid(p + kEcartGenre, 1);
            continue;
        }
        const int premiere = premierePartie[k];
        if (premiere < 0)
            continue;
        const int n = static_cast<int>(lignes[k].parties.size());
        QList<int> entrees;
        bool toutes = true;
        for (int i = 0; i < n; ++i) {
            entrees.append(premiere + i);
            toutes = toutes && !derniers_[premiere + i].isEmpty();
        }
        if (toutes) {
            switch (n) {
            case 2: moyenne2(premiere, premiere + 1, k); break;
            case 3: moyenne3(premiere, premiere + 1, premiere + 2, k); break;
            case 4: moyenne4(premiere, premiere + 1, premiere + 2, premiere + 3, k); break;
            default: moyenne(entrees, k); break;
            }
            continue;
        }
        for (int i = n - 1; i >= 0; --i) {
            if (!derniers_[premiere + i].isEmpty()) {
                afficherpartie(k, premiere + i,
                               QStringLiteral("% - ") + QChar(u'a' + i));
                break;
            }
        }
    }

    for (Cellule &c : cellules_)
        c.couleur = couleurScore(c.score, seuilch, seuilcb);
}

void ColonnesScore::afficherpartie(int numligne, int numliste, const QString &suffixe)
{
    const QString &releve = derniers_[numliste];
    Cellule &c = cellules_[numligne];
    c.trouve = true;
    c.date = releve.left(kLongueurDate);
    c.score = texteNombre(scoreDe(releve), locale_) + suffixe;
}

void ColonnesScore::moyenne2(int a, int b, int numligne)
{
    moyenne({a, b}, numligne);
}

void ColonnesScore::moyenne3(int a, int b, int c, int numligne)
{
    moyenne({a, b, c}, numligne);
}

void ColonnesScore::moyenne4(int a, int b, int c, int d, int numligne)
{
    moyenne({a, b, c, d}, numligne);
}

// Every part weighs the same; the row is dated by the last part's series.
void ColonnesScore::moyenne(const QList<int> &parties, int numligne)
{
    double somme = 0;
    for (int e : parties) {
        if (derniers_[e].isEmpty())
            return;
        somme += scoreDe(derniers_[e]);
    }
    const double m = core::arrondiDemiHaut(somme / parties.size(), 1);
    Cellule &c = cellules_[numligne];
    c.trouve = true;
    c.date = derniers_[parties.last()].left(kLongueurDate);
    c.score = texteNombre(m, locale_) + QStringLiteral("% - Ts");
}

} // namespace progress
