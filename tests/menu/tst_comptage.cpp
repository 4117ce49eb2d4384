// Line counts of list files and the multi-solution test of the personal
// list's last line, checked against the line reader the drills use.
#include "core/textfile.h"
#include "menu/comptage.h"
#include "soutien.h"

#include <QtTest>

class TstComptage : public QObject {
    Q_OBJECT
private slots:
    void compter_data();
    void compter();
    void fichier();
};

void TstComptage::compter_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<qint64>("lignes");
    QTest::addColumn<int>("pointsVirgules"); // on the last line
    QTest::addRow("empty") << QByteArray() << qint64(0) << 0;
    QTest::addRow("three lines CR LF") << QByteArray("A;a\r\nB;b\r\nC;c\r\n") << qint64(3) << 1;
    QTest::addRow("no final CR LF") << QByteArray("A;a\r\nB;b\r\nC;c") << qint64(3) << 1;
    QTest::addRow("only CR LF") << QByteArray("\r\n") << qint64(1) << 0;
    QTest::addRow("empty line in the middle") << QByteArray("A;a\r\n\r\nB;b\r\n") << qint64(3) << 1;
    QTest::addRow("empty last line") << QByteArray("A;a;b\r\n\r\n") << qint64(2) << 0;
    QTest::addRow("two solutions last") << QByteArray("A;a\r\nB;b;c\r\n") << qint64(2) << 2;
    QTest::addRow("trailing semicolon") << QByteArray("A;a;b;c\r\nB;b;") << qint64(2) << 2;
    QTest::addRow("lone LF") << QByteArray("A;a\nB;b;c\n") << qint64(2) << 2;
    QTest::addRow("lone CR") << QByteArray("A;a\rB;b;c\r") << qint64(2) << 2;
    QTest::addRow("LF then CR") << QByteArray("\n\r") << qint64(2) << 0;
    QTest::addRow("CR CR LF") << QByteArray("A;x;y\r\r\n") << qint64(2) << 0;
    QTest::addRow("accents 1252") << QByteArray("\xC9T\xC9;\xE9t\xE9\r\n") << qint64(1) << 1;
}

void TstComptage::compter()
{
    QFETCH(QByteArray, octets);
    QFETCH(qint64, lignes);
    QFETCH(int, pointsVirgules);
    const menu::Comptage c = menu::compter(octets);
    QCOMPARE(c.lignes, lignes);
    QCOMPARE(c.pointsVirgulesDerniere, pointsVirgules);
    // The drills load what the reader splits: the menu must show that count.
    const QStringList lues = core::splitLines(core::decode1252(octets));
    QCOMPARE(c.lignes, qint64(lues.size()));
    QCOMPARE(c.pointsVirgulesDerniere, lues.isEmpty() ? 0 : int(lues.last().count(u';')));
}

void TstComptage::fichier()
{
    soutien::DossierTravail dossier;
    QVERIFY(!menu::compterFichier("listes/absent.txt"));
    // Counts are not held to a list table's size.
    QByteArray gros;
    for (int i = 0; i < 40000; ++i)
        gros += "ABCDEFG;GFEDCBA\r\n";
    dossier.ecrireOctets("listes/gros.txt", gros);
    const auto c = menu::compterFichier("listes/gros.txt");
    QVERIFY(c);
    QCOMPARE(c->lignes, qint64(40000));
}

QTEST_GUILESS_MAIN(TstComptage)
#include "tst_comptage.moc"
