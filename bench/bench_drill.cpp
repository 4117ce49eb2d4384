// The single-solution drill's costs: a correction of a full page, which
// reads the five marker lists, the notes file and the revision file again,
// against merely reading those files once; and loading a 15,000-line list.
#include "core/textfile.h"
#include "drill/moteurunique.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

QString mot(std::mt19937 &g, int longueur)
{
    std::uniform_int_distribution<int> lettre(0, 25);
    QString m;
    for (int i = 0; i < longueur; ++i)
        m += QChar(u'A' + lettre(g));
    return m;
}

QStringList mots(std::mt19937 &g, int n)
{
    std::uniform_int_distribution<int> longueur(2, 15);
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << mot(g, longueur(g));
    return l;
}

// A working folder holding every file a correction reads, at the sizes the
// program is given at most.
class Dossier {
public:
    Dossier()
    {
        QDir::setCurrent(dir_.path());
        QDir().mkpath(QStringLiteral("listes"));
        QDir().mkpath(QStringLiteral("alice"));
        std::mt19937 g(42);
        QStringList liste;
        for (int i = 0; i < 15000; ++i) {
            const QString s = mot(g, 7);
            QString tirage = s;
            std::sort(tirage.begin(), tirage.end());
            liste << tirage + u';' + s;
        }
        core::writeLines(QStringLiteral("listes/l.txt"), liste);
        // Every line is already in the revision file, so the correction
        // reads it and appends nothing: the file keeps its size.
        core::writeLines(QStringLiteral("alice/rev-l.txt"), liste);
        const int tailles[] = {5000, 5000, 5000, 2000, 1000};
        for (int m = 0; m < drill::kNbMarqueurs; ++m)
            core::writeLines(QString::fromLatin1(drill::kListesMarqueurs[m]), mots(g, tailles[m]));
        QStringList notes;
        for (int i = 0; i < 25000; ++i)
            notes << mot(g, 7) << QStringLiteral("nom masculin, note numéro %1").arg(i);
        core::writeLines(QString::fromLatin1(drill::kFichierNotes), notes);
    }

private:
    QTemporaryDir dir_;
};

Dossier &dossier()
{
    static Dossier d;
    return d;
}

void BM_LectureFichiersUneFois(benchmark::State &state)
{
    dossier();
    for (auto _ : state) {
        QStringList items;
        for (const char *f : drill::kListesMarqueurs) {
            core::readItemsFromFile(QString::fromLatin1(f), items);
            benchmark::DoNotOptimize(items);
        }
        QStringList lignes;
        core::readLines(QString::fromLatin1(drill::kFichierNotes), lignes);
        benchmark::DoNotOptimize(lignes);
        core::readItemsFromFile(QStringLiteral("alice/rev-l.txt"), items);
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_LectureFichiersUneFois)->Unit(benchmark::kMillisecond);

// 30 rows; state.range(0) == 1: every answer wrong (each missed line looked
// up in the revision file), 0: every answer right.
void BM_CorrectionPage(benchmark::State &state)
{
    dossier();
    drill::MoteurUnique m;
    m.charger(QStringLiteral("listes/l.txt"));
    std::mt19937_64 g(1);
    drill::ReglesCorrection regles;
    regles.toue = QStringLiteral("T");
    regles.util = QStringLiteral("alice");
    regles.seuil = 1e9; // nothing leaves: every page is full
    const bool fausses = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        m.nouvellePage(g);
        QStringList reponses;
        for (int r = 0; r < drill::MoteurUnique::kLignesPage; ++r)
            reponses << (fausses ? QStringLiteral("FAUX") : m.solutionDeLigne(r));
        state.ResumeTiming();
        const drill::Correction c = m.corriger(reponses, regles);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_CorrectionPage)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ChargementListe(benchmark::State &state)
{
    dossier();
    drill::MoteurUnique m;
    for (auto _ : state) {
        m.charger(QStringLiteral("listes/l.txt"));
        benchmark::DoNotOptimize(m.nbtirages);
    }
}
BENCHMARK(BM_ChargementListe)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
