// Reading a list file of 15,000 lines (the largest single-solution list)
// with the project's readers: the baseline other readers compare against.
#include "core/textfile.h"
#include "drill/fichiersexercice.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A Windows-1252 CR LF file of `n` draw;solution lines, accents included.
const QString &fichierListe()
{
    static QTemporaryDir dir;
    static const QString chemin = [] {
        const QString p = dir.filePath(QStringLiteral("liste.txt"));
        QStringList lignes;
        const QString lettres = QStringLiteral("AEIOUBCDÉÈLMNRST");
        for (int i = 0; i < 15000; ++i) {
            QString tirage;
            for (int k = 0; k < 8; ++k)
                tirage += lettres[(i * 7 + k * 13 + i / 16) % lettres.size()];
            lignes.append(tirage + u';' + tirage);
        }
        core::writeLines(p, lignes);
        return p;
    }();
    return chemin;
}

void BM_readLines(benchmark::State &state)
{
    const QString &p = fichierListe();
    for (auto _ : state) {
        QStringList lignes;
        core::readLines(p, lignes);
        benchmark::DoNotOptimize(lignes);
    }
    state.SetItemsProcessed(state.iterations() * 15000);
}
BENCHMARK(BM_readLines)->Unit(benchmark::kMillisecond);

void BM_readItemsFromFile(benchmark::State &state)
{
    const QString &p = fichierListe();
    for (auto _ : state) {
        QStringList items;
        core::readItemsFromFile(p, items);
        benchmark::DoNotOptimize(items);
    }
    state.SetItemsProcessed(state.iterations() * 15000);
}
BENCHMARK(BM_readItemsFromFile)->Unit(benchmark::kMillisecond);

// Lines read and split into draw and solution, as a drill loads its list.
void BM_chargerListe(benchmark::State &state)
{
    const QString &p = fichierListe();
    for (auto _ : state) {
        QStringList lignes;
        core::readLines(p, lignes);
        QStringList tirages;
        tirages.reserve(lignes.size());
        drill::LigneUnique l;
        for (const QString &ligne : lignes) {
            if (drill::lireLigneUnique(ligne, l))
                tirages.append(l.tirage);
        }
        benchmark::DoNotOptimize(tirages);
    }
    state.SetItemsProcessed(state.iterations() * 15000);
}
BENCHMARK(BM_chargerListe)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
