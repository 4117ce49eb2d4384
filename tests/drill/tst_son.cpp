/*
 * Checks that drill::dureeWavMs reads a WAV file's header into a duration in milliseconds, or
 * returns nothing when the bytes are not a playable WAV, and that SonSysteme's calls return. The
 * helpers build RIFF bytes: u32 writes little-endian sizes, bloc frames a chunk, fmt builds PCM
 * format content and wav adds the RIFF/WAVE header. Each test creates a DossierTravail before it
 * writes or probes files.
 */
#include "drill/son.h"
#include "soutien.h"

#include <QtEndian>
#include <QtTest>

namespace {

QByteArray u32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray bloc(const QByteArray &id, const QByteArray &contenu)
{
    QByteArray b = id + u32(contenu.size()) + contenu;
    // The size field counts only the content. An odd size gets one pad byte, so "abc" takes 8+3+1
    // = 12 bytes.
    if (contenu.size() % 2)
        b += '\0';
    return b;
}

// PCM "fmt " content: format 1, channels, rate, byte rate, block align, bits.
QByteArray fmt(quint16 canaux, quint32 frequence, quint16 bits)
{
    // Block align is the number of bytes per frame. Two channels of 16 bits give 4, so the byte
    // rate at 44100 Hz is 176400.
    const quint16 alignement = canaux * bits / 8;
    QByteArray b(16, '\0');
    qToLittleEndian<quint16>(1, b.data());
    qToLittleEndian<quint16>(canaux, b.data() + 2);
    qToLittleEndian<quint32>(frequence, b.data() + 4);
    qToLittleEndian<quint32>(frequence * alignement, b.data() + 8);
    qToLittleEndian<quint16>(alignement, b.data() + 12);
    qToLittleEndian<quint16>(bits, b.data() + 14);
    return b;
}

QByteArray wav(const QByteArray &blocs)
{
    // The RIFF size covers the WAVE tag plus every chunk, hence 4 + blocs.size().
    return "RIFF" + u32(4 + blocs.size()) + "WAVE" + blocs;
}

} // namespace

class TestSon : public QObject {
    Q_OBJECT
private slots:
    void duree_data();
    void duree();
    void dureeFichierAbsent();
    void systemeRendLaMain_data();
    void systemeRendLaMain();
};

void TestSon::duree_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<qint64>("ms"); // -1: not a playable WAV
    const QByteArray seconde8k(8000, '\x80');
    QTest::addRow("one second, 8 kHz mono 8-bit")
        << wav(bloc("fmt ", fmt(1, 8000, 8)) + bloc("data", seconde8k)) << qint64(1000);
    // 88200 bytes at 176400 bytes per second is 500 ms.
    QTest::addRow("stereo 16-bit 44.1 kHz, half a second")
        << wav(bloc("fmt ", fmt(2, 44100, 16)) + bloc("data", QByteArray(88200, '\0')))
        << qint64(500);
    QTest::addRow("odd-sized chunk before the data")
        << wav(bloc("fmt ", fmt(1, 8000, 8)) + bloc("LIST", "abc") + bloc("data", seconde8k))
        << qint64(1000);
    // The header claims 80000 data bytes but only 8000 follow, and the expected 1000 ms comes from
    // the bytes actually present.
    QTest::addRow("cut short: what it holds")
        << wav(bloc("fmt ", fmt(1, 8000, 8)) + "data" + u32(80000) + seconde8k) << qint64(1000);
    QTest::addRow("no data chunk") << wav(bloc("fmt ", fmt(1, 8000, 8))) << qint64(-1);
    QTest::addRow("data before fmt") << wav(bloc("data", seconde8k)) << qint64(-1);
    // A zero rate gives a zero byte rate, and that must yield no duration.
    QTest::addRow("zero byte rate")
        << wav(bloc("fmt ", fmt(1, 0, 8)) + bloc("data", seconde8k)) << qint64(-1);
    QTest::addRow("not RIFF") << QByteArray("ID3\x03 this is an mp3") << qint64(-1);
    QTest::addRow("empty file") << QByteArray() << qint64(-1);
    QTest::addRow("header cut") << QByteArray("RIFF\x10\0\0\0WAV", 11) << qint64(-1);
}

void TestSon::duree()
{
    QFETCH(QByteArray, octets);
    QFETCH(qint64, ms);
    soutien::DossierTravail dossier;
    dossier.ecrireOctets("APP05.WAV", octets);
    const std::optional<qint64> d = drill::dureeWavMs("APP05.WAV");
    // An empty optional maps to -1 to match the table's marker.
    QCOMPARE(d.value_or(-1), ms);
}

void TestSon::dureeFichierAbsent()
{
    soutien::DossierTravail dossier;
    QVERIFY(!drill::dureeWavMs("APP05.WAV").has_value());
}

void TestSon::systemeRendLaMain_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("present");
    QTest::addRow("playable file")
        << wav(bloc("fmt ", fmt(1, 8000, 8)) + bloc("data", QByteArray(800, '\x80'))) << true;
    QTest::addRow("missing file: beep") << QByteArray() << false;
    QTest::addRow("unreadable file: beep") << QByteArray("garbage") << true;
}

// Headless there is no audio output: each call must come back (a hang here
// is the fault this guards against) and leave the file alone.
void TestSon::systemeRendLaMain()
{
    QFETCH(QByteArray, octets);
    QFETCH(bool, present);
    soutien::DossierTravail dossier;
    if (present)
        dossier.ecrireOctets(drill::kSonFinDeListe, octets);
    drill::SonSysteme son;
    son.jouerSynchrone(drill::kSonFinDeListe);
    son.bip();
    // The file exists afterwards exactly when it was written, so neither call creates or removes
    // it.
    QCOMPARE(dossier.existe(drill::kSonFinDeListe), present);
}

QTEST_MAIN(TestSon)
#include "tst_son.moc"
