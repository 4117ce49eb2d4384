// The suite runs twice, the second time under a French desktop locale: that
// run must be French indeed, for Qt and for the C library, or the number
// faults it is there to catch would pass unseen.
#include "soutien.h"

#include <QLocale>
#include <QtTest>

#include <clocale>

class TestLocale : public QObject {
    Q_OBJECT
private slots:
    void localeDuLancement();
    void localeFrancaiseDisponible();
};

void TestLocale::localeDuLancement()
{
    const QString attendue = qEnvironmentVariable("VARLUNE_LOCALE");
    if (attendue.isEmpty())
        QSKIP("Not the French run.");
    // The application object has set the C library's locale from the
    // environment, as the program's does.
    QCOMPARE(QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr)), attendue);
    QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
    QCOMPARE(QLocale().name(), QStringLiteral("fr_FR"));
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
}

// The tests that switch the C library to French on their own need it in
// both runs.
void TestLocale::localeFrancaiseDisponible()
{
    soutien::LocaleFrancaise fr;
    QVERIFY2(fr.actif(), "fr_FR.UTF-8 cannot be loaded: LOCPATH must name the build's locale folder");
}

QTEST_MAIN(TestLocale)
#include "tst_locale.moc"
