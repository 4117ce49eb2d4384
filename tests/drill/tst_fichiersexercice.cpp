/*
 * Table-driven QtTest cases for the drill's file helpers: splitting list lines into a draw and its
 * solutions, mapping a list file to its whole list and to the user's revision file, turning hits
 * into a per-mille score and its text, building history lines, appending to revision files without
 * repeats, and formatting durations. Each `_data` slot fills a table whose rows its paired slot
 * fetches by column name, then compares against the helper's output. The revision cases write into
 * a soutien::DossierTravail and read the bytes back through it.
 */
#include "drill/duree.h"
#include "drill/fichiersexercice.h"
#include "soutien.h"

#include <QtTest>

// Each private slot is a test function; QtTest runs a slot once per row of the table its `_data`
// twin builds, naming each row by the addRow label.
class TestFichiersExercice : public QObject {
    Q_OBJECT
private slots:
    void ligneUnique_data();
    void ligneUnique();
    void ligneMulti_data();
    void ligneMulti();
    void repliEtRevision_data();
    void repliEtRevision();
    void score_data();
    void score();
    void ligneHistorique_data();
    void ligneHistorique();
    void presenceRevision();
    void revisionSansFinDeLigne();
    void revisionBlancsFinaux();
    void revisionUneFois_data();
    void revisionUneFois();
    void calcDuree_data();
    void calcDuree();
};

void TestFichiersExercice::ligneUnique_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<bool>("valide");
    QTest::addColumn<QString>("tirage");
    QTest::addColumn<QString>("solution");
    QTest::addRow("plain") << "AEINRST;RETSINA" << true << "AEINRST" << "RETSINA";
    QTest::addRow("further semicolons stay in the solution")
        << "ABC;DEF;GHI" << true << "ABC" << "DEF;GHI";
    QTest::addRow("plus in the draw") << "ABC+;CABE" << true << "ABC+" << "CABE";
    QTest::addRow("accents") << QStringLiteral("EEL;ÉLÈVE") << true << "EEL" << QStringLiteral("ÉLÈVE");
    // A rejected line's draw and solution columns are left empty because the test slot compares
    // them only when the parser reports success.
    QTest::addRow("no semicolon") << "ABC" << false << "" << "";
    QTest::addRow("empty draw") << ";ABC" << false << "" << "";
    QTest::addRow("empty line") << "" << false << "" << "";
}

void TestFichiersExercice::ligneUnique()
{
    QFETCH(QString, ligne);
    QFETCH(bool, valide);
    QFETCH(QString, tirage);
    QFETCH(QString, solution);
    drill::LigneUnique l;
    // The parser's boolean is the whole verdict on validity; what `l` holds after a rejected line
    // is never checked, so callers should not read it then.
    QCOMPARE(drill::lireLigneUnique(ligne, l), valide);
    if (valide) {
        QCOMPARE(l.tirage, tirage);
        QCOMPARE(l.solution, solution);
    }
}

void TestFichiersExercice::ligneMulti_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<bool>("valide");
    QTest::addColumn<QString>("tirage");
    QTest::addColumn<QStringList>("solutions");
    QTest::addRow("one") << "ABC;CAB" << true << "ABC" << QStringList{"CAB"};
    // After the draw, every further semicolon starts another solution, and QStringList equality is
    // order-sensitive, so solutions must come back in file order.
    QTest::addRow("two") << "AIMNE;AIMENT;MANIE" << true << "AIMNE" << QStringList{"AIMENT", "MANIE"};
    QTest::addRow("five") << "T;A;B;C;D;E" << true << "T" << QStringList{"A", "B", "C", "D", "E"};
    QTest::addRow("no semicolon") << "ABC" << false << "" << QStringList{};
    QTest::addRow("empty draw") << ";A;B" << false << "" << QStringList{};
}

void TestFichiersExercice::ligneMulti()
{
    QFETCH(QString, ligne);
    QFETCH(bool, valide);
    QFETCH(QString, tirage);
    QFETCH(QStringList, solutions);
    drill::LigneMulti l;
    QCOMPARE(drill::lireLigneMulti(ligne, l), valide);
    if (valide) {
        QCOMPARE(l.tirage, tirage);
        QCOMPARE(l.solutions, solutions);
    }
}

void TestFichiersExercice::repliEtRevision_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("repli");
    QTest::addColumn<QString>("revision");
    // These rows expect the part suffix "_" plus one letter before ".txt" to be dropped while the
    // folder stays, and the revision file to be "rev-" plus that folded name under the user
    // folder; listes/5lt_a.txt gives listes/5lt.txt, then bob/rev-5lt.txt. With two letters after
    // the underscore, as in ab_cd, the name is left whole.
    QTest::addRow("whole list") << "listes/5lt.txt" << "listes/5lt.txt" << "bob/rev-5lt.txt";
    QTest::addRow("part a") << "listes/5lt_a.txt" << "listes/5lt.txt" << "bob/rev-5lt.txt";
    QTest::addRow("part d") << "listes/5lt_d.txt" << "listes/5lt.txt" << "bob/rev-5lt.txt";
    QTest::addRow("name without folder") << "7v2_b.txt" << "7v2.txt" << "bob/rev-7v2.txt";
    QTest::addRow("personal list") << "listes/perso.txt" << "listes/perso.txt" << "bob/rev-perso.txt";
    // One rule for the menu and the drills: a personal list named like a
    // part shares its whole list's revision file.
    QTest::addRow("personal list with the part pattern")
        << "listes/x_y.txt" << "listes/x.txt" << "bob/rev-x.txt";
    QTest::addRow("underscore elsewhere") << "listes/ab_cd.txt" << "listes/ab_cd.txt"
                                          << "bob/rev-ab_cd.txt";
    QTest::addRow("short name") << "a.txt" << "a.txt" << "bob/rev-a.txt";
}

void TestFichiersExercice::repliEtRevision()
{
    QFETCH(QString, fichier);
    QFETCH(QString, repli);
    QFETCH(QString, revision);
    QCOMPARE(drill::repliPartie(fichier), repli);
    QCOMPARE(drill::cheminRevision("bob", fichier), revision);
}

void TestFichiersExercice::score_data()
{
    QTest::addColumn<int>("mots");
    QTest::addColumn<int>("fautes");
    QTest::addColumn<QString>("texte");
    // The per-mille value is printed as a percentage with at most one decimal and a dropped ".0":
    // 2 of 3 gives 666.7 per mille, rounded to 667, shown "66.7"; 1 of 16 gives 62.5, rounded up
    // to 63, shown "6.3"; 14999 of 15000 gives 999.93, rounded to 1000, shown "100".
    QTest::addRow("19 of 20") << 20 << 1 << "95";
    QTest::addRow("2 of 3") << 3 << 1 << "66.7";
    QTest::addRow("1 of 3") << 3 << 2 << "33.3";
    QTest::addRow("3 of 40 never with a comma") << 40 << 37 << "7.5";
    QTest::addRow("1 of 16 rounds the half up") << 16 << 15 << "6.3";
    QTest::addRow("0 of 3") << 3 << 3 << "0";
    QTest::addRow("all right") << 7 << 0 << "100";
    QTest::addRow("191 of 200") << 200 << 9 << "95.5";
    QTest::addRow("one word") << 1 << 0 << "100";
    QTest::addRow("large list") << 15000 << 1 << "100";
    QTest::addRow("large list, more misses") << 15000 << 8 << "99.9";
}

void TestFichiersExercice::score()
{
    QFETCH(int, mots);
    QFETCH(int, fautes);
    QFETCH(QString, texte);
    QCOMPARE(drill::texteScore(drill::scorePourMille(mots, fautes)), texte);
}

void TestFichiersExercice::ligneHistorique_data()
{
    QTest::addColumn<QString>("fich");
    QTest::addColumn<QString>("toue");
    QTest::addColumn<int>("pourMille");
    QTest::addColumn<QString>("record");
    // The fixed date and time prefix is 21 characters, so the score always starts at index 21.
    const QString debut = QStringLiteral("27/03/2018 - 14:35 - ");
    QTest::addRow("whole list") << "listes/7v2.txt" << "T" << 955 << debut + "95.5% - T - 7v2.txt";
    QTest::addRow("part keeps its suffix, no kind")
        << "listes/7v2_a.txt" << "" << 870 << debut + "87% - 7v2_a.txt";
    QTest::addRow("sample") << "listes/5lt.txt" << "E" << 1000 << debut + "100% - E - 5lt.txt";
    QTest::addRow("revision run names the list")
        << "bob/rev-5lt.txt" << "R" << 0 << debut + "0% - R - 5lt.txt";
    QTest::addRow("part b") << "listes/5lt_b.txt" << "" << 75 << debut + "7.5% - 5lt_b.txt";
}

void TestFichiersExercice::ligneHistorique()
{
    QFETCH(QString, fich);
    QFETCH(QString, toue);
    QFETCH(int, pourMille);
    QFETCH(QString, record);
    // The 59 seconds check that the time is cut to the minute, not rounded up to 14:36.
    const QDateTime quand(QDate(2018, 3, 27), QTime(14, 35, 59));
    // The name drops the folder and, for the user's revision file, the "rev-" prefix, so
    // rev-5lt.txt is recorded as 5lt.txt; a part keeps its "_b" suffix.
    const QString nom = drill::nomListeHistorique(fich, toue, "bob");
    const QString ligne = drill::ligneHistorique(quand, pourMille, toue, nom);
    QCOMPARE(ligne, record);
    // What the readers rely on: date and time in the first 18 columns, the
    // score from column 22 up to the first '%', the kind 4 after it.
    QCOMPARE(ligne.left(18), QStringLiteral("27/03/2018 - 14:35"));
    // Even a one-digit score such as "0" starts at index 21, putting '%' at index 22 or later; "%
    // - " is four characters, so the kind letter sits at pourcent + 4.
    const qsizetype pourcent = ligne.indexOf(u'%');
    QVERIFY(pourcent >= 22);
    if (!toue.isEmpty())
        QCOMPARE(ligne.mid(pourcent + 4, 1), toue);
    // No comma anywhere keeps the score's decimal separator a point, whatever the locale.
    QVERIFY(!ligne.contains(u','));
}

void TestFichiersExercice::presenceRevision()
{
    soutien::DossierTravail dossier;
    const QString chemin = QStringLiteral("rev-5lt.txt");
    // A line is appended with CR LF only if no existing line matches it exactly, case and length
    // included; a missing file is created, and false comes back when the file cannot be written,
    // as in the absent folder below.
    QVERIFY(drill::ajouterRevision(chemin, "ABC;CAB")); // missing file: created
    QVERIFY(drill::ajouterRevision(chemin, "DEF;FED"));
    QVERIFY(drill::ajouterRevision(chemin, "ABC;CAB")); // already there
    QVERIFY(drill::ajouterRevision(chemin, "abc;cab")); // case differs: another line
    QVERIFY(drill::ajouterRevision(chemin, "ABC;CAB;BAC")); // longer line is another
    QCOMPARE(dossier.lireOctets(chemin),
             QByteArray("ABC;CAB\r\nDEF;FED\r\nabc;cab\r\nABC;CAB;BAC\r\n"));
    QVERIFY(!drill::ajouterRevision("absent/rev-x.txt", "A;B"));

    // Several misses of one correction: one reading, file order kept, a line
    // missed on two rows written once.
    QVERIFY(drill::ajouterRevisions(chemin, {"GHI;IHG", "DEF;FED", "JKL;LKJ", "GHI;IHG"}));
    QCOMPARE(dossier.lire(chemin), (QStringList{"ABC;CAB", "DEF;FED", "abc;cab", "ABC;CAB;BAC",
                                                "GHI;IHG", "JKL;LKJ"}));
}

void TestFichiersExercice::revisionSansFinDeLigne()
{
    // A file edited by hand may miss its last CR LF: the next line must not
    // be glued onto it, and the unterminated line still counts as present.
    soutien::DossierTravail dossier;
    // The file ends without CR LF; the first call must find "ABC;CAB" anyway, and the second must
    // begin its line on a fresh row.
    dossier.ecrireOctets("rev-x.txt", "ABC;CAB");
    QVERIFY(drill::ajouterRevision("rev-x.txt", "ABC;CAB"));
    QVERIFY(drill::ajouterRevision("rev-x.txt", "DEF;FED"));
    QCOMPARE(dossier.lire("rev-x.txt"), (QStringList{"ABC;CAB", "DEF;FED"}));
}

// A hand-made list line may end in blanks: it is found again as it stands,
// so the revision file does not grow at every correction.
void TestFichiersExercice::revisionBlancsFinaux()
{
    soutien::DossierTravail dossier;
    // Three rounds of the same batch still leave three lines, because trailing blanks and tabs are
    // kept as written and compared exactly.
    for (int i = 0; i < 3; ++i)
        QVERIFY(drill::ajouterRevisions("rev-x.txt", {"ABC;XYZ ", "DEF;UVW\t", "GHI;RST"}));
    // One trailing blank makes this a different line from "GHI;RST", so it is appended.
    QVERIFY(drill::ajouterRevision("rev-x.txt", "GHI;RST "));
    QCOMPARE(dossier.lireOctets("rev-x.txt"),
             QByteArray("ABC;XYZ \r\nDEF;UVW\t\r\nGHI;RST\r\nGHI;RST \r\n"));
}

void TestFichiersExercice::revisionUneFois_data()
{
    QTest::addColumn<QByteArray>("avant");
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QByteArray>("apres");
    // Leading blanks and tabs are likewise kept and compared as they stand, so the second call
    // finds the line the first one wrote.
    QTest::addRow("a draw with leading blanks")
        << QByteArray() << " ABC;CAB" << QByteArray(" ABC;CAB\r\n");
    QTest::addRow("a solution with trailing blanks")
        << QByteArray() << "ABC;CAB  " << QByteArray("ABC;CAB  \r\n");
    QTest::addRow("a draw with a leading tab")
        << QByteArray("DEF;FED\r\n") << "\tABC;CAB" << QByteArray("DEF;FED\r\n\tABC;CAB\r\n");
    // The unmatched quote on the line above must not hide the following "ABC;CAB" from the
    // duplicate check, so nothing is added.
    QTest::addRow("after a stray quote")
        << QByteArray("\"x\r\nABC;CAB\r\n") << "ABC;CAB" << QByteArray("\"x\r\nABC;CAB\r\n");
}

void TestFichiersExercice::revisionUneFois()
{
    // A line missed in two runs stands once in the file, however the file
    // or the list was edited by hand.
    QFETCH(QByteArray, avant);
    QFETCH(QString, ligne);
    QFETCH(QByteArray, apres);
    soutien::DossierTravail dossier;
    dossier.ecrireOctets("rev-x.txt", avant);
    // The first call may add the line and the second must find it, so `apres` is `avant` plus at
    // most one line.
    QVERIFY(drill::ajouterRevision("rev-x.txt", ligne));
    QVERIFY(drill::ajouterRevision("rev-x.txt", ligne));
    QCOMPARE(dossier.lireOctets("rev-x.txt"), apres);
}

void TestFichiersExercice::calcDuree_data()
{
    QTest::addColumn<int>("secondes");
    QTest::addColumn<QString>("texte");
    // The expected texts are minutes = secondes / 60 and seconds = secondes % 60, each padded to
    // two digits, with minutes free to grow to three; C++ division truncates toward zero, so -90
    // gives -1 and -30, shown "-01:-30", and -5 gives 0 and -5, shown "00:-05".
    QTest::addRow("0") << 0 << "00:00";
    QTest::addRow("59") << 59 << "00:59";
    QTest::addRow("60") << 60 << "01:00";
    QTest::addRow("90") << 90 << "01:30";
    QTest::addRow("240") << 240 << "04:00";
    QTest::addRow("750") << 750 << "12:30";
    QTest::addRow("5999") << 5999 << "99:59";
    QTest::addRow("6000 needs three digits") << 6000 << "100:00";
    // 32767 seconds are 546 minutes and 7 seconds.
    QTest::addRow("largest 16-bit value") << 32767 << "546:07";
    QTest::addRow("negative, both parts signed") << -90 << "-01:-30";
    QTest::addRow("negative under a minute") << -5 << "00:-05";
}

void TestFichiersExercice::calcDuree()
{
    QFETCH(int, secondes);
    QFETCH(QString, texte);
    QCOMPARE(drill::CalcDuree(secondes), texte);
}

// The test runs without creating a QApplication, so none of these helpers may need one; the moc
// include is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestFichiersExercice)
#include "tst_fichiersexercice.moc"
