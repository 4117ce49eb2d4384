/*
 * Drives drill::MoteurUnique, the engine behind a one-solution drill, through Qt Test slots that
 * each build a scratch folder with soutien::DossierTravail, write "draw;solution" list files and
 * load them with charger. Most cases then sample or draw a page with nouvellePage from a seeded
 * std::mt19937_64, so draws repeat run after run, answer it through corriger or juger, and check
 * the engine's public vectors and counters and the revision and history files it writes. corriger
 * and juger act on the page that the latest nouvellePage set up, so that call must come first. The
 * helpers at the top build lists of distinct lines, fill a page with its right answers, build
 * correction rules and play a list until it ends.
 */
#include "drill/moteurunique.h"
#include "soutien.h"

#include <QtTest>

#include <functional>
#include <set>

using drill::MoteurUnique;

namespace {

// "T0001;S0001" ... : n distinct lines.
QStringList liste(int n, const QString &prefixe = QStringLiteral("T"))
{
    // Index i is padded to five digits and used twice, so i = 7 with the default prefix gives
    // "T00007;S00007"; draw and solution share the number, which lets tests map a draw back to its
    // solution and its place in the list.
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("%1%2;S%2").arg(prefixe).arg(i, 5, 10, QLatin1Char('0'));
    return l;
}

// Builds one answer per page row, each the row's own solution, so corriger sees every filled row
// answered right.
QStringList reponsesJustes(const MoteurUnique &m)
{
    QStringList r;
    for (int i = 0; i < MoteurUnique::kLignesPage; ++i)
        r << m.solutionDeLigne(i);
    return r;
}

// Rules for a whole-list run ("T") under a fixed user name; tests create that user's folder, or
// leave it out, to steer where revision and history files land.
drill::ReglesCorrection regles(const QString &toue = QStringLiteral("T"))
{
    drill::ReglesCorrection r;
    r.toue = toue;
    r.util = QStringLiteral("alice");
    return r;
}

// Plays pages until the list ends; `reponse` gives the answer of a row from
// its list line (draw;solution).
int jouerJusquAuBout(MoteurUnique &m, std::mt19937_64 &g, const drill::ReglesCorrection &r,
                     const std::function<QString(const QString &, const QString &)> &reponse)
{
    // The page count is returned; past 100,000 pages the loop gives up, so an engine that never
    // reports finDeListe cannot hang the test.
    int pages = 0;
    for (;;) {
        m.nouvellePage(g);
        QStringList rep;
        // Rows left empty by the page get an empty answer, so the callback only ever sees real
        // draws.
        for (int i = 0; i < MoteurUnique::kLignesPage; ++i)
            rep << (m.ligneRemplie(i) ? reponse(m.tirageDeLigne(i), m.solutionDeLigne(i))
                                      : QString());
        ++pages;
        if (m.corriger(rep, r).finDeListe || pages > 100000)
            return pages;
    }
}

} // namespace

// Every slot with a _data partner runs once per row that the partner adds, and QFETCH reads that
// row's columns by name.
class TestMoteurUnique : public QObject {
    Q_OBJECT
private slots:
    void chargement_data();
    void chargement();
    void fichierIntrouvable();
    void listeLongue();
    void echantillon_data();
    void echantillon();
    void echantillonEquitable();
    void page_data();
    void page();
    void pagesDifferentes();
    void verdicts_data();
    void verdicts();
    void seuilReussites_data();
    void seuilReussites();
    void rateDeuxFoisCompteUneFois();
    void revisionIntacte_data();
    void revisionIntacte();
    void revisionDUnePartie();
    void revisionEchouee();
    void juger_data();
    void juger();
    void eliminationSecondes();
    void caseJamaisQuittee_data();
    void caseJamaisQuittee();
    void marqueurs_data();
    void marqueurs();
    void notes();
    void pageDeDouze();
    void compaction();
    void historique_data();
    void historique();
    void formatHistorique();
    void listeVideSansRecord();
    void historiqueEchoue();
    void millesDeFautes();
};

void TestMoteurUnique::chargement_data()
{
    // The rows spell out the loader's rules: a line needs a ';' and a non-empty draw, the solution
    // is everything after the first ';', and the "long" flag reflects only the last loaded draw
    // being nine characters.
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QStringList>("tirages");
    QTest::addColumn<QStringList>("sols");
    QTest::addColumn<int>("ignorees");
    QTest::addColumn<bool>("longue");
    QTest::addRow("simple") << QStringList{"ABC;CAB", "DEF;FED"} << QStringList{"ABC", "DEF"}
                            << QStringList{"CAB", "FED"} << 0 << false;
    QTest::addRow("solution keeps further ;") << QStringList{"ABC;DEF;GHI"} << QStringList{"ABC"}
                                              << QStringList{"DEF;GHI"} << 0 << false;
    // "", "SANSPOINTVIRGULE" and ";X" (empty draw) are the three ignored lines; the two good lines
    // around them still load in order.
    QTest::addRow("malformed lines skipped")
        << QStringList{"ABC;CAB", "", "SANSPOINTVIRGULE", ";X", "DEF;FED"}
        << QStringList{"ABC", "DEF"} << QStringList{"CAB", "FED"} << 3 << false;
    QTest::addRow("empty file") << QStringList{} << QStringList{} << QStringList{} << 0 << false;
    // "ABCDEFG" has 7 letters and "ABCDEFGHI" has 9: with the nine-letter draw last the flag is
    // set, and with it first the flag stays clear.
    QTest::addRow("last draw of 9 decides") << QStringList{"ABCDEFG;X", "ABCDEFGHI;Y"}
                                            << QStringList{"ABCDEFG", "ABCDEFGHI"}
                                            << QStringList{"X", "Y"} << 0 << true;
    QTest::addRow("only the last draw counts") << QStringList{"ABCDEFGHI;Y", "ABCDEFG;X"}
                                               << QStringList{"ABCDEFGHI", "ABCDEFG"}
                                               << QStringList{"Y", "X"} << 0 << false;
    QTest::addRow("accents") << QStringList{"ÉTÉ+;ÉTÉS"} << QStringList{"ÉTÉ+"}
                             << QStringList{"ÉTÉS"} << 0 << false;
}

void TestMoteurUnique::chargement()
{
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, tirages);
    QFETCH(QStringList, sols);
    QFETCH(int, ignorees);
    QFETCH(bool, longue);
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", lignes);
    MoteurUnique m;
    const MoteurUnique::Chargement c = m.charger("listes/l.txt");
    // tirages and sols are parallel vectors: index i of one pairs with index i of the other.
    QCOMPARE(QStringList(m.tirages.begin(), m.tirages.end()), tirages);
    QCOMPARE(QStringList(m.sols.begin(), m.sols.end()), sols);
    QCOMPARE(c.ignorees, qsizetype(ignorees));
    QCOMPARE(c.lignes, qsizetype(tirages.size()));
    // Right after loading, nbtirages (draws still live) and nbmots (words of the run) both equal
    // the number of lines kept.
    QCOMPARE(m.nbtirages, qsizetype(tirages.size()));
    QCOMPARE(m.nbmots, qsizetype(tirages.size()));
    QVERIFY(!c.introuvable);
    QCOMPARE(m.dernierTirageLong(), longue);
    // fich keeps the path exactly as passed to charger.
    QCOMPARE(m.fich, QStringLiteral("listes/l.txt"));
}

void TestMoteurUnique::fichierIntrouvable()
{
    soutien::DossierTravail d;
    MoteurUnique m;
    // A missing file is reported through introuvable rather than by failing, and leaves the engine
    // with no draws.
    const MoteurUnique::Chargement c = m.charger("listes/absente.txt");
    QVERIFY(c.introuvable);
    QCOMPARE(m.nbtirages, qsizetype(0));
    QCOMPARE(m.nbmots, qsizetype(0));
    std::mt19937_64 g(1);
    // With nothing loaded, nouvellePage fills no row and returns 0.
    QCOMPARE(m.nouvellePage(g), 0);
}

void TestMoteurUnique::listeLongue()
{
    // The drill holds lists of any length: 15,001 lines load whole.
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", liste(15001));
    MoteurUnique m;
    m.charger("listes/l.txt");
    QCOMPARE(m.nbtirages, qsizetype(15001));
    // The last index is 15000, which fits the five-digit padding exactly, so the final draw is
    // "T15000".
    QCOMPARE(m.tirages.back(), QStringLiteral("T15000"));
}

void TestMoteurUnique::echantillon_data()
{
    // A list of `lignes` lines, a sample of `taille` asked for, `attendu` kept: a list shorter
    // than the sample is kept whole, and a sample of 0 empties the run.
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("taille");
    QTest::addColumn<int>("attendu");
    QTest::addRow("150 of 500") << 500 << 150 << 150;
    QTest::addRow("list shorter than the sample") << 40 << 150 << 40;
    QTest::addRow("sample of 0") << 40 << 0 << 0;
}

void TestMoteurUnique::echantillon()
{
    QFETCH(int, lignes);
    QFETCH(int, taille);
    QFETCH(int, attendu);
    soutien::DossierTravail d;
    const QStringList l = liste(lignes);
    d.ecrire("listes/l.txt", l);
    MoteurUnique m;
    m.charger("listes/l.txt");
    std::mt19937_64 g(7);
    // echantillonner replaces the loaded list with the sample, so nbtirages and nbmots both shrink
    // to its size.
    m.echantillonner(taille, g);
    QCOMPARE(m.nbtirages, qsizetype(attendu));
    QCOMPARE(m.nbmots, qsizetype(attendu));
    std::set<QString> vus;
    for (qsizetype i = 0; i < m.nbtirages; ++i) {
        // Rebuilding "draw;solution" and finding it in the source list shows that sampling never
        // splits a draw from its solution.
        const QString ligne = m.tirages[size_t(i)] + u';' + m.sols[size_t(i)];
        QVERIFY2(l.contains(ligne), qPrintable(ligne)); // draw and solution stay together
        vus.insert(ligne);
        // Each sampled draw starts with zero successes.
        QCOMPARE(m.reussites[size_t(i)], 0);
    }
    QCOMPARE(int(vus.size()), attendu); // distinct lines
    // When the sample is the whole list it must come back shuffled; a one-line list cannot change
    // order, hence lignes > 1.
    if (lignes == attendu && lignes > 1) { // the whole list, in random order
        MoteurUnique ordre;
        ordre.charger("listes/l.txt");
        QVERIFY(m.tirages != ordre.tirages);
    }
}

void TestMoteurUnique::echantillonEquitable()
{
    // One line of five drawn 5,000 times: each comes about 1,000 times.
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", liste(5));
    std::mt19937_64 g(11);
    QMap<QString, int> compte;
    MoteurUnique m;
    for (int essai = 0; essai < 5000; ++essai) {
        // Reloading on each trial is needed because echantillonner shrinks the list to one line.
        m.charger("listes/l.txt");
        m.echantillonner(1, g);
        ++compte[m.tirages[0]];
    }
    QCOMPARE(compte.size(), 5);
    for (int n : compte)
        QVERIFY2(n > 850 && n < 1150, qPrintable(QString::number(n)));
}

void TestMoteurUnique::page_data()
{
    // A page holds at most 30 filled rows: 45 lines fill 30, while 12 lines fill only 12.
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("remplies");
    QTest::addRow("45 left") << 45 << 30;
    QTest::addRow("30 left") << 30 << 30;
    QTest::addRow("12 left") << 12 << 12;
    QTest::addRow("empty list") << 0 << 0;
}

void TestMoteurUnique::page()
{
    QFETCH(int, lignes);
    QFETCH(int, remplies);
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", liste(lignes));
    MoteurUnique m;
    m.charger("listes/l.txt");
    std::mt19937_64 g(3);
    QCOMPARE(m.nouvellePage(g), remplies);
    QCOMPARE(m.lignesPage(), remplies);
    std::set<int> vus;
    for (int r = 0; r < MoteurUnique::kLignesPage; ++r) {
        // A fresh page resets every row's verdict to -1, the value for a row not yet judged.
        QCOMPARE(m.etatligne[size_t(r)], -1);
        if (r < remplies) {
            // Filled rows hold an index into the live list, in [0, lignes), and no index appears
            // twice on one page.
            QVERIFY(m.pagetirages[size_t(r)] >= 0 && m.pagetirages[size_t(r)] < lignes);
            vus.insert(m.pagetirages[size_t(r)]);
        } else {
            // Rows past the filled ones hold -1 and report an empty draw.
            QCOMPARE(m.pagetirages[size_t(r)], -1);
            QVERIFY(m.tirageDeLigne(r).isEmpty());
        }
    }
    QCOMPARE(int(vus.size()), remplies);
}

void TestMoteurUnique::pagesDifferentes()
{
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", liste(100));
    MoteurUnique m;
    m.charger("listes/l.txt");
    std::mt19937_64 g(5);
    m.nouvellePage(g);
    const auto premiere = m.pagetirages;
    m.nouvellePage(g);
    // With 100 lines, the same generator drawing a second page gives a different set or order of
    // indices.
    QVERIFY(premiere != m.pagetirages);
}

void TestMoteurUnique::verdicts_data()
{
    // typ selects the list kind; "rallong" lists show a wrong answer differently, not struck, with
    // the typed text in the tooltip.
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<bool>("juste");
    QTest::addColumn<QString>("texteSolution");
    QTest::addColumn<QString>("infobulle");
    QTest::addColumn<bool>("barre");
    QTest::addColumn<QString>("texteTirage");
    // A right answer stays in the answer box and the draw box shows the draw, as in a normal row.
    QTest::addRow("right") << "" << "CELEBRE" << true << "CELEBRE" << "" << false << "BCEEELR";
    // An empty answer swaps the boxes' roles: the answer box shows the draw and the draw box shows
    // the solution.
    QTest::addRow("empty answer shows the draw")
        << "" << "" << false << "BCEEELR" << "" << false << "CELEBRE";
    QTest::addRow("other wrong answer struck")
        << "" << "CELEBRA" << false << "CELEBRA" << "Tirage: BCEEELR" << true << "CELEBRE";
    // Comparison is case-sensitive: "celebre" is wrong against "CELEBRE".
    QTest::addRow("case counts") << "" << "celebre" << false << "celebre" << "Tirage: BCEEELR"
                                 << true << "CELEBRE";
    QTest::addRow("extension list: what was typed")
        << "rallong" << "CELEBRA" << false << "BCEEELR" << "Vous aviez saisi: CELEBRA" << false
        << "CELEBRE";
    QTest::addRow("extension list, empty") << "rallong" << "" << false << "BCEEELR" << "" << false
                                           << "CELEBRE";
}

void TestMoteurUnique::verdicts()
{
    QFETCH(QString, typ);
    QFETCH(QString, reponse);
    QFETCH(bool, juste);
    QFETCH(QString, texteSolution);
    QFETCH(QString, infobulle);
    QFETCH(bool, barre);
    QFETCH(QString, texteTirage);
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", {"BCEEELR;CELEBRE", "AEILMNU;ALUMINE"});
    // The user folder exists without a revision file, so a miss must create the file and a right
    // answer leaves it reading empty.
    QDir().mkdir("alice"); // no revision file yet: created by the first miss
    MoteurUnique m;
    m.charger("listes/l.txt");
    std::mt19937_64 g(1);
    m.nouvellePage(g);
    QStringList rep = reponsesJustes(m);
    // Page order is random, so the row holding BCEEELR is found before its answer is replaced.
    const int r = m.tirageDeLigne(0) == u"BCEEELR" ? 0 : 1;
    rep[r] = reponse;
    drill::ReglesCorrection re = regles();
    re.typ = typ;
    const drill::Correction c = m.corriger(rep, re);
    QCOMPARE(c.lignes, 2);
    const drill::LigneCorrigee &l = c.rangees[size_t(r)];
    QCOMPARE(l.juste, juste);
    QCOMPARE(l.texteSolution, texteSolution);
    QCOMPARE(l.infobulleSolution, infobulle);
    QCOMPARE(l.barre, barre);
    QCOMPARE(l.texteTirage, texteTirage);
    // The other row is always answered right, so trouves is 2 or 1.
    QCOMPARE(c.trouves, juste ? 2 : 1);
    QCOMPARE(m.nbfautes, qsizetype(juste ? 0 : 1));
    QCOMPARE(d.lire("alice/rev-l.txt"),
             juste ? QStringList{} : QStringList{"BCEEELR;CELEBRE"});
}

void TestMoteurUnique::seuilReussites_data()
{
    // A draw leaves the list once its success count reaches the threshold: 2.5 needs 3 successes,
    // because 2 are below it.
    QTest::addColumn<QString>("seuil");
    QTest::addColumn<int>("pages");
    QTest::addRow("threshold 1") << "1" << 1;
    QTest::addRow("threshold 3") << "3" << 3;
    QTest::addRow("threshold 2.5 reads as 2.5") << "2.5" << 3;
}

void TestMoteurUnique::seuilReussites()
{
    QFETCH(QString, seuil);
    QFETCH(int, pages);
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", liste(3));
    MoteurUnique m;
    m.charger("listes/l.txt");
    std::mt19937_64 g(2);
    // A revision run ("R") is used so that misses and successes count without touching a revision
    // file.
    drill::ReglesCorrection re = regles(QStringLiteral("R"));
    re.seuil = seuil.toDouble();
    for (int p = 1; p <= pages; ++p) {
        m.nouvellePage(g);
        QCOMPARE(m.lignesPage(), 3);
        const drill::Correction c = m.corriger(reponsesJustes(m), re);
        QCOMPARE(c.trouves, 3);
        // The list ends only on the page where the last successes reach the threshold, and then
        // all three draws are gone at once.
        QCOMPARE(c.finDeListe, p == pages);
        QCOMPARE(m.nbtirages, qsizetype(p == pages ? 0 : 3));
        if (p < pages)
            QCOMPARE(m.reussites, (std::vector<int>{p, p, p}));
    }
}

void TestMoteurUnique::rateDeuxFoisCompteUneFois()
{
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", {"AEILMNU;ALUMINE"});
    // The revision file is created empty so that its contents after the misses can be compared
    // exactly.
    d.ecrire("alice/rev-l.txt", {});
    MoteurUnique m;
    m.charger("listes/l.txt");
    std::mt19937_64 g(2);
    for (int p = 0; p < 2; ++p) {
        m.nouvellePage(g);
        // "ALUMINA" is wrong both times, yet the draw stays and the list goes on.
        QVERIFY(!m.corriger(QStringList{"ALUMINA"}, regles()).finDeListe);
    }
    // A line missed twice is counted once in nbfautes, kept once in motsrates and written once to
    // the revision file.
    QCOMPARE(m.nbfautes, qsizetype(1));
    QCOMPARE(m.motsrates, std::vector<QString>{"AEILMNU;ALUMINE"});
    QCOMPARE(d.lire("alice/rev-l.txt"), QStringList{"AEILMNU;ALUMINE"});
    m.nouvellePage(g);
    // With the rules' default threshold, one right answer is enough to end this one-line list.
    QVERIFY(m.corriger(QStringList{"ALUMINE"}, regles()).finDeListe);
}

void TestMoteurUnique::revisionIntacte_data()
{
    // Whole-list ("T") and part ("") runs write misses to the revision file; a revision run and
    // learning mode leave it as it was.
    QTest::addColumn<QString>("toue");
    QTest::addColumn<bool>("apprentissage");
    QTest::addColumn<QStringList>("attendu");
    QTest::addRow("whole list") << "T" << false << QStringList{"AEILMNU;ALUMINE"};
    QTest::addRow("part") << "" << false << QStringList{"AEILMNU;ALUMINE"};
    QTest::addRow("revision run") << "R" << false << QStringList{};
    QTest::addRow("learning mode") << "T" << true << QStringList{};
}

void TestMoteurUnique::revisionIntacte()
{
    QFETCH(QString, toue);
    QFETCH(bool, apprentissage);
    QFETCH(QStringList, attendu);
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", {"AEILMNU;ALUMINE"});
    d.ecrire("alice/rev-l.txt", {});
    MoteurUnique m;
    m.charger("listes/l.txt");
    std::mt19937_64 g(2);
    m.nouvellePage(g);
    drill::ReglesCorrection re = regles(toue);
    re.app = apprentissage;
    // An empty answer is a miss in all four runs.
    const drill::Correction c = m.corriger(QStringList{""}, re);
    QCOMPARE(c.trouves, 0);
    QCOMPARE(m.nbfautes, qsizetype(1)); // counted and shown all the same
    QCOMPARE(d.lire("alice/rev-l.txt"), attendu);
}

void TestMoteurUnique::revisionDUnePartie()
{
    // A part's misses go to its whole list's file; a line present is not
    // written twice, one that differs only in case is another line.
    soutien::DossierTravail d;
    // The part file "5lt_b" writes to "rev-5lt.txt", the name cut at the underscore; answers "X",
    // "Y", "Z" miss all three rows.
    d.ecrire("listes/5lt_b.txt", {"ABEIL;ABEIL", "AEINR;REINA", "AEILS;ISSUE"});
    d.ecrire("alice/rev-5lt.txt", {"AEINR;REINA", "abeil;abeil"});
    MoteurUnique m;
    m.charger("listes/5lt_b.txt");
    std::mt19937_64 g(4);
    m.nouvellePage(g);
    m.corriger(QStringList{"X", "Y", "Z"}, regles(QString()));
    QStringList rev = d.lire("alice/rev-5lt.txt");
    // Two existing lines plus two new ones: "AEINR;REINA" was already there and is not repeated,
    // while "ABEIL;ABEIL" is added next to "abeil;abeil".
    QCOMPARE(rev.size(), 4);
    // Lines already in the file keep their place at its start, and new misses come after them.
    QCOMPARE(rev.mid(0, 2), (QStringList{"AEINR;REINA", "abeil;abeil"}));
    QVERIFY(rev.contains("ABEIL;ABEIL"));
    QVERIFY(rev.contains("AEILS;ISSUE"));
    QVERIFY(!d.existe("alice/rev-5lt_b.txt"));
    QCOMPARE(m.nbfautes, qsizetype(3));
}

void TestMoteurUnique::revisionEchouee()
{
    // No user folder: the misses still count, the correction goes on.
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", {"AEILMNU;ALUMINE", "BCEEELR;CELEBRE"});
    MoteurUnique m;
    m.charger("listes/l.txt");
    std::mt19937_64 g(2);
    m.nouvellePage(g);
    drill::ReglesCorrection re = regles();
    // A user name with no folder makes the revision write fail.
    re.util = QStringLiteral("absent");
    const drill::Correction c = m.corriger(QStringList{"", ""}, re);
    QVERIFY(c.revisionEchouee);
    QCOMPARE(m.nbfautes, qsizetype(2));
    // Even after the failed write, the correction still reports every row.
    QCOMPARE(int(c.rangees.size()), 2);
}

void TestMoteurUnique::juger_data()
{
    // avant is the row's prior verdict (-1 not judged, 0 failed, 1 passed) and apres the verdict
    // after judging; a right answer passes only in fewer seconds than the threshold, so 4 of 5
    // passes and 5 of 5 fails.
    QTest::addColumn<int>("avant");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<int>("secondes");
    QTest::addColumn<double>("seuil");
    QTest::addColumn<int>("apres");
    QTest::addColumn<int>("voyant");
    const int ok = int(drill::Voyant::OK), non = int(drill::Voyant::NON),
              rien = int(drill::Voyant::Inchange);
    QTest::addRow("right in 4 s of 5") << -1 << "ALUMINE" << 4 << 5.0 << 1 << ok;
    QTest::addRow("right in 5 s of 5") << -1 << "ALUMINE" << 5 << 5.0 << 0 << non;
    QTest::addRow("wrong and fast") << -1 << "ALUMINA" << 0 << 5.0 << 0 << non;
    QTest::addRow("passed through empty") << -1 << "" << 1 << 5.0 << 0 << non;
    // A failed row is never revived: a later right answer leaves it at 0 and the light unchanged.
    QTest::addRow("a failed row stays failed") << 0 << "ALUMINE" << 1 << 5.0 << 0 << rien;
    QTest::addRow("passed stays passed") << 1 << "ALUMINE" << 1 << 5.0 << 1 << ok;
    // A passed row judged again with a wrong answer drops to failed.
    QTest::addRow("passed, then wrong") << 1 << "ALUMIN" << 1 << 5.0 << 0 << non;
    // With threshold 0 no time is short enough, so even a right answer at 0 seconds fails.
    QTest::addRow("threshold 0 fails all") << -1 << "ALUMINE" << 0 << 0.0 << 0 << non;
}

void TestMoteurUnique::juger()
{
    QFETCH(int, avant);
    QFETCH(QString, reponse);
    QFETCH(int, secondes);
    QFETCH(double, seuil);
    QFETCH(int, apres);
    QFETCH(int, voyant);
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", {"AEILMNU;ALUMINE"});
    MoteurUnique m;
    m.charger("listes/l.txt");
    std::mt19937_64 g(2);
    m.nouvellePage(g);
    // The prior verdict is set by hand to stand for an earlier judgement of the row.
    m.etatligne[0] = avant;
    QCOMPARE(int(m.juger(0, reponse, secondes, seuil)), voyant);
    QCOMPARE(m.etatligne[0], apres);
    // An empty row is never judged.
    QCOMPARE(m.juger(5, QString(), 0, 5), drill::Voyant::Inchange);
    // Row 5 is beyond this one-line list, so it keeps -1.
    QCOMPARE(m.etatligne[5], -1);
}

void TestMoteurUnique::eliminationSecondes()
{
    // Under the seconds rule the verdicts alone eliminate: a right answer
    // judged slow stays, successes are not counted.
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", liste(4));
    MoteurUnique m;
    m.charger("listes/l.txt");
    std::mt19937_64 g(9);
    m.nouvellePage(g);
    const QStringList justes = reponsesJustes(m);
    // Row 0 is right in 2 s of 5 and passes; row 1 takes 7 s and fails; row 2 is left empty; row 3
    // is never judged.
    m.juger(0, justes[0], 2, 5); // passes
    m.juger(1, justes[1], 7, 5); // slow
    m.juger(2, QString(), 1, 5); // passed through empty
    drill::ReglesCorrection re = regles(QStringLiteral("R"));
    re.secondes = true;
    re.seuil = 5;
    const QString garde1 = m.tirageDeLigne(1), garde2 = m.tirageDeLigne(2),
                  garde3 = m.tirageDeLigne(3);
    // All four answers given to corriger are right, yet only row 0, the one that passed, leaves
    // the list.
    const drill::Correction c = m.corriger(justes, re);
    QCOMPARE(c.trouves, 4);
    QCOMPARE(m.nbtirages, qsizetype(3));
    std::set<QString> restants(m.tirages.begin(), m.tirages.end());
    QCOMPARE(restants, (std::set<QString>{garde1, garde2, garde3}));
    QCOMPARE(m.reussites, (std::vector<int>{0, 0, 0}));
}

void TestMoteurUnique::caseJamaisQuittee_data()
{
    QTest::addColumn<int>("secondes");
    QTest::addColumn<bool>("elimine");
    QTest::addRow("F12 within 4 s") << 4 << true;
    QTest::addRow("F12 after 5 s") << 5 << false;
}

// Rows 0 and 1 pass through juger; row 2 is the current cell, never left, so corriger judges it
// with tempscase against the threshold and reports that verdict in c.voyant.
void TestMoteurUnique::caseJamaisQuittee()
{
    QFETCH(int, secondes);
    QFETCH(bool, elimine);
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", liste(3));
    MoteurUnique m;
    m.charger("listes/l.txt");
    std::mt19937_64 g(9);
    m.nouvellePage(g);
    const QStringList justes = reponsesJustes(m);
    m.juger(0, justes[0], 1, 5);
    m.juger(1, justes[1], 1, 5);
    drill::ReglesCorrection re = regles(QStringLiteral("R"));
    re.secondes = true;
    re.seuil = 5;
    re.casecourante = 2;
    re.tempscase = secondes;
    const drill::Correction c = m.corriger(justes, re);
    QCOMPARE(c.voyant, elimine ? drill::Voyant::OK : drill::Voyant::NON);
    // When the current cell passes, all three draws are gone and the list ends; otherwise only its
    // draw remains.
    QCOMPARE(m.nbtirages, qsizetype(elimine ? 0 : 1));
    QCOMPARE(c.finDeListe, elimine);
}

void TestMoteurUnique::marqueurs_data()
{
    // Marker lists are read from listes/ods5.txt, vbi.txt and inv.txt; a file is written only when
    // its column is non-empty, and ods7.txt always lists ABACA.
    QTest::addColumn<QStringList>("ods5");
    QTest::addColumn<QStringList>("vbi");
    QTest::addColumn<QStringList>("inv");
    QTest::addColumn<unsigned>("attendu");
    const QStringList rien;
    QTest::addRow("none") << rien << rien << rien << 0u;
    QTest::addRow("ods5 and vbi both")
        << QStringList{"ABACA", "ALUMINE"} << QStringList{"ALUMINE"} << rien
        << unsigned(drill::MarqueurOds5 | drill::MarqueurVbi);
    // In ods5 the empty item hides the ALUMINE after it; in inv, items are split on commas, so
    // "X,ALUMINE" still marks ALUMINE.
    QTest::addRow("a list ends at its first empty item")
        << QStringList{"ABACA", "", "ALUMINE"} << rien << QStringList{"X,ALUMINE"}
        << unsigned(drill::MarqueurInv);
    // Lower case and plural do not match: "alumine" and "ALUMINES" leave ALUMINE unmarked.
    QTest::addRow("exact comparison") << QStringList{"alumine", "ALUMINES"} << rien << rien
                                      << 0u;
    // inv.txt holds every invariable word the lists ask for: the drills
    // read marker lists of any length.
    QStringList longue;
    // 1,400 filler words push ALUMINE to position 1,401 of inv.txt.
    for (int i = 0; i < 1400; ++i)
        longue << QStringLiteral("MOT%1").arg(i);
    QTest::addRow("a word past the thousandth") << rien << rien << longue + QStringList{"ALUMINE"}
                                                 << unsigned(drill::MarqueurInv);
}

void TestMoteurUnique::marqueurs()
{
    QFETCH(QStringList, ods5);
    QFETCH(QStringList, vbi);
    QFETCH(QStringList, inv);
    QFETCH(unsigned, attendu);
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", {"AEILMNU;ALUMINE", "AABCE;ABACA"});
    if (!ods5.isEmpty())
        d.ecrire("listes/ods5.txt", ods5);
    if (!vbi.isEmpty())
        d.ecrire("listes/vbi.txt", vbi);
    if (!inv.isEmpty())
        d.ecrire("listes/inv.txt", inv);
    d.ecrire("listes/ods7.txt", {"ABACA"});
    MoteurUnique m;
    m.charger("listes/l.txt");
    std::mt19937_64 g(1);
    m.nouvellePage(g);
    const drill::Correction c = m.corriger(reponsesJustes(m), regles());
    for (const drill::LigneCorrigee &l : c.rangees) {
        if (l.attendu == u"ALUMINE") {
            QCOMPARE(l.marqueurs, attendu);
        } else {
            // ABACA takes the ods5 marker only in rows whose ods5 list holds it, where it is
            // always first; it always takes ods7.
            const unsigned abaca = ods5.indexOf("ABACA") == 0 ? unsigned(drill::MarqueurOds5) : 0u;
            QCOMPARE(l.marqueurs, abaca | drill::MarqueurOds7);
        }
    }
}

void TestMoteurUnique::notes()
{
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", {"AEILMNU;ALUMINE", "AABCE;ABACA", "AEINR;REINA", "AEILS;LIASE"});
    // Notes come in word/note line pairs; the second ALUMINE pair overrides the first, and nothing
    // is read after the empty pair, so REINA and LIASE get no note.
    d.ecrire("infosouris.txt", {"ALUMINE", "nom féminin, oxyde", "ABACA", "premier", "ALUMINE",
                                "nom féminin, dernière note", "", "", "REINA", "trop loin",
                                "LIASE"});
    MoteurUnique m;
    m.charger("listes/l.txt");
    std::mt19937_64 g(1);
    m.nouvellePage(g);
    QStringList rep = reponsesJustes(m);
    // Page order is random, so the row holding AABCE is found by its draw.
    const int rAbaca = m.tirageDeLigne(0) == u"AABCE"   ? 0
                       : m.tirageDeLigne(1) == u"AABCE" ? 1
                       : m.tirageDeLigne(2) == u"AABCE" ? 2
                                                        : 3;
    rep[rAbaca] = QStringLiteral("ABACO");
    const drill::Correction c = m.corriger(rep, regles());
    for (const drill::LigneCorrigee &l : c.rangees) {
        if (l.attendu == u"ALUMINE") {
            QCOMPARE(l.infobulleTirage, QStringLiteral("nom féminin, dernière note"));
            QCOMPARE(l.infobulleSolution, l.infobulleTirage);
            // plat is set on rows that carry a note and clear on rows without one.
            QVERIFY(l.plat);
        } else if (l.attendu == u"ABACA") {
            // The wrong answer's tooltip replaces the note on the answer box.
            QCOMPARE(l.infobulleTirage, QStringLiteral("premier"));
            QCOMPARE(l.infobulleSolution, QStringLiteral("Tirage: AABCE"));
            QVERIFY(l.plat);
        } else {
            QVERIFY2(l.infobulleTirage.isEmpty(), qPrintable(l.attendu));
            QVERIFY(!l.plat);
        }
    }
}

void TestMoteurUnique::pageDeDouze()
{
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", liste(12));
    MoteurUnique m;
    m.charger("listes/l.txt");
    std::mt19937_64 g(1);
    m.nouvellePage(g);
    QStringList rep = reponsesJustes(m);
    // Rows 2, 5 and 11 are left unanswered; row 20 is empty on a twelve-line page, so its answer
    // is ignored.
    rep[2] = rep[5] = rep[11] = QString();
    rep[20] = QStringLiteral("IGNORE");
    const drill::Correction c = m.corriger(rep, regles());
    QCOMPARE(c.lignes, 12);
    QCOMPARE(c.trouves, 9);
    QCOMPARE(int(c.rangees.size()), 12);
    // The nine right answers eliminate their draws under the default threshold, leaving the three
    // missed ones.
    QCOMPARE(m.nbtirages, qsizetype(3));
}

void TestMoteurUnique::compaction()
{
    // Live draws keep their order and their success counts.
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", liste(6));
    MoteurUnique m;
    m.charger("listes/l.txt");
    std::mt19937_64 g(1);
    drill::ReglesCorrection re = regles(QStringLiteral("R"));
    // Threshold 2: the first page takes every draw to 1 success, and the second page eliminates
    // only the draws answered right again.
    re.seuil = 2;
    m.nouvellePage(g);
    m.corriger(reponsesJustes(m), re); // every draw at 1
    m.nouvellePage(g);
    QStringList rep;
    for (int r = 0; r < MoteurUnique::kLignesPage; ++r) // T00001 and T00004 found again
        rep << (m.tirageDeLigne(r) == u"T00001" || m.tirageDeLigne(r) == u"T00004"
                    ? m.solutionDeLigne(r)
                    : QString());
    // T00001 and T00004 reach 2 and leave; the other draws were left empty on this page, which
    // keeps their count at 1 instead of resetting it.
    m.corriger(rep, re);
    QCOMPARE(QStringList(m.tirages.begin(), m.tirages.end()),
             (QStringList{"T00000", "T00002", "T00003", "T00005"}));
    QCOMPARE(QStringList(m.sols.begin(), m.sols.end()),
             (QStringList{"S00000", "S00002", "S00003", "S00005"}));
    QCOMPARE(m.reussites, (std::vector<int>{1, 1, 1, 1}));
}

void TestMoteurUnique::historique_data()
{
    // The percentage is (lines - misses) / lines x 100 to one decimal: 18/20 is 90, 191/200 is
    // 95.5, 37/40 is 92.5 and 2/3 is 66.7.
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("fautes");
    QTest::addColumn<QString>("toue");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("fin");
    QTest::addColumn<double>("pourc");
    QTest::addRow("90") << 20 << 2 << "T" << "listes/l.txt" << " - 90% - T - l.txt" << 90.0;
    QTest::addRow("95.5") << 200 << 9 << "T" << "listes/7v2.txt" << " - 95.5% - T - 7v2.txt"
                          << 95.5;
    QTest::addRow("sample") << 20 << 0 << "E" << "listes/l.txt" << " - 100% - E - l.txt"
                            << 100.0;
    // An empty run kind drops that " - T" part from the line; a revision file under the user
    // folder records only its file name.
    QTest::addRow("part without run kind")
        << 40 << 3 << "" << "listes/5lt_c.txt" << " - 92.5% - 5lt_c.txt" << 92.5;
    QTest::addRow("revision run") << 3 << 1 << "R" << "alice/rev-5lt.txt"
                                  << " - 66.7% - R - 5lt.txt" << 66.7;
}

void TestMoteurUnique::historique()
{
    QFETCH(int, lignes);
    QFETCH(int, fautes);
    QFETCH(QString, toue);
    QFETCH(QString, fichier);
    QFETCH(QString, fin);
    QFETCH(double, pourc);
    soutien::DossierTravail d;
    // The line already in the history must survive, with the new record added after it.
    d.ecrire("alice/hist.dat", {"01/01/2020 - 10:00 - 50% - T - autre.txt"});
    d.ecrire(fichier, liste(lignes));
    MoteurUnique m;
    m.charger(fichier);
    std::mt19937_64 g(8);
    // The first `fautes` lines are missed once, then found.
    std::set<QString> rates;
    jouerJusquAuBout(m, g, regles(toue), [&](const QString &t, const QString &s) {
        // Draw "T00001" gives t.mid(1).toInt() = 1, so draws numbered below `fautes` are missed
        // once, the first time they show, and found afterwards.
        if (t.mid(1).toInt() < fautes && rates.insert(t).second)
            return QString();
        return s;
    });
    QCOMPARE(m.nbfautes, qsizetype(fautes));
    QCOMPARE(m.enregistrerFin(QDateTime::currentDateTime(), toue, "alice"),
             drill::Historique::Ecrit);
    QCOMPARE(m.pourc, pourc);
    const QStringList h = d.lire("alice/hist.dat");
    QCOMPARE(h.size(), 2);
    QVERIFY2(h[1].endsWith(fin), qPrintable(h[1]));
    // The record's date-and-time prefix is 18 characters, ten for the date, " - " and five for
    // hours:minutes, so the whole line is 18 plus the tail.
    QCOMPARE(h[1].size(), 18 + fin.size());
}

void TestMoteurUnique::formatHistorique()
{
    soutien::DossierTravail d;
    d.ecrire("listes/7v2.txt", liste(2));
    QDir().mkdir("alice");
    MoteurUnique m;
    m.charger("listes/7v2.txt");
    std::mt19937_64 g(8);
    jouerJusquAuBout(m, g, regles(), [](const QString &, const QString &s) { return s; });
    // After the run the counters are overwritten to get 191 right out of 200, which prints as
    // 95.5%.
    m.nbmots = 200; // 191 right of 200
    m.nbfautes = 9;
    QCOMPARE(m.enregistrerFin(QDateTime(QDate(2018, 3, 27), QTime(14, 35, 59)), "T", "alice"),
             drill::Historique::Ecrit);
    // The record is the whole file: date day/month/year, time without seconds, ending in CRLF.
    QCOMPARE(d.lireOctets("alice/hist.dat"),
             QByteArray("27/03/2018 - 14:35 - 95.5% - T - 7v2.txt\r\n"));
}

void TestMoteurUnique::listeVideSansRecord()
{
    soutien::DossierTravail d;
    d.ecrire("alice/rev-5lt.txt", {});
    d.ecrire("alice/hist.dat", {});
    MoteurUnique m;
    // A revision list that exists but is empty loads with no draws.
    m.charger("alice/rev-5lt.txt");
    std::mt19937_64 g(8);
    QCOMPARE(m.nouvellePage(g), 0);
    // Thirty empty answers to an empty page still end the list, with no rows corrected.
    const drill::Correction c = m.corriger(QStringList(30, QString()), regles("R"));
    QVERIFY(c.finDeListe);
    QCOMPARE(c.lignes, 0);
    QCOMPARE(m.enregistrerFin(QDateTime::currentDateTime(), "R", "alice"),
             drill::Historique::AucunRecord);
    QCOMPARE(d.lireOctets("alice/hist.dat"), QByteArray());
}

void TestMoteurUnique::historiqueEchoue()
{
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", liste(1));
    MoteurUnique m;
    m.charger("listes/l.txt");
    std::mt19937_64 g(8);
    jouerJusquAuBout(m, g, regles(), [](const QString &, const QString &s) { return s; });
    // The user "personne" has no folder, so writing the history fails and Echec is returned.
    QCOMPARE(m.enregistrerFin(QDateTime::currentDateTime(), "T", "personne"),
             drill::Historique::Echec);
}

void TestMoteurUnique::millesDeFautes()
{
    // Thousands of distinct misses, each line missed once, then found: every
    // one is counted and kept.
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", liste(6000));
    MoteurUnique m;
    m.charger("listes/l.txt");
    std::mt19937_64 g(8);
    std::set<QString> rates;
    jouerJusquAuBout(m, g, regles(QStringLiteral("R")), [&](const QString &t, const QString &s) {
        return rates.insert(t).second ? QString() : s;
    });
    // Each of the 6,000 misses is counted, and each draw stays in motsrates.
    QCOMPARE(m.nbfautes, qsizetype(6000));
    QCOMPARE(m.motsrates.size(), size_t(6000));
    // A revision run writes no revision file, and nothing during the run creates the user folder.
    QVERIFY(d.existe("alice") == false);
}

QTEST_GUILESS_MAIN(TestMoteurUnique)
#include "tst_moteurunique.moc"
