#pragma once
// Pieces both drill engines use: drawing without replacement, and looking
// the words of a page up in the marker lists.
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <functional>
#include <random>
#include <unordered_map>
#include <vector>

namespace drill {

// k distinct indexes out of 0 .. n - 1, in the order drawn (all n, shuffled,
// when k >= n).
std::vector<qsizetype> tirerSansRemise(qsizetype n, qsizetype k, std::mt19937_64 &hasard);

struct HachageVue {
    size_t operator()(QStringView v) const noexcept;
};
// Views into texts that outlive the table: word -> the places showing it.
using IndexVues = std::unordered_map<QStringView, std::vector<int>, HachageVue>;

// The lengths of the words of an index, bit k for length k (bit 63 for 63
// and more): the long files are scanned without hashing an item whose
// length no word of the page has.
quint64 longueurs(const IndexVues &mots);
inline bool longueurPossible(quint64 masque, qsizetype n)
{
    return (masque >> std::min<qsizetype>(n, 63)) & 1u;
}

// Reads a marker list item by item up to its first empty item and calls
// `trouve` with every place whose word is an item; a missing list marks
// nothing.
void marquer(const QString &fichier, const IndexVues &mots, const std::function<void(int)> &trouve);

// Drops the eliminated draws (empty texts) among the first n, moving the
// others down with their solutions and success counts, in their order;
// returns how many stay (the vectors are cut to that).
template <class Solutions>
qsizetype compacter(std::vector<QString> &tirages, std::vector<Solutions> &sols,
                    std::vector<int> &reussites, qsizetype n)
{
    qsizetype garde = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const auto s = static_cast<size_t>(i);
        if (tirages[s].isEmpty())
            continue;
        const auto d = static_cast<size_t>(garde++);
        if (d != s) {
            tirages[d] = std::move(tirages[s]);
            sols[d] = std::move(sols[s]);
            reussites[d] = reussites[s];
        }
    }
    tirages.resize(static_cast<size_t>(garde));
    sols.resize(static_cast<size_t>(garde));
    reussites.resize(static_cast<size_t>(garde));
    return garde;
}

enum class Historique { AucunRecord, Ecrit, Echec };

// Appends the record of a finished run to util/hist.dat; `pourc` takes the
// score in percent. Nothing is written for a run that presented nothing.
Historique enregistrerHistorique(qint64 nbmots, qint64 nbfautes, const QString &fich,
                                 const QDateTime &quand, const QString &toue,
                                 const QString &util, double &pourc);

} // namespace drill
