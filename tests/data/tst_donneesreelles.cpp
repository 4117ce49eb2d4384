// The data built from the installed French dictionary: every catalogue
// file and part exists, is not empty and holds only well-formed lines of
// its window's form; marker lists, notes, pictures and sound are what the
// drills read. Then the lists judged as a player would: words that must
// be asked for, words that must never be (abbreviations, symbols, Latin
// fragments, vowelless sounds), and the sizes the help line states.
#include "builder/constructeur.h"
#include "builder/images.h"
#include "builder/notes.h"
#include "core/textfile.h"
#include "drill/fichiersexercice.h"
#include "drill/son.h"
#include "menu/aide.h"
#include "menu/catalogue.h"

#include <QtTest>

#include <algorithm>
#include <set>

using namespace donnees;

namespace {

// The "total=" sizes of the help line, which the selections keep to.
const QMap<QString, int> kTotaux = {{"vb45.txt", 246},  {"vb6.txt", 712},  {"vb7.txt", 1215},
                                    {"vb8.txt", 1467},  {"vb9.txt", 1300}, {"6lc.txt", 970},
                                    {"4lt.txt", 1568},  {"5lt.txt", 3676}};

bool lettresA_Z(const QString &t)
{
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

QString trie(QString t)
{
    t.remove(u'+');
    std::sort(t.begin(), t.end());
    return t;
}

// The draw's letters are the solution's, a "+" standing for each letter to
// find ("+ABOT"), or only joining a word and the letter to add ("AIMER+T");
// a one-letter extension that has other answers ends in "?" ("+ARDAS?").
bool tirageDe(QString tirage, const QString &solution)
{
    if (tirage.contains(u'+') && tirage.endsWith(u'?'))
        tirage.chop(1);
    const qsizetype plus = tirage.count(u'+');
    const qsizetype manquantes = solution.size() - (tirage.size() - plus);
    if (manquantes != plus && manquantes != 0)
        return false;
    QString reste = solution;
    for (QChar c : tirage) {
        if (c == u'+')
            continue;
        const qsizetype i = reste.indexOf(c);
        if (i < 0)
            return false;
        reste.remove(i, 1);
    }
    return true;
}

} // namespace

class TestDonneesReelles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void listes_data();
    void listes();
    void parties();
    void marqueurs();
    void notes();
    void notesEnFrancais_data();
    void notesEnFrancais();
    void notesDesSolutions_data();
    void notesDesSolutions();
    void imagesEtSon();
    void tailles_data();
    void tailles();
    void solutions_data();
    void solutions();
    void rallongesAvant_data();
    void rallongesAvant();
    void verbesTous_data();
    void verbesTous();
    void jamaisDemandes_data();
    void jamaisDemandes();
    void motsDuLexique_data();
    void motsDuLexique();
    void marqueursJuges_data();
    void marqueursJuges();
    void invariablesMarques();
    void courantsCites();
    void courantsSansFeminins();

private:
    // infosouris.txt as the drills read it: word line, note line, ... up to
    // the first empty word line.
    const QHash<QString, QString> &notesLues() const
    {
        static const QHash<QString, QString> notes = [this] {
            QHash<QString, QString> r;
            const QStringList n = lire("infosouris.txt");
            for (qsizetype i = 0; i + 1 < n.size() && !n[i].isEmpty(); i += 2)
                r[n[i]] = n[i + 1];
            return r;
        }();
        return notes;
    }
    QString chemin(const QString &relatif) const { return dossier_.filePath(relatif); }
    QStringList lire(const QString &relatif) const
    {
        QStringList l;
        core::readLines(chemin(relatif), l);
        return l;
    }
    QTemporaryDir dossier_;
    std::set<QString> demandes_; // every solution of every list, and the marker words
    Lexique lexique_;
};

void TestDonneesReelles::initTestCase()
{
    QString aff, dic;
    if (!trouverDictionnaire(QString::fromLatin1(kDossierDictionnaireDefaut), aff, dic))
        QSKIP("Dictionnaire français absent de /usr/share/hunspell (paquet hunspell-fr-comprehensive) : "
              "données réelles non vérifiées.");
    QVERIFY(dossier_.isValid());
    Options o;
    o.dossier = dossier_.path();
    Bilan bilan;
    QVERIFY2(construireDossier(o, bilan), qPrintable(bilan.erreur));
    QVERIFY2(bilan.avertissements.isEmpty(), qPrintable(bilan.avertissements.join("\n")));
    for (const QString &f : QDir(chemin("listes")).entryList(QDir::Files)) {
        const bool marqueur = nomsMarqueurs().contains(f);
        for (const QString &l : lire("listes/" + f)) {
            const QStringList champs = l.split(u';');
            for (qsizetype i = marqueur ? 0 : 1; i < champs.size(); ++i)
                demandes_.insert(champs[i]);
        }
    }
    QString erreur;
    QVERIFY2(chargerLexique(aff, dic, lexique_, erreur), qPrintable(erreur));
}

void TestDonneesReelles::listes_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<int>("minSolutions");
    QTest::addColumn<int>("maxSolutions");
    QStringList vus;
    for (const menu::Ligne &l : menu::toutesLesLignes()) {
        if (l.perso() || vus.contains(l.fichier))
            continue;
        vus << l.fichier;
        int mini = 1, maxi = 1;
        if (l.fenetre == menu::Fenetre::Multi) {
            const QString &f = l.fichier;
            const int n = f.contains("duos")       ? 2
                          : f.contains("trios")    ? 3
                          : f.contains("quatuors") ? 4
                          : f.contains("quintets") ? 5
                                                   : 0;
            mini = n ? n : 2;
            maxi = n ? n : 3; // anaverbes: two or three verbs
        }
        QTest::addRow("%s", qPrintable(l.fichier)) << l.fichier << mini << maxi;
    }
}

void TestDonneesReelles::listes()
{
    QFETCH(QString, fichier);
    QFETCH(int, minSolutions);
    QFETCH(int, maxSolutions);
    const QStringList lignes = lire("listes/" + fichier);
    QVERIFY2(!lignes.isEmpty(), "liste vide");
    const bool multi = maxSolutions > 1;
    if (kTotaux.contains(fichier))
        QVERIFY(lignes.size() <= kTotaux[fichier]);
    for (const QString &ligne : lignes) {
        QVERIFY2(!ligne.contains(u',') && !ligne.contains(u'"'), qPrintable(ligne));
        if (!multi) {
            drill::LigneUnique u;
            QVERIFY2(drill::lireLigneUnique(ligne, u), qPrintable(ligne));
            QVERIFY2(lettresA_Z(u.solution), qPrintable(ligne));
            QVERIFY2(tirageDe(u.tirage, u.solution), qPrintable(ligne));
            continue;
        }
        drill::LigneMulti m;
        QVERIFY2(drill::lireLigneMulti(ligne, m), qPrintable(ligne));
        QVERIFY2(m.solutions.size() >= minSolutions && m.solutions.size() <= maxSolutions,
                 qPrintable(ligne));
        QStringList triees = m.solutions;
        triees.sort();
        QCOMPARE(m.solutions, triees);
        QCOMPARE(m.solutions.removeDuplicates(), 0);
        for (const QString &s : m.solutions) {
            QVERIFY2(lettresA_Z(s), qPrintable(ligne));
            QVERIFY2(trie(s) == m.tirage, qPrintable(ligne));
        }
    }
}

void TestDonneesReelles::parties()
{
    for (const menu::Ligne &l : menu::toutesLesLignes()) {
        if (!l.divisee())
            continue;
        QStringList ensemble;
        for (const QString &p : menu::fichiersParties(l)) {
            const QStringList lignes = lire("listes/" + p);
            QVERIFY2(!lignes.isEmpty(), qPrintable(p));
            ensemble += lignes;
        }
        QCOMPARE(ensemble, lire("listes/" + l.fichier));
    }
}

void TestDonneesReelles::marqueurs()
{
    for (const char *ods : {"ods5.txt", "ods6.txt", "ods7.txt"})
        QVERIFY(lire(QStringLiteral("listes/") + ods).isEmpty());
    const QStringList vbi = lire("listes/vbi.txt");
    const QStringList inv = lire("listes/inv.txt");
    QVERIFY(!vbi.isEmpty() && vbi.size() <= kMaxParticipesInvariables);
    QVERIFY(!inv.isEmpty());
    for (const QString &m : vbi + inv)
        QVERIFY2(lettresA_Z(m), qPrintable(m));
    QVERIFY(vbi.contains("DORMI"));
    QVERIFY(!vbi.contains("MANGE"));
    QVERIFY(inv.contains("ALORS") || inv.contains("JAMAIS") || inv.contains("TOUJOURS"));
    const QStringList perso = lire("listes/perso.txt");
    QVERIFY(!perso.isEmpty());
    for (const QString &l : perso)
        QVERIFY(l.indexOf(u';') > 0);
}

void TestDonneesReelles::notes()
{
    const QStringList n = lire("infosouris.txt");
    QVERIFY(!n.isEmpty());
    QCOMPARE(n.size() % 2, 0);
    for (qsizetype i = 0; i < n.size(); i += 2) {
        QVERIFY2(lettresA_Z(n[i]), qPrintable(n[i]));
        // The multi-solution window reads the notes item by item: a note
        // must be one whole item there too.
        const QString &note = n[i + 1];
        QVERIFY2(!note.isEmpty() && !note.contains(u',') && !note.contains(u'"') && note.trimmed() == note,
                 qPrintable(note));
    }
    QCOMPARE(notesLues().size(), n.size() / 2); // each word once
    // "de" elides before a vowel.
    static const QRegularExpression deVoyelle(QStringLiteral(" de [aàâeéèêëiîïoôœuùûü]"));
    for (const QString &note : notesLues())
        QVERIFY2(!deVoyelle.match(note).hasMatch(), qPrintable(note));
}

void TestDonneesReelles::notesEnFrancais_data()
{
    QTest::addColumn<QString>("mot");
    QTest::addColumn<QString>("note");
    QTest::addRow("elided") << "EPOUSE" << "nom féminin / participe passé et forme conjuguée d'épouser";
    QTest::addRow("mute h") << "HABITE" << "participe passé et forme conjuguée d'habiter";
    QTest::addRow("aspirated h") << "HAIT" << "forme conjuguée de haïr";
    QTest::addRow("aspirated h, participle") << "HURLE" << "participe passé et forme conjuguée de hurler";
    QTest::addRow("a participle and a conjugated form")
        << "AMORTIS" << "nom masculin pluriel / participe passé et forme conjuguée d'amortir";
    QTest::addRow("a consonant") << "PLEUT" << "forme conjuguée de pleuvoir";
    QTest::addRow("a plural noun beside a base form") << "SOUS" << "nom masculin pluriel / préposition";
    QTest::addRow("each verb its forms")
        << "TUE" << "participe passé et forme conjuguée de tuer / participe passé de taire";
    QTest::addRow("the commoner verb first") << "SAURAIT" << "forme conjuguée de savoir / forme conjuguée de saurer";
    // The dictionary's "invariable" of an adjective is its number only.
    QTest::addRow("an adjective that never varies") << "KASCHER" << "adjectif invariable";
    QTest::addRow("an adjective that never varies, another") << "GROGGY" << "adjectif invariable";
    for (const char *m : {"FAMEUX", "HIDEUX", "EXQUIS", "LAS", "VALEUREUX"})
        QTest::addRow("%s has a feminine", m) << m << "adjectif masculin singulier et pluriel";
    QTest::addRow("BIS has a feminine") << "BIS" << "adjectif masculin singulier et pluriel / adverbe";
    QTest::addRow("a masculine alone") << "GREGEOIS" << "adjectif masculin singulier et pluriel";
    QTest::addRow("tagged invariable with a plural") << "MONOVOIE" << "adjectif";
    // Number from the first nature's own readings.
    QTest::addRow("beside a plural determiner")
        << "DIVERS" << "adjectif masculin singulier et pluriel / déterminant";
    QTest::addRow("a plural noun beside an adjective") << "PIEUX" << "nom masculin pluriel / adjectif";
    // A feminine noun of its own that the dictionary knows only as an adjective.
    QTest::addRow("la familiale, the car") << "FAMILIALE" << "nom féminin / adjectif";
    // Numbers never vary, but vingt and cent (quatre-vingts).
    QTest::addRow("a number") << "DIX" << "adjectif numéral invariable";
    QTest::addRow("a number that takes an S") << "VINGT" << "adjectif numéral";
    QTest::addRow("its plural") << "VINGTS" << "adjectif numéral pluriel";
    // The dictionary tags saillir intransitive only.
    QTest::addRow("saillir une jument") << "SAILLIR" << "verbe transitif et intransitif";
}

void TestDonneesReelles::notesEnFrancais()
{
    QFETCH(QString, mot);
    QFETCH(QString, note);
    const Mot *m = lexique_.mot(mot.toStdString());
    QVERIFY(m);
    QCOMPARE(noteDe(lexique_, *m), note);
}

// Every solution of every list, parts and the example personal list
// included, shows a note after the correction.
void TestDonneesReelles::notesDesSolutions_data()
{
    QTest::addColumn<QStringList>("fichiers");
    QTest::addColumn<bool>("multi");
    QStringList vus;
    for (const menu::Ligne &l : menu::toutesLesLignes()) {
        if (l.perso() || vus.contains(l.fichier))
            continue;
        vus << l.fichier;
        QTest::addRow("%s", qPrintable(l.fichier))
            << QStringList{l.fichier} + menu::fichiersParties(l) << (l.fenetre == menu::Fenetre::Multi);
    }
    QTest::addRow("%s", kPerso) << QStringList{QString::fromLatin1(kPerso)} << false;
}

void TestDonneesReelles::notesDesSolutions()
{
    QFETCH(QStringList, fichiers);
    QFETCH(bool, multi);
    QSet<QString> sansNote;
    qsizetype solutions = 0;
    for (const QString &f : fichiers)
        for (const QString &ligne : lire("listes/" + f)) {
            QStringList s;
            if (multi) {
                drill::LigneMulti m;
                QVERIFY2(drill::lireLigneMulti(ligne, m), qPrintable(ligne));
                s = m.solutions;
            } else {
                drill::LigneUnique u;
                QVERIFY2(drill::lireLigneUnique(ligne, u), qPrintable(ligne));
                s = {u.solution};
            }
            solutions += s.size();
            for (const QString &mot : s)
                if (!notesLues().contains(mot))
                    sansNote.insert(mot);
        }
    QVERIFY(solutions > 0);
    QStringList exemples = sansNote.values();
    exemples.sort();
    QVERIFY2(sansNote.isEmpty(), qPrintable(QStringLiteral("%1 mot(s) sans note : %2")
                                                .arg(sansNote.size())
                                                .arg(exemples.mid(0, 10).join(u' '))));
}

void TestDonneesReelles::imagesEtSon()
{
    const QMap<QString, QSize> tailles = {
        {"images/ods5_28x28.bmp", {28, 28}},      {"images/ods6_28x28.bmp", {28, 28}},
        {"images/ods7_28x28.bmp", {28, 28}},      {"images/ppi_28x28.bmp", {28, 28}},
        {"images/inv_28x28.bmp", {28, 28}},       {"images/ods5_22x22.bmp", {22, 22}},
        {"images/anagrammes_8L.png", {718, 358}}, {"images/anagrammes_7L.png", {723, 603}}};
    for (auto it = tailles.cbegin(); it != tailles.cend(); ++it)
        QCOMPARE(QImage(chemin(it.key())).size(), it.value());
    const auto duree = drill::dureeWavMs(chemin("APP05.WAV"));
    QVERIFY(duree.has_value());
    QVERIFY(*duree >= 500 && *duree <= 2000);
}

// The "total=" of the help line, within 5 %, where the dictionary has
// enough draws; 4lt and 5lt hold every draw it has (fewer 4- and 5-letter
// words than the official dictionary); exhaustive lists are whole.
void TestDonneesReelles::tailles_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addRow("vb45") << "vb45.txt" << 234 << 246;
    QTest::addRow("vb6") << "vb6.txt" << 677 << 712;
    QTest::addRow("vb7") << "vb7.txt" << 1155 << 1215;
    QTest::addRow("vb8") << "vb8.txt" << 1394 << 1467;
    QTest::addRow("vb9") << "vb9.txt" << 1235 << 1300;
    QTest::addRow("6lc") << "6lc.txt" << 922 << 970;
    QTest::addRow("4lt: every draw the dictionary has") << "4lt.txt" << 1150 << 1568;
    QTest::addRow("5lt: every draw the dictionary has") << "5lt.txt" << 3400 << 3676;
    QTest::addRow("conj8u: whole") << "conj8u.txt" << 15001 << 100000;
    QTest::addRow("courants 8L") << "courant_8L.txt" << 200 << 600;
}

void TestDonneesReelles::tailles()
{
    QFETCH(QString, fichier);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    const qsizetype n = lire("listes/" + fichier).size();
    QVERIFY2(n >= minimum && n <= maximum, qPrintable(QString::number(n)));
}

// Lines a player expects, and lines he must not meet, by list family.
void TestDonneesReelles::solutions_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<bool>("presente");
    // A homograph of an abbreviation stays a word (tél. is not TEL).
    QTest::addRow("3lt TEL") << "3lt.txt" << "ELT;TEL" << true;
    QTest::addRow("5lt TELLE") << "5lt.txt" << "EELLT;TELLE" << true;
    // Two nouns: the commoner is asked for.
    QTest::addRow("3lt AIR") << "3lt.txt" << "AIR;AIR" << true;
    QTest::addRow("3lt AMI") << "3lt.txt" << "AIM;AMI" << true;
    QTest::addRow("3lt LAC") << "3lt.txt" << "ACL;LAC" << true;
    QTest::addRow("3lt LOI") << "3lt.txt" << "ILO;LOI" << true;
    QTest::addRow("3lt MER") << "3lt.txt" << "EMR;MER" << true;
    QTest::addRow("3lt RUE") << "3lt.txt" << "ERU;RUE" << true;
    QTest::addRow("3lt TOP") << "3lt.txt" << "OPT;TOP" << true;
    QTest::addRow("3lt VIE") << "3lt.txt" << "EIV;VIE" << true;
    // Abbreviations no longer hide the word of their draw.
    QTest::addRow("3lt FER, not REF") << "3lt.txt" << "EFR;FER" << true;
    QTest::addRow("3lt MEC, not MCE") << "3lt.txt" << "CEM;MEC" << true;
    QTest::addRow("3lt TOC, not OCT") << "3lt.txt" << "COT;TOC" << true;
    QTest::addRow("3lt VAR, not AVR") << "3lt.txt" << "ARV;VAR" << true;
    QTest::addRow("6v5 CHATON, not COTANH") << "6v5.txt" << "ACHNOT;CHATON" << true;
    // Expensive letters, exhaustive.
    QTest::addRow("3lc NEZ") << "3lc.txt" << "ENZ;NEZ" << true;
    QTest::addRow("3lc SKI") << "3lc.txt" << "IKS;SKI" << true;
    QTest::addRow("3lc SIX") << "3lc.txt" << "ISX;SIX" << true;
    QTest::addRow("4lc NOIX") << "4lc.txt" << "INOX;NOIX" << true;
    QTest::addRow("4lc QUAI") << "4lc.txt" << "AIQU;QUAI" << true;
    QTest::addRow("4lc KIWI") << "4lc.txt" << "IIKW;KIWI" << true;
    QTest::addRow("5lc JEUNE") << "5lc.txt" << "EEJNU;JEUNE" << true;
    QTest::addRow("5lc JUSTE") << "5lc.txt" << "EJSTU;JUSTE" << true;
    QTest::addRow("5lc HYMNE") << "5lc.txt" << "EHMNY;HYMNE" << true;
    QTest::addRow("5lc FAKIR") << "5lc.txt" << "AFIKR;FAKIR" << true;
    // Ties the subtitles ranking cannot break: the Wikipedia one does,
    // without its markup words (KIWI above, not WIKI) and foreign names
    // (RABOT, not TABOR of the Czech town Tábor).
    QTest::addRow("5lt RABOT, not TABOR") << "5lt.txt" << "ABORT;RABOT" << true;
    QTest::addRow("5lc POLKA, not PAKOL") << "5lc.txt" << "AKLOP;POLKA" << true;
    QTest::addRow("5lc SILEX, not LEXIS") << "5lc.txt" << "EILSX;SILEX" << true;
    QTest::addRow("5lc TIQUE, not QUIET") << "5lc.txt" << "EIQTU;TIQUE" << true;
    QTest::addRow("6lc PYLONE, not PLEYON") << "6lc.txt" << "ELNOPY;PYLONE" << true;
    QTest::addRow("6lc HYMNES, not HYMENS") << "6lc.txt" << "EHMNSY;HYMNES" << true;
    QTest::addRow("4lt COLA, not CALO") << "4lt.txt" << "ACLO;COLA" << true;
    QTest::addRow("4lt VELU, not ULVE") << "4lt.txt" << "ELUV;VELU" << true;
    QTest::addRow("5lt TAMIS, not SAMIT") << "5lt.txt" << "AIMST;TAMIS" << true;
    QTest::addRow("5lt PHONE, not PHEON") << "5lt.txt" << "EHNOP;PHONE" << true;
    QTest::addRow("vb7 EDIFIER, not DEIFIER") << "vb7.txt" << "DEEFIIR;EDIFIER" << true;
    // Common words are common.
    QTest::addRow("courants PARANOIA") << "courant_8L.txt" << "AAAINOPR;PARANOIA" << true;
    // The help line's draws, which the ranking does not know.
    QTest::addRow("courants ZIGOTEAU") << "courant_8L.txt" << "AEGIOTUZ;ZIGOTEAU" << true;
    QTest::addRow("courants OPTICIEN") << "courant_8L.txt" << "CEIINOPT;OPTICIEN" << true;
    // No feminine of a masculine, but feminine nouns of their own.
    QTest::addRow("courants not ABSOLUE") << "courant_7L.txt" << "ABELOSU;" << false;
    QTest::addRow("courants not ACTUELLE") << "courant_8L.txt" << "ACEELLTU;" << false;
    QTest::addRow("courants not COPINE") << "courant_6L.txt" << "CEINOP;" << false;
    QTest::addRow("courants not FAVORITE") << "courant_8L.txt" << "AEFIORTV;" << false;
    QTest::addRow("courants FONDUE") << "courant_6L.txt" << "DEFNOU;FONDUE" << true;
    QTest::addRow("courants MOYENNE") << "courant_7L.txt" << "EEMNNOY;MOYENNE" << true;
    QTest::addRow("courants CARRIERE") << "courant_8L.txt" << "ACEEIRRR;CARRIERE" << true;
    QTest::addRow("courants TONDEUSE") << "courant_8L.txt" << "DEENOSTU;TONDEUSE" << true;
    QTest::addRow("courants not EUNECTE") << "courant_7L.txt" << "CEEENTU;EUNECTE" << false;
    QTest::addRow("courants not ANGEITE") << "courant_7L.txt" << "AEEGINT;ANGEITE" << false;
    QTest::addRow("courants not EROMENE") << "courant_7L.txt" << "EEEMNOR;EROMENE" << false;
    QTest::addRow("courants not EUDISTE") << "courant_7L.txt" << "DEEISTU;EUDISTE" << false;
    // Défectifs: verbs players call so, not pouvoir.
    QTest::addRow("78d PLEUVAIT") << "78d.txt" << "AEILPTUV;PLEUVAIT" << true;
    QTest::addRow("78d CHOIENT") << "78d.txt" << "CEHINOT;CHOIENT" << true;
    QTest::addRow("78d not PEUVENT") << "78d.txt" << "EENPTUV;PEUVENT" << false;
    QTest::addRow("78d not POURRAIT") << "78d.txt" << "AIOPRRTU;POURRAIT" << false;
    // S final: no name of inhabitants, which a player forms from the place.
    QTest::addRow("s_final DEHORS") << "s_final.txt" << "DEHORS;DEHORS" << true;
    QTest::addRow("s_final PRINTEMPS") << "s_final.txt" << "EIMNPPRST;PRINTEMPS" << true;
    for (const char *l : {"AAEGINS;AGENAIS", "AEGILORS;ALGEROIS", "AIIOSX;AIXOIS", "AILNNOSY;LYONNAIS",
                          "AAIJNOPS;JAPONAIS", "EIIKNOPS;PEKINOIS", "BCEEIOQSU;QUEBECOIS", "DEIOSSU;SUEDOIS"})
        QTest::addRow("s_final not %s", l) << "s_final.txt" << QString::fromLatin1(l) << false;
    // Numbers and words of locutions are invariable words; numbers that
    // take an S are not.
    QTest::addRow("invar DOUZE") << "invar.txt" << "DEOUZ;DOUZE" << true;
    QTest::addRow("invar QUANT") << "invar.txt" << "ANQTU;QUANT" << true;
    QTest::addRow("invar EMBLEE") << "invar.txt" << "BEEELM;EMBLEE" << true;
    QTest::addRow("invar not VINGT") << "invar.txt" << "GINTV;" << false;
    QTest::addRow("invar not QUICONQUE") << "invar.txt" << "CEINOQQUU;" << false;
    // One-letter extensions: "?" where another answer is right.
    QTest::addRow("av 5-6 +ARDAS?") << "rallonge_av_5a6L.txt" << "+ARDAS?;BARDAS" << true;
    QTest::addRow("av 5-6 not +ARDAS") << "rallonge_av_5a6L.txt" << "+ARDAS;BARDAS" << false;
    QTest::addRow("av 5-6 +OSONS?") << "rallonge_av_5a6L.txt" << "+OSONS?;BOSONS" << true;
    QTest::addRow("av 7-8 +LOQUANT?") << "rallonge_av_7a8L.txt" << "+LOQUANT?;BLOQUANT" << true;
    QTest::addRow("av 8-9 +RAILLANT?") << "rallonge_av_8a9L.txt" << "+RAILLANT?;BRAILLANT" << true;
    QTest::addRow("av 7-8 one answer") << "rallonge_av_7a8L.txt" << "+BAISSEE;ABAISSEE" << true;
    QTest::addRow("ar 5-6 CROUP+?: CROUPE too") << "rallonge_ar_5a6L.txt" << "CROUP+?;CROUPI" << true;
    QTest::addRow("ar 5-6 not CROUP+") << "rallonge_ar_5a6L.txt" << "CROUP+;CROUPI" << false;
    QTest::addRow("ar 7-8 CELEBRE+: its plural and verb ruled out")
        << "rallonge_ar_7a8L.txt" << "CELEBRE+;CELEBRET" << true;
    // At the back, a form of the base's own verb or entry is never the
    // answer, even when it is a noun too.
    QTest::addRow("ar 5-6 not MANGE+, MANGER") << "rallonge_ar_5a6L.txt" << "MANGE+;" << false;
    QTest::addRow("ar 6-7 not CONTRA+, CONTRAT") << "rallonge_ar_6a7L.txt" << "CONTRA+;" << false;
    QTest::addRow("ar 5-6 CARTE+, CARTER its verb's") << "rallonge_ar_5a6L.txt" << "CARTE+;CARTEL" << true;
    // Verbs: every four-letter infinitive, then the commonest of five.
    QTest::addRow("vb45 VOIR") << "vb45.txt" << "IORV;VOIR" << true;
    QTest::addRow("vb45 AGIR") << "vb45.txt" << "AGIR;AGIR" << true;
    QTest::addRow("vb45 HAIR") << "vb45.txt" << "AHIR;HAIR" << true;
    QTest::addRow("vb45 LIRE, by the tie rule") << "vb45.txt" << "EILR;LIRE" << true;
    QTest::addRow("vb45 VIVRE") << "vb45.txt" << "EIRVV;VIVRE" << true;
    QTest::addRow("vb45 PAYER") << "vb45.txt" << "AEPRY;PAYER" << true;
    QTest::addRow("vb45 JUGER") << "vb45.txt" << "EGJRU;JUGER" << true;
    QTest::addRow("vb45 FIXER") << "vb45.txt" << "EFIRX;FIXER" << true;
    QTest::addRow("vb45 JURER") << "vb45.txt" << "EJRRU;JURER" << true;
    // First and second groups: a third-group verb of the draw does not win.
    QTest::addRow("vb7 DEVINER, not DEVENIR") << "vb7.txt" << "DEEINRV;DEVINER" << true;
    QTest::addRow("vb7 ENIVRER") << "vb7.txt" << "EEINRRV;ENIVRER" << true;
    QTest::addRow("vb7 DECRIER, not DECRIRE") << "vb7.txt" << "CDEEIRR;DECRIER" << true;
    QTest::addRow("vb7 DEPERIR") << "vb7.txt" << "DEEIPRR;DEPERIR" << true;
    QTest::addRow("vb7 EDENTER") << "vb7.txt" << "DEEENRT;EDENTER" << true;
    QTest::addRow("vb7 POIVRER") << "vb7.txt" << "EIOPRRV;POIVRER" << true;
    QTest::addRow("vb7 RIVETER") << "vb7.txt" << "EEIRRTV;RIVETER" << true;
    QTest::addRow("vb7 SUIFFER") << "vb7.txt" << "EFFIRSU;SUIFFER" << true;
    QTest::addRow("vb7 VIANDER") << "vb7.txt" << "ADEINRV;VIANDER" << true;
    // The dictionary tags messeoir with the first group.
    QTest::addRow("vb7 not MESSOIR") << "vb7.txt" << "EIMORSS;" << false;
    QTest::addRow("vb8 not MESSEOIR") << "vb8.txt" << "EEIMORSS;" << false;
    // Past participles French uses as adjectives are short words.
    QTest::addRow("3lt NEE") << "3lt.txt" << "EEN;NEE" << true;
    QTest::addRow("3lt UNI") << "3lt.txt" << "INU;UNI" << true;
    QTest::addRow("3lt MIS") << "3lt.txt" << "IMS;MIS" << true;
    QTest::addRow("3lt OTE") << "3lt.txt" << "EOT;OTE" << true;
    QTest::addRow("3lt TUE") << "3lt.txt" << "ETU;TUE" << true;
    QTest::addRow("3lt DUE") << "3lt.txt" << "DEU;DUE" << true;
    QTest::addRow("3lt BUE") << "3lt.txt" << "BEU;BUE" << true;
    QTest::addRow("3lt EUE") << "3lt.txt" << "EEU;EUE" << true;
    QTest::addRow("3lt CHU") << "3lt.txt" << "CHU;CHU" << true;
    QTest::addRow("3lt PLU") << "3lt.txt" << "LPU;PLU" << true;
    QTest::addRow("3lt SIS") << "3lt.txt" << "ISS;SIS" << true;
    QTest::addRow("3lt FIE") << "3lt.txt" << "EFI;FIE" << true;
    QTest::addRow("3lt NIE") << "3lt.txt" << "EIN;NIE" << true;
    QTest::addRow("3lt draw ESU") << "3lt.txt" << "ESU;" << true;
    QTest::addRow("3lt not a mere conjugated form") << "3lt.txt" << "FSU;" << false;
    QTest::addRow("3lt ILE, LIE, LEI: no pronoun IEL") << "3lt.txt" << "EIL;" << true;
    // Two nouns the imbalance cannot tell apart: the draw is left out.
    QTest::addRow("deseq not ABSENTS/BESANTS") << "deseq_cons_voy.txt" << "ABENSST;" << false;
    QTest::addRow("deseq not BATARDS/TABARDS") << "deseq_cons_voy.txt" << "AABDRST;" << false;
    QTest::addRow("deseq not BACHOTS/CHABOTS") << "deseq_cons_voy.txt" << "ABCHOST;" << false;
    QTest::addRow("deseq not EFFORTS/OFFERTS") << "deseq_cons_voy.txt" << "EFFORST;" << false;
    QTest::addRow("deseq one word") << "deseq_cons_voy.txt" << "AEHKRSS;SHAKERS" << true;
    // A base form under any reading is a base form.
    QTest::addRow("4lt SOUS, not OSSU") << "4lt.txt" << "OSSU;SOUS" << true;
    QTest::addRow("4lt PRES, not PERS") << "4lt.txt" << "EPRS;PRES" << true;
    // A feminine of a masculine is no base form; a feminine noun of its
    // own is.
    QTest::addRow("4lt GEAI, not GAIE") << "4lt.txt" << "AEGI;GEAI" << true;
    QTest::addRow("4lt RUDE, not DURE") << "4lt.txt" << "DERU;RUDE" << true;
    QTest::addRow("5lt COUDE, not DOUCE") << "5lt.txt" << "CDEOU;COUDE" << true;
    QTest::addRow("5lt EPIER, not PERIE") << "5lt.txt" << "EEIPR;EPIER" << true;
    QTest::addRow("5lt METRO, not MORTE") << "5lt.txt" << "EMORT;METRO" << true;
    QTest::addRow("5lt TREVE, not VERTE") << "5lt.txt" << "EERTV;TREVE" << true;
    QTest::addRow("5lt GESIR, not GRISE") << "5lt.txt" << "EGIRS;GESIR" << true;
    QTest::addRow("6lc LEQUEL, not QUELLE") << "6lc.txt" << "EELLQU;LEQUEL" << true;
    QTest::addRow("5lt GEAIS, not GAIES") << "5lt.txt" << "AEGIS;GEAIS" << true;
    QTest::addRow("6lc AZINES, not NAZIES") << "6lc.txt" << "AEINSZ;AZINES" << true;
    QTest::addRow("5lt PAIRE, not EPAIR") << "5lt.txt" << "AEIPR;PAIRE" << true;
    QTest::addRow("5lt RONDE, not DRONE") << "5lt.txt" << "DENOR;RONDE" << true;
    QTest::addRow("4lt FINE, not NIFE") << "4lt.txt" << "EFIN;FINE" << true;
    // Feminine nouns with a sense of their own, whatever the free
    // dictionary tags them: la noire the note, la belle the deciding game,
    // la brune and la sèche, la relative the clause, la familiale the car.
    QTest::addRow("5lt NOIRE, not IRONE") << "5lt.txt" << "EINOR;NOIRE" << true;
    QTest::addRow("5lt BELLE, not LEBEL") << "5lt.txt" << "BEELL;BELLE" << true;
    QTest::addRow("5lt BRUNE, not BURNE") << "5lt.txt" << "BENRU;BRUNE" << true;
    QTest::addRow("5lt SECHE, not ESCHE") << "5lt.txt" << "CEEHS;SECHE" << true;
    QTest::addRow("courants INCONNUE") << "courant_8L.txt" << "CEINNNOU;INCONNUE" << true;
    QTest::addRow("courants RELATIVE") << "courant_8L.txt" << "AEEILRTV;RELATIVE" << true;
    QTest::addRow("courants ROYALE") << "courant_6L.txt" << "AELORY;ROYALE" << true;
    QTest::addRow("courants MAJEURE") << "courant_7L.txt" << "AEEJMRU;MAJEURE" << true;
    QTest::addRow("courants FAMILIALE") << "courant_9L.txt" << "AAEFIILLM;FAMILIALE" << true;
    QTest::addRow("courants ORIGINALE") << "courant_9L.txt" << "AEGIILNOR;ORIGINALE" << true;
    QTest::addRow("z78_sel PALATINE") << "z78_sel.txt" << "AAEILNPT;PALATINE" << true;
    QTest::addRow("z78_sel RELATIVE") << "z78_sel.txt" << "AEEILRTV;RELATIVE" << true;
    // The woman who... is the feminine of a masculine still.
    QTest::addRow("courants not AVOCATE") << "courant_7L.txt" << "AACEOTV;" << false;
    QTest::addRow("courants not COUSINE") << "courant_7L.txt" << "CEINOSU;" << false;
    QTest::addRow("courants not MARIEE") << "courant_6L.txt" << "AEEIMR;" << false;
    // Draws whose noun or base form wins over a feminine stay as they are.
    QTest::addRow("5lt VERBE, not BREVE") << "5lt.txt" << "BEERV;VERBE" << true;
    QTest::addRow("5lt ARETE, not RATEE") << "5lt.txt" << "AEERT;ARETE" << true;
    QTest::addRow("5lt SANIE, not SAINE") << "5lt.txt" << "AEINS;SANIE" << true;
    QTest::addRow("5lt SALSE, not LASSE") << "5lt.txt" << "AELSS;SALSE" << true;
    QTest::addRow("5lt NEUME, not MENUE") << "5lt.txt" << "EEMNU;NEUME" << true;
    QTest::addRow("5lt VAIRE, not VRAIE") << "5lt.txt" << "AEIRV;VAIRE" << true;
    // Saillir has its passé simple, poindre and sourdre have none.
    QTest::addRow("z7 TAILLIS beside SAILLIT and TILLAIS") << "z7.txt" << "AIILLST;TAILLIS" << true;
    QTest::addRow("78d not POIGNIT") << "78d.txt" << "GIINOPT;" << false;
    QTest::addRow("78d not SOURDIT") << "78d.txt" << "DIORSTU;" << false;
}

// `ligne` ending in ";" stands for any line of that draw.
void TestDonneesReelles::solutions()
{
    QFETCH(QString, fichier);
    QFETCH(QString, ligne);
    QFETCH(bool, presente);
    const QStringList lignes = lire("listes/" + fichier);
    const bool trouvee = ligne.endsWith(u';')
                             ? std::any_of(lignes.begin(), lignes.end(),
                                           [&](const QString &l) { return l.startsWith(ligne); })
                             : lignes.contains(ligne);
    QCOMPARE(trouvee, presente);
}

// In front, the draw ends in "?" exactly when the dictionary has another
// word of one letter more that ends with it.
void TestDonneesReelles::rallongesAvant_data()
{
    QTest::addColumn<QString>("fichier");
    for (const char *f : {"rallonge_av_5a6L.txt", "rallonge_av_6a7L.txt", "rallonge_av_7a8L.txt",
                          "rallonge_av_8a9L.txt"})
        QTest::addRow("%s", f) << QString::fromLatin1(f);
}

void TestDonneesReelles::rallongesAvant()
{
    QFETCH(QString, fichier);
    for (const QString &ligne : lire("listes/" + fichier)) {
        drill::LigneUnique u;
        QVERIFY(drill::lireLigneUnique(ligne, u));
        const bool marquee = u.tirage.endsWith(u'?');
        const QString court = u.tirage.mid(1, u.tirage.size() - (marquee ? 2 : 1));
        bool autre = false;
        for (char x = 'A'; x <= 'Z'; ++x)
            autre = autre || (x + court != u.solution && lexique_.existe((x + court).toStdString()));
        QVERIFY2(marquee == autre, qPrintable(ligne));
    }
}

// The draw of every such infinitive is asked for (two of one draw share
// its line).
void TestDonneesReelles::verbesTous_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<int>("longueur");
    QTest::addColumn<bool>("groupes12");
    QTest::addRow("vb45: every four-letter infinitive") << "vb45.txt" << 4 << false;
    QTest::addRow("vb7: every first- and second-group one") << "vb7.txt" << 7 << true;
}

void TestDonneesReelles::verbesTous()
{
    QFETCH(QString, fichier);
    QFETCH(int, longueur);
    QFETCH(bool, groupes12);
    QSet<QString> tirages;
    for (const QString &ligne : lire("listes/" + fichier))
        tirages.insert(ligne.section(u';', 0, 0));
    int infinitifs = 0;
    for (const Mot &m : lexique_.mots()) {
        if (int(m.texte.size()) != longueur)
            continue;
        bool admis = false;
        for (const LectureEntree &l : lexique_.lectures(m)) {
            const Verbe *v = lexique_.verbeDuLemme(l.lemme);
            admis = admis || (v && (l.lectures & Infinitif) && (!groupes12 || v->groupe == 1 || v->groupe == 2));
        }
        if (!admis)
            continue;
        ++infinitifs;
        QVERIFY2(tirages.contains(QString::fromStdString(tirage(m.texte))), m.texte.c_str());
    }
    QVERIFY(infinitifs > 20);
}

// Never a solution of any list nor a marker word.
void TestDonneesReelles::jamaisDemandes_data()
{
    QTest::addColumn<QString>("mot");
    for (const char *m : {"JANV", "JUIL", "FEVR", "NOV", "ETYM", "BIBL", "SUPPL", "REF", "OCT", "AVR",
                          "QPCR", "MCE", "CDNA", "SIN", "SINH", "COSH", "TANH", "ARCSIN", "COTANH",
                          "ATTOFLOPS", "EXAAMPERES", "DECAGAUSS", "ZETTAOCTET", "OPERANDI", "VIVENDI",
                          "THALIANA", "SATIVUM", "ZZZZ", "KSS", "MMM", "FACTO", "PRIORI", "TREMENS",
                          // persons and tenses a defective verb does not have
                          "BRAIRAI", "BRAIRAIS", "BRAIRIEZ", "BRAIRAS", "BRAIRONS", "PLEUVEZ",
                          "PLEUVONS", "CLOSONS", "ECLOSEZ", "RASSIRAS", "SAILLONS", "SAILLEZ",
                          // an abbreviation, names of letters, pronouns the
                          // official dictionary does not take
                          "AV", "AE", "OE", "IEL", "IELS"})
        QTest::addRow("%s", m) << QString::fromLatin1(m);
}

void TestDonneesReelles::jamaisDemandes()
{
    QFETCH(QString, mot);
    QVERIFY(!demandes_.count(mot));
}

// The words of the unfolded dictionary: a filter acts on the entry as
// written, never on the Scrabble form, and everyday metric compounds stay.
void TestDonneesReelles::motsDuLexique_data()
{
    QTest::addColumn<QString>("mot");
    QTest::addColumn<bool>("present");
    for (const char *m : {"TEL", "TELS", "TELLE", "TELLES", "FER", "MEC", "TOC", "VAR", "CHATON",
                          "KILOMETRE", "KILOMETRES", "MILLIGRAMME", "KILOGRAMME", "CENTILITRE",
                          "GIGAOCTET", "TAN", "OLIM", "ENVI", "TATONS", "AVEC",
                          // what defective verbs have, and a homograph of another verb
                          "BRAIRE", "BRAIT", "BRAIENT", "BRAIRA", "BRAIRONT", "PLEUT", "PLEUVENT",
                          "CLOT", "ECLOSENT", "CHOYONS", "COURRE", "QUERIR", "SAILLIT", "SAILLIRENT",
                          "DISSOLUT", "SOURDENT", "SOURDAIT"})
        QTest::addRow("%s", m) << QString::fromLatin1(m) << true;
    for (const char *m : {"JANV", "AVR", "REF", "OCT", "QPCR", "MCE", "CDNA", "SIN",
                          "ARCSIN", "COTANH", "ATTOFLOPS", "EXAAMPERES", "DECAGAUSS", "YOTTABIT",
                          "OPERANDI", "VIVENDI", "THALIANA", "SATIVUM", "ZZZZ", "KSS", "MMM",
                          "FACTO", "IPSO", "LOL", "BRAIRAI", "BRAIRONS", "BRAIRIEZ", "PLEUVEZ",
                          "PLEUVONS", "CLOSONS", "RASSIRAS", "SAILLONS", "AV", "AE", "OE", "IEL",
                          "IELS", "POIGNIT", "POIGNIRENT", "SOURDIT", "SOURDIRENT"})
        QTest::addRow("not %s", m) << QString::fromLatin1(m) << false;
}

void TestDonneesReelles::motsDuLexique()
{
    QFETCH(QString, mot);
    QFETCH(bool, present);
    QCOMPARE(lexique_.existe(mot.toStdString()), present);
}

void TestDonneesReelles::marqueursJuges_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("mot");
    QTest::addColumn<bool>("present");
    // Participles that never agree: intransitive, indirect or reflexive
    // indirect objects.
    // A noun of another entry spelt like its feminine (DUREE, RIE), or a
    // noun's plural (MARCHES), does not make it agree.
    // The dictionary tags falloir, médire, pouvoir and mésuser transitive.
    for (const char *m : {"NUI", "PLU", "RI", "SOURI", "SUFFI", "DORMI", "MENTI", "SUCCEDE", "DURE",
                          "MARCHE", "ETE", "REGNE", "FALLU", "MEDIT", "PU", "MESUSE", "DORMI"})
        QTest::addRow("vbi %s", m) << "vbi.txt" << QString::fromLatin1(m) << true;
    // Participles that agree: a transitive verb, être, or another entry
    // giving the feminine as a participle, an adjective or a noun.
    for (const char *m : {"MANGE", "VENU", "EVANOUI", "TOMBE", "PARLE", "ECLOS", "EMIGRE", "IMMIGRE",
                          "TREPASSE", "RESSORTI", "PECHE", "RODE", "GREVE", "BAILLE", "CRANE", "BRUI",
                          // transitive too, which the dictionary does not say:
                          // la jument saillie, la foi apostasiée, les yeux cillés,
                          // la tête rebaissée
                          "SAILLI", "APOSTASIE", "CILLE", "REBAISSE"})
        QTest::addRow("vbi not %s", m) << "vbi.txt" << QString::fromLatin1(m) << false;
    // Every invariable word the lists ask for, then the common adverbs,
    // prepositions, conjunctions and interjections.
    for (const char *m : {"AVEC", "TRES", "POURTANT", "ALORS", "JAMAIS", "AGILEMENT", "ALTER", "BIGREMENT",
                          "GROGGY", "KITSCH", "DEHORS", "DESSUS", "PRINTEMPS", "REPOS", "PROCESSUS",
                          "PUBLIQUEMENT", "VOLONTIERS"})
        QTest::addRow("inv %s", m) << "inv.txt" << QString::fromLatin1(m) << true;
    // Numbers and words of locutions that take no other form, which the
    // lists ask for.
    for (const char *m : {"CINQ", "DOUZE", "QUARANTE", "SOIXANTE", "AUPRES", "AFIN", "QUANT", "EMBLEE",
                          "JEUN", "TAPINOIS", "CATIMINI"})
        QTest::addRow("inv %s", m) << "inv.txt" << QString::fromLatin1(m) << true;
    // Numbers that take a form (VINGTS, CENTS, the noun MILLES, UNE), and
    // pronouns and determiners, whose other forms are entries of their own.
    for (const char *m : {"VINGT", "VINGTS", "CENT", "MILLE", "UN", "CE", "CETTE", "QUICONQUE", "AUTRUI"})
        QTest::addRow("inv not %s", m) << "inv.txt" << QString::fromLatin1(m) << false;
    // A rare adverb that no list asks for.
    QTest::addRow("inv not CYTOLOGIQUEMENT") << "inv.txt" << "CYTOLOGIQUEMENT" << false;
    // A feminine or a plural in the dictionary.
    // Feminines the dictionary keeps as entries of their own count too.
    for (const char *m : {"ANGLAIS", "CREUX", "DOUX", "FAMEUX", "GRIS", "VIEUX", "CHINOIS", "MISS", "PERS",
                          "PAYS", "EXPRES", "HEROS", "LAMINEUX", "KIBBOUTZ", "TIERS", "ANTIHEROS",
                          "NAEVUS", "BASILEUS", "SYLLABUS", "THOLOS"})
        QTest::addRow("inv not %s", m) << "inv.txt" << QString::fromLatin1(m) << false;
}

void TestDonneesReelles::marqueursJuges()
{
    QFETCH(QString, fichier);
    QFETCH(QString, mot);
    QFETCH(bool, present);
    QCOMPARE(lire("listes/" + fichier).contains(mot), present);
}

// Every invariable word that a list asks for shows its badge, the answers
// of "Mots invariables" and of every other list alike: by the lexicon, and
// by its own note when every nature it gives never varies (a noun's
// "invariable" is its number only: ANGLAIS, ANGLAISE).
void TestDonneesReelles::invariablesMarques()
{
    static const QSet<QString> naturesInvariables = {
        "mot invariable", "adjectif numéral invariable", "adjectif invariable", "adverbe",
        "préposition",    "conjonction",                 "interjection"};
    const auto noteInvariable = [&](const QString &mot) {
        const auto note = notesLues().constFind(mot);
        if (note == notesLues().cend())
            return false;
        const QStringList natures = note->split(QStringLiteral(" / "));
        return std::all_of(natures.begin(), natures.end(),
                           [](const QString &n) { return naturesInvariables.contains(n); });
    };
    const QStringList inv = lire("listes/inv.txt");
    const QSet<QString> marques(inv.begin(), inv.end());
    QStringList sansBadge;
    for (const QString &mot : demandes_) {
        const Mot *m = lexique_.mot(mot.toStdString());
        if (((m && m->invariable()) || noteInvariable(mot)) && !marques.contains(mot))
            sansBadge << mot;
    }
    QVERIFY2(sansBadge.isEmpty(), qPrintable(QString::number(sansBadge.size()) + u' ' + sansBadge.join(u' ')));
}

// The draws the help line of the "Courants" quotes are in their list.
void TestDonneesReelles::courantsCites()
{
    const QString aide = menu::aideTitre("formdif", 2);
    static const QRegularExpression tirages(QStringLiteral("\\b[A-Z]{6,9}\\b"));
    int cites = 0;
    for (const QRegularExpressionMatch &m : tirages.globalMatch(aide)) {
        const QString tirage = m.captured();
        const QStringList lignes = lire(QStringLiteral("listes/courant_%1L.txt").arg(tirage.size()));
        QVERIFY2(std::any_of(lignes.begin(), lignes.end(), [&](const QString &l) { return l.startsWith(tirage + u';'); }),
                 qPrintable(tirage));
        ++cites;
    }
    QCOMPARE(cites, 3);
}

// No answer of the "Courants" is only the feminine of a word of its own
// entry (ABSOLUE of absolu); a feminine noun that is an entry of its own
// (TREVE, GRATUITE beside gratuit), or that has a sense of its own
// (MOYENNE), may be one.
void TestDonneesReelles::courantsSansFeminins()
{
    QStringList feminins;
    for (int n = 6; n <= 9; ++n)
        for (const QString &ligne : lire(QStringLiteral("listes/courant_%1L.txt").arg(n))) {
            const std::string mot = ligne.section(u';', 1, 1).toStdString();
            const Mot *m = lexique_.mot(mot);
            QVERIFY(m);
            const Mot *masculin = lexique_.mot(mot.substr(0, mot.size() - 1));
            if (mot.back() != 'E' || !masculin || nomFemininAPart(mot))
                continue;
            const auto duMasculin = [&](const LectureEntree &l) {
                const auto k = lexique_.lectures(*masculin);
                return std::any_of(k.begin(), k.end(), [&](const LectureEntree &x) { return x.lemme == l.lemme; });
            };
            const auto lectures = lexique_.lectures(*m);
            if (std::none_of(lectures.begin(), lectures.end(),
                             [&](const LectureEntree &l) { return (l.lectures & kNonVerbal) && !duMasculin(l); }))
                feminins << QString::fromStdString(mot);
        }
    QVERIFY2(feminins.isEmpty(), qPrintable(QString::number(feminins.size()) + u' ' + feminins.join(u' ')));
}

QTEST_MAIN(TestDonneesReelles)
#include "tst_donneesreelles.moc"
