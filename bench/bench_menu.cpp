// A category screen counts the lines of its eight lists at every display;
// this compares that with merely reading the same files.
#include "menu/comptage.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kListes = 8;
constexpr int kLignes = 15000;

struct Listes {
    QTemporaryDir dossier;
    QStringList chemins;

    Listes()
    {
        QByteArray octets;
        for (int i = 0; i < kLignes; ++i)
            octets += "AEINRST;" + QByteArray::number(i).rightJustified(7, 'A') + "\r\n";
        for (int k = 0; k < kListes; ++k) {
            const QString chemin = dossier.filePath(QStringLiteral("liste%1.txt").arg(k));
            QFile f(chemin);
            if (f.open(QIODevice::WriteOnly))
                f.write(octets);
            chemins << chemin;
        }
    }
};

const Listes &listes()
{
    // Static, so the files are written once, on the first call, before any timed loop. They stay
    // on disk until the program exits.
    static const Listes l;
    return l;
}

void lireSeulement(benchmark::State &etat)
{
    const QStringList &chemins = listes().chemins;
    for (auto _ : etat) {
        // Summing the sizes gives the loop a result to keep, so the reads are not optimised away.
        qint64 octets = 0;
        for (const QString &c : chemins) {
            QFile f(c);
            if (f.open(QIODevice::ReadOnly))
                octets += f.readAll().size();
        }
        benchmark::DoNotOptimize(octets);
    }
}

void compterLignes(benchmark::State &etat)
{
    const QStringList &chemins = listes().chemins;
    for (auto _ : etat) {
        qint64 lignes = 0;
        for (const QString &c : chemins)
            lignes += menu::compterFichier(c).value_or(menu::Comptage{}).lignes;
        // The total must be 8 × 15,000 = 120,000. Any other count marks the run as failed instead
        // of timing a wrong result.
        if (lignes != qint64(kListes) * kLignes)
            etat.SkipWithError("wrong count");
        benchmark::DoNotOptimize(lignes);
    }
}

} // namespace

BENCHMARK(lireSeulement)->Unit(benchmark::kMillisecond);
BENCHMARK(compterLignes)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
