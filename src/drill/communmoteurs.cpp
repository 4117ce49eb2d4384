/*
 * Helpers shared by the two drill engines. tirerSansRemise draws distinct indexes from a
 * caller-supplied generator. longueurs and marquer check a page's words against a marker list: a
 * length mask is tested before any hash lookup. enregistrerHistorique turns a finished run's
 * counts into one line appended to hist.dat in the folder util.
 */
#include "drill/communmoteurs.h"

#include "core/textfile.h"
#include "drill/fichiersexercice.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace drill {

std::vector<qsizetype> tirerSansRemise(qsizetype n, qsizetype k, std::mt19937_64 &hasard)
{
    // Each pick takes a random place of the pool, which the pool's last
    // entry then fills.
    k = std::clamp<qsizetype>(k, 0, std::max<qsizetype>(n, 0));
    std::vector<qsizetype> pool(static_cast<size_t>(std::max<qsizetype>(n, 0)));
    std::iota(pool.begin(), pool.end(), qsizetype{0});
    std::vector<qsizetype> choix;
    choix.reserve(static_cast<size_t>(k));
    // dernier is the last live slot of the pool, so draw j picks uniformly among the n - j indexes
    // not yet taken. For example, n = 4, k = 2: picking pos 1 takes 1 and moves 3 into slot 1,
    // leaving {0, 3, 2} for the second draw.
    qsizetype dernier = n - 1;
    for (qsizetype j = 0; j < k; ++j) {
        std::uniform_int_distribution<qsizetype> loi(0, dernier);
        const auto pos = static_cast<size_t>(loi(hasard));
        choix.push_back(pool[pos]);
        pool[pos] = pool[static_cast<size_t>(dernier)];
        --dernier;
    }
    return choix;
}

size_t HachageVue::operator()(QStringView v) const noexcept
{
    return qHash(v);
}

quint64 longueurs(const IndexVues &mots)
{
    quint64 masque = 0;
    for (const auto &[mot, places] : mots)
        masque |= quint64{1} << std::min<qsizetype>(mot.size(), 63);
    return masque;
}

void marquer(const QString &fichier, const IndexVues &mots, const std::function<void(int)> &trouve)
{
    QString texte;
    core::readText(fichier, texte);
    const quint64 masque = longueurs(mots);
    core::ItemReader lecteur(texte);
    while (!lecteur.atEnd()) {
        const QStringView mot = lecteur.nextView();
        // An empty item ends the scan even when text follows it.
        if (mot.isEmpty())
            break;
        if (!longueurPossible(masque, mot.size()))
            continue;
        const auto it = mots.find(mot);
        if (it == mots.end())
            continue;
        for (int place : it->second)
            trouve(place);
    }
}

Historique enregistrerHistorique(qint64 nbmots, qint64 nbfautes, const QString &fich,
                                 const QDateTime &quand, const QString &toue,
                                 const QString &util, double &pourc)
{
    if (nbmots <= 0)
        return Historique::AucunRecord;
    const int pourMille = scorePourMille(nbmots, nbfautes);
    // pourMille is in tenths of a percent, so 875 gives pourc 87.5. A run with nbmots <= 0 returns
    // above and leaves pourc unchanged.
    pourc = pourMille / 10.0;
    const QString ligne =
        ligneHistorique(quand, pourMille, toue, nomListeHistorique(fich, toue, util));
    return core::appendLine(util + QStringLiteral("/hist.dat"), ligne) ? Historique::Ecrit
                                                                       : Historique::Echec;
}

} // namespace drill
