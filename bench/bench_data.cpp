// The data builder on the installed French dictionary, stage by stage and
// whole (the set-up budget is 3 s for everything). Skipped when the
// dictionary is missing.
#include "builder/constructeur.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

bool dictionnaire(QString &aff, QString &dic)
{
    return donnees::trouverDictionnaire(QString::fromLatin1(donnees::kDossierDictionnaireDefaut), aff, dic);
}

void BM_lexique(benchmark::State &state)
{
    QString aff, dic, erreur;
    if (!dictionnaire(aff, dic)) {
        state.SkipWithError("dictionnaire absent");
        return;
    }
    for (auto _ : state) {
        donnees::Lexique lx;
        donnees::chargerLexique(aff, dic, lx, erreur);
        benchmark::DoNotOptimize(lx.mots().size());
    }
}
BENCHMARK(BM_lexique)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_listes(benchmark::State &state)
{
    QString aff, dic, erreur;
    if (!dictionnaire(aff, dic)) {
        state.SkipWithError("dictionnaire absent");
        return;
    }
    donnees::Lexique lx;
    donnees::chargerLexique(aff, dic, lx, erreur);
    for (auto _ : state) {
        const auto listes = donnees::construireListes(lx);
        benchmark::DoNotOptimize(listes.size());
    }
}
BENCHMARK(BM_listes)->Unit(benchmark::kMillisecond)->Iterations(3);

// Everything a fresh working folder gets: lists and parts, markers, notes,
// pictures and sound.
void BM_dossierComplet(benchmark::State &state)
{
    QString aff, dic;
    if (!dictionnaire(aff, dic)) {
        state.SkipWithError("dictionnaire absent");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        donnees::Options o;
        o.dossier = dir.path();
        donnees::Bilan bilan;
        state.ResumeTiming();
        benchmark::DoNotOptimize(donnees::construireDossier(o, bilan));
        state.PauseTiming();
        dir.remove();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_dossierComplet)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // The pictures are drawn with Qt's fonts, which need a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
