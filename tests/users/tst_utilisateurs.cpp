/*
 * Tests the user list kept in users.dat and the launch of a user: lireUtilisateurs reading the
 * names and the text to preselect, verifierNom and messageVerdict judging a typed name, and
 * lancerUtilisateur rewriting users.dat and preparing the user's folder. Each test works inside a
 * soutien::DossierTravail, passing relative paths that the checks read back through it, and looks
 * both at the Verdict returned and at what is left on disk. A refused name must leave the folder
 * as it was, while an accepted one must write users.dat and, when the folder is created, fill it
 * with an empty hist.dat and the default settings.
 */
#include "soutien.h"
#include "users/utilisateurs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using users::Verdict;

class TestUtilisateurs : public QObject {
    Q_OBJECT
private slots:
    void lecture_data();
    void lecture();
    void lancement_data();
    void lancement();
    void dossierExistantIntact();
    void nomsRefuses_data();
    void nomsRefuses();
    void nomsAcceptes_data();
    void nomsAcceptes();
    void fichierPorteLeNom();
    void dossierLie();
};

void TestUtilisateurs::lecture_data()
{
    QTest::addColumn<QByteArray>("octets"); // empty with absent = true: no file
    QTest::addColumn<bool>("absent");
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<QString>("texte");
    const QString invite = users::kInvite;
    QTest::addRow("missing file") << QByteArray() << true << QStringList{} << invite;
    QTest::addRow("empty file") << QByteArray() << false << QStringList{} << invite;
    QTest::addRow("duplicates in file order")
        << QByteArray("A\r\nB\r\nA\r\nC\r\n") << false << QStringList{"A", "B", "A", "C"} << "C";
    // Empty lines never become names, but texte follows the file's last line, so a trailing empty
    // line gives an empty text instead of the prompt.
    QTest::addRow("empty lines skipped, empty last line preselects nothing")
        << QByteArray("A\r\n\r\nB\r\n\r\n") << false << QStringList{"A", "B"} << "";
    // When no name is read the expected text is the prompt, which value_or supplies if texte holds
    // nothing.
    QTest::addRow("only empty lines") << QByteArray("\r\n\r\n") << false << QStringList{} << invite;
    QTest::addRow("no final CR LF") << QByteArray("A\r\nB") << false << QStringList{"A", "B"} << "B";
    // The row expects the single byte after Zo to read as é, as Windows-1252 maps it.
    QTest::addRow("Windows-1252 accents") << QByteArray("Zo\xE9\r\n") << false
                                          << QStringList{QStringLiteral("Zoé")} << QStringLiteral("Zoé");
    // Lines are neither trimmed nor split, so leading blanks and commas stay part of the name.
    QTest::addRow("whole line, comma and blanks kept")
        << QByteArray(" Dupont, Jean\r\n") << false << QStringList{" Dupont, Jean"} << " Dupont, Jean";
}

void TestUtilisateurs::lecture()
{
    QFETCH(QByteArray, octets);
    QFETCH(bool, absent);
    QFETCH(QStringList, noms);
    QFETCH(QString, texte);
    soutien::DossierTravail dossier;
    if (!absent)
        dossier.ecrireOctets("users.dat", octets);
    const users::ListeUtilisateurs l = users::lireUtilisateurs("users.dat");
    QCOMPARE(l.noms, noms);
    QCOMPARE(l.texte.value_or(users::kInvite), texte);
}

void TestUtilisateurs::lancement_data()
{
    QTest::addColumn<QStringList>("liste"); // the combo's list at "LANCER"
    QTest::addColumn<QStringList>("avant"); // users.dat at "LANCER"
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QStringList>("fichier");
    // Together the rows pin down the new users.dat: the combo's entries in their order with every
    // copy of the launched name removed, then any file names the combo lacks, in file order with
    // duplicates but without empty ones, and last the launched name once. Launching A from A, B,
    // A, C thus gives B, C, A.
    QTest::addRow("A,B,A,C launch A") << QStringList{"A", "B", "A", "C"} << QStringList{"A", "B", "A", "C"}
                                      << "A" << QStringList{"B", "C", "A"};
    QTest::addRow("A,B,A,C launch C keeps duplicates")
        << QStringList{"A", "B", "A", "C"} << QStringList{"A", "B", "A", "C"} << "C"
        << QStringList{"A", "B", "A", "C"};
    QTest::addRow("name added with OK, another launched")
        << QStringList{"A", "B", "D"} << QStringList{"A", "B"} << "A" << QStringList{"B", "D", "A"};
    QTest::addRow("typed name") << QStringList{"A", "B"} << QStringList{"A", "B"} << "E"
                                << QStringList{"A", "B", "E"};
    // Names compare with case, so alice and Alice are separate entries.
    QTest::addRow("case differs: another entry") << QStringList{"Alice", "bob"}
                                                 << QStringList{"Alice", "bob"} << "alice"
                                                 << QStringList{"Alice", "bob", "alice"};
    QTest::addRow("case differs the other way") << QStringList{"alice", "Alice"}
                                                << QStringList{"alice", "Alice"} << "Alice"
                                                << QStringList{"alice", "Alice"};
    QTest::addRow("first user") << QStringList{} << QStringList{} << QStringLiteral("Zoé")
                                << QStringList{QStringLiteral("Zoé")};
    // An empty entry from the combo is kept, though empty lines in the file itself are dropped.
    QTest::addRow("OK with an empty text adds an empty entry, kept in the file")
        << QStringList{"A", "", "B"} << QStringList{"A", "B"} << "A" << QStringList{"", "B", "A"};
    // Another window of the program wrote users.dat since this one read it.
    QTest::addRow("a name launched elsewhere is kept, before the launched one")
        << QStringList{"A", "B"} << QStringList{"A", "B", "Z"} << "A" << QStringList{"B", "Z", "A"};
    QTest::addRow("names never seen keep their order and duplicates")
        << QStringList{"A"} << QStringList{"X", "A", "", "Y", "X"} << "A"
        << QStringList{"X", "Y", "X", "A"};
    QTest::addRow("seen names keep this window's order")
        << QStringList{"A", "B", "C"} << QStringList{"A", "C", "B"} << "A" << QStringList{"B", "C", "A"};
    // B is in the combo, so it appears as often as it does there, once, not three times as in the
    // file.
    QTest::addRow("a seen name the file holds more often is not added again")
        << QStringList{"A", "B"} << QStringList{"B", "A", "B", "B"} << "A" << QStringList{"B", "A"};
    QTest::addRow("the launched name, written elsewhere too, stands once")
        << QStringList{"A"} << QStringList{"Z", "A", "Z"} << "Z" << QStringList{"A", "Z"};
}

void TestUtilisateurs::lancement()
{
    QFETCH(QStringList, liste);
    QFETCH(QStringList, avant);
    QFETCH(QString, nom);
    QFETCH(QStringList, fichier);
    soutien::DossierTravail dossier;
    dossier.ecrire("users.dat", avant);
    QCOMPARE(users::lancerUtilisateur(liste, nom), Verdict::Accepte);
    QCOMPARE(dossier.lire("users.dat"), fichier);
    // A created folder gets an hist.dat that exists but is empty, and a settings.dat holding the
    // five default lines.
    QCOMPARE(dossier.lireOctets(nom + "/hist.dat"), QByteArray());
    QVERIFY(dossier.existe(nom + "/hist.dat"));
    QCOMPARE(dossier.lireOctets(nom + "/settings.dat"), QByteArray("95\r\n80\r\n8\r\n5\r\n1\r\n"));
    // Hidden files are listed too, so the launch must leave nothing else in the user's folder.
    QCOMPARE(QDir(dossier.chemin() + "/" + nom).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"hist.dat", "settings.dat"}));
}

void TestUtilisateurs::dossierExistantIntact()
{
    // An existing folder is used as it is found: a missing file stays missing
    // and nothing is rewritten.
    soutien::DossierTravail dossier;
    // Only settings.dat is written, so bob's folder exists before the launch.
    dossier.ecrire("bob/settings.dat", {"90", "70", "4", "3", "0"});
    QCOMPARE(users::lancerUtilisateur({"bob"}, "bob"), Verdict::Accepte);
    QVERIFY(!dossier.existe("bob/hist.dat"));
    QCOMPARE(dossier.lire("bob/settings.dat"), (QStringList{"90", "70", "4", "3", "0"}));
    // users.dat is still written for an existing folder, here from nothing to bob alone.
    QCOMPARE(dossier.lire("users.dat"), QStringList{"bob"});
}

void TestUtilisateurs::nomsRefuses_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<Verdict>("verdict");
    QTest::addRow("empty") << "" << Verdict::Vide;
    QTest::addRow("the prompt") << users::kInvite << Verdict::Invite;
    QTest::addRow("dot") << "." << Verdict::CaracteresSpeciaux;
    QTest::addRow("dot dot") << ".." << Verdict::CaracteresSpeciaux;
    QTest::addRow("slash") << "a/b" << Verdict::CaracteresSpeciaux;
    QTest::addRow("climbing out") << "../x" << Verdict::CaracteresSpeciaux;
    QTest::addRow("absolute path") << "/tmp/x" << Verdict::CaracteresSpeciaux;
    QTest::addRow("backslash") << "a\\b" << Verdict::CaracteresSpeciaux;
    // Iterating the QByteArray yields its seven characters without the terminating zero, one row
    // each, named after the character.
    for (const char c : QByteArray("<>:\"|?*")) {
        QTest::addRow("character %c", c) << QStringLiteral("a%1b").arg(QLatin1Char(c))
                                        << Verdict::CaracteresSpeciaux;
    }
    QTest::addRow("tab") << "a\tb" << Verdict::CaracteresSpeciaux;
    QTest::addRow("line feed") << "a\nb" << Verdict::CaracteresSpeciaux;
    // The literal is split in two so b is not read as part of the hex escape.
    QTest::addRow("delete") << QStringLiteral("a\x7f" "b") << Verdict::CaracteresSpeciaux;
    QTest::addRow("leading blank") << " bob" << Verdict::Bords;
    QTest::addRow("trailing blank") << "bob " << Verdict::Bords;
    QTest::addRow("trailing no-break space") << QStringLiteral("bob\u00A0") << Verdict::Bords;
    QTest::addRow("leading dot, hidden folder") << ".bob" << Verdict::Bords;
    // Three dots count as a bad edge, not as a special name as . and .. do.
    QTest::addRow("three dots") << "..." << Verdict::Bords;
    QTest::addRow("trailing dot") << "bob." << Verdict::Bords;
    // Ł and the emoji fall outside the code page the files use, unlike the euro sign and accents
    // accepted below.
    QTest::addRow("outside the code page") << QStringLiteral("Łukasz") << Verdict::HorsCodage;
    QTest::addRow("emoji") << QStringLiteral("bob\U0001F600") << Verdict::HorsCodage;
}

void TestUtilisateurs::nomsRefuses()
{
    QFETCH(QString, nom);
    QFETCH(Verdict, verdict);
    soutien::DossierTravail dossier;
    dossier.ecrire("users.dat", {"A", "B"});
    QCOMPARE(users::verifierNom(nom), verdict);
    // Each refused verdict must come with a message to show.
    QVERIFY(!users::messageVerdict(verdict).isEmpty());
    // The launch must give the same verdict as verifierNom, judging the name before it writes
    // anything.
    QCOMPARE(users::lancerUtilisateur({"A", "B"}, nom), verdict);
    // Nothing written: users.dat as it was and no new entry in the folder.
    QCOMPARE(dossier.lire("users.dat"), (QStringList{"A", "B"}));
    QCOMPARE(QDir(dossier.chemin()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"users.dat"});
}

void TestUtilisateurs::nomsAcceptes_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addRow("plain") << "bob";
    QTest::addRow("accents") << QStringLiteral("Zoé Ãëç");
    QTest::addRow("inner blank and hyphen") << "Jean-Pierre Dupont";
    QTest::addRow("inner dots") << "j.p.d";
    QTest::addRow("euro sign, in the code page") << QStringLiteral("€uro");
    QTest::addRow("apostrophe") << "O'Neil";
    QTest::addRow("digits") << "2024";
}

void TestUtilisateurs::nomsAcceptes()
{
    QFETCH(QString, nom);
    soutien::DossierTravail dossier;
    QCOMPARE(users::verifierNom(nom), Verdict::Accepte);
    QVERIFY(users::messageVerdict(Verdict::Accepte).isEmpty());
    // With an empty combo list and no users.dat, the launch creates the folder and a users.dat
    // holding only this name.
    QCOMPARE(users::lancerUtilisateur({}, nom), Verdict::Accepte);
    QVERIFY(QFileInfo(nom).isDir());
    QCOMPARE(users::lireUtilisateurs("users.dat").noms, QStringList{nom});
}

void TestUtilisateurs::fichierPorteLeNom()
{
    soutien::DossierTravail dossier;
    dossier.ecrire("users.dat", {"A"});
    dossier.ecrire("bob", {"not a folder"});
    // A plain file already bearing the name blocks the launch with FichierExistant, and neither it
    // nor users.dat is changed.
    QCOMPARE(users::lancerUtilisateur({"A"}, "bob"), Verdict::FichierExistant);
    QCOMPARE(dossier.lire("users.dat"), QStringList{"A"});
    QCOMPARE(dossier.lire("bob"), QStringList{"not a folder"});
}

// A user's folder may be the player's link to a folder elsewhere: it is used
// as it is found. A dangling link cannot be made a folder.
void TestUtilisateurs::dossierLie()
{
    QTemporaryDir ailleurs;
    soutien::DossierTravail dossier;
    // ailleurs lies outside the working folder and is removed when it goes out of scope.
    QVERIFY(soutien::creerLien("bob", ailleurs.path()));
    QVERIFY(soutien::creerLien("mort", "absent"));
    QVERIFY(QDir().mkdir("vrai"));
    QVERIFY(soutien::creerLien("alias", "vrai"));
    // The dangling link is tried first, so users.dat can still be seen not to exist after a failed
    // launch.
    QCOMPARE(users::lancerUtilisateur({}, "mort"), Verdict::DossierImpossible);
    QVERIFY(QFileInfo("mort").isSymLink());
    QVERIFY(!dossier.existe("users.dat"));
    QCOMPARE(users::lancerUtilisateur({}, "bob"), Verdict::Accepte);
    // The target stays empty: nothing is written through a link, just as an existing folder is not
    // filled.
    QVERIFY(QDir(ailleurs.path()).isEmpty());
    QCOMPARE(users::lancerUtilisateur({"bob"}, "alias"), Verdict::Accepte);
    QVERIFY(QDir("vrai").isEmpty());
    // Links still go into users.dat under the link's own name, after the name already listed.
    QCOMPARE(dossier.lire("users.dat"), (QStringList{"bob", "alias"}));
}

QTEST_APPLESS_MAIN(TestUtilisateurs)
#include "tst_utilisateurs.moc"
