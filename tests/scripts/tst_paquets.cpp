// The set-up scripts' package step, run by bash against stand-in commands
// (dpkg-query, apt-get, sudo, id) that log what they are asked: packages go
// in as root without sudo, through sudo for a user who has it, and a user
// without it is told the line to run.
#include <QtTest>

namespace {

// Writes an executable shell script.
void ecrireScript(const QString &chemin, const QByteArray &texte)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The shebang is added in front so the file runs under /bin/sh when it is called by name.
    f.write("#!/bin/sh\n" + texte);
    f.close();
    // Owner read, write and execute only; a failure here fails the test.
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace

class TestPaquets : public QObject {
    Q_OBJECT
private slots:
    void installation_data();
    void installation();
};

void TestPaquets::installation_data()
{
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("avecSudo");
    QTest::addColumn<bool>("manquants");
    QTest::addColumn<bool>("reussite");
    QTest::addColumn<QStringList>("journal");
    // Each expected log line ends with uid= and the uid that apt-get saw, completed per row.
    const QString maj = "env DEBIAN_FRONTEND=noninteractive apt-get update uid=";
    // cmake is in PAQUETS, but dpkg-query reports it installed, so only the other two are asked
    // for.
    const QString ajout = "env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "
                          "g++ hunspell-fr-comprehensive uid=";
    QTest::addRow("root without sudo: apt-get itself")
        << true << false << true << true << QStringList{maj + "0", ajout + "0"};
    QTest::addRow("root with sudo: no need of it")
        << true << true << true << true << QStringList{maj + "0", ajout + "0"};
    // The sudo script logs the command without its " uid=" tail, which left(size - 5) cuts off;
    // apt-get then logs the command with uid 0.
    QTest::addRow("a user with sudo: sudo for the packages only")
        << false << true << true << true
        << QStringList{"sudo " + maj.left(maj.size() - 5), maj + "0", "sudo " + ajout.left(ajout.size() - 5),
                       ajout + "0"};
    // Nothing is logged; the script must fail and print the install line on stderr.
    QTest::addRow("a user without sudo: told what to run") << false << false << true << false << QStringList{};
    QTest::addRow("nothing missing: nothing asked") << false << true << false << true << QStringList{};
}

void TestPaquets::installation()
{
    QFETCH(bool, root);
    QFETCH(bool, avecSudo);
    QFETCH(bool, manquants);
    QFETCH(bool, reussite);
    QFETCH(QStringList, journal);

    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString bin = dossier.filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    // Only these commands are on the PATH: no real sudo nor apt-get.
    for (const char *outil : {"grep", "env", "cat"}) {
        const QString cible = QStandardPaths::findExecutable(outil);
        QVERIFY2(!cible.isEmpty(), outil);
        QVERIFY(QFile::link(cible, bin + '/' + outil));
    }
    // Two packages are missing, or none.
    ecrireScript(bin + "/dpkg-query",
                 "case \"$3\" in g++|hunspell-fr-comprehensive) [ \"$MANQUANTS\" = 1 ] && exit 1;; esac\n"
                 "printf 'install ok installed'\n");
    // id prints FAUX_UID, so the script sees uid 0 or 1000, as set for the row.
    ecrireScript(bin + "/id", "echo \"$FAUX_UID\"\n");
    // apt-get only appends its arguments, the DEBIAN_FRONTEND it received and FAUX_UID to the log.
    ecrireScript(bin + "/apt-get", "echo \"env DEBIAN_FRONTEND=$DEBIAN_FRONTEND apt-get $* uid=$FAUX_UID\" >> \"$JOURNAL\"\n");
    // sudo exists only in its rows; it logs the command, then runs it with FAUX_UID=0, as root
    // would.
    if (avecSudo)
        ecrireScript(bin + "/sudo", "echo \"sudo $*\" >> \"$JOURNAL\"\nFAUX_UID=0 exec \"$@\"\n");

    const QString script = qEnvironmentVariable("VARLUNE_SOURCE_DIR") + "/scripts/paquets.sh";
    QVERIFY(QFileInfo::exists(script));
    const QString journalFichier = dossier.filePath("journal");
    // The environment starts empty: the script sees only these four variables, and PATH holds only
    // bin.
    QProcessEnvironment env;
    env.insert("PATH", bin);
    env.insert("FAUX_UID", root ? "0" : "1000");
    env.insert("MANQUANTS", manquants ? "1" : "0");
    env.insert("JOURNAL", journalFichier);
    QProcess p;
    p.setProcessEnvironment(env);
    // The argument after the -c text becomes $0, which the text sources before calling
    // installer_paquets under set -euo pipefail.
    p.start("/bin/bash", {"-c", "set -euo pipefail; PAQUETS=(g++ cmake hunspell-fr-comprehensive); "
                                "source \"$0\"; installer_paquets",
                          script});
    QVERIFY(p.waitForFinished(30000));
    const QString erreurs = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, reussite);

    QStringList lu;
    // No log file exists when nothing was logged, and that reads as an empty list.
    if (QFile f(journalFichier); f.open(QIODevice::ReadOnly))
        lu = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lu, journal);
    if (!reussite)
        QVERIFY2(erreurs.contains("apt-get install -y --no-install-recommends g++ hunspell-fr-comprehensive"),
                 qPrintable(erreurs));
}

// No GUI application is needed, only processes and files.
QTEST_GUILESS_MAIN(TestPaquets)
#include "tst_paquets.moc"
