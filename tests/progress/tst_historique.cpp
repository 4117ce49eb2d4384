// The history window: the entries of one row's list read from the history
// text, and the window opened by a click on a score cell of the real menu.
#include "application.h"
#include "core/twips.h"
#include "menu/catalogue.h"
#include "menu/form3.h"
#include "progress/dialog.h"
#include "progress/historique.h"
#include "progress/majmenu.h"
#include "releves.h"
#include "soutien.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The user name; the history file is read from a folder of this name inside the working folder.
const QString kUtil = QStringLiteral("Camille");
const QString kHist = kUtil + QStringLiteral("/hist.dat");

// The four part files of the divided list 7v2, given beside the whole name whenever 7v2.txt is the
// row's list.
const QStringList k7v2Parties{"7v2_a.txt", "7v2_b.txt", "7v2_c.txt", "7v2_d.txt"};

} // namespace

class TstHistorique : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void entrees_data();
    void entrees();
    void borne();
    void lignesDuCatalogue_data();
    void lignesDuCatalogue();

    void clics_data();
    void clics();
    void retourALaPlace();

private:
    std::unique_ptr<soutien::DossierTravail> dossier_;
    std::unique_ptr<Application> app_;
};

void TstHistorique::init()
{
    dossier_ = std::make_unique<soutien::DossierTravail>();
}

void TstHistorique::cleanup()
{
    // Torn down in reverse of creation, so the application goes before the working folder.
    app_.reset();
    dossier_.reset();
}

void TstHistorique::entrees_data()
{
    // fichier and parties make up the row's list; historique holds the history lines, and attendu
    // holds the entries expected, in order.
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QStringList>("parties");
    QTest::addColumn<QStringList>("historique");
    QTest::addColumn<QStringList>("attendu");

    // Scores are in tenths of a percent, with trailing zeros dropped: 949 lists as 94.9%, 800 as
    // 80% and 75 as 7.5%. 3lt.txt and 4lc.txt are other lists and give nothing.
    QTest::addRow("every run kind, other lists left out")
        << "3lc.txt" << QStringList()
        << QStringList{rec(1, 949, "T", "3lc.txt"), rec(2, 1000, "T", "3lt.txt"),
                       rec(3, 800, "E", "3lc.txt"), rec(4, 75, "R", "3lc.txt"),
                       rec(5, 0, "T", "4lc.txt")}
        << QStringList{date(1) + " - 94.9% - T", date(3) + " - 80% - E", date(4) + " - 7.5% - R"};
    // A part's entry shows its name without .txt where a whole run shows its kind. 7v3_a is no
    // part of 7v2, and day 9 stays first because the order is the file's, not the dates'.
    QTest::addRow("divided list: whole and parts interleaved in file order")
        << "7v2.txt" << k7v2Parties
        << QStringList{rec(9, 870, "", "7v2_a.txt"), rec(2, 955, "T", "7v2.txt"),
                       rec(3, 1000, "", "7v2_d.txt"), rec(4, 500, "R", "7v2.txt"),
                       rec(5, 600, "", "7v3_a.txt"), rec(6, 663, "E", "7v2.txt")}
        << QStringList{date(9) + " - 87% - 7v2_a", date(2) + " - 95.5% - T",
                       date(3) + " - 100% - 7v2_d", date(4) + " - 50% - R",
                       date(6) + " - 66.3% - E"};
    // monperso.txt and x_perso.txt end with the name, yet they are other lists.
    QTest::addRow("a name is the record's last field, not any ending")
        << "perso.txt" << QStringList()
        << QStringList{rec(1, 700, "T", "perso.txt"), rec(2, 100, "T", "monperso.txt"),
                       rec(3, 200, "", "x_perso.txt"), rec(4, 900, "E", "perso.txt")}
        << QStringList{date(1) + " - 70% - T", date(4) + " - 90% - E"};
    QTest::addRow("a personal list named like a catalogue file shares its series")
        << "3lc.txt" << QStringList() << QStringList{rec(1, 500, "T", "3lc.txt")}
        << QStringList{date(1) + " - 50% - T"};
    QTest::addRow("an empty name has no series")
        << "" << QStringList()
        << QStringList{rec(1, 700, "T", "perso.txt"), rec(2, 870, "", "7v2_a.txt")}
        << QStringList();
    QTest::addRow("empty history") << "7v2.txt" << k7v2Parties << QStringList() << QStringList();
    // Each entry keeps the text before the name as written: the short date is not padded, and a
    // missing or unreadable score is left as it is.
    QTest::addRow("hand-edited or damaged records listed as they stand")
        << "7up.txt" << QStringList()
        << QStringList{"1/2/2026 - 10:04 - 77% - T - 7up.txt",
                       "01/02/2026 - 10:05 - T - 7up.txt",
                       "01/03/2024 - 14:35 - abc% - T - 7up.txt",
                       // The comma ends an item: its second half ends with the name.
                       "01/03/2024 - 14:35 - 95,5% - T - 7up.txt",
                       rec(2, 800, "T", "7up.txt")}
        << QStringList{"1/2/2026 - 10:04 - 77% - T", "01/02/2026 - 10:05 - T",
                       "01/03/2024 - 14:35 - abc% - T", "5% - T", date(2) + " - 80% - T"};
    // A bare name, a name with nothing before its separator, a name glued to the score and an
    // empty line all give no entry.
    QTest::addRow("the name must be the last field")
        << "7v2.txt" << k7v2Parties
        << QStringList{" - 7v2.txt", "7v2.txt", "7v2_a.txt", "01/03/2024 - 14:35 - 95%7v2.txt",
                       "01/03/2024 - 87%7v2_b.txt", "", rec(2, 800, "T", "7v2.txt")}
        << QStringList{date(2) + " - 80% - T"};
    QTest::addRow("a stray quote hides no later series")
        << "7v2.txt" << k7v2Parties << QStringList{"\"", rec(2, 800, "T", "7v2.txt")}
        << QStringList{date(2) + " - 80% - T"};
    // date(1) is the stamp 01/03/2024 - 14:35, so a record with no kind gives an entry that ends
    // at the score.
    QTest::addRow("a record without a run kind keeps its score")
        << "7v2.txt" << k7v2Parties << QStringList{"01/03/2024 - 14:35 - 87% - 7v2.txt"}
        << QStringList{date(1) + " - 87%"};
}

void TstHistorique::entrees()
{
    QFETCH(QString, fichier);
    QFETCH(QStringList, parties);
    QFETCH(QStringList, historique);
    QFETCH(QStringList, attendu);
    // The lines are joined and each one ends with CRLF, as in the history file; an empty history
    // stays an empty string rather than a lone line break.
    const QString texte = historique.isEmpty() ? QString() : historique.join("\r\n") + "\r\n";
    QCOMPARE(progress::histoliste(texte, {fichier, parties}), attendu);
}

// Beyond the bound the oldest series go: the latest always shows.
void TstHistorique::borne()
{
    // n records of 3lc.txt plus the final one make kMaxHistoliste + 6 entries, so the six oldest
    // are dropped.
    const qsizetype n = progress::kMaxHistoliste + 5;
    QString texte;
    for (qsizetype i = 0; i < n; ++i) {
        // Days cycle through 1 to 28 and the score is i tenths, so each kept entry can be traced
        // back to its i.
        texte += rec(1 + int(i % 28), int(i % 1001), "T", "3lc.txt") + "\r\n";
        // A record of another list follows each one; these must not count toward the bound.
        texte += rec(1, 500, "T", "3lt.txt") + "\r\n";
    }
    texte += rec(29, 1000, "E", "3lc.txt") + "\r\n";
    const QStringList l = progress::histoliste(texte, {"3lc.txt", {}});
    QCOMPARE(l.size(), progress::kMaxHistoliste);
    // The first entry kept is i = 6: day 1 + 6 % 28 = 7, and a score of 6 tenths, printed as 0.6%.
    QCOMPARE(l.first(), date(1 + 6 % 28) + " - 0.6% - T");
    QCOMPARE(l.last(), date(29) + " - 100% - E");
}

void TstHistorique::lignesDuCatalogue_data()
{
    // codecat and ligne pick a menu row; fichier and parties are the list expected for it, both
    // empty when the row has none.
    QTest::addColumn<QString>("codecat");
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QStringList>("parties");

    QTest::addRow("divided row") << "7" << 6 << "7v2.txt" << k7v2Parties;
    QTest::addRow("whole row") << "bt" << 0 << "3lc.txt" << QStringList();
    QTest::addRow("personal row") << "autres" << 7 << "a_b.txt" << QStringList();
    QTest::addRow("below the last row") << "bt" << 6 << "" << QStringList();
    QTest::addRow("no rows") << "lc78" << 0 << "" << QStringList();
    QTest::addRow("no category yet") << "" << 0 << "" << QStringList();
}

void TstHistorique::lignesDuCatalogue()
{
    QFETCH(QString, codecat);
    QFETCH(int, ligne);
    QFETCH(QString, fichier);
    QFETCH(QStringList, parties);
    // The third argument is the personal list's name; of these rows, only the personal one returns
    // it.
    const progress::ListeLigne l = progress::listeDeLigne(codecat, ligne, "a_b.txt");
    QCOMPARE(l.fichier, fichier);
    QCOMPARE(l.parties, parties);
}

// Steps, one a string: "Command..." clicks that button, "score:k" clicks
// the score cell of row k, "fermer" closes the history window, "Text2:x"
// types a name without "OK", "maj" refreshes the score columns as the
// options' "OK" does, "sans-historique" removes the history file.
void TstHistorique::clics_data()
{
    QTest::addColumn<QStringList>("etapes");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QStringList>("lignes");

    // Each caption starts with this text. Every click adds " - " and the row's title, which is
    // empty for the personal row and after a group button.
    const QString h = progress::kLegendeHistorique;
    // Row 6 of this category is 7v2: records 2 to 5 are its whole runs and parts, in file order.
    // Record 1, 7up, belongs to row 0.
    QTest::addRow("divided row, revisions included")
        << QStringList{"Command3", "Command7_2", "score:6"} << h + " - 7L poids 2"
        << QStringList{date(2) + " - 95.5% - T", date(3) + " - 87% - 7v2_a",
                       date(4) + " - 50% - R", date(5) + " - 100% - 7v2_d"};
    // The second click appends row 0's title, and its 7up entry after the entries already shown.
    QTest::addRow("two clicks add up")
        << QStringList{"Command3", "Command7_2", "score:6", "score:0"}
        << h + " - 7L poids 2 - 7L poids >6"
        << QStringList{date(2) + " - 95.5% - T", date(3) + " - 87% - 7v2_a",
                       date(4) + " - 50% - R", date(5) + " - 100% - 7v2_d",
                       date(1) + " - 60% - E"};
    QTest::addRow("closed, then loaded afresh")
        << QStringList{"Command3", "Command7_2", "score:6", "fermer", "score:0"}
        << h + " - 7L poids >6" << QStringList{date(1) + " - 60% - E"};
    // Text2 holds autre.txt without OK, yet row 7 shows perso.txt's 70% and not autre.txt's 80%.
    QTest::addRow("personal row goes by the name taken, not the box")
        << QStringList{"Command5", "Command15_2", "Text2:autre.txt", "score:7"} << h + " - "
        << QStringList{date(6) + " - 70% - T"};
    // Command3 empties the rows; maj refills them from bt, the category shown before. Row 0 is
    // then 3lc.txt's record of day 7, under an empty title.
    QTest::addRow("group button, then options OK: the row of the category shown before")
        << QStringList{"Command1", "Command3", "maj", "score:0"} << h + " - "
        << QStringList{date(7) + " - 85% - T"};
    QTest::addRow("a double click adds the row once")
        << QStringList{"Command3", "Command7_2", "double:6"} << h + " - 7L poids 2"
        << QStringList{date(2) + " - 95.5% - T", date(3) + " - 87% - 7v2_a",
                       date(4) + " - 50% - R", date(5) + " - 100% - 7v2_d"};
    QTest::addRow("a click after a double click counts")
        << QStringList{"Command3", "Command7_2", "double:0", "score:0"}
        << h + " - 7L poids >6 - 7L poids >6"
        << QStringList{date(1) + " - 60% - E", date(1) + " - 60% - E"};
    // The file is removed after the menu is set up; the window still opens with its caption and an
    // empty text.
    QTest::addRow("missing history file: caption only")
        << QStringList{"Command3", "Command7_2", "sans-historique", "score:6"}
        << h + " - 7L poids 2" << QStringList();
}

void TstHistorique::clics()
{
    QFETCH(QStringList, etapes);
    QFETCH(QString, legende);
    QFETCH(QStringList, lignes);

    preparerMenu(*dossier_, kUtil);
    // Day 6 has two records, perso.txt and autre.txt, so the personal row shows which name it
    // read.
    dossier_->ecrire(kHist, {rec(1, 600, "E", "7up.txt"), rec(2, 955, "T", "7v2.txt"),
                             rec(3, 870, "", "7v2_a.txt"), rec(4, 500, "R", "7v2.txt"),
                             rec(5, 1000, "", "7v2_d.txt"), rec(6, 700, "T", "perso.txt"),
                             rec(6, 800, "T", "autre.txt"), rec(7, 850, "T", "3lc.txt")});
    // The raw bytes are kept to check at the end that clicks never write the file.
    const QByteArray avant = dossier_->lireOctets(kHist);

    app_ = std::make_unique<Application>(std::make_unique<soutien::SonEnregistreur>());
    // Set before any click, so the menu and the window read the history at kHist.
    app_->contexte().util = kUtil;
    Form3 &m = app_->form3();
    m.show();

    for (const QString &e : etapes) {
        if (e.startsWith("score:")) {
            // Label6 holds the score cells, indexed by the row number after the prefix.
            QLabel *cellule = m.Label6[e.mid(6).toInt()];
            // A blank cell fails the step, so every clicked row must show a score.
            QVERIFY2(!cellule->text().isEmpty(), qPrintable(e));
            QTest::mouseClick(cellule, Qt::LeftButton);
        } else if (e.startsWith("double:")) {
            QLabel *cellule = m.Label6[e.mid(7).toInt()];
            QVERIFY2(!cellule->text().isEmpty(), qPrintable(e));
            // Through the window, as the system sends it: press, release,
            // then the second press as a double click, and its release.
            QVERIFY(QTest::qWaitForWindowExposed(&m));
            // The cell's centre is mapped into the menu's coordinates, since the event is given to
            // the window and not to the label.
            QTest::mouseDClick(m.windowHandle(), Qt::LeftButton, {},
                               cellule->mapTo(&m, cellule->rect().center()));
        } else if (e == "fermer") {
            QVERIFY(app_->dialog().close());
        } else if (e.startsWith("Text2:")) {
            m.Text2->setText(e.mid(6));
        } else if (e == "maj") {
            m.maj();
        } else if (e == "sans-historique") {
            QVERIFY(QFile::remove(kHist));
        } else {
            // Any other step names a push button by its object name, such as Command7_2; it must
            // exist and be visible.
            auto *b = m.findChild<QPushButton *>(e);
            QVERIFY2(b && b->isVisible(), qPrintable(e));
            QTest::mouseClick(b, Qt::LeftButton);
        }
    }

    Dialog &d = app_->dialog();
    QVERIFY(d.isVisible());
    QVERIFY(d.Text1->geometry().contains(d.rect())); // the text box fills the window
    QCOMPARE(d.windowTitle(), legende);
    // The text box holds each entry followed by a newline, or nothing at all.
    const QString attendu = lignes.isEmpty() ? QString() : lignes.join(u'\n') + u'\n';
    QCOMPARE(d.Text1->toPlainText(), attendu);
    // The click only reads: the file and the menu stay as they were.
    if (!etapes.contains("sans-historique"))
        QCOMPARE(dossier_->lireOctets(kHist), avant);
    QVERIFY(m.isVisible());
}

// Closed where the user moved it, the window opens again at its own place.
void TstHistorique::retourALaPlace()
{
    preparerMenu(*dossier_, kUtil);
    dossier_->ecrire(kHist, {rec(1, 600, "E", "7up.txt")});
    app_ = std::make_unique<Application>(std::make_unique<soutien::SonEnregistreur>());
    app_->contexte().util = kUtil;
    Form3 &m = app_->form3();
    m.show();
    // Command3, then the third of Command7, open the category whose row 0 is 7up, the only list in
    // this history.
    QTest::mouseClick(m.Command3, Qt::LeftButton);
    QTest::mouseClick(m.Command7[2], Qt::LeftButton);
    Dialog &d = app_->dialog();
    // The window's own place, given in twips and turned into pixels by core::px.
    const QPoint chezLui(core::px(5235), core::px(1830));
    // Two rounds: the second opening shows that the first round's move was not kept.
    for (int fois = 0; fois < 2; ++fois) {
        QTest::mouseClick(m.Label6[0], Qt::LeftButton);
        QVERIFY(d.isVisible());
        QCOMPARE(d.pos(), chezLui);
        d.move(chezLui + QPoint(130, 70));
        QCOMPARE(d.pos(), chezLui + QPoint(130, 70));
        QVERIFY(d.close());
    }
}

QTEST_MAIN(TstHistorique)
#include "tst_historique.moc"
