// hist.dat: whatever the file held, a record appended by the drill's own
// writer is kept after the old bytes, is the latest series of its row in
// the score columns (unless it is a revision run, which they never show),
// and is the last entry of the history window for that row.
//
// Input: the file's bytes, then four bytes for the run (kind, list, right
// and wrong answers).
#include "commun.h"
#include "drill/communmoteurs.h"
#include "drill/fichiersexercice.h"
#include "progress/colonnesscore.h"
#include "progress/historique.h"

#include <QLocale>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::preparer();
    QDir().mkdir(QStringLiteral("u"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    const QByteArray avant = fuzz::octets(data, size - 4);
    const uint8_t *run = data + size - 4;
    const QString util = QStringLiteral("u");
    const QString fichier = QStringLiteral("u/hist.dat");
    fuzz::ecrireOctets(fichier, avant);

    // Two rows as the catalogue has them: a divided list and a plain one.
    const QList<progress::ListeLigne> lignes = {
        {QStringLiteral("7v2.txt"),
         {QStringLiteral("7v2_a.txt"), QStringLiteral("7v2_b.txt"), QStringLiteral("7v2_c.txt"),
          QStringLiteral("7v2_d.txt")}},
        {QStringLiteral("5lt.txt"), {}},
    };
    const int ligne = run[1] & 1;
    const QString toue = QStringList{QStringLiteral("T"), QStringLiteral("E"),
                                     QStringLiteral("R"), QString()}[run[0] % 4];
    const bool partie = toue.isEmpty();
    const int lettre = (run[1] >> 1) % 4;
    QString liste = lignes[ligne].fichier;
    if (partie)
        liste = lignes[0].parties[lettre];
    const QString fich = toue == u"R" ? util + QStringLiteral("/rev-") + liste
                                      : QStringLiteral("listes/") + liste;
    const qint64 mots = 1 + run[2];
    const qint64 fautes = run[3] % (mots + 1);
    const QDateTime quand(QDate(2026, 12, 17), QTime(14, 35));
    double pourc = -1;
    EXIGER(drill::enregistrerHistorique(mots, fautes, fich, quand, toue, util, pourc)
           == drill::Historique::Ecrit);
    const int pourMille = drill::scorePourMille(mots, fautes);
    const QString releve = drill::ligneHistorique(quand, pourMille, toue, liste);

    QString texte;
    EXIGER(core::readText(fichier, texte));
    const QByteArray apres = fuzz::lireOctets(fichier);
    EXIGER(apres.startsWith(avant) && apres.endsWith(core::encode1252(releve) + "\r\n"));

    const int k = partie ? 0 : ligne;
    progress::ColonnesScore colonnes(QLocale::c());
    colonnes.calculer(texte, lignes, 95, 80);
    const progress::Cellule &c = colonnes.cellules()[static_cast<size_t>(k)];
    if (toue == u"T" || toue == u"E") {
        EXIGER(c.trouve);
        EXIGER(c.date == releve.left(18));
        EXIGER(c.score == drill::texteScore(pourMille) + QStringLiteral("% - ") + toue);
    } else if (partie) {
        // The row shows its whole list's series when the old file has one;
        // otherwise the part just done or a mean dated by it.
        EXIGER(c.trouve);
    }

    const QStringList entrees = progress::histoliste(texte, lignes[k]);
    EXIGER(!entrees.isEmpty());
    EXIGER(entrees.last() == releve.chopped(partie ? 4 : liste.size() + 3));
    return 0;
}
