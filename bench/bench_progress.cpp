// The score columns against a history of 30,001 records: the whole
// computation of `maj` for the category with the most lists and parts ("8")
// next to one plain read of the same file.
#include "core/textfile.h"
#include "menu/catalogue.h"
#include "progress/majmenu.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <random>

namespace {

constexpr int kRecords = 30001;

// A history that mixes every list and part of the catalogue, all kinds,
// in a fixed pseudo-random order.
QStringList historique()
{
    QStringList noms = menu::tousLesFichiers();
    noms += menu::toutesLesParties();
    const QStringList genres{"T", "E", "R"};
    std::mt19937 g(12345);
    QStringList lignes;
    lignes.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        const QString nom = noms[static_cast<int>(g() % noms.size())];
        const int pourMille = static_cast<int>(g() % 1001);
        QString score = QString::number(pourMille / 10);
        if (pourMille % 10)
            score += u'.' + QString::number(pourMille % 10);
        QString r = QStringLiteral("%1/%2/20%3 - %4:%5 - ")
                        .arg(1 + g() % 28, 2, 10, QChar(u'0'))
                        .arg(1 + g() % 12, 2, 10, QChar(u'0'))
                        .arg(18 + g() % 8)
                        .arg(g() % 24, 2, 10, QChar(u'0'))
                        .arg(g() % 60, 2, 10, QChar(u'0'))
                    + score + QStringLiteral("% - ");
        if (nom.size() < 6 || nom[nom.size() - 6] != u'_')
            r += genres[static_cast<int>(g() % 3)] + QStringLiteral(" - ");
        lignes.append(r + nom);
    }
    return lignes;
}

// A working folder with the user "bench" and the history, current while
// the program runs.
struct Dossier {
    QTemporaryDir dir;
    Dossier()
    {
        QDir::setCurrent(dir.path());
        QDir().mkdir(QStringLiteral("bench"));
        core::writeLines(progress::cheminHistorique(QStringLiteral("bench")), historique());
    }
};

Dossier &dossier()
{
    static Dossier d;
    return d;
}

void BM_LectureSeule(benchmark::State &state)
{
    dossier();
    const QString chemin = progress::cheminHistorique(QStringLiteral("bench"));
    for (auto _ : state) {
        QString texte;
        core::readText(chemin, texte);
        benchmark::DoNotOptimize(texte);
    }
}
BENCHMARK(BM_LectureSeule)->Unit(benchmark::kMillisecond);

void BM_LectureParItems(benchmark::State &state)
{
    dossier();
    const QString chemin = progress::cheminHistorique(QStringLiteral("bench"));
    for (auto _ : state) {
        QStringList items;
        core::readItemsFromFile(chemin, items);
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_LectureParItems)->Unit(benchmark::kMillisecond);

void BM_MajCategorie8(benchmark::State &state)
{
    dossier();
    for (auto _ : state) {
        auto cellules = progress::calculerColonnes(QStringLiteral("bench"), QStringLiteral("8"),
                                                   QString(), 95, 80, QLocale::c());
        benchmark::DoNotOptimize(cellules);
    }
}
BENCHMARK(BM_MajCategorie8)->Unit(benchmark::kMillisecond);

// Both, one after the other in every iteration, so that the ratio does
// not depend on how busy the machine was during each separate run.
void BM_RapportMajSurLecture(benchmark::State &state)
{
    dossier();
    const QString chemin = progress::cheminHistorique(QStringLiteral("bench"));
    double lecture = 0;
    double maj = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        QString texte;
        core::readText(chemin, texte);
        benchmark::DoNotOptimize(texte);
        const auto t1 = std::chrono::steady_clock::now();
        auto cellules = progress::calculerColonnes(QStringLiteral("bench"), QStringLiteral("8"),
                                                   QString(), 95, 80, QLocale::c());
        benchmark::DoNotOptimize(cellules);
        const auto t2 = std::chrono::steady_clock::now();
        lecture += std::chrono::duration<double>(t1 - t0).count();
        maj += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["lecture_ms"] = 1000 * lecture / static_cast<double>(state.iterations());
    state.counters["maj_ms"] = 1000 * maj / static_cast<double>(state.iterations());
    state.counters["rapport"] = maj / lecture;
}
BENCHMARK(BM_RapportMajSurLecture)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
