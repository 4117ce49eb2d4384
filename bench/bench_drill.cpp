// The drills' costs: a correction of a full page, which reads the marker
// lists, the notes file and the revision file again, in both windows,
// against merely reading those files once; and loading a 15,000-line list.
#include "core/textfile.h"
#include "drill/moteurmulti.h"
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

constexpr int kMotsNotes = 85000;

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
        // Quintets: the fullest page of the multi-solution window.
        QStringList quintets;
        for (int i = 0; i < 10000; ++i) {
            QString ligne = mot(g, 7);
            for (int k = 0; k < drill::MoteurMulti::kColonnesMax; ++k)
                ligne += u';' + mot(g, 7);
            quintets << ligne;
        }
        core::writeLines(QStringLiteral("listes/q.txt"), quintets);
        core::writeLines(QStringLiteral("alice/rev-q.txt"), {});
        const int tailles[] = {5000, 5000, 5000, 2000, 1000};
        for (int m = 0; m < drill::kNbMarqueurs; ++m)
            core::writeLines(QString::fromLatin1(drill::kListesMarqueurs[m]), mots(g, tailles[m]));
        // The shipped notes: every solution word of every list (about
        // 82,500 words, 2.9 MB), each with a note of some 25 characters.
        QStringList notes;
        std::uniform_int_distribution<int> longueur(2, 15);
        for (int i = 0; i < kMotsNotes; ++i)
            notes << mot(g, longueur(g)) << QStringLiteral("forme conjuguée de ") + mot(g, 7).toLower();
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

// The multi-solution correction: ten rows of five cells, every answer
// right (range 0) or every cell empty (1), which reveals the solutions;
// either way every cell is looked up in the marker lists and the notes.
void BM_CorrectionPageMulti(benchmark::State &state)
{
    dossier();
    drill::MoteurMulti m;
    m.charger(QStringLiteral("listes/q.txt"));
    std::mt19937_64 g(1);
    drill::ReglesMulti regles;
    regles.toue = QStringLiteral("R"); // no revision file grows
    regles.util = QStringLiteral("alice");
    regles.seuil = 1e9;
    const bool vides = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        m.nouvellePage(g);
        QStringList cases;
        for (int i = 0; i < drill::CorrectionMulti::kCases; ++i)
            cases << QString();
        if (!vides)
            for (int r = 0; r < m.lignesPage(); ++r) {
                const QStringList s = m.solutionsDeLigne(r);
                for (qsizetype k = 0; k < s.size(); ++k)
                    cases[k * drill::MoteurMulti::kLignesPage + r] = s[k];
            }
        state.ResumeTiming();
        const drill::CorrectionMulti c = m.corriger(cases, regles);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_CorrectionPageMulti)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
