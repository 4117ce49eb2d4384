/*
 * Derives the sample sizes from a level and moves the five stored settings between a Reglages and
 * settings.dat, in the same member order as kDefauts when loading and when saving.
 */
#include "users/reglages.h"

#include "core/nombres.h"
#include "core/textfile.h"

#include <QStringList>

namespace users {

void Reglages::affecterechantillons(qint16 nbser)
{
    // A level of 1 or less, including 0 and negatives, takes a fixed table; from 2 on, each size
    // is a multiple of the level, so level 5 gives 150, 80, 50, 40 and 25.
    if (nbser <= 1) {
        nbechuni = 30;
        nbechduo = 20;
        nbechtri = 20;
        nbechqua = 10;
        nbechqui = 10;
        return;
    }
    // 16-bit members: a level above 1092 would overflow 30 x level, so the
    // products are held at the largest value a member can store.
    auto fois = [nbser](int k) {
        const int v = k * nbser;
        return static_cast<qint16>(v > 32767 ? 32767 : v);
    };
    nbechuni = fois(30);
    nbechduo = fois(16);
    nbechtri = fois(10);
    nbechqua = fois(8);
    nbechqui = fois(5);
}

bool chargerReglages(const QString &chemin, Reglages &r)
{
    QStringList items;
    const bool lu = core::readItemsFromFile(chemin, items);
    qint16 *membres[5] = {&r.seuilch, &r.seuilcb, &r.tempsparmot, &r.nbechantillon, &r.son};
    // Items past the fifth are ignored. A three-item file keeps its three values and takes
    // kDefauts[3] and kDefauts[4] for the level and the sound. The members are set even when the
    // read fails.
    for (int i = 0; i < 5; ++i)
        *membres[i] = i < items.size() ? core::lireEntier16(items[i]) : kDefauts[i];
    return lu;
}

bool sauverReglages(const QString &chemin, const Reglages &r)
{
    return core::writeLines(chemin, {QString::number(r.seuilch), QString::number(r.seuilcb),
                                     QString::number(r.tempsparmot),
                                     QString::number(r.nbechantillon), QString::number(r.son)});
}

bool sauverReglagesParDefaut(const QString &chemin)
{
    Reglages r;
    r.seuilch = kDefauts[0];
    r.seuilcb = kDefauts[1];
    r.tempsparmot = kDefauts[2];
    r.nbechantillon = kDefauts[3];
    r.son = kDefauts[4];
    return sauverReglages(chemin, r);
}

} // namespace users
