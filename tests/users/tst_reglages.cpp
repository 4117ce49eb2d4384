/*
 * Checks users::Reglages against fixed tables: affecterechantillons turning a level into five
 * sample sizes, chargerReglages reading a settings file of CR LF lines, and sauverReglages and
 * sauverReglagesParDefaut writing one. The file tests work on bob/settings.dat inside a
 * soutien::DossierTravail and read raw bytes back, so exact line endings are checked. The members
 * fall in two groups: five stored ones that loading and saving touch, and five derived sizes that
 * only affecterechantillons sets.
 */
#include "soutien.h"
#include "users/reglages.h"

#include <QtTest>

class TestReglages : public QObject {
    Q_OBJECT
private slots:
    void niveaux_data();
    void niveaux();
    void chargement_data();
    void chargement();
    void fichierAbsent();
    void sauvegardeCinqLignes();
    void reglagesParDefaut();
};

void TestReglages::niveaux_data()
{
    // From level 2 up each size is the level times 30, 16, 10, 8 and 5, so level 2 gives 60, 32,
    // 20, 16, 10; level 1 has its own sizes, and any level below 1 gets them too.
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QList<int>>("tailles"); // uni, duo, tri, qua, qui
    QTest::addRow("1 is not the formula") << 1 << QList<int>{30, 20, 20, 10, 10};
    QTest::addRow("0 as 1") << 0 << QList<int>{30, 20, 20, 10, 10};
    QTest::addRow("negative as 1") << -4 << QList<int>{30, 20, 20, 10, 10};
    QTest::addRow("2") << 2 << QList<int>{60, 32, 20, 16, 10};
    QTest::addRow("5, the default") << 5 << QList<int>{150, 80, 50, 40, 25};
    QTest::addRow("30, the dialog's largest") << 30 << QList<int>{900, 480, 300, 240, 150};
    QTest::addRow("1092, last that fits") << 1092 << QList<int>{32760, 17472, 10920, 8736, 5460};
    // Past 1092 a product cannot be stored; it is held at the largest value
    // rather than wrapping round to a negative sample size.
    QTest::addRow("1093 holds uni") << 1093 << QList<int>{32767, 17488, 10930, 8744, 5465};
    QTest::addRow("huge level") << 32767 << QList<int>{32767, 32767, 32767, 32767, 32767};
}

void TestReglages::niveaux()
{
    QFETCH(int, niveau);
    QFETCH(QList<int>, tailles);
    users::Reglages r;
    r.affecterechantillons(static_cast<qint16>(niveau));
    QCOMPARE((QList<int>{r.nbechuni, r.nbechduo, r.nbechtri, r.nbechqua, r.nbechqui}), tailles);
    // The stored members are not touched.
    QCOMPARE(r.nbechantillon, qint16(0));
    QCOMPARE(r.son, qint16(0));
}

void TestReglages::chargement_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QList<int>>("valeurs"); // seuilch, seuilcb, tempsparmot, nbechantillon, son
    // The expected defaults are 95, 80, 8, 5 and 1; they fill any line past the end of a short or
    // empty file, while a line that is present but unreadable reads 0.
    QTest::addRow("new user's file") << QByteArray("95\r\n80\r\n8\r\n5\r\n1\r\n")
                                     << QList<int>{95, 80, 8, 5, 1};
    QTest::addRow("letters and empty lines read 0")
        << QByteArray("abc\r\n\r\n8\r\nx5\r\n0\r\n") << QList<int>{0, 0, 8, 0, 0};
    QTest::addRow("six lines: first five") << QByteArray("90\r\n70\r\n4\r\n3\r\n0\r\n99\r\n")
                                           << QList<int>{90, 70, 4, 3, 0};
    QTest::addRow("out of range values are kept")
        << QByteArray("150\r\n-5\r\n1\r\n40\r\n7\r\n") << QList<int>{150, -5, 1, 40, 7};
    QTest::addRow("leading blanks skipped") << QByteArray("  95\r\n 80\r\n8\r\n5\r\n1\r\n")
                                            << QList<int>{95, 80, 8, 5, 1};
    QTest::addRow("no final CR LF") << QByteArray("95\r\n80\r\n8\r\n5\r\n1")
                                    << QList<int>{95, 80, 8, 5, 1};
    // Values are rounded half to even: 94.5 gives 94 and 80.5 gives 80, while 8.6 gives 9.
    QTest::addRow("not whole: half to even") << QByteArray("94.5\r\n80.5\r\n8.6\r\n5\r\n1\r\n")
                                             << QList<int>{94, 80, 9, 5, 1};
    // A value too large for qint16 is held at 32767 or -32768 instead of wrapping.
    QTest::addRow("beyond 16 bits is held") << QByteArray("99999\r\n-99999\r\n8\r\n5\r\n1\r\n")
                                            << QList<int>{32767, -32768, 8, 5, 1};
    QTest::addRow("short file: the rest default") << QByteArray("90\r\n70\r\n")
                                                  << QList<int>{90, 70, 8, 5, 1};
    QTest::addRow("empty file: defaults") << QByteArray() << QList<int>{95, 80, 8, 5, 1};
}

void TestReglages::chargement()
{
    QFETCH(QByteArray, octets);
    QFETCH(QList<int>, valeurs);
    soutien::DossierTravail dossier;
    dossier.ecrireOctets("bob/settings.dat", octets);
    users::Reglages r;
    // chargerReglages returns true whenever the file is there, even when its lines read as 0 or
    // are missing.
    QVERIFY(users::chargerReglages("bob/settings.dat", r));
    QCOMPARE((QList<int>{r.seuilch, r.seuilcb, r.tempsparmot, r.nbechantillon, r.son}), valeurs);
    // Loading leaves the derived sizes alone.
    QCOMPARE(r.nbechuni, qint16(0));
}

void TestReglages::fichierAbsent()
{
    soutien::DossierTravail dossier;
    users::Reglages r;
    // With no file the call returns false yet still leaves the defaults in r, and it must not
    // create the file.
    QVERIFY(!users::chargerReglages("bob/settings.dat", r));
    QCOMPARE((QList<int>{r.seuilch, r.seuilcb, r.tempsparmot, r.nbechantillon, r.son}),
             (QList<int>{95, 80, 8, 5, 1}));
    QVERIFY(!dossier.existe("bob/settings.dat"));
}

void TestReglages::sauvegardeCinqLignes()
{
    soutien::DossierTravail dossier;
    // Seven lines are written so the save can be seen to drop everything past the fifth.
    dossier.ecrire("bob/settings.dat", {"90", "70", "4", "3", "0", "extra", "more"});
    users::Reglages r;
    QVERIFY(users::chargerReglages("bob/settings.dat", r));
    r.seuilch = -12;
    r.nbechuni = 999; // derived members are not stored
    QVERIFY(users::sauverReglages("bob/settings.dat", r));
    // Saving writes exactly the five stored members, each followed by CR LF, with a negative value
    // keeping its sign.
    QCOMPARE(dossier.lireOctets("bob/settings.dat"), QByteArray("-12\r\n70\r\n4\r\n3\r\n0\r\n"));
    QVERIFY(!users::sauverReglages("absent/settings.dat", r));
}

void TestReglages::reglagesParDefaut()
{
    soutien::DossierTravail dossier;
    dossier.ecrire("bob/settings.dat", {"1", "2", "3", "4", "5", "6"});
    // The six-line file is overwritten, not appended to, with the five default lines.
    QVERIFY(users::sauverReglagesParDefaut("bob/settings.dat"));
    QCOMPARE(dossier.lireOctets("bob/settings.dat"), QByteArray("95\r\n80\r\n8\r\n5\r\n1\r\n"));
    users::Reglages r;
    QVERIFY(users::chargerReglages("bob/settings.dat", r));
    // Feeding the loaded nbechantillon of 5 back into affecterechantillons must give the same
    // sizes as the level 5 row.
    r.affecterechantillons(r.nbechantillon);
    QCOMPARE((QList<int>{r.nbechuni, r.nbechduo, r.nbechtri, r.nbechqua, r.nbechqui}),
             (QList<int>{150, 80, 50, 40, 25}));
}

QTEST_APPLESS_MAIN(TestReglages)
#include "tst_reglages.moc"
