#include "core/textfile.h"
#include "soutien.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray octets(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void items_data();
    void items();
    void lines_data();
    void lines();
    void accentsRoundTrip();
    void everyCharacterRoundTrips();
    void decodeEveryByte();
    void appendKeepsContent();
    void writeFailureIsReported();
    void interruptedWriteLeavesFile_data();
    void interruptedWriteLeavesFile();
    void writePlaces_data();
    void writePlaces();
    void nonRegularReadsAsMissing_data();
    void nonRegularReadsAsMissing();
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
    QTest::addRow("trailing blanks kept") << "ABC;XYZ \r\n 95  ,b\t\r\n"
                                          << QStringList{"ABC;XYZ ", "95  ", "b\t"};
    QTest::addRow("blanks after a closing quote dropped") << "\"x\"  ,y\r\n" << QStringList{"x", "y"};
    // Long items are scanned by blocks of eight: ends inside and on the edge
    // of a block, and a last item with no end at all.
    QTest::addRow("long items")
        << "0123456789ABCDEF,01234567\r\n0123456\n01234567890123456789012345678901 \r\n"
           "27/03/2018 - 14:35 - 87% - 7v2_a.txt"
        << QStringList{"0123456789ABCDEF", "01234567", "0123456", "01234567890123456789012345678901 ",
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
    // Long lines are scanned by blocks of eight: ends inside and on the edge
    // of a block, a CR LF split across two blocks, a last line with no end.
    QTest::addRow("long lines")
        << "0123456789ABCDEF\r\n0123456\r\n01234567\n\n0123456789ABCDEFGHIJKLMNOPQRSTU\rnom f\u00e9minin"
        << QStringList{"0123456789ABCDEF", "0123456", "01234567", "", "0123456789ABCDEFGHIJKLMNOPQRSTU",
                       "nom f\u00e9minin"};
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

// Every character of the code page is written as its byte and reads back
// as itself. The five bytes the code page leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) read as the C1 controls of the same value, and those are
// written back as the same bytes. CR and LF end lines, so they stay out.
void TestTextFile::everyCharacterRoundTrips()
{
    soutien::DossierTravail dossier;
    QByteArray tous;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            tous += char(b);
    }
    const QString texte = core::decode1252(tous);
    QCOMPARE(texte.size(), tous.size());
    QVERIFY(core::writeLines("f.txt", {texte}));
    QCOMPARE(dossier.lireOctets("f.txt"), tous + "\r\n");
    QStringList lignes;
    QVERIFY(core::readLines("f.txt", lignes));
    QCOMPARE(lignes, QStringList{texte});
}

// Bytes are decoded sixteen at a time: every byte value at every place of
// a block, and in the tail that follows the last whole block.
void TestTextFile::decodeEveryByte()
{
    QString seuls;
    for (int b = 0; b < 256; ++b)
        seuls += core::decode1252(QByteArray(1, char(b)));
    QCOMPARE(seuls.size(), 256);
    QCOMPARE(seuls[0xE9], QChar(u'\u00e9'));
    QCOMPARE(seuls[0x80], QChar(u'\u20ac'));
    QCOMPARE(seuls[0x9C], QChar(u'\u0153'));
    QCOMPARE(seuls[0x81], QChar(u'\u0081'));
    for (int decalage = 0; decalage < 19; ++decalage) {
        QByteArray octets(decalage, 'a');
        QString attendu(decalage, u'a');
        for (int b = 0; b < 256; ++b) {
            octets += char(b);
            attendu += seuls[b];
        }
        QCOMPARE(core::decode1252(octets), attendu);
    }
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

// A disk that fills up during the write: a rewrite leaves the old file
// whole, an append adds its whole line or nothing.
void TestTextFile::interruptedWriteLeavesFile_data()
{
    QTest::addColumn<bool>("rewrite"); // else append
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<qint64>("limit"); // largest file size the disk allows
    QTest::addColumn<bool>("done");
    QTest::addColumn<QByteArray>("after");

    // Rewritten with bob, carl, alice (18 bytes).
    const QByteArray users("alice\r\nbob\r\n");
    const QByteArray rewritten("bob\r\ncarl\r\nalice\r\n");
    QTest::addRow("rewrite, disk full") << true << users << qint64(0) << false << users;
    QTest::addRow("rewrite, full after a line") << true << users << qint64(11) << false << users;
    QTest::addRow("rewrite, full inside a line") << true << users << qint64(15) << false << users;
    QTest::addRow("rewrite, full before the last CR LF") << true << users << qint64(17) << false << users;
    QTest::addRow("rewrite, room enough") << true << users << qint64(18) << true << rewritten;
    // Bytes that would not change are not written again: no room is needed.
    QTest::addRow("rewrite to the same bytes, disk full") << true << rewritten << qint64(0) << true
                                                         << rewritten;

    // Appended with AEINRST;TRAINES (17 bytes with its CR LF).
    const QByteArray rev("ABC;DEF\r\n");
    QTest::addRow("append, disk full") << false << rev << qint64(9) << false << rev;
    QTest::addRow("append, full inside the line") << false << rev << qint64(20) << false << rev;
    QTest::addRow("append, full before its CR LF") << false << rev << qint64(24) << false << rev;
    QTest::addRow("append, full before its LF") << false << rev << qint64(25) << false << rev;
    QTest::addRow("append, room enough") << false << rev << qint64(26) << true
                                         << rev + "AEINRST;TRAINES\r\n";
    // The line end put before the record onto a last line without one goes
    // too: the file is back as it was.
    QTest::addRow("append onto an open last line") << false << QByteArray("ABC;DEF") << qint64(8)
                                                   << false << QByteArray("ABC;DEF");
}

void TestTextFile::interruptedWriteLeavesFile()
{
    QFETCH(bool, rewrite);
    QFETCH(QByteArray, before);
    QFETCH(qint64, limit);
    QFETCH(bool, done);
    QFETCH(QByteArray, after);
    soutien::DossierTravail dossier;
    dossier.ecrireOctets("f.dat", before);
    bool ok = false;
    {
        soutien::DisquePlein plein(limit);
        ok = rewrite ? core::writeLines("f.dat", {"bob", "carl", "alice"})
                     : core::appendLine("f.dat", "AEINRST;TRAINES");
    }
    QCOMPARE(ok, done);
    QCOMPARE(dossier.lireOctets("f.dat"), after);
    // Nothing is left beside it.
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"f.dat"});
}

// Writes follow the player's links wherever they lead, to the link's
// target, and leave the link a link; none goes to what is not a regular file,
// nor by a path that climbs out of the working folder.
void TestTextFile::writePlaces_data()
{
    QTest::addColumn<int>("operation"); // 0 rewrite, 1 append, 2 touch
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("allowed");
    const char *ops[] = {"rewrite", "append", "touch"};
    for (int op = 0; op < 3; ++op) {
        for (const char *kind : {"dangling link", "climbing out", "climbing to a sibling named alike",
                                 "pipe", "folder", "device link"})
            QTest::addRow("%s, %s", ops[op], kind) << op << QString::fromLatin1(kind) << false;
        for (const char *kind : {"link inside", "link outside", "folder link outside"})
            QTest::addRow("%s, %s", ops[op], kind) << op << QString::fromLatin1(kind) << true;
    }
}

void TestTextFile::writePlaces()
{
    QFETCH(int, operation);
    QFETCH(QString, kind);
    QFETCH(bool, allowed);
    QTemporaryDir outside;
    const QString target = outside.filePath("target.dat");
    const QByteArray secret("secret\r\n");
    {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(secret);
    }
    soutien::DossierTravail dossier;
    dossier.ecrireOctets("inside.dat", secret);
    // A folder beside the working folder whose path starts with its path.
    const QString sibling = dossier.chemin() + "-old";
    const auto sansSibling = qScopeGuard([&] { QDir(sibling).removeRecursively(); });
    QString path = QStringLiteral("f.dat");
    QString link = path; // the link that must stay one
    QString written = target; // where an allowed write goes
    if (kind == u"link outside")
        QVERIFY(soutien::creerLien(path, target));
    else if (kind == u"dangling link")
        QVERIFY(soutien::creerLien(path, outside.filePath("new.dat")));
    else if (kind == u"folder link outside") {
        QVERIFY(soutien::creerLien("user", outside.path()));
        path = QStringLiteral("user/target.dat");
        link = QStringLiteral("user");
    } else if (kind == u"climbing out")
        path = QStringLiteral("../") + QFileInfo(outside.path()).fileName() + "/target.dat";
    else if (kind == u"climbing to a sibling named alike") {
        QVERIFY(QDir().mkdir(sibling));
        QVERIFY(QFile::copy(target, sibling + "/target.dat"));
        path = QStringLiteral("../") + QFileInfo(sibling).fileName() + "/target.dat";
        written = sibling + "/target.dat";
    }
    else if (kind == u"pipe")
        QVERIFY(soutien::creerTube(path));
    else if (kind == u"folder")
        QVERIFY(QDir().mkdir(path));
    else if (kind == u"device link")
        QVERIFY(soutien::creerLien(path, "/dev/null"));
    else if (kind == u"link inside") {
        QVERIFY(soutien::creerLien(path, "inside.dat"));
        written = dossier.chemin() + "/inside.dat";
    }

    bool ok = false;
    switch (operation) {
    case 0: ok = core::writeLines(path, {"x"}); break;
    case 1: ok = core::appendLine(path, "x"); break;
    default: ok = core::touchFile(path); break;
    }
    QCOMPARE(ok, allowed);
    const QByteArray expected = !allowed          ? secret
                                : operation == 0 ? QByteArray("x\r\n")
                                : operation == 1 ? secret + "x\r\n"
                                                 : secret;
    QCOMPARE(octets(written), expected);
    if (written != target)
        QCOMPARE(octets(target), secret);
    if (allowed)
        QVERIFY(QFileInfo(link).isSymLink());
    // Nothing made up outside: no file where a dangling link led, no copy
    // left beside a target.
    QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"target.dat"});
}

// Read as a missing file, without blocking or reading for ever.
void TestTextFile::nonRegularReadsAsMissing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("pipe") << "pipe";
    QTest::addRow("folder") << "folder";
    QTest::addRow("link to a device that never ends") << "zero";
}

void TestTextFile::nonRegularReadsAsMissing()
{
    QFETCH(QString, kind);
    soutien::DossierTravail dossier;
    if (kind == u"pipe")
        QVERIFY(soutien::creerTube("l.txt"));
    else if (kind == u"folder")
        QVERIFY(QDir().mkdir("l.txt"));
    else
        QVERIFY(soutien::creerLien("l.txt", "/dev/zero"));
    QString text = QStringLiteral("old");
    QVERIFY(!core::readText("l.txt", text));
    QVERIFY(text.isEmpty());
    QStringList items{"old"};
    QVERIFY(!core::readItemsFromFile("l.txt", items));
    QVERIFY(items.isEmpty());
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
