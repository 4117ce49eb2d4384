#include "core/textfile.h"
#include "soutien.h"

#include <QtTest>

class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void items_data();
    void items();
    void lines_data();
    void lines();
    void accentsRoundTrip();
    void appendKeepsContent();
    void writeFailureIsReported();
};

void TestTextFile::items_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    QTest::addRow("commas and lines") << "a,b\r\nc\r\n" << QStringList{"a", "b", "c"};
    QTest::addRow("leading blanks skipped") << "  95\r\n 80\r\n" << QStringList{"95", "80"};
    QTest::addRow("quoted comma kept") << "\"x,y\",z\r\n" << QStringList{"x,y", "z"};
    // A stray quote in a damaged file keeps to its own line.
    QTest::addRow("unclosed quote ends with its line")
        << "\"x,y\r\nA;B\r\n\"z" << QStringList{"x,y", "A;B", "z"};
    QTest::addRow("quote closed on a later line")
        << "\"ab\r\ncd\",e\r\n" << QStringList{"ab", "cd\"", "e"};
    QTest::addRow("blank line is an empty item") << "a\r\n\r\nb\r\n" << QStringList{"a", "", "b"};
    QTest::addRow("no final CR LF") << "a\r\nb" << QStringList{"a", "b"};
    QTest::addRow("semicolons stay") << "ABC;DEF\r\n" << QStringList{"ABC;DEF"};
    // Long items are scanned by blocks of eight: ends inside and on the edge
    // of a block, and a last item with no end at all.
    QTest::addRow("long items")
        << "0123456789ABCDEF,01234567\r\n0123456\n01234567890123456789012345678901 \r\n"
           "27/03/2018 - 14:35 - 87% - 7v2_a.txt"
        << QStringList{"0123456789ABCDEF", "01234567", "0123456", "01234567890123456789012345678901",
                       "27/03/2018 - 14:35 - 87% - 7v2_a.txt"};
}

void TestTextFile::items()
{
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    QCOMPARE(core::readItems(text), items);
}

void TestTextFile::lines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addRow("crlf") << "a, b\r\n\"q\"\r\n" << QStringList{"a, b", "\"q\""};
    QTest::addRow("blank lines kept") << "a\r\n\r\nb\r\n" << QStringList{"a", "", "b"};
    QTest::addRow("no final CR LF") << "a\r\nb" << QStringList{"a", "b"};
    QTest::addRow("lone LF") << "a\nb\n" << QStringList{"a", "b"};
    QTest::addRow("empty") << "" << QStringList{};
}

void TestTextFile::lines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(core::splitLines(text), lines);
}

void TestTextFile::accentsRoundTrip()
{
    soutien::DossierTravail dossier;
    const QString texte = QStringLiteral("Défectifs œ € Ç à");
    QVERIFY(core::writeLines("f.txt", {texte}));
    const QByteArray octets = dossier.lireOctets("f.txt");
    QCOMPARE(octets, QByteArray("D\xE9" "fectifs \x9C \x80 \xC7 \xE0\r\n"));
    QStringList lignes;
    QVERIFY(core::readLines("f.txt", lignes));
    QCOMPARE(lignes, QStringList{texte});
}

void TestTextFile::appendKeepsContent()
{
    soutien::DossierTravail dossier;
    QVERIFY(core::appendLine("h.dat", "un"));
    QVERIFY(core::appendLine("h.dat", "deux"));
    QVERIFY(core::touchFile("h.dat"));
    QCOMPARE(dossier.lireOctets("h.dat"), QByteArray("un\r\ndeux\r\n"));
}

void TestTextFile::writeFailureIsReported()
{
    soutien::DossierTravail dossier;
    QVERIFY(!core::writeLines("absent/f.txt", {"x"}));
    QVERIFY(!core::appendLine("absent/f.txt", "x"));
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
