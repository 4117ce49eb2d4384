/*
 * Table-driven checks of the core number helpers: each _data slot lists rows whose columns the
 * same-named test fetches by name and type, then compares with core's result. They pin
 * lireNombre's parsing and its sameness under a French C locale, halves going to even in
 * arrondiPair and lireEntier16, halves going away from zero in arrondiDemiHaut, and lireEntier16's
 * clamping to 16 bits.
 */
#include "core/nombres.h"
#include "soutien.h"

#include <QtTest>

class TestNombres : public QObject {
    Q_OBJECT
private slots:
    void lireNombre_data();
    void lireNombre();
    // Reuses the same rows, so the French run must give the very same values, with "12,5" still
    // reading as 12.
    void lireNombreSousLocaleFrancaise_data() { lireNombre_data(); }
    void lireNombreSousLocaleFrancaise();
    void arrondiPair_data();
    void arrondiPair();
    void arrondiDemiHaut_data();
    void arrondiDemiHaut();
    void lireEntier16_data();
    void lireEntier16();
};

void TestNombres::lireNombre_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<double>("valeur");
    QTest::addRow("whole") << "95" << 95.0;
    QTest::addRow("decimal point") << "12.5" << 12.5;
    QTest::addRow("comma is not a decimal point") << "12,5" << 12.0;
    QTest::addRow("negative decimal") << "-2.5" << -2.5;
    QTest::addRow("decimals and exponent") << "1.5e2" << 150.0;
    QTest::addRow("leading blanks") << "   8" << 8.0;
    // Blanks are skipped anywhere, even between the sign and the digits, so "1 2 3" gives 123.
    QTest::addRow("blanks inside are ignored") << "1 2 3" << 123.0;
    QTest::addRow("negative") << "-3" << -3.0;
    QTest::addRow("blank after the sign") << "- 4" << -4.0;
    QTest::addRow("plus sign") << "+7" << 7.0;
    QTest::addRow("stops at letters") << "12abc" << 12.0;
    QTest::addRow("stops at a second point") << "1.5.6" << 1.5;
    QTest::addRow("stops at a percent sign") << "87.5%" << 87.5;
    QTest::addRow("point first") << ".5" << 0.5;
    QTest::addRow("trailing point") << "3." << 3.0;
    QTest::addRow("exponent") << "1e3" << 1000.0;
    // An e with no digits after it is not an exponent and is dropped, leaving 2.
    QTest::addRow("exponent without digits") << "2e" << 2.0;
    QTest::addRow("letters first") << "abc" << 0.0;
    QTest::addRow("empty") << "" << 0.0;
    QTest::addRow("blanks only") << "   " << 0.0;
    QTest::addRow("point alone") << "." << 0.0;
    QTest::addRow("sign alone") << "-" << 0.0;
    QTest::addRow("accented letter stops") << QStringLiteral("4é5") << 4.0;
}

void TestNombres::lireNombre()
{
    QFETCH(QString, texte);
    QFETCH(double, valeur);
    QCOMPARE(core::lireNombre(texte), valeur);
}

// A French desktop switches the C library to a decimal comma; "." stays the
// decimal point whatever the process locale is.
void TestNombres::lireNombreSousLocaleFrancaise()
{
    QFETCH(QString, texte);
    QFETCH(double, valeur);
    // The switch to French happens inside each row; if French cannot be loaded, the row fails
    // rather than passing under another locale.
    soutien::LocaleFrancaise fr;
    QVERIFY(fr.actif());
    QCOMPARE(core::lireNombre(texte), valeur);
}

void TestNombres::arrondiPair_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<qint64>("attendu");
    // Halves go to the even neighbour, 0.5 to 0 but 1.5 to 2, and negatives mirror the positives.
    QTest::addRow("0.5 to 0") << 0.5 << qint64(0);
    QTest::addRow("1.5 to 2") << 1.5 << qint64(2);
    QTest::addRow("2.5 to 2") << 2.5 << qint64(2);
    QTest::addRow("3.5 to 4") << 3.5 << qint64(4);
    QTest::addRow("-0.5 to 0") << -0.5 << qint64(0);
    QTest::addRow("-1.5 to -2") << -1.5 << qint64(-2);
    QTest::addRow("-2.5 to -2") << -2.5 << qint64(-2);
    QTest::addRow("below half") << 2.49 << qint64(2);
    QTest::addRow("above half") << 2.51 << qint64(3);
    QTest::addRow("whole") << 7.0 << qint64(7);
}

void TestNombres::arrondiPair()
{
    QFETCH(double, v);
    QFETCH(qint64, attendu);
    QCOMPARE(core::arrondiPair(v), attendu);
}

void TestNombres::arrondiDemiHaut_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<double>("attendu");
    // Unlike arrondiPair, which gives 2 for 2.5, halves here go away from zero.
    QTest::addRow("2.5 up") << 2.5 << 0 << 3.0;
    QTest::addRow("3.5 up") << 3.5 << 0 << 4.0;
    QTest::addRow("one decimal") << 66.66 << 1 << 66.7;
    QTest::addRow("half of a tenth up") << 87.25 << 1 << 87.3;
    // As a double, 0.0665 lies just below 0.0665, so rounding the stored binary value would give
    // 0.066; the row expects 0.067.
    QTest::addRow("thousandth stored below its decimal") << 0.0665 << 3 << 0.067;
    QTest::addRow("thousandth 0.9545") << 0.9545 << 3 << 0.955;
    QTest::addRow("below half") << 0.0624 << 3 << 0.062;
    QTest::addRow("negative half away from zero") << -2.5 << 0 << -3.0;
    QTest::addRow("zero") << 0.0 << 1 << 0.0;
}

void TestNombres::arrondiDemiHaut()
{
    QFETCH(double, v);
    QFETCH(int, decimales);
    QFETCH(double, attendu);
    // QCOMPARE compares doubles fuzzily, so the 66.7 the function computes matches the literal.
    QCOMPARE(core::arrondiDemiHaut(v, decimales), attendu);
}

void TestNombres::lireEntier16_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("valeur");
    QTest::addRow("whole") << "95" << 95;
    QTest::addRow("negative") << "-12" << -12;
    QTest::addRow("half to even down") << "2.5" << 2;
    QTest::addRow("half to even up") << "3.5" << 4;
    QTest::addRow("letters") << "abc" << 0;
    QTest::addRow("empty") << "" << 0;
    QTest::addRow("largest") << "32767" << 32767;
    QTest::addRow("smallest") << "-32768" << -32768;
    // Out-of-range text is held at the qint16 limits rather than wrapped: 40000 gives 32767.
    QTest::addRow("too large is held") << "40000" << 32767;
    QTest::addRow("too small is held") << "-40000" << -32768;
}

void TestNombres::lireEntier16()
{
    QFETCH(QString, texte);
    QFETCH(int, valeur);
    // The cast lets the qint16 result be compared with the int column.
    QCOMPARE(int(core::lireEntier16(texte)), valeur);
}

QTEST_APPLESS_MAIN(TestNombres)
#include "tst_nombres.moc"
