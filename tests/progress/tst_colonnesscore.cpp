/*
 * Checks how progress::ColonnesScore turns history text into one score cell per row of a category.
 * The text is made of records joined by CRLF, and the category is a list of rows, each with its
 * file and its parts. calculer takes the text, the rows and two thresholds, 95 and 80, and each
 * Cellule it yields carries a found flag, a date, a score text and a colour. The couleurScore and
 * texteNombre functions are also tested on their own, with each case built from a data table by
 * the rec, texte and categorie helpers.
 */
#include "progress/colonnesscore.h"

#include <QtTest>

using progress::Couleur;
// Lets Couleur be a QTest data column and be read back with QFETCH in couleur().
Q_DECLARE_METATYPE(progress::Couleur)

namespace {

// A record as the drills write it; an empty kind gives a part's record.
QString rec(const QString &date, const QString &score, const QString &genre, const QString &nom)
{
    // For example, rec("01/02/2024", "80", "T", "3lc.txt") gives "01/02/2024 - 10:00 - 80% - T -
    // 3lc.txt", and an empty kind drops the "T - " part. The first 18 characters are what a cell's
    // date holds.
    QString r = date + QStringLiteral(" - 10:00 - ") + score + QStringLiteral("% - ");
    if (!genre.isEmpty())
        r += genre + QStringLiteral(" - ");
    return r + nom;
}

// Every line, the last one included, ends with CRLF.
QString texte(const QStringList &lignes)
{
    QString t;
    for (const QString &l : lignes)
        t += l + QStringLiteral("\r\n");
    return t;
}

// A small category: a plain row, divided rows of 3, 2 and 4 parts, and a
// personal row whose name the test gives.
QList<progress::ListeLigne> categorie(const QString &perso = QStringLiteral("perso.txt"))
{
    // The cellule column "ligne" indexes this list: 0 is the plain row, 1 to 3 are the divided
    // rows, and 4 is the personal row.
    return {
        {QStringLiteral("3lc.txt"), {}},
        {QStringLiteral("vb6.txt"), {"vb6_a.txt", "vb6_b.txt", "vb6_c.txt"}},
        {QStringLiteral("5lc.txt"), {"5lc_a.txt", "5lc_b.txt"}},
        {QStringLiteral("vb7.txt"), {"vb7_a.txt", "vb7_b.txt", "vb7_c.txt", "vb7_d.txt"}},
        {perso, {}},
    };
}

} // namespace

class TestColonnesScore : public QObject {
    Q_OBJECT
private slots:
    void cellule_data();
    void cellule();
    void rangeesNonTrouvees();
    void historiqueAuDelaDe30001();
    void nomPersoVide();
    void couleur_data();
    void couleur();
    void couleurDesCellulesCalculees();
    void texteNombre_data();
    void texteNombre();
};

void TestColonnesScore::cellule_data()
{
    QTest::addColumn<QStringList>("historique");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("ligne");
    // The expected date is the record's date plus " - 10:00".
    QTest::addColumn<QString>("date");  // empty: the row is not touched
    QTest::addColumn<QString>("score");

    const QString c = QStringLiteral("C");
    const QString fr = QStringLiteral("fr_FR");
    const QString j1 = QStringLiteral("01/02/2024");
    const QString j2 = QStringLiteral("02/02/2024");
    const QString j3 = QStringLiteral("03/02/2024");
    const QString h = QStringLiteral(" - 10:00");

    // Whole lists: the last record in file order that is not a revision.
    QTest::addRow("T then E shows E")
        << QStringList{rec(j1, "80", "T", "3lc.txt"), rec(j2, "100", "E", "3lc.txt")}
        << c << 0 << j2 + h << "100% - E";
    // A revision ("R") is never shown, so the earlier "T" stays.
    QTest::addRow("R never shows")
        << QStringList{rec(j1, "80", "T", "3lc.txt"), rec(j2, "100", "R", "3lc.txt")}
        << c << 0 << j1 + h << "80% - T";
    QTest::addRow("only R: untouched")
        << QStringList{rec(j1, "100", "R", "3lc.txt")} << c << 0 << "" << "";
    // Choice goes by position in the file, not by date: j3 comes first, so the j1 record is shown.
    QTest::addRow("later line wins over later date")
        << QStringList{rec(j3, "80", "T", "3lc.txt"), rec(j1, "70", "T", "3lc.txt")}
        << c << 0 << j1 + h << "70% - T";
    QTest::addRow("score copied as written, even in French")
        << QStringList{rec(j1, "95.5", "T", "3lc.txt")} << fr << 0 << j1 + h << "95.5% - T";
    // Names must match exactly: "x3lc.txt" ends with "3lc.txt" but is still ignored.
    QTest::addRow("other lists' records ignored")
        << QStringList{rec(j1, "80", "T", "3lc.txt"), rec(j2, "50", "T", "x3lc.txt"),
                       rec(j2, "50", "T", "4lc.txt")}
        << c << 0 << j1 + h << "80% - T";

    // Divided lists.
    QTest::addRow("parts a and c show c")
        << QStringList{rec(j1, "80", "", "vb6_a.txt"), rec(j2, "90", "", "vb6_c.txt")}
        << c << 1 << j2 + h << "90% - c";
    // With every part present, the mean is shown to one decimal: (90.5 + 80 + 85) / 3 = 85.17,
    // which shows as 85.2. The date is that of the last part, c, even though c comes first in the
    // file.
    QTest::addRow("a, b, c: mean dated by c")
        << QStringList{rec(j1, "90.5", "", "vb6_c.txt"), rec(j2, "80", "", "vb6_a.txt"),
                       rec(j3, "85", "", "vb6_b.txt")}
        << c << 1 << j1 + h << "85.2% - Ts";
    // A single part shows its own score and letter, with no mean.
    QTest::addRow("a part's record is not the whole list's")
        << QStringList{rec(j1, "80", "", "vb6_a.txt")} << c << 1 << j1 + h << "80% - a";
    // Any non-revision record of the whole list beats part records, whatever their position or
    // date.
    QTest::addRow("whole list wins over later parts")
        << QStringList{rec(j1, "70", "T", "vb6.txt"), rec(j2, "80", "", "vb6_a.txt"),
                       rec(j2, "85", "", "vb6_b.txt"), rec(j3, "90", "", "vb6_c.txt")}
        << c << 1 << j1 + h << "70% - T";
    QTest::addRow("a sample of the whole list also wins")
        << QStringList{rec(j2, "80", "", "vb6_a.txt"), rec(j1, "60", "E", "vb6.txt")}
        << c << 1 << j1 + h << "60% - E";
    // An "R" on the whole list is skipped, so the parts decide.
    QTest::addRow("revision of the whole list leaves the parts")
        << QStringList{rec(j1, "80", "", "vb6_a.txt"), rec(j2, "60", "R", "vb6.txt")}
        << c << 1 << j1 + h << "80% - a";
    // Each part uses its latest record: a counts 40, not 80, so (40 + 90 + 90) / 3 = 73.3.
    QTest::addRow("latest record of a part counts")
        << QStringList{rec(j1, "80", "", "vb6_a.txt"), rec(j2, "40", "", "vb6_a.txt"),
                       rec(j1, "90", "", "vb6_b.txt"), rec(j1, "90", "", "vb6_c.txt")}
        << c << 1 << j1 + h << "73.3% - Ts";
    // (95.5 + 87) / 2 = 91.25, and this tie is expected to show as 91.3. The date comes from b,
    // the last part.
    QTest::addRow("95.5 and 87 give 91.3")
        << QStringList{rec(j1, "95.5", "", "5lc_a.txt"), rec(j2, "87", "", "5lc_b.txt")}
        << c << 2 << j2 + h << "91.3% - Ts";
    QTest::addRow("95.5 and 87 give 91,3 in French")
        << QStringList{rec(j1, "95.5", "", "5lc_a.txt"), rec(j2, "87", "", "5lc_b.txt")}
        << fr << 2 << j2 + h << "91,3% - Ts";
    // A whole mean shows without decimals.
    QTest::addRow("90 and 100 give 95")
        << QStringList{rec(j1, "90", "", "5lc_a.txt"), rec(j2, "100", "", "5lc_b.txt")}
        << c << 2 << j2 + h << "95% - Ts";
    QTest::addRow("b without a shows b")
        << QStringList{rec(j1, "87", "", "5lc_b.txt")} << c << 2 << j1 + h << "87% - b";
    // A part's score is written anew with the locale's separator, unlike a whole list's score,
    // which is copied as written.
    QTest::addRow("part score 7.5")
        << QStringList{rec(j1, "7.5", "", "5lc_a.txt")} << c << 2 << j1 + h << "7.5% - a";
    QTest::addRow("part score 7,5 in French")
        << QStringList{rec(j1, "7.5", "", "5lc_a.txt")} << fr << 2 << j1 + h << "7,5% - a";
    QTest::addRow("four parts at 100")
        << QStringList{rec(j1, "100", "", "vb7_a.txt"), rec(j1, "100", "", "vb7_b.txt"),
                       rec(j1, "100", "", "vb7_c.txt"), rec(j1, "100", "", "vb7_d.txt")}
        << c << 3 << j1 + h << "100% - Ts";
    // The date follows the last part, d, not the latest record in the file.
    QTest::addRow("part d done before part a: dated by d")
        << QStringList{rec(j1, "80", "", "vb7_d.txt"), rec(j2, "80", "", "vb7_b.txt"),
                       rec(j2, "80", "", "vb7_c.txt"), rec(j3, "80", "", "vb7_a.txt")}
        << c << 3 << j1 + h << "80% - Ts";
    // With a part missing, there is no mean; the part with the highest letter found is shown with
    // its own score and date, even if another part is later.
    QTest::addRow("three of four parts: the highest letter")
        << QStringList{rec(j3, "70", "", "vb7_a.txt"), rec(j1, "60", "", "vb7_b.txt"),
                       rec(j2, "50", "", "vb7_d.txt")}
        << c << 3 << j2 + h << "50% - d";

    // Damaged records are passed over; the rest still shows.
    const QStringList abimes{
        rec(j1, "80", "T", "3lc.txt"),
        j2 + h + " - 90 - T - 3lc.txt",     // no "%"
        j2 + h + " -% - T - 3lc.txt",       // "%" where the blank should be
        j2 + " - 10:00%90% - T - 3lc.txt",  // "%" before column 21
        j2 + h + " - abc% - T - 3lc.txt",   // no number before "%"
        j2 + h + " - 9,5% - T - 3lc.txt",   // cut in two at a comma
        "",
        "3lc.txt",
    };
    // Each damaged line, the empty one and the bare name included, is skipped without stopping the
    // read, so the first record still shows.
    QTest::addRow("damaged records skipped") << abimes << c << 0 << j1 + h << "80% - T";
    // An unmatched quote on one line must not swallow the records after it.
    QTest::addRow("a stray quote hides no later series")
        << QStringList{"\"abc", rec(j2, "90", "T", "3lc.txt")} << c << 0 << j2 + h << "90% - T";

    // The personal row matches its own name only.
    QTest::addRow("personal list")
        << QStringList{rec(j1, "75", "T", "perso.txt"), rec(j2, "10", "T", "monperso.txt")}
        << c << 4 << j1 + h << "75% - T";
}

void TestColonnesScore::cellule()
{
    QFETCH(QStringList, historique);
    QFETCH(QString, locale);
    QFETCH(int, ligne);
    QFETCH(QString, date);
    QFETCH(QString, score);

    // The locale only shapes numbers that calculer writes itself: means and part scores.
    progress::ColonnesScore colonnes{QLocale(locale)};
    colonnes.calculer(texte(historique), categorie(), 95, 80);
    const progress::Cellule &cel = colonnes.cellules()[ligne];
    // A row counts as found exactly when a date is expected.
    QCOMPARE(cel.trouve, !date.isEmpty());
    QCOMPARE(cel.date, date);
    QCOMPARE(cel.score, score);
}

// Nothing found is nothing written: an empty history, and a category
// without rows.
void TestColonnesScore::rangeesNonTrouvees()
{
    // Every row of the category still gets a cell, left empty and uncoloured.
    progress::ColonnesScore colonnes{QLocale::c()};
    colonnes.calculer(QString(), categorie(), 95, 80);
    for (const progress::Cellule &cel : colonnes.cellules()) {
        QVERIFY(!cel.trouve);
        QVERIFY(cel.score.isEmpty());
        QCOMPARE(cel.couleur, Couleur::Aucune);
    }
    // With no rows, any cell that comes back must still be not found.
    colonnes.calculer(texte({rec("01/02/2024", "80", "T", "3lc.txt")}), {}, 95, 80);
    for (const progress::Cellule &cel : colonnes.cellules())
        QVERIFY(!cel.trouve);
}

// A long history is read to its end: the latest record stands last.
void TestColonnesScore::historiqueAuDelaDe30001()
{
    QStringList lignes;
    // Over 30,000 identical records, then one with a different date and score, which must be the
    // one shown.
    for (int i = 0; i < 30005; ++i)
        lignes.append(rec("01/02/2024", "50", "T", "3lc.txt"));
    lignes.append(rec("09/09/2024", "99", "T", "3lc.txt"));
    progress::ColonnesScore colonnes{QLocale::c()};
    colonnes.calculer(texte(lignes), categorie(), 95, 80);
    QCOMPARE(colonnes.cellules()[0].score, QStringLiteral("99% - T"));
    QCOMPARE(colonnes.cellules()[0].date, QStringLiteral("09/09/2024 - 10:00"));
}

// Every record ends with the empty name: it must not give the row the
// latest series of some other list.
void TestColonnesScore::nomPersoVide()
{
    progress::ColonnesScore colonnes{QLocale::c()};
    // Row 4's name is empty. Row 0 must still be found, while row 4 must match nothing.
    colonnes.calculer(texte({rec("01/02/2024", "80", "T", "3lc.txt")}), categorie(QString()), 95,
                      80);
    QVERIFY(colonnes.cellules()[0].trouve);
    QVERIFY(!colonnes.cellules()[4].trouve);
}

void TestColonnesScore::couleur_data()
{
    QTest::addColumn<QString>("cellule");
    QTest::addColumn<int>("seuilch");
    QTest::addColumn<int>("seuilcb");
    QTest::addColumn<Couleur>("attendue");

    // Both thresholds count as reached when equal: 95 is green and 80 is orange.
    QTest::addRow("95 green") << "95% - T" << 95 << 80 << Couleur::Verte;
    QTest::addRow("94.9 orange") << "94.9% - T" << 95 << 80 << Couleur::Orange;
    QTest::addRow("80 orange") << "80% - E" << 95 << 80 << Couleur::Orange;
    QTest::addRow("79.9 red") << "79.9% - T" << 95 << 80 << Couleur::Rouge;
    QTest::addRow("100 mean green") << "100% - Ts" << 95 << 80 << Couleur::Verte;
    QTest::addRow("79.9 mean red") << "79.9% - Ts" << 95 << 80 << Couleur::Rouge;
    QTest::addRow("decimal comma part orange") << "94,5% - a" << 95 << 80 << Couleur::Orange;
    QTest::addRow("decimal comma mean green") << "95,5% - Ts" << 95 << 80 << Couleur::Verte;
    QTest::addRow("0 red") << "0% - T" << 95 << 80 << Couleur::Rouge;
    QTest::addRow("empty cell uncoloured") << "" << 95 << 80 << Couleur::Aucune;
    // When the thresholds are equal there is no orange band: just below is red and at the
    // threshold is green.
    QTest::addRow("equal thresholds: no orange below") << "89.9% - T" << 90 << 90 << Couleur::Rouge;
    QTest::addRow("equal thresholds: green at") << "90% - T" << 90 << 90 << Couleur::Verte;
    // When the red threshold is above the green one, the red test comes first: 75 < 80 is red,
    // while 80 passes both and is green.
    QTest::addRow("red above green: red below") << "75% - T" << 70 << 80 << Couleur::Rouge;
    QTest::addRow("red above green: green from") << "80% - T" << 70 << 80 << Couleur::Verte;
}

void TestColonnesScore::couleur()
{
    QFETCH(QString, cellule);
    QFETCH(int, seuilch);
    QFETCH(int, seuilcb);
    QFETCH(Couleur, attendue);
    // Only the number before "%" is read, with either a point or a comma as the decimal separator.
    // The suffix after it plays no part.
    QCOMPARE(progress::couleurScore(cellule, seuilch, seuilcb), attendue);
}

// The computed cells carry the colour of their own text.
void TestColonnesScore::couleurDesCellulesCalculees()
{
    progress::ColonnesScore colonnes{QLocale(QStringLiteral("fr_FR"))};
    // Row 0 keeps "94.9" as written even in French and is orange. Row 2 gets (95.5 + 95) / 2 =
    // 95.25, shown as "95,3", which is green. Row 1 has no record, so it gets no colour.
    colonnes.calculer(texte({rec("01/02/2024", "94.9", "T", "3lc.txt"),
                             rec("01/02/2024", "95.5", "", "5lc_a.txt"),
                             rec("01/02/2024", "95", "", "5lc_b.txt")}),
                      categorie(), 95, 80);
    QCOMPARE(colonnes.cellules()[0].couleur, Couleur::Orange);
    QCOMPARE(colonnes.cellules()[2].score, QStringLiteral("95,3% - Ts"));
    QCOMPARE(colonnes.cellules()[2].couleur, Couleur::Verte);
    QCOMPARE(colonnes.cellules()[1].couleur, Couleur::Aucune);
}

// The desktop gives the decimal separator only: digits stay ASCII, as the
// colouring reads them back, and no group separator comes in.
void TestColonnesScore::texteNombre_data()
{
    QTest::addColumn<double>("valeur");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("attendu");
    // Whole values drop the decimal part, and 1234.5 gets no group separator in any locale.
    QTest::addRow("C, decimal") << 95.5 << "C" << "95.5";
    QTest::addRow("C, whole") << 100.0 << "C" << "100";
    QTest::addRow("French, decimal") << 91.3 << "fr_FR" << "91,3";
    QTest::addRow("French, whole") << 87.0 << "fr_FR" << "87";
    QTest::addRow("French, no group separator") << 1234.5 << "fr_FR" << "1234,5";
    // The Arabic and Persian cases keep ASCII digits around the locale's decimal separator,
    // U+066B.
    QTest::addRow("Arabic, decimal") << 91.3 << "ar_EG" << QStringLiteral("91\u066B3");
    QTest::addRow("Arabic, whole") << 100.0 << "ar_EG" << "100";
    QTest::addRow("Persian, decimal") << 7.5 << "fa_IR" << QStringLiteral("7\u066B5");
    QTest::addRow("German, no group separator") << 1234.5 << "de_DE" << "1234,5";
}

void TestColonnesScore::texteNombre()
{
    QFETCH(double, valeur);
    QFETCH(QString, locale);
    QFETCH(QString, attendu);
    QCOMPARE(progress::texteNombre(valeur, QLocale(locale)), attendu);
}

// Runs without an application object, since these tests create no widgets.
QTEST_APPLESS_MAIN(TestColonnesScore)
#include "tst_colonnesscore.moc"
