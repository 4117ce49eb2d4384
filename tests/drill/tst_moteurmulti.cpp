/*
 * Exercises drill::MoteurMulti, an engine that loads list lines of the form "draw;solution;...",
 * with at most five solutions, and quizzes them page by page. Each test writes its input files
 * into a soutien::DossierTravail folder and loads a list with charger. It then fills up to ten
 * rows with nouvellePage and grades a 50-cell grid with corriger. It checks the engine's counters,
 * the returned CorrectionMulti and the revision and history files the engine writes. Cell k of row
 * r sits at index r + 10 * k, so each column takes ten consecutive cells. The calls go charger,
 * then nouvellePage, then corriger, and enregistrerFin once the list has ended.
 */
#include "drill/moteurmulti.h"
#include "drill/moteurunique.h"
#include "soutien.h"
#include "users/reglages.h"

#include <QtTest>

#include <set>

using drill::MoteurMulti;

namespace {

// n distinct duo lines "T00000;A00000;B00000" ...
QStringList duos(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("T%1;A%1;B%1").arg(i, 5, 10, QLatin1Char('0'));
    return l;
}

// The page's cells holding every solution of their row, in order.
QStringList justes(const MoteurMulti &m)
{
    QStringList cases;
    for (int i = 0; i < 50; ++i)
        cases << m.solutionsDeLigne(i % 10).value(i / 10);
    return cases;
}

// Rules for user "alice", so every file the engine writes lands under alice/, with a default
// threshold of 1.
drill::ReglesMulti regles(const QString &toue = QStringLiteral("T"), double seuil = 1)
{
    drill::ReglesMulti r;
    r.toue = toue;
    r.util = QStringLiteral("alice");
    r.seuil = seuil;
    return r;
}

// Loads `lignes` as listes/l.txt in a fresh engine.
struct Banc {
    // The scratch folder that both the list and the user files are written to.
    soutien::DossierTravail dossier;
    MoteurMulti m;
    // A fixed seed makes the page draws the same on every run.
    std::mt19937_64 g{7};
    explicit Banc(const QStringList &lignes)
    {
        dossier.ecrire("listes/l.txt", lignes);
        // Empty history and revision files exist beforehand; the revision file takes the list's
        // base name, l.
        dossier.ecrire("alice/hist.dat", {});
        dossier.ecrire("alice/rev-l.txt", {});
        m.charger(QStringLiteral("listes/l.txt"));
    }
};

} // namespace

// Each slot ending in _data declares columns and rows, and QtTest runs the slot of the same name
// once per row, reading each value with QFETCH.
class TestMoteurMulti : public QObject {
    Q_OBJECT
private slots:
    void chargement_data();
    void chargement();
    void duoApresQuintet();
    void echantillon_data();
    void echantillon();
    void page_data();
    void page();
    void tempsPage_data();
    void tempsPage();
    void controleLigne_data();
    void controleLigne();
    void fautesUneFoisParMot();
    void revision_data();
    void revision();
    void elimination_data();
    void elimination();
    void seuilAbaisse();
    void douzePagesDeDuos();
    void listeVide();
    void historiqueRevision();
    void marqueursEtNotes();
};

void TestMoteurMulti::chargement_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<int>("nbsol");
    QTest::addColumn<int>("charges");
    QTest::addColumn<int>("ignorees");
    QTest::addColumn<QStringList>("premiere"); // solutions of the first line kept
    QTest::addColumn<bool>("tirageLong");
    // Even when every line has a single solution, nbsol is 2, as it is for "ABC;" below.
    QTest::addRow("single solutions open two columns")
        << QStringList{"ABC;CAB", "DEF;FED"} << 2 << 2 << 0 << QStringList{"CAB"} << false;
    // The trailing ';' adds an empty second field, so the line still counts as two columns.
    QTest::addRow("final ';' is an empty field")
        << QStringList{"ABC;CAB;"} << 2 << 1 << 0 << QStringList{"CAB"} << false;
    QTest::addRow("draw and ';' alone") << QStringList{"ABC;"} << 2 << 1 << 0 << QStringList{}
                                        << false;
    // nbsol is the largest solution count over the kept lines, here 5 from the second line.
    QTest::addRow("most solutions on a line")
        << QStringList{"ABC;A;B", "DEF;A;B;C;D;E", "GHI;A"} << 5 << 3 << 0
        << QStringList{"A", "B"} << false;
    // The empty line, the line without ';', the line with an empty draw and the line with six
    // solutions are all skipped, giving 4 ignored; only "ABC;A;B;C" is kept, so nbsol is 3.
    QTest::addRow("bad lines skipped and counted")
        << QStringList{"", "SANS", ";X;Y", "ABC;A;B;C;D;E;F", "ABC;A;B;C"} << 3 << 1 << 4
        << QStringList{"A", "B", "C"} << false;
    // dernierTirageLong depends on the last line loaded only: the nine-letter draw last gives
    // true, and the same draw first gives false.
    QTest::addRow("font follows the last line only")
        << QStringList{"AB;X;Y", "ABCDEFGHI;X;Y"} << 2 << 2 << 0 << QStringList{"X", "Y"} << true;
    QTest::addRow("a long draw before a short one")
        << QStringList{"ABCDEFGHI;X;Y", "AB;X;Y"} << 2 << 2 << 0 << QStringList{"X", "Y"} << false;
}

void TestMoteurMulti::chargement()
{
    QFETCH(QStringList, lignes);
    QFETCH(int, nbsol);
    QFETCH(int, charges);
    QFETCH(int, ignorees);
    QFETCH(QStringList, premiere);
    QFETCH(bool, tirageLong);
    soutien::DossierTravail d;
    d.ecrire("listes/l.txt", lignes);
    MoteurMulti m;
    const MoteurMulti::Chargement c = m.charger(QStringLiteral("listes/l.txt"));
    QVERIFY(!c.introuvable);
    QCOMPARE(c.lignes, charges);
    QCOMPARE(c.ignorees, ignorees);
    QCOMPARE(m.nbsol, nbsol);
    // Every kept line becomes one draw.
    QCOMPARE(m.nbtirages, charges);
    QCOMPARE(m.dernierTirageLong(), tirageLong);
    std::mt19937_64 g(1);
    // A page must be drawn before solutionsDeLigne can return a row's contents.
    m.nouvellePage(g);
    // The first line loaded is the only one when there is one.
    if (charges == 1)
        QCOMPARE(m.solutionsDeLigne(0), premiere);

    // A failed load leaves the engine empty: no draws, and nbsol back to 2.
    const MoteurMulti::Chargement absent = m.charger(QStringLiteral("listes/absente.txt"));
    QVERIFY(absent.introuvable);
    QCOMPARE(m.nbtirages, 0);
    QCOMPARE(m.nbsol, 2);
}

void TestMoteurMulti::duoApresQuintet()
{
    Banc b({"ABC;A;B;C;D;E"});
    QCOMPARE(b.m.nbsol, 5);
    // Loading a duo list after a quintet list must clear columns 2 to 4 of the first draw, or C, D
    // and E would still show.
    b.dossier.ecrire("listes/d.txt", {"ABC;X;Y"});
    b.m.charger(QStringLiteral("listes/d.txt"));
    QCOMPARE(b.m.nbsol, 2);
    for (int c = 2; c < 5; ++c)
        QVERIFY(b.m.sols[0][size_t(c)].isEmpty());
    b.m.nouvellePage(b.g);
    QCOMPARE(b.m.solutionsDeLigne(0), (QStringList{"X", "Y"}));
}

void TestMoteurMulti::echantillon_data()
{
    QTest::addColumn<int>("colonnes"); // solutions on every line
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("pris");
    // Level 5: duos 80, trios 50, quatuors 40, quintets 25.
    QTest::addRow("duos") << 2 << 100 << 80;
    QTest::addRow("trios") << 3 << 100 << 50;
    QTest::addRow("quatuors") << 4 << 100 << 40;
    QTest::addRow("quintets") << 5 << 100 << 25;
    // With 30 lines and a sample of 50, every line is kept.
    QTest::addRow("sample larger than the list takes it all") << 3 << 30 << 30;
}

void TestMoteurMulti::echantillon()
{
    QFETCH(int, colonnes);
    QFETCH(int, lignes);
    QFETCH(int, pris);
    QStringList l;
    for (int i = 0; i < lignes; ++i) {
        QString ligne = QStringLiteral("T%1").arg(i);
        for (int k = 0; k < colonnes; ++k)
            ligne += QStringLiteral(";%1%2").arg(QChar(u'A' + k)).arg(i);
        l << ligne;
    }
    Banc b(l);
    users::Reglages r;
    // Level 5 gives the sample sizes in the comment above, turned into a count by
    // tailleEchantillon.
    r.affecterechantillons(5);
    b.m.echantillonner(b.m.tailleEchantillon(r), b.g);
    QCOMPARE(b.m.nbtirages, pris);
    // Distinct draws, each with its own solutions, counts at 0.
    std::set<QString> vus;
    for (qsizetype i = 0; i < b.m.nbtirages; ++i) {
        const QString t = b.m.tirages[size_t(i)];
        vus.insert(t);
        for (int k = 0; k < colonnes; ++k)
            QCOMPARE(b.m.sols[size_t(i)][size_t(k)], QChar(u'A' + k) + t.mid(1));
        QCOMPARE(b.m.reussites[size_t(i)], 0);
    }
    QCOMPARE(int(vus.size()), pris);
    // Sampling presents nothing, so no word is counted yet.
    QCOMPARE(b.m.nbmots, 0);
}

void TestMoteurMulti::page_data()
{
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("remplies");
    QTest::addRow("a full page of ten") << 25 << 10;
    QTest::addRow("three draws left") << 3 << 3;
    QTest::addRow("empty list") << 0 << 0;
}

void TestMoteurMulti::page()
{
    QFETCH(int, lignes);
    QFETCH(int, remplies);
    QStringList l = duos(lignes);
    if (!l.isEmpty())
        l[0] += QStringLiteral(";C"); // three columns
    Banc b(l);
    // With no lines, nbsol stays at its minimum of 2.
    const int nbsol = lignes ? 3 : 2;
    QCOMPARE(b.m.nouvellePage(b.g), remplies);
    // Every filled row counts nbsol cells, even a duo: 10 rows give 30.
    QCOMPARE(b.m.nbmots, nbsol * remplies);
    std::set<QString> vus;
    for (int r = 0; r < 10; ++r) {
        QCOMPARE(b.m.ligneRemplie(r), r < remplies);
        QCOMPARE(b.m.tirageDeLigne(r).isEmpty(), r >= remplies);
        if (r < remplies)
            vus.insert(b.m.tirageDeLigne(r));
    }
    QCOMPARE(int(vus.size()), remplies);
    // Every filled row counts nbsol cells, page after page.
    b.m.corriger(QStringList(), regles());
    b.m.nouvellePage(b.g);
    // The second page adds the same amount again, so a full page gives 60.
    QCOMPARE(b.m.nbmots, 2 * nbsol * remplies);
}

void TestMoteurMulti::tempsPage_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<int>("tempsparmot");
    QTest::addColumn<int>("secondes");
    // The time is tempsparmot × nbsol × 10 rows: 8 × 2 × 10 = 160 for duos, and 15 × 5 × 10 = 750
    // for quintets at 15 s.
    QTest::addRow("duos") << "T;A;B" << 8 << 160;
    QTest::addRow("trios") << "T;A;B;C" << 8 << 240;
    QTest::addRow("quatuors") << "T;A;B;C;D" << 8 << 320;
    QTest::addRow("quintets") << "T;A;B;C;D;E" << 8 << 400;
    QTest::addRow("quintets at 15 s a word") << "T;A;B;C;D;E" << 15 << 750;
}

void TestMoteurMulti::tempsPage()
{
    QFETCH(QString, ligne);
    QFETCH(int, tempsparmot);
    QFETCH(int, secondes);
    Banc b({ligne});
    QCOMPARE(b.m.tempsPage(tempsparmot), secondes);
}

void TestMoteurMulti::controleLigne_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QStringList>("saisies"); // cells of row 0, column by column
    QTest::addColumn<QString>("justes");      // '1' right, '0' wrong, per judged cell
    QTest::addColumn<QStringList>("apres");   // the cells after the check
    QTest::addColumn<QString>("infobulle");
    QTest::addColumn<bool>("trouvee");
    QTest::addRow("answers in any order") << "T;A;B" << QStringList{"B", "A"} << "11"
                                          << QStringList{"B", "A"} << "" << true;
    // The second A matches nothing left, so it is wrong; the cells are rewritten with A and B, and
    // the tooltip lists only the wrong entry.
    QTest::addRow("a word typed twice counts once")
        << "T;A;B" << QStringList{"A", "A"} << "10" << QStringList{"A", "B"}
        << "Vous aviez saisi : A" << false;
    // Wrong entries are joined with " - ", and the empty one still takes a place, which leaves the
    // trailing separator.
    QTest::addRow("two wrong cells, one empty")
        << "T;A;B" << QStringList{"X", ""} << "00" << QStringList{"A", "B"}
        << "Vous aviez saisi : X - " << false;
    // C is right where it was typed, and the missed A and B fill the remaining cells, columns 0
    // and 2, in list order.
    QTest::addRow("missing solutions shown in order")
        << "T;A;B;C" << QStringList{"Y", "C", "X"} << "010" << QStringList{"A", "C", "B"}
        << "Vous aviez saisi : Y - X" << false;
    QTest::addRow("case counts") << "T;A;B" << QStringList{"a", "B"} << "01"
                                 << QStringList{"A", "B"} << "Vous aviez saisi : a" << false;
    // The second list line gives the page three columns, but this draw has two solutions, so the
    // third cell is neither judged nor rewritten.
    QTest::addRow("two solutions in three columns: the third cell is ignored")
        << "T;A;B" << QStringList{"A", "B", "ZZZ"} << "11" << QStringList{"A", "B", "ZZZ"} << ""
        << true;
    // "T;" has no solution, so nsol is 0 and the row counts as found whatever was typed.
    QTest::addRow("no solution: found without input")
        << "T;" << QStringList{"", "Q"} << "" << QStringList{"", "Q"} << "" << true;
}

void TestMoteurMulti::controleLigne()
{
    QFETCH(QString, ligne);
    QFETCH(QStringList, saisies);
    QFETCH(QString, justes);
    QFETCH(QStringList, apres);
    QFETCH(QString, infobulle);
    QFETCH(bool, trouvee);
    // A second line gives the list three columns.
    Banc b({ligne, "U;D;E;F"});
    b.m.nouvellePage(b.g);
    // Draw order on a page is random, so the test finds which row holds T.
    const int r = b.m.tirageDeLigne(0) == u"T" ? 0 : 1;
    QStringList cases(50);
    for (int k = 0; k < saisies.size(); ++k)
        cases[r + 10 * k] = saisies[k];
    // A threshold of 5 keeps the found draw from being eliminated during this check.
    const drill::CorrectionMulti c = b.m.corriger(cases, regles(QStringLiteral("T"), 5));
    const drill::RangeeMulti &l = c.rangees[size_t(r)];
    QCOMPARE(l.nsol, int(justes.size()));
    for (int k = 0; k < l.nsol; ++k)
        QCOMPARE(l.juste[size_t(k)], justes[k] == u'1');
    for (int k = 0; k < apres.size(); ++k)
        QCOMPARE(c.cases[size_t(r + 10 * k)], apres[k]);
    QCOMPARE(l.infobulleTirage, infobulle);
    QCOMPARE(l.trouvee, trouvee);
    QCOMPARE(c.trouves, trouvee ? 1 : 0);
    // Missing words are counted once each; a found row writes nothing.
    const int manquants = int(justes.count(u'0'));
    // The row of "U;D;E;F" gets no input, so its three solutions are always missed as well.
    QCOMPARE(b.m.nbfautes, qsizetype(manquants + 3)); // + the other row's D, E, F
    // The revision file gains the line only when the row was not found.
    QCOMPARE(b.dossier.lire("alice/rev-l.txt").contains(ligne), !trouvee);
}

void TestMoteurMulti::fautesUneFoisParMot()
{
    // The same word missed in two rows of a page, then again on the next
    // page, counts once; the draw's line goes once to the revision file.
    Banc b({"T1;MOT;AUTRE", "T2;MOT;ENCORE"});
    b.m.nouvellePage(b.g);
    QStringList cases(50);
    const int r1 = b.m.tirageDeLigne(0) == u"T1" ? 0 : 1;
    // Both rows answer their second column and leave MOT empty.
    cases[r1 + 10] = QStringLiteral("AUTRE");
    cases[(1 - r1) + 10] = QStringLiteral("ENCORE");
    b.m.corriger(cases, regles());
    // MOT is missed in two rows but counted once.
    QCOMPARE(b.m.nbfautes, 1);
    QCOMPARE(b.m.motsrates, std::vector<QString>{"MOT"});
    b.m.nouvellePage(b.g);
    b.m.corriger(QStringList(50), regles());
    QCOMPARE(b.m.nbfautes, 3);
    // motsrates keeps the order in which each word was first missed.
    QCOMPARE(b.m.motsrates, (std::vector<QString>{"MOT", "AUTRE", "ENCORE"}));
    QStringList revision = b.dossier.lire("alice/rev-l.txt");
    // Rows come in random order, so the file is sorted before comparison.
    revision.sort();
    QCOMPARE(revision, (QStringList{"T1;MOT;AUTRE", "T2;MOT;ENCORE"}));
}

void TestMoteurMulti::revision_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("toue");
    QTest::addColumn<bool>("apprentissage");
    QTest::addColumn<QStringList>("avant");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<QStringList>("apres");
    const QStringList rien;
    QTest::addRow("whole list") << "listes/l.txt" << "T" << false << rien << "alice/rev-l.txt"
                                << QStringList{"T;A;B"};
    QTest::addRow("sample") << "listes/l.txt" << "E" << false << rien << "alice/rev-l.txt"
                            << QStringList{"T;A;B"};
    // The revision file of the part file l_b.txt is rev-l.txt, the same as for l.txt.
    QTest::addRow("a part goes to its whole list")
        << "listes/l_b.txt" << "" << false << rien << "alice/rev-l.txt" << QStringList{"T;A;B"};
    // A line already in the file is not added a second time.
    QTest::addRow("line already there")
        << "listes/l.txt" << "T" << false << QStringList{"X;Y;Z", "T;A;B"} << "alice/rev-l.txt"
        << QStringList{"X;Y;Z", "T;A;B"};
    // Lines are compared case-sensitively.
    QTest::addRow("a line differing in case is another line")
        << "listes/l.txt" << "T" << false << QStringList{"T;a;B"} << "alice/rev-l.txt"
        << QStringList{"T;a;B", "T;A;B"};
    // Here the list loaded is the revision file itself, with its trailing ';' kept.
    QTest::addRow("revision run writes nothing")
        << "alice/rev-l.txt" << "R" << false << QStringList{"T;A;B;"} << "alice/rev-l.txt"
        << QStringList{"T;A;B;"};
    QTest::addRow("learning mode writes nothing")
        << "listes/l.txt" << "T" << true << rien << "alice/rev-l.txt" << rien;
}

void TestMoteurMulti::revision()
{
    QFETCH(QString, fichier);
    QFETCH(QString, toue);
    QFETCH(bool, apprentissage);
    QFETCH(QStringList, avant);
    QFETCH(QString, revision);
    QFETCH(QStringList, apres);
    soutien::DossierTravail d;
    d.ecrire("alice/rev-l.txt", avant);
    // The written line holds the draw's solutions up to the first empty one.
    if (!fichier.startsWith(u"alice"))
        d.ecrire(fichier, {"T;A;B;"});
    MoteurMulti m;
    m.charger(fichier);
    std::mt19937_64 g(3);
    m.nouvellePage(g);
    drill::ReglesMulti r = regles(toue);
    r.app = apprentissage;
    QStringList cases(50);
    // Only A is typed, so B is missed and the row is not found.
    cases[0] = QStringLiteral("A");
    const drill::CorrectionMulti c = m.corriger(cases, r);
    QVERIFY(!c.revisionEchouee);
    QCOMPARE(m.nbfautes, 1); // missed words are counted whatever the mode
    QCOMPARE(d.lire(revision), apres);
}

void TestMoteurMulti::elimination_data()
{
    QTest::addColumn<double>("seuil");
    QTest::addColumn<int>("pagesPourFinir");
    QTest::addRow("threshold 1: found once") << 1.0 << 1;
    QTest::addRow("threshold 2: found on two pages") << 2.0 << 2;
}

void TestMoteurMulti::elimination()
{
    QFETCH(double, seuil);
    QFETCH(int, pagesPourFinir);
    // Four duos fit on a single page.
    Banc b(duos(4));
    int pages = 0;
    bool fin = false;
    // The ten-page cap stops the loop if the list never ends.
    while (!fin && pages < 10) {
        b.m.nouvellePage(b.g);
        ++pages;
        // Every cell is answered right; at threshold 2 each draw needs two pages with a success,
        // so the list ends on page 2.
        fin = b.m.corriger(justes(b.m), regles(QStringLiteral("R"), seuil)).finDeListe;
    }
    QVERIFY(fin);
    QCOMPARE(pages, pagesPourFinir);
}

void TestMoteurMulti::seuilAbaisse()
{
    // Two successes at threshold 3, then the threshold lowered to 1: the
    // third success is past the new threshold and eliminates the draw, so
    // the list can still end.
    Banc b({"T;A;B"});
    for (int p = 0; p < 2; ++p) {
        b.m.nouvellePage(b.g);
        QVERIFY(!b.m.corriger(justes(b.m), regles(QStringLiteral("R"), 3)).finDeListe);
    }
    b.m.nouvellePage(b.g);
    const drill::CorrectionMulti c = b.m.corriger(justes(b.m), regles(QStringLiteral("R"), 1));
    QCOMPARE(c.trouves, 1);
    QVERIFY(c.finDeListe);
    // The eliminated draw leaves the list empty.
    QCOMPARE(b.m.nbtirages, 0);
}

void TestMoteurMulti::douzePagesDeDuos()
{
    // 116 duos; four rows of the first page each miss one word, every
    // other answer is right: twelve full pages, 4 of 240 missed.
    Banc b(duos(116));
    int pages = 0;
    drill::CorrectionMulti c;
    do {
        b.m.nouvellePage(b.g);
        // Page 1 eliminates 6 of the 116 draws and keeps the 4 with a miss, leaving 110; eleven
        // more full pages eliminate 10 each, so the total is 12 pages.
        QCOMPARE(b.m.lignesPage(), 10);
        QStringList cases = justes(b.m);
        if (pages == 0)
            for (int r = 0; r < 4; ++r)
                cases[10 + r].clear();
        ++pages;
        c = b.m.corriger(cases, regles());
    } while (!c.finDeListe && pages < 20);
    QCOMPARE(pages, 12);
    // 12 pages × 10 rows × 2 cells = 240.
    QCOMPARE(b.m.nbmots, 240);
    QCOMPARE(b.m.nbfautes, 4);
    // A history line reads "day/month/year - hour:minute - percentage - toue - list file name".
    QCOMPARE(b.m.enregistrerFin(QDateTime(QDate(2018, 3, 27), QTime(14, 35)), "T", "alice"),
             drill::Historique::Ecrit);
    // (240 − 4) / 240 = 98.33…, rounded to one decimal.
    QCOMPARE(b.m.pourc, 98.3);
    QCOMPARE(b.dossier.lire("alice/hist.dat"),
             QStringList{"27/03/2018 - 14:35 - 98.3% - T - l.txt"});
    // Each of the four missed draws is written once to the revision file.
    QCOMPARE(b.dossier.lire("alice/rev-l.txt").size(), 4);
}

void TestMoteurMulti::listeVide()
{
    Banc b({});
    QCOMPARE(b.m.nouvellePage(b.g), 0);
    QCOMPARE(b.m.nbmots, 0);
    // Grading an empty page ends the list at once, with no rows.
    const drill::CorrectionMulti c = b.m.corriger(QStringList(50), regles());
    QVERIFY(c.finDeListe);
    QCOMPARE(c.lignes, 0);
    QCOMPARE(b.m.enregistrerFin(QDateTime::currentDateTime(), "T", "alice"),
             drill::Historique::AucunRecord);
    QVERIFY(b.dossier.lire("alice/hist.dat").isEmpty());
}

void TestMoteurMulti::historiqueRevision()
{
    soutien::DossierTravail d;
    d.ecrire("alice/rev-5lt.txt", {"T;A;B"});
    d.ecrire("alice/hist.dat", {});
    MoteurMulti m;
    m.charger(QStringLiteral("alice/rev-5lt.txt"));
    std::mt19937_64 g(5);
    m.nouvellePage(g);
    QStringList cases(50);
    // B in the first column is one of the draw's solutions, so A alone is missed and the draw
    // stays in the list.
    cases[0] = QStringLiteral("B");
    QVERIFY(!m.corriger(cases, regles(QStringLiteral("R"))).finDeListe);
    m.nouvellePage(g);
    QVERIFY(m.corriger(justes(m), regles(QStringLiteral("R"))).finDeListe);
    QCOMPARE(m.enregistrerFin(QDateTime(QDate(2018, 3, 27), QTime(9, 5)), "R", "alice"),
             drill::Historique::Ecrit);
    // 1 missed of 4 cells presented.
    QCOMPARE(d.lire("alice/hist.dat"), QStringList{"27/03/2018 - 09:05 - 75% - R - 5lt.txt"});
    // Grading the revision file itself leaves its content as it was.
    QCOMPARE(d.lire("alice/rev-5lt.txt"), QStringList{"T;A;B"});
}

void TestMoteurMulti::marqueursEtNotes()
{
    // Two columns: cells 0-19 are looked up, hidden cells are not.
    Banc b({"T;ALUMINE;REINA"});
    // ods5.txt, vbi.txt and inv.txt feed the three markers, and infosouris.txt feeds the notes.
    b.dossier.ecrire("listes/ods5.txt", {"ALUMINE", "", "REINA"});
    b.dossier.ecrire("listes/vbi.txt", {"ALUMINE,DU"});
    b.dossier.ecrire("listes/inv.txt", {"REINA", "VU"});
    b.dossier.ecrire("infosouris.txt", {"ALUMINE", "\"oxyde, d'aluminium\"", "mot, REINA", "DU"});
    b.m.nouvellePage(b.g);
    QStringList cases(50);
    cases[0] = QStringLiteral("ALUMINE");
    cases[20] = QStringLiteral("VU"); // hidden third column
    const drill::CorrectionMulti c = b.m.corriger(cases, regles());
    // Cell 10 was left empty and now holds the revealed solution.
    QCOMPARE(c.cases[10], QStringLiteral("REINA")); // the revealed solution is marked too
    // ALUMINE matches an item in both ods5.txt and vbi.txt, so both markers are set.
    QCOMPARE(c.marqueurs[0], unsigned(drill::MarqueurOds5 | drill::MarqueurVbi));
    // ods5.txt ends at its empty item: REINA after it is not read.
    QCOMPARE(c.marqueurs[10], unsigned(drill::MarqueurInv));
    // The hidden cell 20 gets no marker even though VU is in inv.txt.
    QCOMPARE(c.marqueurs[20], 0u);
    // Cell 1 is on an unfilled row.
    QCOMPARE(c.marqueurs[1], 0u);
    // Notes: the item after the word; every item is compared, those of the
    // note lines too.
    QVERIFY(c.notee[0]);
    // The quoted item keeps its inner comma and loses its quotes.
    QCOMPARE(c.notes[0], QStringLiteral("oxyde, d'aluminium"));
    QVERIFY(c.notee[10]);
    // REINA is found among the items of the note line "mot, REINA", so its note is the next item,
    // DU.
    QCOMPARE(c.notes[10], QStringLiteral("DU"));
    QVERIFY(!c.notee[20]);
    // Neither the hidden cell nor the unfilled row gets a note.
    QVERIFY(!c.notee[1]);
}

// QTEST_MAIN builds the program's main, which runs every private slot in declaration order.
QTEST_MAIN(TestMoteurMulti)
#include "tst_moteurmulti.moc"
