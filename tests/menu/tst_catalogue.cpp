// The list catalogue: its invariants, row counts, and the window and sample
// rules that the row actions depend on.
#include "drill/fichiersexercice.h"
#include "menu/catalogue.h"

#include <QSet>
#include <QtTest>

using namespace menu;

// Checks the static catalogue only through its free functions, with no files on disk; each *_data
// slot feeds the slot of the same name one row per case.
class TstCatalogue : public QObject {
    Q_OBJECT
private slots:
    void fichiersDistincts();
    void parties();
    void aucunNomNeFinitUnAutre();
    void divisionsEnFenetreUnique();
    void lignesParCode_data();
    void lignesParCode();
    void fenetreEtTaille_data();
    void fenetreEtTaille();
    void elementsDeBadge_data();
    void elementsDeBadge();
    void elementsDeParties();
    void titresExacts_data();
    void titresExacts();
    void categoriesEtGroupes();
};

// There are 116 rows in all. Exactly one is the personal row, which has an empty file name and an
// empty title. The other 115 each name a .txt file, have a title, and are pairwise distinct.
// tousLesFichiers returns the same number of entries.
void TstCatalogue::fichiersDistincts()
{
    QCOMPARE(toutesLesLignes().size(), 116);
    QStringList fichiers;
    int perso = 0;
    for (const Ligne &l : toutesLesLignes()) {
        if (l.perso()) {
            ++perso;
            QVERIFY(l.fichier.isEmpty());
            QVERIFY(l.titre.isEmpty());
            continue;
        }
        QVERIFY2(l.fichier.endsWith(QLatin1String(".txt")), qPrintable(l.fichier));
        QVERIFY2(!l.titre.isEmpty(), qPrintable(l.fichier));
        fichiers << l.fichier;
    }
    QCOMPARE(perso, 1);
    QCOMPARE(fichiers.size(), 115);
    // A set drops duplicates, so its size matching the list's 115 proves that no file name repeats
    // across categories.
    QCOMPARE(QSet<QString>(fichiers.begin(), fichiers.end()).size(), 115);
    QCOMPARE(tousLesFichiers().size(), 115);
}

// Each divided row yields exactly l.parties part names. Each part folds back to the row's whole
// file. No whole list folds to anything but itself, so revision files can be named from either.
void TstCatalogue::parties()
{
    int divisees = 0;
    QHash<QChar, int> parLettre;
    for (const Ligne &l : toutesLesLignes()) {
        if (!l.divisee())
            continue;
        ++divisees;
        const QStringList ps = fichiersParties(l);
        QCOMPARE(ps.size(), l.parties);
        for (const QString &p : ps) {
            // ".txt" is four characters, so this is the letter just before the extension: for
            // "vb6_a.txt" (9 characters) index 4 gives 'a'.
            ++parLettre[p.at(p.size() - 5)];
            // The drills name the revision file of a part by folding it back.
            QCOMPARE(drill::repliPartie(p), l.fichier);
        }
    }
    // All 24 divided rows have an 'a' and a 'b' part, so each has at least two. The letter counts
    // 24 + 24 + 13 + 9 add up to the 70 names that toutesLesParties returns.
    QCOMPARE(divisees, 24);
    QCOMPARE(toutesLesParties().size(), 70);
    QCOMPARE(parLettre.value(u'a'), 24);
    QCOMPARE(parLettre.value(u'b'), 24);
    QCOMPARE(parLettre.value(u'c'), 13);
    QCOMPARE(parLettre.value(u'd'), 9);
    QCOMPARE(fichierPartie(QStringLiteral("vb7.txt"), u'a'), QStringLiteral("vb7_a.txt"));
    // The dereference relies on row 3 of "bt" existing; lignesParCode shows that "bt" has 6 rows.
    QCOMPARE(fichiersParties(*ligne(QStringLiteral("bt"), 3)),
             QStringList({"vb6_a.txt", "vb6_b.txt", "vb6_c.txt"}));
    // Whole lists are never taken for parts by the fold.
    for (const QString &f : tousLesFichiers())
        QCOMPARE(drill::repliPartie(f), f);
}

// Each ordered pair of entries is compared. Entries are skipped only when a and b are the same
// element, by address. So two equal names at different positions also fail, since a string ends
// with itself. This covers whole lists, parts and the default personal file together.
void TstCatalogue::aucunNomNeFinitUnAutre()
{
    // History records are matched to lists by their last characters.
    const QStringList noms = tousLesFichiers() + toutesLesParties()
                             + QStringList{QLatin1String(kFichierPersoDefaut)};
    for (const QString &a : noms)
        for (const QString &b : noms)
            if (&a != &b)
                QVERIFY2(!a.endsWith(b), qPrintable(a + " / " + b));
}

// Divided rows occur only in these six categories; any other code holding a divided row fails with
// its code as the message.
void TstCatalogue::divisionsEnFenetreUnique()
{
    const QStringList uniques{"bt", "ta", "conja", "6", "7", "8"};
    for (const Ligne &l : toutesLesLignes())
        if (l.divisee())
            QVERIFY2(uniques.contains(l.code), qPrintable(l.code));
}

// One case per category gives its code, its row count, the file of row 0, its typ and its total
// flag. "lc78" has no rows at all.
void TstCatalogue::lignesParCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QString>("premier");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<bool>("total");
    const struct {
        const char *code;
        int n;
        const char *premier;
        const char *typ;
        bool total;
    } cas[] = {
        {"bt", 6, "3lc.txt", "", false},
        {"ta", 6, "6lc.txt", "", false},
        {"conja", 8, "78d.txt", "", false},
        {"6", 8, "6up.txt", "", true},
        {"7", 8, "7up.txt", "", true},
        {"8", 8, "8up.txt", "", true},
        {"lc78", 0, "", "", false},
        {"78lca", 8, "78v7.txt", "", true},
        {"78lcb", 8, "7vu.txt", "", true},
        {"duos7", 7, "7l_duos_purs.txt", "", true},
        {"duos8", 7, "8l_duos_purs.txt", "", true},
        {"trios", 4, "7l_trios_purs.txt", "", true},
        {"quatquin", 7, "7l_quatuors_purs.txt", "", true},
        {"conjm", 7, "conj7_duos.txt", "", true},
        {"formdif", 8, "courant_6L.txt", "", false},
        {"rallong", 8, "rallonge_av_7a8L.txt", "rallong", false},
        {"autres", 8, "invar.txt", "", false},
    };
    for (const auto &c : cas)
        QTest::addRow("%s", c.code) << QString::fromLatin1(c.code) << c.n
                                    << QString::fromLatin1(c.premier)
                                    << QString::fromLatin1(c.typ) << c.total;
}

// Each row's ligne field equals its index. ligne(code, r) returns the address of the same element
// that lignes(code) holds. Index -1 and one past the end both give a null pointer. The first file
// is compared only when rows exist, so lc78's empty expectation is never read.
void TstCatalogue::lignesParCode()
{
    QFETCH(QString, code);
    QFETCH(int, nombre);
    QFETCH(QString, premier);
    QFETCH(QString, typ);
    QFETCH(bool, total);
    const QList<Ligne> &ls = lignes(code);
    QCOMPARE(ls.size(), nombre);
    for (int r = 0; r < ls.size(); ++r) {
        QCOMPARE(ls.at(r).ligne, r);
        QCOMPARE(ls.at(r).code, code);
        QCOMPARE(ligne(code, r), &ls.at(r));
    }
    QVERIFY(!ligne(code, nombre));
    QVERIFY(!ligne(code, -1));
    if (nombre)
        QCOMPARE(ls.first().fichier, premier);
    // The category record must agree with the row list: nbLignes equals the row count, and codes()
    // must include the code.
    const Categorie *c = categorie(code);
    QVERIFY(c);
    QCOMPARE(c->nbLignes, nombre);
    QCOMPARE(c->typ, typ);
    QCOMPARE(c->total, total);
    QVERIFY(codes().contains(code));
}

// The persomulti flag changes the result only in some rows. "autres" rows 0 and 7 move from
// Form1/nbechuni to Multi/nbechduo, while row 2 is Multi either way. "bt" row 3 and "duos8" row 6
// stay Form1 with the flag set.
void TstCatalogue::fenetreEtTaille_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<bool>("persomulti");
    QTest::addColumn<Fenetre>("fenetre");
    QTest::addColumn<Taille>("taille");
    const struct {
        const char *code;
        int ligne;
        bool pm;
        Fenetre f;
        Taille t;
    } cas[] = {
        {"bt", 3, true, Fenetre::Form1, Taille::nbechuni},
        {"rallong", 0, false, Fenetre::Form1, Taille::nbechuni},
        {"duos7", 0, false, Fenetre::Multi, Taille::nbechduo},
        {"duos7", 5, false, Fenetre::Multi, Taille::nbechduo},
        {"duos7", 6, false, Fenetre::Form1, Taille::nbechuni},
        {"duos8", 6, true, Fenetre::Form1, Taille::nbechuni},
        {"trios", 3, false, Fenetre::Multi, Taille::nbechtri},
        {"quatquin", 3, false, Fenetre::Multi, Taille::nbechqua},
        {"quatquin", 4, false, Fenetre::Multi, Taille::nbechqui},
        {"conjm", 1, false, Fenetre::Multi, Taille::nbechduo},
        {"conjm", 2, false, Fenetre::Multi, Taille::nbechtri},
        {"conjm", 5, false, Fenetre::Multi, Taille::nbechqua},
        {"conjm", 6, false, Fenetre::Multi, Taille::nbechqui},
        {"autres", 2, false, Fenetre::Multi, Taille::nbechduo},
        {"autres", 2, true, Fenetre::Multi, Taille::nbechduo},
        {"autres", 0, false, Fenetre::Form1, Taille::nbechuni},
        {"autres", 0, true, Fenetre::Multi, Taille::nbechduo},
        {"autres", 6, true, Fenetre::Multi, Taille::nbechduo},
        {"autres", 7, false, Fenetre::Form1, Taille::nbechuni},
        {"autres", 7, true, Fenetre::Multi, Taille::nbechduo},
    };
    // Row names read like "autres-7-multi", so a failing case names its code, row and flag.
    for (const auto &c : cas)
        QTest::addRow("%s-%d-%s", c.code, c.ligne, c.pm ? "multi" : "uni")
            << QString::fromLatin1(c.code) << c.ligne << c.pm << c.f << c.t;
}

// After the enum checks, valeurTaille must read the Reglages field that the expected Taille names.
// affecterechantillons(3) fills those fields first. The ternary chain picks the field, with
// nbechqui as the last fallback.
void TstCatalogue::fenetreEtTaille()
{
    QFETCH(QString, code);
    QFETCH(int, ligne);
    QFETCH(bool, persomulti);
    QFETCH(Fenetre, fenetre);
    QFETCH(Taille, taille);
    QCOMPARE(menu::fenetre(code, ligne, persomulti), fenetre);
    QCOMPARE(menu::taille(code, ligne, persomulti), taille);

    users::Reglages r;
    r.affecterechantillons(3);
    const qint16 attendu = taille == Taille::nbechuni   ? r.nbechuni
                           : taille == Taille::nbechduo ? r.nbechduo
                           : taille == Taille::nbechtri ? r.nbechtri
                           : taille == Taille::nbechqua ? r.nbechqua
                                                        : r.nbechqui;
    QCOMPARE(valeurTaille(r, menu::taille(code, ligne, persomulti)), attendu);
}

// Each string holds one character per row: '-' where the row has no badge of that kind, else the
// badge's element index. For "bt", "--01--" puts Image2 elements 0 and 1 on rows 2 and 3, and
// "0---12" puts Image3 elements 0, 1 and 2 on rows 0, 4 and 5.
void TstCatalogue::elementsDeBadge_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("image2"); // element per row, '-' none
    QTest::addColumn<QString>("image3");
    QTest::newRow("bt") << "bt" << "--01--" << "0---12";
    QTest::newRow("ta") << "ta" << "-012--" << "0-----";
    QTest::newRow("conja") << "conja" << "01234---" << "--------";
    QTest::newRow("78lca") << "78lca" << "--------" << "01234567";
    QTest::newRow("78lcb") << "78lcb" << "--------" << "01234567";
    QTest::newRow("autres") << "autres" << "--0---1-" << "--------";
    QTest::newRow("7") << "7" << "--------" << "--------";
}

// For every row, the badge kind must match the string with a non-dash character. elementBadge must
// return that digit, or a negative value when the row has no badge.
void TstCatalogue::elementsDeBadge()
{
    QFETCH(QString, code);
    QFETCH(QString, image2);
    QFETCH(QString, image3);
    for (int r = 0; r < lignes(code).size(); ++r) {
        const Ligne &l = *ligne(code, r);
        const QChar attendu = l.badge == Badge::Image2   ? image2.at(r)
                              : l.badge == Badge::Image3 ? image3.at(r)
                                                         : QChar(u'-');
        QCOMPARE(image2.at(r) != u'-', l.badge == Badge::Image2);
        QCOMPARE(image3.at(r) != u'-', l.badge == Badge::Image3);
        const int e = elementBadge(code, r);
        // A negative element maps to '-'; otherwise the index becomes one digit, so element 2
        // compares as '2'.
        QCOMPARE(e < 0 ? QChar(u'-') : QChar(u'0' + e), attendu);
    }
}

// In "bt" the part buttons of rows 3 and 5 use elements 0 and 1. In "7" and "ta" the element
// equals the row for every index up to kLignesMax.
void TstCatalogue::elementsDeParties()
{
    QCOMPARE(elementParties(QStringLiteral("bt"), 3), 0);
    QCOMPARE(elementParties(QStringLiteral("bt"), 5), 1);
    for (int r = 0; r < kLignesMax; ++r) {
        QCOMPARE(elementParties(QStringLiteral("7"), r), r);
        QCOMPARE(elementParties(QStringLiteral("ta"), r), r);
    }
}

// Titles are compared character for character, accents and spacing included, together with the
// file on the same row.
void TstCatalogue::titresExacts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("fichier");
    QTest::newRow("bt-0") << "bt" << 0 << "LChère 3L" << "3lc.txt";
    QTest::newRow("ta-0") << "ta" << 0 << "Lchère 6L" << "6lc.txt";
    QTest::newRow("conja-7") << "conja" << 7 << "1 nonconj sél." << "z78_sel.txt";
    QTest::newRow("6-0") << "6" << 0 << "6L poids >6" << "6up.txt";
    QTest::newRow("8-7") << "8" << 7 << "8L poids 3" << "8v3.txt";
    QTest::newRow("78lcb-6") << "78lcb" << 6 << "7et8L séldur" << "ch78rev.txt";
    QTest::newRow("duos8-2") << "duos8" << 2 << "Duos 8L purs sélection" << "8l_duos_purs_sel.txt";
    QTest::newRow("conjm-6") << "conjm" << 6 << "Quintets conjugués 7-8l" << "conj78_quintets.txt";
    QTest::newRow("rallong-1") << "rallong" << 1 << "Rallonges arrière 7-8" << "rallonge_ar_7a8L.txt";
    QTest::newRow("autres-1") << "autres" << 1 << "Déséquilibre C-V" << "deseq_cons_voy.txt";
}

void TstCatalogue::titresExacts()
{
    QFETCH(QString, code);
    QFETCH(int, ligne);
    QFETCH(QString, titre);
    QFETCH(QString, fichier);
    const Ligne *l = menu::ligne(code, ligne);
    QVERIFY(l);
    QCOMPARE(l->titre, titre);
    QCOMPARE(l->fichier, fichier);
}

// There are 17 categories and 5 groups. Lookup by code is case-sensitive, so "Bt" finds nothing.
// Every category that has a group must have its button in some group's list or among lc78's
// extras.
void TstCatalogue::categoriesEtGroupes()
{
    QCOMPARE(categories().size(), 17);
    QCOMPARE(groupes().size(), 5);
    QVERIFY(!categorie(QStringLiteral("Bt")));
    QCOMPARE(categorie(QStringLiteral("lc78"))->legende, QStringLiteral("Lettre chère   7 et 8 L"));
    QCOMPARE(categorie(QStringLiteral("quatquin"))->legende,
             QStringLiteral("Quatuors et plus  7 et 8 L"));
    QCOMPARE(categorie(QStringLiteral("autres"))->extras, QStringList({"Text2", "Command16"}));
    QCOMPARE(groupes().at(3).boutons.size(), 5);
    QCOMPARE(groupes().at(4).infobulle, QStringLiteral("(ODS 5)"));
    // Every category button is reached from the top bar.
    for (const Categorie &c : categories()) {
        // A category with an empty groupe is skipped here.
        if (c.groupe.isEmpty())
            continue;
        bool atteint = false;
        for (const Groupe &g : groupes())
            atteint = atteint || g.boutons.contains(c.bouton);
        atteint = atteint || categorie(QStringLiteral("lc78"))->extras.contains(c.bouton);
        QVERIFY2(atteint, qPrintable(c.code));
    }
}

// The catalogue needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstCatalogue)
#include "tst_catalogue.moc"
